#pragma once

#include <qvkx/model/kx/data/adapter/adapter_cache_v2.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry.hpp>
#include <qvkx/model/kx/data/adapter/adapter_registry_v2.hpp>

#include <gtest/gtest.h>

namespace qvkx::test {

using Texts = std::vector<std::u16string>;

/// Closes every source and releases every adapter of both generations, as if the process had just begun.
inline void forgetAllAdapters() {
    using namespace kx::data::adapter;
    AdapterCacheV2::getInstance()->destroy();
    AdapterRegistryV2::getInstance()->destroy();
    AdapterRegistry::getInstance()->getModel()->destroy();
}

/// The registry of older adapters and a model. It leaves the next test no adapter.
class OlderAdaptersTest : public testing::Test {
protected:
    ~OlderAdaptersTest() override { forgetAllAdapters(); }

    const kx::data::adapter::AdapterRegistry registry = kx::data::adapter::AdapterRegistry::getInstance();
    const rz::zero::Model model = rz::zero::Model::createTransientModel();
};

} // namespace qvkx::test
