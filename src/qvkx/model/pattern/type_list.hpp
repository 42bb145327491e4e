#pragma once

#include <cstddef>
#include <type_traits>

namespace qvkx {

template <class... T>
struct TypeList {
    static constexpr std::size_t size = sizeof...(T);

    /// `size` for a type that is not in the list.
    template <class Wanted>
    static constexpr std::size_t positionOf() {
        std::size_t position = 0;
        (void)((std::is_same_v<Wanted, T> || (++position, false)) || ...);
        return position;
    }
};

template <class... Left, class... Right>
TypeList<Left..., Right...> operator+(TypeList<Left...>, TypeList<Right...>);

template <class... Lists>
using Concat = decltype((TypeList<>{} + ... + Lists{}));

/// A list of just `T`, or an empty one; for filtering with `Concat`.
template <bool keep, class T>
using ListIf = std::conditional_t<keep, TypeList<T>, TypeList<>>;

} // namespace qvkx
