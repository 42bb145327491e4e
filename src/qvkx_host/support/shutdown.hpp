#pragma once

#include <memory>
#include <string>
#include <vector>

/// Work that must be done while the process is still whole, before statics are destroyed.
class ShutdownObject {
public:
    explicit ShutdownObject(std::string name) : m_name(std::move(name)) {}
    virtual ~ShutdownObject() = default;
    ShutdownObject(const ShutdownObject&) = delete;
    ShutdownObject& operator=(const ShutdownObject&) = delete;

    const std::string& name() const noexcept { return m_name; }

    virtual void onShutdown() = 0;

private:
    std::string m_name;
};

/// The shutdown objects of the process. Safe to use from any thread.
class ShutdownRegistry {
public:
    /// Keeps the object for the next shutdown. Null is ignored.
    static void RegisterObject(std::unique_ptr<ShutdownObject> object);

    /// The names of the objects that are waiting, oldest first.
    static std::vector<std::string> names();

    /// Runs and then destroys every object, newest first, those registered meanwhile included. One that
    /// throws does not stop the others; the first exception passes on at the end. The application calls this:
    /// the end of the process does not.
    static void shutdown();
};
