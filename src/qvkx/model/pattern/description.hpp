#pragma once

#include <qvkx/framework/enumeration.hpp>
#include <qvkx/model/pattern/type_list.hpp>

#include <qvkx_host/values/fwd.hpp>

#include <array>
#include <concepts>
#include <string_view>

// What a class says about itself in `Impl::description()`, beyond its C++ declarations. The metamodel, the
// invokers and the script methods all follow from it.

namespace qvkx {

/// A parameter through which an operation answers: a pointer to something writable, other than a host array.
/// Neither reflection nor a script can call an operation that has one.
template <class Parameter>
concept OutputParameter =
    std::is_pointer_v<Parameter> && !std::is_const_v<std::remove_pointer_t<Parameter>> &&
    !std::same_as<Parameter, vqArray*>;

/// What a pointer to an operation tells. Among its types, a `std::vector` stands for any number. A host array
/// that comes as `host::ArrayPtr` is given away, and one that comes as a plain pointer is lent.
template <class Pointer>
struct OperationTraits;

template <class R, class... A>
struct OperationTraits<R (*)(A...)> {
    using Result = R;
    using Parameters = TypeList<A...>;
    static constexpr bool isStatic = true;
    static constexpr bool isConst = false;
};

template <class R, class Body, class... A>
struct OperationTraits<R (Body::*)(A...)> : OperationTraits<R (*)(A...)> {
    static constexpr bool isStatic = false;
};

template <class R, class Body, class... A>
struct OperationTraits<R (Body::*)(A...) const> : OperationTraits<R (Body::*)(A...)> {
    static constexpr bool isConst = true;
};

template <auto pointer>
struct OperationDescription : OperationTraits<decltype(pointer)> {
    static constexpr auto function = pointer;

    std::string_view name;
    std::array<std::string_view, OperationTraits<decltype(pointer)>::Parameters::size> argumentNames;
    bool isPublic = true;

    /// Out of the reach of scripts and of public reflection.
    constexpr OperationDescription nonPublic() const { return {{}, name, argumentNames, false}; }
};

/// A virtual member of the class's `Impl`, or a static member of its handle.
template <auto pointer, class... Names>
constexpr OperationDescription<pointer> operation(std::string_view name, Names... argumentNames) {
    static_assert(sizeof...(Names) == OperationTraits<decltype(pointer)>::Parameters::size,
                  "give the operation's name, and then one name for each of its parameters");
    return {{}, name, {argumentNames...}};
}

template <class X, class... Operations>
struct ClassDescription : private Operations... {
    using Class = X;

    constexpr ClassDescription(std::string_view uuid, Operations... operations)
        : Operations(operations)..., uuid(uuid) {}

    /// Scripts list neither the class nor its properties.
    constexpr ClassDescription hidden() const {
        ClassDescription copy = *this;
        copy.visibility = Visibility::Hidden;
        return copy;
    }

    /// Calls `visit` with each `OperationDescription` in turn.
    constexpr void forEachOperation([[maybe_unused]] auto&& visit) const {
        (visit(static_cast<const Operations&>(*this)), ...);
    }

    std::string_view uuid;
    Visibility visibility = Visibility::Listed;
};

/// The operations are those that the class declares itself, and not the ones that it overrides.
template <class X, class... Operations>
constexpr ClassDescription<X, Operations...> describe(std::string_view uuid, Operations... operations) {
    return {uuid, operations...};
}

} // namespace qvkx
