/*
 * Holds one list of shutdown objects for the whole process and empties it from the back.
 * Registration appends, and shutdown takes out one object at a time, runs it and destroys it
 * before it looks at the list again.
 */
#include <qvkx_host/support/shutdown.hpp>

#include <qvkx_host/support/internal/process_wide.hpp>

#include <exception>

namespace {

using Waiting = qvkx::host::ProcessWide<std::vector<std::unique_ptr<ShutdownObject>>>;

std::unique_ptr<ShutdownObject> takeNewest() {
    const Waiting objects;
    if (objects->empty())
        return nullptr;
    auto newest = std::move(objects->back());
    objects->pop_back();
    return newest;
}

} // namespace

void ShutdownRegistry::RegisterObject(std::unique_ptr<ShutdownObject> object) {
    if (object)
        Waiting()->push_back(std::move(object));
}

std::vector<std::string> ShutdownRegistry::names() {
    const Waiting objects;
    std::vector<std::string> names;
    for (const auto& object : *objects)
        names.push_back(object->name());
    return names;
}

void ShutdownRegistry::shutdown() {
    std::exception_ptr firstFailure;
    // The accessor to the list is gone before the object runs, so `onShutdown` may register
    // another object, which then runs next.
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
