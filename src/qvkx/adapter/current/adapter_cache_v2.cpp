/*
 * Keeps an adapter instance for each opened pair of source and section, filed under a key joined
 * from both. `open` files the instance before opening it and marks the entry unopened until that
 * succeeds; `findOpen` and `close` go through `entryFor`, which checks that the key was joined
 * from the same pair. Adapter code runs in between and can change the cache, so `open` looks
 * entries up again after it.
 */
#include <qvkx/model/kx/data/adapter/adapter_cache_v2.hpp>

#include <qvkx/adapter/current/adapter_map.hpp>
#include <qvkx/adapter/current/cpp_adapter_v2.hpp>
#include <qvkx/adapter/map_contents.hpp>
#include <qvkx/adapter/singleton.hpp>

#include <exception>
#include <optional>

namespace kx::data::adapter {

namespace adapter_map = qvkx::adapter_map;

AdapterCacheV2 AdapterCacheV2::getInstance() {
    return qvkx::singleton<AdapterCacheV2>();
}

// The join is ambiguous: source "a::b" with section "c" and source "a" with section "b::c" both
// give "a::b::c". The length of the source, 4 or 1, tells them apart in `entryFor`.
std::u16string AdapterCacheV2::qualifierOf(std::u16string_view source, std::u16string_view section) {
    constexpr std::u16string_view separator = u"::";
    std::u16string qualifier;
    qualifier.reserve(source.size() + separator.size() + section.size());
    qualifier.append(source).append(separator).append(section);
    return qualifier;
}

// Leaves `m_sourceLength` unset, so `entryFor` accepts the entry for any pair that gives this key.
bool AdapterCacheV2::Impl::addCPPAdapterToCache(const CPPAdapterV2Ptr& adapter,
                                                const std::u16string& adapterQualifier) {
    return bool(adapter_map::add(*this, getCPPCacheMutable(), adapterQualifier, adapter));
}

bool AdapterCacheV2::Impl::removeCPPAdapterFromCache(const std::u16string& adapterQualifier) {
    return adapter_map::discard(getCPPCache()[adapterQualifier]);
}

CPPAdapterV2Ptr AdapterCacheV2::Impl::getCPPAdapter(const std::u16string& adapterQualifier) const {
    return adapter_map::find(getCPPCache(), adapterQualifier);
}

std::vector<std::u16string> AdapterCacheV2::Impl::getAllAdapterQualifiers() const {
    return qvkx::keysOf(getCPPCache());
}

bool AdapterCacheV2::Impl::open(const std::u16string& source, const std::u16string& section,
                                const MakeInstance& make) {
    if (const std::optional<bool> settled = settledOpening(source, section))
        return *settled;
    const CPPAdapterV2Ptr instance = make();
    if (!instance)
        return false;
    // `make` runs an adapter's code, which can have opened this source or another under its key.
    if (const std::optional<bool> settled = settledOpening(source, section))
        return *settled;
    // Adds nothing if an earlier attempt left an unopened entry, whose old instance then stays
    // until this one has opened.
    if (const CPPAdapterV2Entry added =
            adapter_map::add(*this, getCPPCacheMutable(), qualifierOf(source, section), instance)) {
        added->m_sourceLength = source.size();
        added->m_unopened = true;
    }

    // On failure the entry stays, unopened: `findOpen` still returns its instance for requests,
    // and a later `open` tries again with a new one.
    if (!instance->open(source))
        return false;

    // Looked up only now, since `open` can have changed the cache.
    if (const CPPAdapterV2Entry entry = entryFor(source, section); entry && entry->m_unopened) {
        // Puts off a possible destructor call until the entry is fully updated.
        const CPPAdapterV2Ptr heldUntilReplaced = entry->getAdapter();
        entry->setAdapter(instance);
        entry->m_unopened = false;
    }
    return true;
}

CPPAdapterV2Ptr AdapterCacheV2::Impl::findOpen(const std::u16string& source,
                                               const std::u16string& section) const {
    const CPPAdapterV2Entry entry = entryFor(source, section);
    return entry ? entry->getAdapter() : nullptr;
}

// Releases the instance without calling its `close`.
bool AdapterCacheV2::Impl::close(const std::u16string& source, const std::u16string& section) {
    return adapter_map::discard(entryFor(source, section));
}

CPPAdapterV2Entry AdapterCacheV2::Impl::entryFor(const std::u16string& source,
                                                 const std::u16string& section) const {
    const CPPAdapterV2Entry entry = getCPPCache()[qualifierOf(source, section)];
    if (!entry || (entry->m_sourceLength && *entry->m_sourceLength != source.size()))
        return {};
    return entry;
}

// True: already open. False: the key belongs to another pair, or to a caller's entry without an
// instance. Empty: the key is free or its entry unopened, so `open` goes on.
std::optional<bool> AdapterCacheV2::Impl::settledOpening(const std::u16string& source,
                                                         const std::u16string& section) const {
    if (const CPPAdapterV2Entry entry = entryFor(source, section)) {
        if (entry->m_unopened)
            return std::nullopt;
        // An entry that a caller filed is open only while it holds an instance.
        if (entry->m_sourceLength || entry->getAdapter())
            return true;
    }
    if (getCPPCache()[qualifierOf(source, section)])
        return false;
    return std::nullopt;
}

// An exception from one adapter's `close` does not keep the rest from being closed and discarded;
// the first is rethrown after the loop.
void AdapterCacheV2::Impl::aboutToDestroy() {
    std::exception_ptr firstFailure;
    for (const CPPAdapterV2Entry& entry : qvkx::entriesOf(getCPPCache())) {
        try {
            if (const CPPAdapterV2Ptr adapter = entry->getAdapter())
                adapter->close();
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
        adapter_map::discard(entry);
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

} // namespace kx::data::adapter
