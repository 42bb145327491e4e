/*
 * Builds host properties whose getters and setters go through the reflective property interface of
 * an element. bindProperty chooses between a collection, exposed through a wrapper, and a single
 * value, converted by the marshaler of its type. What depends on the type is settled at binding
 * time and captured by value, while the element is unwrapped anew at each access. isScriptProperty
 * has to hold before bindProperty is called, because bindValue uses the marshaler without testing
 * it.
 */
#include <qvkx/bindings/frame/property.hpp>

#include <qvkx/bindings/frame/enum_marshaler.hpp>
#include <qvkx/model/pattern/slot.hpp>

#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/script/collections.hpp>
#include <qvkx_host/script/elements.hpp>
#include <qvkx_host/script/marshaler_registry.hpp>
#include <qvkx_host/support/text.hpp>

namespace qvkx::bindings {
namespace {

namespace qi = rz::zero::qi;
using qi::MetaMarshalerRegistry;

host::Property bindCollection(std::string name, const meta::Property& property) {
    const auto get = [property](const vqArray* object) {
        return host::wrapCollection(collectionOf(host::unwrapLiveElement(object), property));
    };
    const bool holdsElements = property->getType()->isClass();
    return {std::move(name),
            holdsElements ? host::elementCollectionClassName : host::primitiveCollectionClassName, get};
}

// An enumeration is assigned as a method input is given: its marshaler, which also reads initial values,
// refuses several members.
host::Property::Setter setterOf(const meta::Property& property,
                                const MetaMarshalerRegistry::Marshaler& marshaler) {
    // The cast is made once, at binding time, and the setter then shares ownership of the
    // marshaler.
    if (auto enumeration = std::dynamic_pointer_cast<const qi::EnumValueMarshaler>(marshaler))
        return [property, enumeration](const vqArray* object, const vqArray* value) {
            // The object is unwrapped before the value is converted, so a dead object is reported
            // ahead of an unsuitable value.
            host::unwrapLiveElement(object)->setPropertyValue(property,
                                                              enumeration->fromAssignedVqArray(value));
        };
    return [property, marshaler](const vqArray* object, const vqArray* value) {
        host::unwrapLiveElement(object)->setPropertyValue(property, marshaler->fromVqArray(value));
    };
}

host::Property bindValue(std::string name, const meta::Property& property) {
    const auto marshaler = MetaMarshalerRegistry::getPropertyMarshaler(property->getType());
    const auto get = [property, marshaler](const vqArray* object) {
        return marshaler->scalarToVqArray(host::unwrapLiveElement(object)->getPropertyValue(property));
    };
    host::Property bound{std::move(name), marshaler->getScriptClassName(), get};
    // Both conditions count: a read-only property gets no setter even if its mutator is public.
    if (property->isPublicMutator() && !property->isReadOnly())
        bound.setter = setterOf(property, marshaler);
    return bound;
}

} // namespace

bool isScriptProperty(const meta::Property& property) {
    return property->isPublicAccessor() && MetaMarshalerRegistry::findMarshaler(property->getType());
}

rz::zero::AbstractOwnedCollection& collectionOf(const ModelElement& element, const meta::Property& property) {
    // Collections of plain values skip the proxy test.
    if (property->getType()->isClass())
        Site{*element, property}.checkNotProxy();
    return element->getPropertyValue(property).getCollection();
}

host::Property bindProperty(const meta::Property& property) {
    const auto bind = property->isMany() ? bindCollection : bindValue;
    host::Property bound = bind(fl::i18n::toUtf8(property->getName()), property);
    bound.hidden = property->isBrelHidden();
    return bound;
}

} // namespace qvkx::bindings
