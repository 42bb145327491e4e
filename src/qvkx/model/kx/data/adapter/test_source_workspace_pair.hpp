#pragma once

#include <qvkx/model/kx/data/adapter/data_container.hpp>
#include <qvkx/model/pattern/element.hpp>

#include <optional>
#include <utility>

namespace kx::data::adapter {

struct TestSourceWorkspacePairProperties : qvkx::Properties {
    QVKX_PROPERTY(SourceSection, sourceSection, MapKey, LowerCaseName);
    QVKX_PROPERTY(CacheObject, cacheObject, Reference<DataContainer>, LowerCaseName);
};

/// One connection of a `TestCacheManager`: its key, and the container with its data, which it does not own.
class TestSourceWorkspacePair
    : public qvkx::Element<TestSourceWorkspacePair, TestSourceWorkspacePairProperties> {
public:
    class Impl;
};

class TestSourceWorkspacePair::Impl : public qvkx::ElementBody<TestSourceWorkspacePair> {
public:
    /// Empties the container's data workspace, if there is one. The conditional data stays.
    virtual void clearDataCache();

    static constexpr auto description() {
        using namespace qvkx;
        // clang-format off
        return describe<TestSourceWorkspacePair>("a51d6ff1-3702-3d07-9539-f48fc2150f49",
            operation<&Impl::clearDataCache>("clearDataCache")).hidden();
        // clang-format on
    }

private:
    friend class TestCacheManager;

    /// The source and the section that the connection was opened for, since other pairs can share its key.
    /// None if the test cache did not open it. While its key is another one, it serves every pair with that
    /// key.
    std::optional<std::pair<std::u16string, std::u16string>> m_openedFor;
};

} // namespace kx::data::adapter
