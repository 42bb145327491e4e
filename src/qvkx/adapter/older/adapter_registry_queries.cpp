// The operations of AdapterRegistry that look adapters up and list them.

#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>

#include <qvkx/adapter/map_contents.hpp>
#include <qvkx/adapter/older/roster.hpp>
#include <qvkx/adapter/sources/resource_kinds.hpp>
#include <qvkx/framework/require_alive.hpp>
#include <qvkx/model/kxid/broker/uri_operations.hpp>

#include <qvkx_host/support/text.hpp>

#include <algorithm>
#include <set>

namespace kx::data::adapter {
namespace {

using qvkx::entriesOf;
using qvkx::requireAlive;
namespace resource_kinds = qvkx::resource_kinds;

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

} // namespace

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

} // namespace kx::data::adapter
