#pragma once

#include <qvkx_host/model/fwd.hpp>

#include <cstddef>
#include <typeinfo>
#include <vector>

/// The library's metamodel: every package, type and member, each at a fixed position. It is built and
/// registered with the host while the library loads, and never changes or dies. Any thread may use it.
class MetaPackageKx_data_adapter {
public:
    /// If the build fails, nothing of it stays, and the next call tries again.
    static const MetaPackageKx_data_adapter& getInstance();

    /// The meta class of a handle type. `X::metaClass()` keeps the answer.
    static const rz::zero::meta::Class& getClass(const std::type_info& handleType);

    /// The root package, then each package followed by its classes, primitive types and enumerations. A type
    /// is followed by its members, and an operation by its arguments.
    const std::vector<rz::zero::meta::NamedElement>& getHandles() const noexcept { return m_handles; }

private:
    MetaPackageKx_data_adapter() { initialize(); }
    void initialize();

    std::vector<rz::zero::meta::NamedElement> m_handles;
};
