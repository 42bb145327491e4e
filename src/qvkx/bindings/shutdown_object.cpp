/*
 * Destroys the adapter cache and then the adapter registry, both of which are fetched before
 * either is destroyed.
 */
#include <qvkx/bindings/shutdown_object.hpp>

#include <qvkx/model/kx/data/adapter/adapter_cache_v2.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry_v2.hpp>

void kxDataAdapterShutdownObject::onShutdown() {
    const auto registry = kx::data::adapter::AdapterRegistryV2::getInstance();
    const auto cache = kx::data::adapter::AdapterCacheV2::getInstance();
    try {
        cache->destroy();
    } catch (...) {
        cache->destroy(); // it is empty by now
        registry->destroy();
        throw;
    }
    registry->destroy();
}
