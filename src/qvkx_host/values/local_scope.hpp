#pragma once

#include <qvkx_host/values/fwd.hpp>

#include <vector>

/// Has the array freed at the end of the thread's innermost `LocalArrayScope`, unless it is freed earlier or
/// put into another array. Whoever holds it must not keep it beyond that end, nor pass it to another thread.
/// Without a scope, or for null, nothing happens.
void kxsvSetLocalScope(vqArray* array);

namespace qvkx::host {

/// A net under code that holds arrays by plain pointer: it frees those that such code leaves behind. Scopes
/// nest, and belong to the thread that makes them.
class LocalArrayScope {
public:
    LocalArrayScope() noexcept;
    ~LocalArrayScope();
    LocalArrayScope(const LocalArrayScope&) = delete;
    LocalArrayScope& operator=(const LocalArrayScope&) = delete;

    /// Takes the array out of the scope that it is in, if any, and leaves it to the caller.
    static void release(vqArray& array) noexcept;

private:
    friend void ::kxsvSetLocalScope(vqArray* array);

    LocalArrayScope* m_enclosing;
    std::vector<vqArray*> m_arrays;
};

} // namespace qvkx::host
