#pragma once

#include <qvkx/model/kx/data/adapter/adapter_registry_entry.hpp>
#include <qvkx/model/kxid/broker/entity_kind_entry.hpp>

namespace kx::data::adapter {

struct AdapterRegistryProperties : qvkx::Properties {
    QVKX_PROPERTY(AdapterRoster, adapterRoster, ChildMap<AdapterRegistryEntry>, NonPublic);
    QVKX_PROPERTY(DefaultRoster, defaultRoster, ChildMap<AdapterRegistryEntry>, NonPublic);
    QVKX_PROPERTY(ResourceKindLtrs, resourceKindLtrs, Child<kxid::broker::DynamicEnumLiterals>, NonPublic);
    QVKX_PROPERTY(EntityKindLtrs, entityKindLtrs, Child<kxid::broker::DynamicEnumLiterals>, NonPublic);
    QVKX_PROPERTY(EntityKindRoster, entityKindRoster, ChildMap<kxid::broker::EntityKindEntry>, NonPublic);
};

/// The older adapters by resource kind, the kinds that exist, and a set of defaults to go back to. Most
/// callers want `AdapterManager`. It takes no lock.
class AdapterRegistry : public qvkx::Element<AdapterRegistry, AdapterRegistryProperties> {
public:
    class Impl;

    /// The registry of the process, which is made anew, without registrations, whenever it is found dead. The
    /// text is not used.
    static AdapterRegistry getInstance(const std::u16string& = {});
};

/// Kinds and names compare exactly. What an adapter throws passes through, and the changes made until then
/// stay. An empty or dead handle that an operation needs raises "InvalidValue", as does changing the kinds
/// before `init`.
class AdapterRegistry::Impl : public qvkx::ElementBody<AdapterRegistry> {
public:
    using Adapters = std::vector<Adapter>;
    using EntityKind = kxid::broker::EntityKind;
    using Resource = kxid::broker::Resource;
    using ResourceKind = kxid::broker::ResourceKind;
    using Texts = std::vector<std::u16string>;

    /// Installs the built-in entity kinds, and an empty set of resource kinds.
    virtual void init();

    /// @name Registration
    /// The adapters must be of the registry's model, and move into the kind's entry; one that something else
    /// holds, such as another kind's entry, stays there, and the kind gets a copy. Registering allows the
    /// kind. What is removed lives on in the model, unless it is said to be destroyed.
    /// @{

    /// Passes over an adapter whose name the kind has already. The defaults get a copy.
    virtual void addRegistration(const ResourceKind& resourceKind, const Adapter& adapter,
                                 bool addToDefaults);

    /// If the kind had an entry, only the first adapter of each name is taken, and those of the entry's
    /// adapters that are not taken are destroyed.
    virtual void setRegistration(const ResourceKind& resourceKind, const Adapters& adapters);

    /// The kind stays allowed.
    virtual void clearRegistration(const ResourceKind& resourceKind);

    /// Destroys every entry with its adapters, and allows no kind any more.
    virtual void clearAllRegistration();

    /// From the listed kinds, or from all if none is listed. Such a kind goes too if it is left empty.
    virtual void removeAdapterRegistrationByNameAndType(const std::u16string& adapterName, bool isCPPAdapter,
                                                        const Texts& supportedExtensions);

    /// Removes the first adapter of that name from each kind, and keeps the kinds. False if there was none.
    virtual bool unregisterAdapterByName(const std::u16string& adapterName);

    /// A second element for the same compiled adapter or script class, in the same model.
    virtual Adapter createAdapterCopy(const Adapter& adapter) const;
    /// @}

    /// @name Look-up
    /// Adapters come in the order of their registration. A source whose kind is not allowed has none.
    /// @{

    /// An empty handle has no adapters.
    virtual Adapters getAdapters(const ResourceKind& resourceKind) const;

    /// Those of the source's kind that say they can read it, or write it. What else they report is dropped.
    virtual Adapters getAdaptersForReading(const Resource& resource) const;
    virtual Adapters getAdaptersForReadingURI(const std::u16string& uri) const;
    virtual Adapters getAdaptersForWriting(const Resource& resource) const;
    virtual Adapters getAdaptersForWritingURI(const std::u16string& uri) const;
    virtual Adapters getAdaptersForPurpose(const Resource& resource, bool isForWriting) const;
    virtual Adapters getAdaptersForPurposeURI(const std::u16string& uri, bool isForWriting) const;

    /// The known entity kinds that the source's adapters support, by name. The URI's tag is not heeded.
    virtual std::vector<EntityKind> getSupportedEntitiesForSource(const Resource& source) const;
    virtual std::vector<EntityKind> getSupportedEntitiesForSourceURI(const std::u16string& uri) const;

    /// A line for each kind: ".a : One", or ".a : One;Two;".
    virtual Texts getDisplayList() const;

    /// The kinds that have an entry, even an empty one.
    virtual Texts getSupportedExtensions() const;

    /// Kind by kind. A name is dropped only where it repeats the one before it.
    virtual Texts getAllAdapterNames() const;
    virtual bool isAdapterRegisteredByName(const std::u16string& adapterName) const;

    /// The one comparison that ignores case.
    virtual bool isAdapterRegisteredByExtension(const std::u16string& adapterExtension) const;
    /// @}

    /// @name Kinds
    /// Disallowing a resource kind keeps its entry, but no source reaches that any more.
    /// @{
    virtual kxid::broker::DynamicEnumLiterals getResourceKindLiterals() const;
    virtual void addResourceKind(const std::u16string& kind);
    virtual void setResourceKind(const Texts& kinds);
    virtual void removeResourceKind(const std::u16string& kind);
    virtual void clearResourceKind();

    virtual kxid::broker::DynamicEnumLiterals getEntityKindLiterals() const;

    /// The registry's own element; empty for a name that it does not know.
    virtual EntityKind getEntityKindValue(const std::u16string& className) const;

    /// Makes these names the entity-kind literals, and gives each new one its kind. No kind is removed.
    virtual void initEntityKindRoster(const Texts& supportedEntKinds);
    /// @}

    /// @name Defaults
    /// A copy of the registrations. Restoring destroys the present ones, and can be repeated.
    /// @{
    virtual void captureDefaults();
    virtual void restoreDefaults();
    virtual void clearDefaults();
    /// @}

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<AdapterRegistry>("d1391c72-4008-30e4-9321-242e1b61338b",
            operation<&getInstance>("getInstance", "s"),
            operation<&Impl::addRegistration>("addRegistration", "resourceKind", "adapter", "addToDefaults"),
            operation<&Impl::setRegistration>("setRegistration", "resourceKind", "adapters"),
            operation<&Impl::clearRegistration>("clearRegistration", "resourceKind"),
            operation<&Impl::clearAllRegistration>("clearAllRegistration"),
            operation<&Impl::getEntityKindLiterals>("getEntityKindLiterals"),
            operation<&Impl::getResourceKindLiterals>("getResourceKindLiterals"),
            operation<&Impl::getSupportedEntitiesForSource>("getSupportedEntitiesForSource", "source"),
            operation<&Impl::getSupportedEntitiesForSourceURI>("getSupportedEntitiesForSourceURI", "uri"),
            operation<&Impl::addResourceKind>("addResourceKind", "kind"),
            operation<&Impl::setResourceKind>("setResourceKind", "kind"),
            operation<&Impl::removeResourceKind>("removeResourceKind", "kind"),
            operation<&Impl::clearResourceKind>("clearResourceKind"),
            operation<&Impl::init>("init"),
            operation<&Impl::captureDefaults>("captureDefaults"),
            operation<&Impl::restoreDefaults>("restoreDefaults"),
            operation<&Impl::clearDefaults>("clearDefaults"),
            operation<&Impl::createAdapterCopy>("createAdapterCopy", "adapter").nonPublic(),
            operation<&Impl::removeAdapterRegistrationByNameAndType>("removeAdapterRegistrationByNameAndType",
                "adapterName", "isCPPAdapter", "supportedExtensions"),
            operation<&Impl::getAdapters>("getAdapters", "resourceKind"),
            operation<&Impl::getAdaptersForReading>("getAdaptersForReading", "resource"),
            operation<&Impl::getAdaptersForReadingURI>("getAdaptersForReadingURI", "uri"),
            operation<&Impl::getAdaptersForWriting>("getAdaptersForWriting", "resource"),
            operation<&Impl::getAdaptersForWritingURI>("getAdaptersForWritingURI", "uri"),
            operation<&Impl::getDisplayList>("getDisplayList"),
            operation<&Impl::getSupportedExtensions>("getSupportedExtensions"),
            operation<&Impl::initEntityKindRoster>("initEntityKindRoster", "supportedEntKinds").nonPublic(),
            operation<&Impl::getAdaptersForPurpose>(
                "getAdaptersForPurpose", "resource", "isForWriting").nonPublic(),
            operation<&Impl::getAdaptersForPurposeURI>(
                "getAdaptersForPurposeURI", "uri", "isForWriting").nonPublic(),
            operation<&Impl::getEntityKindValue>("getEntityKindValue", "className"),
            operation<&Impl::isAdapterRegisteredByName>("isAdapterRegisteredByName", "adapterName"),
            operation<&Impl::getAllAdapterNames>("getAllAdapterNames"),
            operation<&Impl::unregisterAdapterByName>("unregisterAdapterByName", "adapterName"),
            operation<&Impl::isAdapterRegisteredByExtension>(
                "isAdapterRegisteredByExtension", "adapterExtension"));
        // clang-format on
    }
};

} // namespace kx::data::adapter
