#pragma once

#include <qvkx_host/script/class.hpp>

/// \file
/// A script object is a class and a state, which may be any copyable C++ value. All arrays that hold the
/// object share that state, and it is destroyed when the last of them is freed. The host does not
/// synchronise it.

namespace qvkx::host {

/// Raises "PELKOR:class" "InvalidHandle".
[[noreturn]] void reportInvalidHandle();

/// A 1-by-1 array with a new object.
ArrayPtr createObject(const brel::COSClass& objectClass, std::any state = {});

/// The state of one element of an array; null if there is no script object at that place. Good while the
/// array holds the object.
std::any* findState(const vqArray* array, std::size_t index = 0);

/// The same, and also null if the state is no `T`.
template <class T>
T* findStateOf(const vqArray* array, std::size_t index = 0) {
    return std::any_cast<T>(findState(array, index));
}

/// The same, but raises "InvalidHandle".
template <class T>
T& stateOf(const vqArray* array, std::size_t index = 0) {
    T* state = findStateOf<T>(array, index);
    if (!state)
        reportInvalidHandle();
    return *state;
}

} // namespace qvkx::host

namespace brel::factory::basic {

/// Sees to it that a native object has one script object at a time. Any thread may use it.
class BindingRegistry {
public:
    /// The script object that stands for `native`. If there is none, one is made of the class and the state,
    /// which must keep `native` where it is. The binding ends with the script object.
    static qvkx::host::ArrayPtr announce(const void* native, const COSClass& objectClass, std::any state);

    /// The number of bindings.
    static std::size_t size();
};

} // namespace brel::factory::basic
