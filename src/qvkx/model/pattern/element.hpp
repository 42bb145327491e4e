#pragma once

#include <qvkx/metamodel/meta_package.hpp>
#include <qvkx/model/pattern/body.hpp>
#include <qvkx/model/pattern/builder.hpp>
#include <qvkx/model/pattern/constrainables.hpp>
#include <qvkx/model/pattern/description.hpp>
#include <qvkx/model/pattern/kinds/element_kinds.hpp>
#include <qvkx/model/pattern/kinds/value_kinds.hpp>

#include <qvkx_host/model/model.hpp>

/// \file
/// The pattern of every element class `X`, which is three declarations in one header:
///
/// - a struct of `QVKX_PROPERTY` lines, if the class has properties;
/// - the handle `X`, derived from `Element`, with the static operations;
/// - the body `X::Impl`, derived from `ElementBody`, with the other operations and the `description()`.
///
/// Each property gives the body its `getX`, `hasX`, and `setX` or `getXMutable`, and a containment its
/// `createIntoX`. A setter does nothing when the value is the same, and otherwise runs in a transaction. It
/// raises "CannotModifyProxy" on a proxy and "CannotModifyDeadElement" on a dead element, and a failure
/// changes nothing.
///
/// The model owns each element, and a handle keeps only its memory: once the element is destroyed, or its
/// model is, the handle tests false. A reference that a getter answers lasts until that property changes, and
/// no longer than the last handle. Nothing is locked, so use a model and its elements from one thread at a
/// time, even to read: reading can resolve a proxy.
///
/// A class with a collection also includes <qvkx/model/pattern/kinds/collection_kinds.hpp>.

namespace qvkx {

template <class Super>
struct InheritedProperties {
    using type = typename Super::AllProperties;
};
template <>
struct InheritedProperties<ModelElement> {
    using type = TypeList<>;
};

template <class Declarations, class Super>
using PropertiesOf = Concat<typename InheritedProperties<Super>::type, DeclaredIn<Declarations>>;

/// The base of the handle of class `X`, whose own properties are declared in `Declarations`.
template <class X, class Declarations = Properties, class Super = ModelElement>
class Element : public WithAccessors<X, rz::zero::Handle<X, Super>, PropertiesOf<Declarations, Super>>::type {
public:
    using Superclass = Super;
    using OwnProperties = DeclaredIn<Declarations>;
    using AllProperties = PropertiesOf<Declarations, Super>;
    using Builder = BuilderOf<X, AllProperties>;
    using Constrainables = ConstrainablesOf<X, decltype(inQueryOrder(OwnProperties()))>;

    /// A class hides this to say that only its subclasses have elements.
    static constexpr bool isAbstract = false;

    /// A new element with the initial values, owned by the model. Raises "CannotCreateWithoutModel" for an
    /// empty or dead model, and "DuplicateUuid"; the nil uuid stands for a fresh one.
    template <std::same_as<X> Complete = X> // some compilers would test `X` itself before it is complete
        requires(!Complete::isAbstract)
    static X create(const rz::zero::Model& model, const boost::uuids::uuid& uuid = {}) {
        return ModelElement::Impl::instantiate<X>(model, uuid);
    }

    static const meta::Class& metaClass() {
        return meta::internal::lookUpOnce<X>(MetaPackageKx_data_adapter::getClass);
    }

    /// An object whose address is the same for all elements of the class, and for no other class.
    static const char& Uuid() noexcept {
        static char tag;
        return tag;
    }
};

} // namespace qvkx
