/*
 * Checks that shutting down destroys the registry and cache even when an adapter throws, and that
 * repeated initialisation registers the shutdown work again only in the USM mode.
 */
#include <qvkx/bindings/internal/shutdown_object.hpp>

#include <qvkx/data_adapter.hpp>

#include <qvkx/adapter/testing/test_v2_adapter.hpp>

#include <gmock/gmock.h>

namespace {

using namespace kx::data::adapter;

struct StubbornAdapter : TestV2Adapter {
    bool close() override { throw std::runtime_error("still busy"); }
};

TEST(ShutdownObject, TearsDownTheRegistryEvenIfAnAdapterWillNotClose) {
    const AdapterRegistryV2 registry = AdapterRegistryV2::getInstance();
    const AdapterCacheV2 cache = AdapterCacheV2::getInstance();
    const auto adapter = std::make_shared<StubbornAdapter>();
    ASSERT_TRUE(registry->registerCPPAdapter(adapter));
    ASSERT_TRUE(cache->addCPPAdapterToCache(adapter, u"source::section"));

    // The error still reaches the caller, but only after the teardown: both handles are then empty
    // and the test holds the last reference to the adapter.
    EXPECT_THROW(kxDataAdapterShutdownObject().onShutdown(), std::runtime_error);
    EXPECT_FALSE(registry || cache);
    EXPECT_EQ(adapter.use_count(), 1);
}

TEST(ShutdownObject, IsRegisteredAgainOnlyInTheUsmMode) {
    PKInitialize_kx_data_adapter();
    // Counted after a first initialisation, so of the three calls only the one with the mode
    // switched on adds a name.
    const std::size_t registered = ShutdownRegistry::names().size();
    const brel::COSClass& opaque = brel::COSClass::require("kxid.Opaque");
    omSetBrelUsingUSM(true);
    PKInitialize_kx_data_adapter();
    omSetBrelUsingUSM(false);
    PKInitialize_kx_data_adapter();
    EXPECT_EQ(ShutdownRegistry::names().size(), registered + 1);
    EXPECT_EQ(brel::COSClass::getClass("kxid.Opaque"), &opaque);
}

} // namespace
