#pragma once

#include <qvkx/model/pattern/slot.hpp>
#include <qvkx/model/pattern/type_list.hpp>

#include <qvkx_host/model/meta/types.hpp>

#include <initializer_list>
#include <string>
#include <string_view>

namespace qvkx {

/// The base of the struct in which a class declares its properties, one `QVKX_PROPERTY` each.
struct Properties {
    enum Flags : unsigned {
        None = 0,
        NonPublic = 1 << 0,       ///< Out of the reach of scripts and of public reflection.
        ReadOnly = 1 << 1,        ///< No setter: only a builder, or the class's own code, gives it a value.
        Transient = 1 << 2,       ///< Not worth storing.
        Hidden = 1 << 3,          ///< Not listed by scripts. All properties of a hidden class are so anyway.
        LowerCaseName = 1 << 4,   ///< The metamodel spells it as its static accessor is spelled.
        DeclaredDefault = 1 << 5, ///< The metamodel states its initial value.
    };

    // The struct collects its properties by overloading: each adds a `declared` that returns the list so far
    // and itself, and that takes a better match for `Latest` than those before it.
    template <std::size_t n>
    struct Rank : Rank<n - 1> {};
    using Latest = Rank<32>;
    static TypeList<> declared(...);
};

template <>
struct Properties::Rank<0> {};

/// The `TypeList` of the properties that the struct declares, in order.
template <class Declarations>
using DeclaredIn = decltype(Declarations::declared(Properties::Latest()));

/// The base of the type that stands for one property, which is the `P` of the templates here.
template <class PropertyKind, unsigned propertyFlags>
struct PropertyTag {
    using Kind = PropertyKind;
    static constexpr unsigned flags = propertyFlags;
};

/// The meta property of `P`, which the class `X` declares or inherits.
template <class X, class P>
const meta::Property& metaProperty() {
    return X::metaClass()->getAllProperties()[X::AllProperties::template positionOf<P>()];
}

// Which members a property gets.
template <class P>
concept IsStored = !P::Kind::derived;
template <class P>
concept IsMany = P::Kind::valueFlags != ValueFlags::Single && P::Kind::valueFlags != ValueFlags::Optional;
template <class P>
concept IsSingle = IsStored<P> && !IsMany<P>;
template <class P>
concept IsSettable = IsSingle<P> && !(P::flags & Properties::ReadOnly);
template <class P>
concept IsComposite = P::Kind::composite;
template <class P>
concept HoldsElements = rz::zero::ElementClass<typename P::Kind::Entry>;
template <class P>
concept HoldsOneElement = IsSingle<P> && HoldsElements<P>;
template <class T>
concept IsText = std::same_as<T, std::u16string> || std::same_as<T, std::string>;
template <class P, class Entry = typename P::Kind::Entry>
concept HoldsPlainValue =
    IsSingle<P> && (std::is_enum_v<Entry> || std::same_as<Entry, bool> || IsText<Entry>);
template <class P>
concept IsConstrainable = HoldsElements<P> || HoldsPlainValue<P>;

// What the members below stand on: see body.hpp, builder.hpp and constrainables.hpp.
template <class X, class P>
class BodyCell;
template <class X, class P>
class BuilderCell;
template <class X, class P>
const auto& staticConstrainable();

} // namespace qvkx

/// Declares a property: its name as it stands in `getName`, the name of its static accessor, one of the kinds
/// in kinds/, and optionally `Properties::Flags`. It spells the property's members, and does nothing else.
// clang-format off
#define QVKX_PROPERTY(Name, accessor, kind, ...)                                                             \
    struct Name : ::qvkx::PropertyTag<::qvkx::kind, None __VA_OPT__(| __VA_ARGS__)> {                        \
        static constexpr std::string_view upperCaseName = #Name, lowerCaseName = #accessor;                  \
        static decltype(auto) read(const auto& body) { return body.get##Name(); }                            \
                                                                                                             \
        template <class Owner, class P = Name>                                                               \
        struct OnBody : ::qvkx::BodyCell<Owner, P> {                                                         \
            using ::qvkx::BodyCell<Owner, P>::BodyCell;                                                      \
            using Argument = typename P::Kind::Argument;                                                     \
            decltype(auto) get##Name() const   requires ::qvkx::IsStored<P>   { return this->view(); }       \
            auto& get##Name##Mutable()         requires ::qvkx::IsMany<P>     { return this->get(); }        \
            bool has##Name() const             requires ::qvkx::IsStored<P>   { return this->has(); }        \
            void set##Name(Argument to)        requires ::qvkx::IsSettable<P> { this->set(to); }             \
            void basicSet##Name(Argument to)   requires ::qvkx::HoldsOneElement<P> { this->basicSet(to); }   \
            auto createInto##Name(::qvkx::ModelElement::BuilderWrapper child,                                \
                                  const boost::uuids::uuid& uuid = {}) requires ::qvkx::IsComposite<P> {     \
                return this->createInto(child, uuid);                                                        \
            }                                                                                                \
        };                                                                                                   \
                                                                                                             \
        template <class Owner, class P = Name>                                                               \
        struct OnBuilder : ::qvkx::BuilderCell<Owner, P> {                                                   \
            using Argument = typename P::Kind::Pending::Argument;                                            \
            using Several = std::initializer_list<Argument>;                                                 \
            auto get##Name() const        requires ::qvkx::IsSingle<P> { return this->get(); }               \
            void doSet##Name(Argument to) requires ::qvkx::IsSingle<P> { this->set(std::move(to)); }         \
            void doAdd##Name(Argument it) requires ::qvkx::IsMany<P>   { this->add(std::move(it)); }         \
            void doAdd##Name(Several all) requires ::qvkx::IsMany<P>   { this->add(all); }                   \
            void doClear##Name()          requires ::qvkx::IsMany<P>   { this->clear(); }                    \
            auto& set##Name(Argument to)  requires ::qvkx::IsSingle<P> { return this->give(std::move(to)); } \
            auto& add##Name(Argument it)  requires ::qvkx::IsMany<P>   { return this->give(std::move(it)); } \
        };                                                                                                   \
                                                                                                             \
        template <class Owner, class Base, class P = Name>                                                   \
        struct OnHandle : Base {                                                                             \
            static const auto& accessor() { return ::qvkx::staticConstrainable<Owner, P>(); }                \
        };                                                                                                   \
                                                                                                             \
        template <class Constrainable>                                                                       \
        struct OnQuery { Constrainable accessor; };                                                          \
    };                                                                                                       \
    static ::qvkx::Concat<decltype(declared(Latest())), ::qvkx::TypeList<Name>>                              \
        declared(Rank<decltype(declared(Latest()))::size>)
// clang-format on
