#include <qvkx/bindings/internal/shutdown_object.hpp>

#include <qvkx/model/kx/data/adapter/adapter_cache_v2.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry_v2.hpp>

void kxDataAdapterShutdownObject::onShutdown() {
    const auto registry = kx::data::adapter::AdapterRegistryV2::getInstance();
    const auto cache = kx::data::adapter::AdapterCacheV2::getInstance();
    try {
        cache->destroy();
    } catch (...) {
        registry->destroy();
        cache->destroy(); // it holds at most what an adapter opened while it was being closed
        throw;
    }
    registry->destroy();
}
