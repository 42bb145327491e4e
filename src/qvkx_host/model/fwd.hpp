#pragma once

#include <qvkx_host/model/handle.hpp>

#include <string>

/// \file
/// The host's handles without their bodies, for headers that just pass them on.

namespace rz::zero {

class Transaction;
class Value;

/// Owns elements, and undoes what an abandoned transaction did to them. It dies, and they with it, when it is
/// destroyed or its last handle goes. A nil uuid stands for a fresh one.
class Model : public Handle<Model, ElementHandle> {
public:
    class Impl;
    class Freezer;
    class Thawer;
    class ResolutionPause;

    /// A model that proxies in other models can name. Raises "DuplicateUuid" if another such has the uuid.
    static Model create(const boost::uuids::uuid& uuid = {});

    /// The same, for a model that is also known by a URI.
    static Model createRegistryModel(std::u16string uri, const boost::uuids::uuid& uuid = {});

    /// A scratch model, cheap enough to make for one request. Proxies in other models do not find it.
    static Model createTransientModel(const boost::uuids::uuid& uuid = {});

    static const meta::Class& metaClass();
};

/// An element of any class.
class ModelElement : public Handle<ModelElement, ElementHandle> {
public:
    class Impl;
    class Builder;
    class BuilderWrapper;
    class Constrainables;
};

/// The handle of an element class, `ModelElement` itself included.
template <class T>
concept ElementClass = std::derived_from<T, ModelElement>;

namespace meta {

// clang-format off
class NamedElement  : public Handle<NamedElement,  ModelElement> { public: class Impl; };
class Package       : public Handle<Package,       NamedElement> { public: class Impl; };
class Type          : public Handle<Type,          NamedElement> { public: class Impl; };
class Class         : public Handle<Class,         Type>         { public: class Impl; };
class PrimitiveType : public Handle<PrimitiveType, Type>         { public: class Impl; };
class Enum          : public Handle<Enum,          Type>         { public: class Impl; };
class EnumLiteral   : public Handle<EnumLiteral,   NamedElement> { public: class Impl; };
class TypedElement  : public Handle<TypedElement,  NamedElement> { public: class Impl; };
class Property      : public Handle<Property,      TypedElement> { public: class Impl; };
class Operation     : public Handle<Operation,     TypedElement> { public: class Impl; };
class Argument      : public Handle<Argument,      TypedElement> { public: class Impl; };
// clang-format on

} // namespace meta
} // namespace rz::zero
