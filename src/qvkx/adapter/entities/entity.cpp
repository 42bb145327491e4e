#include <qvkx/model/kxid/discovered_entity.hpp>
#include <qvkx/model/kxid/entity_object_utils.hpp>

#include <qvkx_host/model/meta/registry.hpp>
#include <qvkx_host/model/meta/serializer.hpp>

namespace kxid {
namespace {

using rz::zero::ModelElement;
namespace meta = rz::zero::meta;

bool isKind(const broker::EntityKind& kind, std::u16string_view name) {
    return kind && kind->getEnumValue() == name;
}

} // namespace

std::u16string EntityObjectUtils::getName(const ModelElement& entityObject) {
    if (!entityObject)
        return {};
    const meta::Type& text = meta::StandardTypes::stdstringMeta();
    const meta::Property name = entityObject->getMetaClass()->findProperty(u"Name");
    if (!name || name->getType() != text || !entityObject->hasPropertyValue(name))
        return {};
    const auto* serializer = meta::PropertySerializerRegistry::getInstance()->getPropertySerializer(text);
    return serializer->serializeValue(entityObject->getPropertyValue(name));
}

bool EntityObjectUtils::isFunction(const broker::EntityKind& entityKind) {
    return isKind(entityKind, u"kxid.Function");
}

bool EntityObjectUtils::isOpaque(const ModelElement& entityObject, const broker::EntityKind& entityKind) {
    return bool(getOpaqueObject(entityObject, entityKind));
}

Opaque EntityObjectUtils::getOpaqueObject(const ModelElement& entityObject,
                                          const broker::EntityKind& entityKind) {
    return isKind(entityKind, u"kxid.Opaque") ? convertToOpaqueObject(entityObject) : Opaque();
}

bool EntityObjectUtils::isObjectOpaque(const ModelElement& entityObject) {
    return bool(convertToOpaqueObject(entityObject));
}

Opaque EntityObjectUtils::convertToOpaqueObject(const ModelElement& entityObject) {
    return entityObject ? Opaque::cast(entityObject) : Opaque();
}

std::u16string DiscoveredEntity::Impl::getName() const {
    return EntityObjectUtils::getName(getEntityObject());
}

bool DiscoveredEntity::Impl::getIsFunction() const {
    return EntityObjectUtils::isFunction(getEntKind());
}

bool DiscoveredEntity::Impl::getIsFunctionType() const {
    return isKind(getEntKind(), u"kxid.FunctionType");
}

bool DiscoveredEntity::Impl::isOpaque() const {
    return EntityObjectUtils::isOpaque(getEntityObject(), getEntKind());
}

Opaque DiscoveredEntity::Impl::getOpaqueObject() const {
    return EntityObjectUtils::getOpaqueObject(getEntityObject(), getEntKind());
}

} // namespace kxid
