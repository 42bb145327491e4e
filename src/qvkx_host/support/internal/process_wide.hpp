#pragma once

#include <mutex>

namespace qvkx::host {

/// The process's one `State`, locked for as long as this lives. The state is made on first use and never
/// destroyed, so that it serves the constructors and destructors of every client's statics. Each use needs a
/// `State` type that no other has.
template <class State, class Mutex = std::mutex>
class ProcessWide {
public:
    ProcessWide() : m_lock(shared().mutex) {}

    State& operator*() const { return shared().state; }
    State* operator->() const { return &shared().state; }

private:
    struct Shared {
        Mutex mutex;
        State state;
    };

    static Shared& shared() {
        static Shared& instance = *new Shared;
        return instance;
    }

    std::scoped_lock<Mutex> m_lock;
};

} // namespace qvkx::host
