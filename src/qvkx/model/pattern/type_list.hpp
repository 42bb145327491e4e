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

template <class... Lists>
struct Concatenation {
    using type = TypeList<>;
};
template <class... T>
struct Concatenation<TypeList<T...>> {
    using type = TypeList<T...>;
};
template <class... First, class... Second, class... Others>
struct Concatenation<TypeList<First...>, TypeList<Second...>, Others...>
    : Concatenation<TypeList<First..., Second...>, Others...> {};

template <class... Lists>
using Concat = typename Concatenation<Lists...>::type;

/// A list of just `T`, or an empty one; for filtering with `Concat`.
template <bool keep, class T>
using ListIf = std::conditional_t<keep, TypeList<T>, TypeList<>>;

} // namespace qvkx
