#pragma once

#include <span>
#include <string_view>

/// \file
/// The script classes that the host brings itself.

namespace brel {
class COSPackage;
}

namespace qvkx::host {

struct HostPackage {
    std::string_view name;
    void (*initialize)(brel::COSPackage&);
};

/// The packages that exist from the start.
std::span<const HostPackage> hostPackages() noexcept;

/// Adds the classes of collections.hpp to the package "rz.zero".
void addCollectionClasses(brel::COSPackage& package);

} // namespace qvkx::host
