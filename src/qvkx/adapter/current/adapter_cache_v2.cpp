#include <qvkx/model/kx/data/adapter/adapter_cache_v2.hpp>

#include <qvkx/adapter/current/adapter_map.hpp>
#include <qvkx/adapter/current/cpp_adapter_v2.hpp>
#include <qvkx/adapter/map_contents.hpp>
#include <qvkx/adapter/singleton.hpp>

#include <exception>

namespace kx::data::adapter {

namespace adapter_map = qvkx::adapter_map;

AdapterCacheV2 AdapterCacheV2::getInstance() {
    return qvkx::singleton<AdapterCacheV2>();
}

std::u16string AdapterCacheV2::qualifierOf(std::u16string_view source, std::u16string_view section) {
    constexpr std::u16string_view separator = u"::";
    std::u16string qualifier;
    qualifier.reserve(source.size() + separator.size() + section.size());
    qualifier.append(source).append(separator).append(section);
    return qualifier;
}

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

bool AdapterCacheV2::Impl::open(const CPPAdapterV2Ptr& instance, const std::u16string& source,
                                const std::u16string& section) {
    if (!instance)
        return false;
    const std::u16string qualifier = qualifierOf(source, section);
    if (const CPPAdapterV2Entry added = adapter_map::add(*this, getCPPCacheMutable(), qualifier, instance))
        added->m_unopened = true;

    if (!instance->open(source))
        return false;

    // Looked up only now, since `open` can have changed the cache.
    if (const CPPAdapterV2Entry entry = getCPPCache()[qualifier]; entry && entry->m_unopened) {
        const CPPAdapterV2Ptr heldUntilReplaced = entry->getAdapter();
        entry->setAdapter(instance);
        entry->m_unopened = false;
    }
    return true;
}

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
