#include <qvkx_host/support/shutdown.hpp>

#include <exception>
#include <mutex>

namespace {

struct Waiting {
    std::mutex mutex;
    std::vector<std::unique_ptr<ShutdownObject>> objects;
};

/// Never destroyed, so that it outlives the statics of every client.
Waiting& waiting() {
    static Waiting& instance = *new Waiting;
    return instance;
}

std::unique_ptr<ShutdownObject> takeNewest() {
    auto& [mutex, objects] = waiting();
    const std::lock_guard lock(mutex);
    if (objects.empty())
        return nullptr;
    auto newest = std::move(objects.back());
    objects.pop_back();
    return newest;
}

} // namespace

void ShutdownRegistry::RegisterObject(std::unique_ptr<ShutdownObject> object) {
    auto& [mutex, objects] = waiting();
    const std::lock_guard lock(mutex);
    if (object)
        objects.push_back(std::move(object));
}

std::vector<std::string> ShutdownRegistry::names() {
    auto& [mutex, objects] = waiting();
    const std::lock_guard lock(mutex);
    std::vector<std::string> names;
    for (const auto& object : objects)
        names.push_back(object->name());
    return names;
}

void ShutdownRegistry::shutdown() {
    std::exception_ptr firstFailure;
    while (const auto object = takeNewest()) {
        try {
            object->onShutdown();
        } catch (...) {
            if (!firstFailure)
                firstFailure = std::current_exception();
        }
    }
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}
