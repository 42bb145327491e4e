#include <qvkx_host/model/meta/registry.hpp>

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/meta/internal/host_metamodel.hpp>
#include <qvkx_host/support/text.hpp>

#include <boost/core/demangle.hpp>

namespace rz::zero::meta {
namespace {

/// The handle under the key; null if there is none, or what it names has died.
template <class Map, class Key>
const typename Map::mapped_type* findAlive(const Map& handles, const Key& key) {
    const auto found = handles.find(key);
    return found != handles.end() && found->second ? &found->second : nullptr;
}

template <class Map>
const typename Map::mapped_type& require(const Map& types, const std::type_info& nativeType) {
    const auto* type = findAlive(types, nativeType);
    if (!type)
        reportException(
            rz0::messages::NoSuchType(fl::i18n::toUtf16(boost::core::demangle(nativeType.name()))));
    return *type;
}

} // namespace

MetaRegistry* MetaRegistry::getInstance() {
    static auto* registry = new MetaRegistry;
    return registry;
}

MetaRegistry::MetaRegistry() : m_model(Model::createRegistryModel(u"registry@registry://rz0/meta")) {
    buildHostMetamodel(*this);
    m_freezer.emplace(m_model);
}

Type MetaRegistry::getType(std::u16string_view name) const {
    const std::scoped_lock lock(m_mutex);
    const Type* type = findAlive(m_typesByName, name);
    return type ? *type : Type();
}

bool MetaRegistry::isCorrectTypeForTypeId(const PrimitiveType& type, std::string_view typeIdName) const {
    return type && type->m_nativeType && type->m_nativeType->name() == typeIdName;
}

Package MetaRegistry::getRootPackage(const std::u16string& uri) const {
    const std::scoped_lock lock(m_mutex);
    const Package* root = findAlive(m_rootPackages, uri);
    return root ? *root : Package();
}

void MetaRegistry::registerType(const Type& type, CollectionFactory collectionFactory,
                                BuilderFactory builderFactory) {
    const std::scoped_lock lock(m_mutex);
    type->change(type->m_collectionFactory, collectionFactory);
    type->change(type->m_builderFactory, builderFactory);
}

void MetaRegistry::registerTypeNames(const Type& type, std::string_view codeName, std::string_view dottedName,
                                     const std::type_info& nativeType) {
    const std::scoped_lock lock(m_mutex);
    type->change(type->m_nativeType, &nativeType);
    // Each value holds its type. Were those handles counted, all threads would contend for a few counts.
    m_permanentTypes.push_back(type);
    type->makePermanent();
    for (const std::string_view name : {codeName, dottedName})
        if (!name.empty())
            m_typesByName[fl::i18n::toUtf16(name)] = type;
    if (type->isClass())
        m_classes[nativeType] = Class::cast(type);
    else
        m_valueTypes[nativeType] = type;
}

const Class& internal::getClassFromMetaRegistry(const std::type_info& handleType) {
    const MetaRegistry& registry = *MetaRegistry::getInstance();
    const std::scoped_lock lock(registry.m_mutex);
    return require(registry.m_classes, handleType);
}

const Type& internal::getTypeFromMetaRegistry(const std::type_info& nativeType) {
    const MetaRegistry& registry = *MetaRegistry::getInstance();
    const std::scoped_lock lock(registry.m_mutex);
    return require(registry.m_valueTypes, nativeType);
}

PrimitiveType internal::getPrimitiveTypeFromMetaRegistry(std::u16string_view name) {
    PrimitiveType type = MetaRegistry::getInstance()->getPrimitiveType(name);
    if (!type)
        reportException(rz0::messages::NoSuchType(name));
    return type;
}

} // namespace rz::zero::meta
