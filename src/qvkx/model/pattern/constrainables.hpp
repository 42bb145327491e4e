#pragma once

#include <qvkx/framework/constrainable.hpp>
#include <qvkx/model/pattern/property.hpp>

#include <utility>

namespace qvkx {

namespace query = rz::zero::query;

/// The type through which a query names the property `P`.
template <class P, class Attachment, class Kind = typename P::Kind>
using ConstrainableOf =
    std::conditional_t<HoldsElements<P>,
                       query::ConstrainableRelationWithAttachment<typename Kind::Entry, Attachment>,
                       query::ConstrainableWithAttachment<typename Kind::Entry, Attachment,
                                                          Kind::valueFlags == ValueFlags::Optional>>;

/// What the static accessor answers: one object for each class and property.
template <class X, class P>
const auto& staticConstrainable() {
    static const ConstrainableOf<P, query::MetaclassAttachment<X>> constrainable(metaProperty<X, P>(), {});
    return constrainable;
}

/// Derives from `Base`, and adds the static accessors of class `X`. Each layer hides the superclass's
/// accessor of the same name.
template <class X, class Base, class List>
struct WithAccessors {
    using type = Base;
};
template <class X, class Base, class P, class... Others>
struct WithAccessors<X, Base, TypeList<P, Others...>>
    : WithAccessors<X, std::conditional_t<IsConstrainable<P>, typename P::template OnHandle<X, Base>, Base>,
                    TypeList<Others...>> {};

/// Plain values first, then single elements, then collections of elements.
template <class... P>
auto inQueryOrder(TypeList<P...>)
    -> Concat<ListIf<HoldsPlainValue<P>, P>..., ListIf<HoldsOneElement<P>, P>...,
              ListIf<HoldsElements<P> && IsMany<P>, P>...>;

template <class X, class List>
class ConstrainablesOf;

/// `X::Constrainables`: one member for each property that has a static accessor, and named like it.
template <class X, class... P>
class ConstrainablesOf<X, TypeList<P...>>
    : public X::Superclass::Constrainables,
      public P::template OnQuery<ConstrainableOf<P, query::InstanceAttachment>>... {
public:
    ConstrainablesOf(query::AbstractQuery& query, const meta::Class& metaClass,
                     query::SearchClassMatchMode mode)
        : X::Superclass::Constrainables(query, metaClass, mode),
          P::template OnQuery<ConstrainableOf<P, query::InstanceAttachment>>{
              {metaProperty<X, P>(), query::InstanceAttachment(*this)}}... {}

    explicit ConstrainablesOf(
        const std::pair<query::AbstractQuery&, const query::SearchClassMatchMode>& search)
        : ConstrainablesOf(search.first, X::metaClass(), search.second) {}
};

} // namespace qvkx
