#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>

#include <qvkx/adapter/map_contents.hpp>
#include <qvkx/adapter/older/find_by_name.hpp>
#include <qvkx/adapter/singleton.hpp>
#include <qvkx/adapter/sources/resource_kinds.hpp>
#include <qvkx/framework/require_alive.hpp>
#include <qvkx/model/kxid/broker/uri_operations.hpp>

#include <qvkx_host/support/text.hpp>

#include <algorithm>
#include <set>

// Adapter code can call back into the registry, so every walk that calls an adapter goes over a copy.

namespace kx::data::adapter {
namespace {

using qvkx::entriesOf;
using qvkx::requireAlive;
using Adapters = std::vector<Adapter>;
using Roster = rz::zero::ElementMap<std::u16string, AdapterRegistryEntry>;
namespace resource_kinds = qvkx::resource_kinds;

Adapters adaptersOf(const AdapterRegistryEntry& entry) {
    return entry ? Adapters(entry->getAdapter().begin(), entry->getAdapter().end()) : Adapters();
}

/// What a source of this kind reaches.
Adapters adaptersFor(const Roster& roster, const std::u16string& kind) {
    return resource_kinds::isAllowed(kind) ? adaptersOf(roster[kind]) : Adapters();
}

template <class Ask>
Adapters thoseThatAgree(Adapters adapters, Ask ask) {
    AdapterDiagnostic status = AdapterDiagnostic::NoDiagnostic;
    std::u16string message;
    std::erase_if(adapters, [&](const Adapter& adapter) { return !ask(adapter, &status, &message); });
    return adapters;
}

std::vector<kxid::broker::EntityKind> entityKindsOf(const Adapters& adapters,
                                                    const AdapterRegistry::Impl& registry) {
    std::set<std::u16string> names;
    for (const Adapter& adapter : adapters)
        for (const auto& kind : adapter->getSupportedEntityKinds())
            names.insert(kind->getValue());

    std::vector<kxid::broker::EntityKind> kinds;
    for (const std::u16string& name : names)
        if (auto kind = registry.getEntityKindValue(name))
            kinds.push_back(std::move(kind));
    return kinds;
}

void addEntry(Roster& roster, const std::u16string& kind, const Adapters& adapters) {
    const rz::zero::Model model = roster.getModel();
    rz::zero::Transaction transaction = requireAlive(model)->beginTransaction();
    const AdapterRegistryEntry entry = AdapterRegistryEntry::create(model);
    entry->setResourceKindString(kind);
    for (const Adapter& adapter : adapters)
        entry->getAdapterMutable().push_back(adapter);
    roster.insert(entry);
    transaction.commit();
}

/// Appends the adapter to its kind unless its name is taken there, and says whether it did.
bool merge(Roster& roster, const std::u16string& kind, const Adapter& adapter) {
    const AdapterRegistryEntry entry = roster[kind];
    if (!entry)
        addEntry(roster, kind, {adapter});
    else if (!findByName(adaptersOf(entry), adapter->getName()))
        entry->getAdapterMutable().push_back(adapter);
    else
        return false;
    return true;
}

/// All or nothing, so that a refused list does not cost the kind its adapters.
void replaceAdapters(const AdapterRegistryEntry& entry, const Adapters& given) {
    Adapters taken;
    for (const Adapter& adapter : given)
        if (adapter && !findByName(taken, adapter->getName()))
            taken.push_back(adapter);

    rz::zero::Transaction transaction = entry->beginChange();
    for (const Adapter& old : adaptersOf(entry))
        if (std::ranges::find(given, old) == given.end())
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
        addEntry(to, entry->getResourceKindString(), copies);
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
    merge(getAdapterRosterMutable(), kind, requireAlive(adapter));
    addResourceKind(kind);
    if (addToDefaults)
        if (const Adapter copy = createAdapterCopy(adapter); !merge(getDefaultRosterMutable(), kind, copy))
            copy->destroy();
}

void AdapterRegistry::Impl::setRegistration(const ResourceKind& resourceKind, const Adapters& adapters) {
    const std::u16string kind = requireAlive(resourceKind)->getValue();
    requireAlive(getResourceKindLtrs());
    if (const AdapterRegistryEntry entry = getAdapterRoster()[kind])
        replaceAdapters(entry, adapters);
    else
        addEntry(getAdapterRosterMutable(), kind, adapters);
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

// Look-up

Adapters AdapterRegistry::Impl::getAdapters(const ResourceKind& resourceKind) const {
    return resourceKind ? adaptersOf(getAdapterRoster()[resourceKind->getValue()]) : Adapters();
}

Adapters AdapterRegistry::Impl::getAdaptersForReading(const Resource& resource) const {
    return getAdaptersForPurpose(resource, false);
}

Adapters AdapterRegistry::Impl::getAdaptersForReadingURI(const std::u16string& uri) const {
    return getAdaptersForPurposeURI(uri, false);
}

Adapters AdapterRegistry::Impl::getAdaptersForWriting(const Resource& resource) const {
    return getAdaptersForPurpose(resource, true);
}

Adapters AdapterRegistry::Impl::getAdaptersForWritingURI(const std::u16string& uri) const {
    return getAdaptersForPurposeURI(uri, true);
}

Adapters AdapterRegistry::Impl::getAdaptersForPurpose(const Resource& resource, bool isForWriting) const {
    const std::u16string kind = resource_kinds::of(*requireAlive(resource));
    return thoseThatAgree(adaptersFor(getAdapterRoster(), kind), [&](const Adapter& adapter, auto*... out) {
        return isForWriting ? adapter->isWritable(resource, out...) : adapter->isReadable(resource, out...);
    });
}

Adapters AdapterRegistry::Impl::getAdaptersForPurposeURI(const std::u16string& uri, bool isForWriting) const {
    const std::u16string kind = resource_kinds::of(uri);
    return thoseThatAgree(adaptersFor(getAdapterRoster(), kind), [&](const Adapter& adapter, auto*... out) {
        return isForWriting ? adapter->isURIWritable(uri, out...) : adapter->isURIReadable(uri, out...);
    });
}

auto AdapterRegistry::Impl::getSupportedEntitiesForSource(const Resource& source) const
    -> std::vector<EntityKind> {
    return entityKindsOf(adaptersFor(getAdapterRoster(), resource_kinds::of(*requireAlive(source))), *this);
}

auto AdapterRegistry::Impl::getSupportedEntitiesForSourceURI(const std::u16string& uri) const
    -> std::vector<EntityKind> {
    const std::u16string path = kxid::broker::URIOperations::getSourceUri(uri);
    return entityKindsOf(adaptersFor(getAdapterRoster(), resource_kinds::of(path)), *this);
}

auto AdapterRegistry::Impl::getDisplayList() const -> Texts {
    Texts lines;
    for (const AdapterRegistryEntry& entry : entriesOf(getAdapterRoster())) {
        std::u16string& line = lines.emplace_back(entry->getResourceKindString() + u" : ");
        const Adapters adapters = adaptersOf(entry);
        for (const Adapter& adapter : adapters)
            line += adapter->getName() + (adapters.size() > 1 ? u";" : u"");
    }
    return lines;
}

auto AdapterRegistry::Impl::getSupportedExtensions() const -> Texts {
    return qvkx::keysOf(getAdapterRoster());
}

auto AdapterRegistry::Impl::getAllAdapterNames() const -> Texts {
    Texts names;
    for (const AdapterRegistryEntry& entry : entriesOf(getAdapterRoster()))
        for (const Adapter& adapter : adaptersOf(entry))
            names.push_back(adapter->getName());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool AdapterRegistry::Impl::isAdapterRegisteredByName(const std::u16string& adapterName) const {
    return std::ranges::any_of(entriesOf(getAdapterRoster()), [&](const AdapterRegistryEntry& entry) {
        return bool(findByName(adaptersOf(entry), adapterName));
    });
}

bool AdapterRegistry::Impl::isAdapterRegisteredByExtension(const std::u16string& adapterExtension) const {
    for (const auto& [kind, entry] : getAdapterRoster())
        if (fl::i18n::equalsIgnoringCase(kind, adapterExtension))
            return true;
    return false;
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
