/*
 * Checks the order and the error handling of the shutdown registry, which owns the registered
 * objects and calls each one's onShutdown.
 */
#include <qvkx_host/support/shutdown.hpp>

#include <testing/errors.hpp>

#include <gmock/gmock.h>

#include <functional>

namespace {

struct Step : ShutdownObject {
    Step(std::string name, std::function<void()> action)
        : ShutdownObject(std::move(name)), action(std::move(action)) {}
    void onShutdown() override { action(); }

    std::function<void()> action;
};

void add(std::string name, std::function<void()> action) {
    ShutdownRegistry::RegisterObject(std::make_unique<Step>(std::move(name), std::move(action)));
}

} // namespace

// Newest first, c runs and throws, b registers late, which runs next as the newest, and then a
// throws: "cla". The first error is reported once the rest have run, and a second shutdown finds
// nothing to do.
TEST(Shutdown, RunsEveryObjectOnceNewestFirstWhateverThrows) {
    std::string order;
    add("a", [&] { throw std::runtime_error(order += 'a'); });
    add("b", [&] { add("late", [&] { order += 'l'; }); });
    add("c", [&] { throw std::runtime_error(order += 'c'); });
    EXPECT_THAT(ShutdownRegistry::names(), testing::ElementsAre("a", "b", "c"));

    EXPECT_EQ(qvkx::test::errorText(ShutdownRegistry::shutdown), "c");
    ShutdownRegistry::shutdown();
    EXPECT_EQ(order, "cla");
}
