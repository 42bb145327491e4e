/*
 * Checks that singleton makes one instance on demand: the initialiser already sees the new object
 * through singleton, but if it throws, the next call initialises afresh.
 */
#include <qvkx/adapter/singleton.hpp>

#include <qvkx/model/kx/data/adapter/adapter_config.hpp>

#include <gtest/gtest.h>

namespace qvkx {
namespace {

using kx::data::adapter::AdapterConfig;

TEST(Singleton, IsNeverLeftHalfInitialised) {
    const auto failing = [](const AdapterConfig& made) {
        EXPECT_EQ(singleton<AdapterConfig>(), made);
        throw std::runtime_error("failed");
    };
    EXPECT_THROW(singleton<AdapterConfig>(createPrivateModel, failing), std::runtime_error);

    const auto naming = [](const AdapterConfig& made) { made->setSection(u"ready"); };
    const AdapterConfig instance = singleton<AdapterConfig>(createPrivateModel, naming);
    EXPECT_EQ(instance->getSection(), u"ready");
    // The failing initialiser does not run here, since an instance exists.
    EXPECT_EQ(singleton<AdapterConfig>(createPrivateModel, failing), instance);
    instance->destroy();
}

} // namespace
} // namespace qvkx
