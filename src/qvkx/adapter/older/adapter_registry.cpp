// The operations of AdapterRegistry that register and remove adapters, and keep the defaults.

#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>

#include <qvkx/adapter/map_contents.hpp>
#include <qvkx/adapter/older/roster.hpp>
#include <qvkx/adapter/singleton.hpp>
#include <qvkx/framework/require_alive.hpp>

#include <algorithm>

namespace kx::data::adapter {
namespace {

using qvkx::entriesOf;
using qvkx::requireAlive;

using Registry = AdapterRegistry::Impl;

/// What the entry takes of the adapter: the adapter itself, or a copy if something else holds it, such as
/// another kind's entry, since an element has one container and the holder must keep it. One of another model
/// is left for the entry to refuse.
Adapter claim(const Registry& registry, const Adapter& adapter, const AdapterRegistryEntry& entry) {
    const bool heldElsewhere =
        adapter && adapter->basicContainer() && adapter->basicContainer() != entry.get();
    return heldElsewhere && registry.isInModelOf(*adapter) ? registry.createAdapterCopy(adapter) : adapter;
}

void addEntry(const Registry& registry, Roster& roster, const std::u16string& kind,
              const Adapters& adapters) {
    const rz::zero::Model model = roster.getModel();
    rz::zero::Transaction transaction = requireAlive(model)->beginTransaction();
    const AdapterRegistryEntry entry = AdapterRegistryEntry::create(model);
    entry->setResourceKindString(kind);
    for (const Adapter& adapter : adapters)
        entry->getAdapterMutable().push_back(claim(registry, adapter, entry));
    roster.insert(entry);
    transaction.commit();
}

/// Appends the adapter to its kind unless its name is taken there, and says whether it did.
bool merge(const Registry& registry, Roster& roster, const std::u16string& kind, const Adapter& adapter) {
    const AdapterRegistryEntry entry = roster[kind];
    if (!entry)
        addEntry(registry, roster, kind, {adapter});
    else if (!findByName(adaptersOf(entry), adapter->getName()))
        entry->getAdapterMutable().push_back(claim(registry, adapter, entry));
    else
        return false;
    return true;
}

/// All or nothing, so that a refused list does not cost the kind its adapters. The entry owns its adapters,
/// so an old one that is not taken back, a namesake behind an earlier one included, is destroyed.
void replaceAdapters(const Registry& registry, const AdapterRegistryEntry& entry, const Adapters& given) {
    Adapters taken;
    for (const Adapter& adapter : given)
        if (adapter && !findByName(taken, adapter->getName()))
            taken.push_back(adapter);

    rz::zero::Transaction transaction = entry->beginChange();
    for (Adapter& adapter : taken)
        adapter = claim(registry, adapter, entry);
    for (const Adapter& old : adaptersOf(entry))
        if (std::ranges::find(taken, old) == taken.end())
            old->destroy();
    entry->getAdapterMutable().clear();
    for (const Adapter& adapter : taken)
        entry->getAdapterMutable().push_back(adapter);
    transaction.commit();
}

void copyEntries(AdapterRegistry::Impl& registry, const Roster& from, Roster& to) {
    for (const AdapterRegistryEntry& entry : entriesOf(from)) {
        registry.addResourceKind(entry->getResourceKindString());
        Adapters copies = adaptersOf(entry);
        for (Adapter& adapter : copies)
            adapter = registry.createAdapterCopy(adapter);
        addEntry(registry, to, entry->getResourceKindString(), copies);
    }
}

} // namespace

AdapterRegistry AdapterRegistry::getInstance(const std::u16string&) {
    return qvkx::singleton<AdapterRegistry>(
        [] { return rz::zero::Model::createRegistryModel(u"registry@registry://kx_dict_broker/model"); },
        [](const AdapterRegistry& registry) { registry->init(); });
}

// Registration

void AdapterRegistry::Impl::addRegistration(const ResourceKind& resourceKind, const Adapter& adapter,
                                            bool addToDefaults) {
    const std::u16string kind = requireAlive(resourceKind)->getValue();
    requireAlive(getResourceKindLtrs());
    merge(*this, getAdapterRosterMutable(), kind, requireAlive(adapter));
    addResourceKind(kind);
    if (addToDefaults)
        if (const Adapter copy = createAdapterCopy(adapter);
            !merge(*this, getDefaultRosterMutable(), kind, copy))
            copy->destroy();
}

void AdapterRegistry::Impl::setRegistration(const ResourceKind& resourceKind, const Adapters& adapters) {
    const std::u16string kind = requireAlive(resourceKind)->getValue();
    requireAlive(getResourceKindLtrs());
    if (const AdapterRegistryEntry entry = getAdapterRoster()[kind])
        replaceAdapters(*this, entry, adapters);
    else
        addEntry(*this, getAdapterRosterMutable(), kind, adapters);
    addResourceKind(kind);
}

void AdapterRegistry::Impl::clearRegistration(const ResourceKind& resourceKind) {
    Roster& roster = getAdapterRosterMutable();
    roster.genericRemove(roster[requireAlive(resourceKind)->getValue()]);
}

void AdapterRegistry::Impl::clearAllRegistration() {
    getAdapterRosterMutable().destroyAllContents();
    clearResourceKind();
}

void AdapterRegistry::Impl::removeAdapterRegistrationByNameAndType(const std::u16string& adapterName,
                                                                   bool isCPPAdapter,
                                                                   const Texts& supportedExtensions) {
    const AdapterType type = isCPPAdapter ? AdapterType::CPPAdapter : AdapterType::BRELAdapter;
    for (const AdapterRegistryEntry& entry : entriesOf(getAdapterRoster())) {
        const std::u16string& kind = entry->getResourceKindString();
        if (!supportedExtensions.empty() && std::ranges::count(supportedExtensions, kind) == 0)
            continue;
        for (const Adapter& adapter : adaptersOf(entry))
            if (adapter->getType() == type && adapter->getName() == adapterName)
                entry->getAdapterMutable().genericRemove(adapter);
        if (!entry->hasAdapter()) {
            removeResourceKind(kind);
            getAdapterRosterMutable().genericRemove(entry);
        }
    }
}

bool AdapterRegistry::Impl::unregisterAdapterByName(const std::u16string& adapterName) {
    bool found = false;
    for (const AdapterRegistryEntry& entry : entriesOf(getAdapterRoster())) {
        if (const Adapter adapter = findByName(adaptersOf(entry), adapterName)) {
            entry->getAdapterMutable().genericRemove(adapter);
            found = true;
        }
    }
    return found;
}

Adapter AdapterRegistry::Impl::createAdapterCopy(const Adapter& adapter) const {
    return requireAlive(adapter)->createCopy();
}

// Defaults

void AdapterRegistry::Impl::captureDefaults() {
    clearDefaults();
    copyEntries(*this, getAdapterRoster(), getDefaultRosterMutable());
}

void AdapterRegistry::Impl::restoreDefaults() {
    clearAllRegistration();
    copyEntries(*this, getDefaultRoster(), getAdapterRosterMutable());
}

void AdapterRegistry::Impl::clearDefaults() {
    getDefaultRosterMutable().destroyAllContents();
}

} // namespace kx::data::adapter
