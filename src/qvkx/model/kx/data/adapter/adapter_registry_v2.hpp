#pragma once

#include <qvkx/model/kx/data/adapter/cpp_adapter_v2_entry.hpp>
#include <qvkx/model/pattern/element.hpp>
#include <qvkx/model/pattern/kinds/collection_kinds.hpp>

#include <vector>

namespace kx::data::adapter {

struct AdapterRegistryV2Properties : qvkx::Properties {
    QVKX_PROPERTY(CPPRegistry, cPPRegistry, ChildMap<CPPAdapterV2Entry>, NonPublic);
};

/// The prototypes of the compiled adapters, by name. Most callers want `AdapterManagerV2` instead.
///
/// Every list is in the order of the names. It never opens or closes a prototype, and is not synchronised.
class AdapterRegistryV2 : public qvkx::Element<AdapterRegistryV2, AdapterRegistryV2Properties> {
public:
    class Impl;

    /// The registry of the process. One that has been destroyed is replaced by an empty one.
    static AdapterRegistryV2 getInstance();
};

class AdapterRegistryV2::Impl : public qvkx::ElementBody<AdapterRegistryV2> {
public:
    /// Shares the object. False, with nothing changed, if it is null or its name is taken.
    virtual bool registerCPPAdapter(const CPPAdapterV2Ptr& adapter);

    /// False if no adapter has the name.
    virtual bool unregisterCPPAdapter(const std::u16string& adapterName);

    /// A new instance, and the prototype itself; null if no adapter has the name.
    virtual CPPAdapterV2Ptr getNewCPPAdapter(const std::u16string& adapterName) const;
    virtual CPPAdapterV2Ptr getCPPAdapterForStaticUse(const std::u16string& adapterName) const;

    /// The prototypes that list the source's extension, whatever its case; "." stands for none.
    virtual std::vector<CPPAdapterV2Ptr> getCPPAdapterStaticForSource(const std::u16string& sourceURI) const;

    /// The first of those that has the section; null if none has.
    CPPAdapterV2Ptr findPrototype(const std::u16string& source, const std::u16string& section) const;

    /// A line ".extension : name" for each extension of each adapter.
    virtual std::vector<std::u16string> getDisplayList() const;

    virtual std::vector<std::u16string> getAllAdapterNames() const;
    virtual bool isAdapterRegisteredByName(const std::u16string& adapterName) const;

    /// The extension comes with its leading ".". Case does not matter.
    virtual bool isAdapterRegisteredByExtension(const std::u16string& adapterExtension) const;

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<AdapterRegistryV2>("bab98597-10e6-398a-908a-9d78c3c56630",
            operation<&Impl::registerCPPAdapter>("registerCPPAdapter", "adapter"),
            operation<&Impl::unregisterCPPAdapter>("unregisterCPPAdapter", "adapterName"),
            operation<&Impl::getNewCPPAdapter>("getNewCPPAdapter", "adapterName"),
            operation<&Impl::getCPPAdapterForStaticUse>("getCPPAdapterForStaticUse", "adapterName"),
            operation<&Impl::getCPPAdapterStaticForSource>("getCPPAdapterStaticForSource", "sourceURI"),
            operation<&Impl::getDisplayList>("getDisplayList"),
            operation<&Impl::getAllAdapterNames>("getAllAdapterNames"),
            operation<&Impl::isAdapterRegisteredByName>("isAdapterRegisteredByName", "adapterName"),
            operation<&Impl::isAdapterRegisteredByExtension>(
                "isAdapterRegisteredByExtension", "adapterExtension"),
            operation<&getInstance>("getInstance")).hidden();
        // clang-format on
    }

private:
    void aboutToDestroy() override;
};

} // namespace kx::data::adapter
