#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

namespace qvkx {

/// Whether scripts list a type. They can use a hidden one all the same.
enum class Visibility : bool { Listed, Hidden };

/// What the metamodel needs to know of an enumeration beyond its C++ type.
struct EnumerationDescription {
    std::string_view uuid;
    Visibility visibility;
    std::string_view literals; ///< Their names in the order of their values, with ", " between them.
};

template <class E>
concept Enumeration = requires(E value) {
    { descriptionOf(value) } -> std::same_as<EnumerationDescription>;
};

} // namespace qvkx

/// Declares an enumeration of the metamodel. Its literals count from 0, and the first is the default.
#define QVKX_ENUMERATION(Name, uuid, visibility, ...)                                                        \
    enum class Name : std::int32_t { __VA_ARGS__ };                                                          \
    constexpr ::qvkx::EnumerationDescription descriptionOf(Name) {                                           \
        return {uuid, ::qvkx::Visibility::visibility, #__VA_ARGS__};                                         \
    }                                                                                                        \
    static_assert(::qvkx::Enumeration<Name>)
