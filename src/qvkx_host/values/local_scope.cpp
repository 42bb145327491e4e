/*
 * Tracks arrays held by plain pointer in scopes that nest per thread. Each scope remembers the one
 * around it, and each tracked array points back to its scope, so it can be taken out again. Scopes
 * must end in the reverse order of their creation.
 */
#include <qvkx_host/values/local_scope.hpp>

#include <qvkx_host/values/array_data.hpp>

#include <algorithm>
#include <utility>

using qvkx::host::LocalArrayScope;

namespace {

thread_local LocalArrayScope* innermost = nullptr;

} // namespace

LocalArrayScope::LocalArrayScope() noexcept : m_enclosing(std::exchange(innermost, this)) {}

LocalArrayScope::~LocalArrayScope() {
    while (!m_arrays.empty())
        vqDestroyArray(m_arrays.back());
    innermost = m_enclosing;
}

void LocalArrayScope::release(vqArray& array) noexcept {
    if (LocalArrayScope* scope = std::exchange(array.scope, nullptr)) {
        auto& arrays = scope->m_arrays;
        // `base()` points one past the element found, hence the 1 subtracted.
        arrays.erase(std::find(arrays.rbegin(), arrays.rend(), &array).base() - 1); // usually the newest
    }
}

void kxsvSetLocalScope(vqArray* array) {
    if (!array || !innermost || array->scope == innermost)
        return;
    // Appending may throw, so it comes before the array leaves its old scope.
    innermost->m_arrays.push_back(array);
    LocalArrayScope::release(*array);
    array->scope = innermost;
}
