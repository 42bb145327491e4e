#include <qvkx/metamodel/weaving/weaver.hpp>

#include <qvkx/model/pattern/property.hpp>

#include <qvkx_host/model/meta/meta_package.hpp>
#include <qvkx_host/support/text.hpp>

#include <boost/core/demangle.hpp>

#include <map>

namespace qvkx::weaving {
namespace {

using boost::uuids::uuid;
using fl::i18n::toUtf16;
using fl::i18n::toUtf8;

uuid parseUuid(std::string_view text) {
    return host::uuidFromText(toUtf16(text)).value();
}

/// The last name of "kx.data.adapter", or of "kxid::Opaque".
std::u16string lastName(std::string_view qualified) {
    return toUtf16(qualified.substr(qualified.find_last_of(".:") + 1));
}

const meta::Type& typeOf(const TypeUse& use) {
    if (use.isClass)
        return meta::internal::getClassFromMetaRegistry(*use.nativeType);
    return meta::internal::getTypeFromMetaRegistry(*use.nativeType);
}

/// An element whose members are being made. Their identifiers all derive from its qualified name.
template <class Handle>
struct Owner {
    Handle element;
    std::string qualifiedName = toUtf8(element->getQualifiedName());
};

/// Works in two passes. The first instantiates each element and hangs it into the tree. The second weaves
/// what refers to types, which may belong to a later package.
class Weaver : meta::AbstractMetaPackage {
public:
    explicit Weaver(const MetamodelRecord& metamodel)
        : m_metamodel(metamodel), m_scope(parseUuid(metamodel.uuid)) {}

    std::vector<meta::NamedElement> run() && {
        buildRootPackage(m_scope, toUtf16(m_metamodel.uri), [this](const meta::Package& root) {
            m_packages[""] = keep(root);
            for (const PackageRecord& package : m_metamodel.packages)
                instantiate(package);
            weaveAll(m_properties);
            weaveAll(m_arguments);
            weaveAll(m_operations);
        });
        return std::move(m_handles);
    }

private:
    void instantiate(const PackageRecord& record);
    void instantiate(const ClassRecord& record, const meta::Package& package);
    void instantiate(const PropertyRecord& record, const Owner<meta::Class>& owner);
    void instantiate(const OperationRecord& record, const Owner<meta::Class>& owner, bool isAbstract);
    void instantiate(const ArgumentRecord& record, const Owner<meta::Operation>& owner);
    void instantiate(const PrimitiveTypeRecord& record, const meta::Package& package);
    void instantiate(const EnumerationRecord& record, const meta::Package& package);

    void weave(const PropertyRecord& record, const meta::Property& property);
    void weave(const OperationRecord& record, const meta::Operation& operation);
    void weave(const TypeUse& use, const meta::TypedElement& element);

    void weaveAll(const auto& elements) {
        for (const auto& [record, element] : elements)
            weave(*record, element);
    }

    void enter(const meta::Type& type, const meta::Package& package, const std::type_info& nativeType);
    void registerSerializers(const meta::Type& type, const std::vector<SerializerRecord>& serializers);
    uuid identifierOf(std::string_view kind, std::string_view owner, std::string_view name);

    template <class Handle>
    Handle keep(Handle element) {
        m_handles.push_back(element);
        return element;
    }

    const MetamodelRecord& m_metamodel;
    const uuid m_scope;
    meta::MetaRegistry& m_registry = *meta::MetaRegistry::getInstance();
    std::map<std::string_view, meta::Package> m_packages;
    std::vector<meta::NamedElement> m_handles;
    std::string m_member; ///< for `identifierOf`, which so spares an allocation for each member

    // What the first pass leaves for the second.
    std::vector<std::pair<const PropertyRecord*, meta::Property>> m_properties;
    std::vector<std::pair<const TypeUse*, meta::Argument>> m_arguments;
    std::vector<std::pair<const OperationRecord*, meta::Operation>> m_operations;
};

void Weaver::instantiate(const PackageRecord& record) {
    const std::u16string uri = toUtf16(m_metamodel.uri) + u'/' + toUtf16(record.name);
    const meta::Package package = m_packages[record.name] = keep(createPackage(lastName(record.name), uri));
    const std::size_t dot = record.name.rfind('.');
    package->setParentPackage(m_packages.at(record.name.substr(0, dot == record.name.npos ? 0 : dot)));

    for (const ClassRecord& type : record.classes)
        instantiate(type, package);
    for (const PrimitiveTypeRecord& type : record.primitiveTypes)
        instantiate(type, package);
    for (const EnumerationRecord& type : record.enumerations)
        instantiate(type, package);
    for (const std::string_view name : record.hostTypes)
        keep(meta::internal::getPrimitiveTypeFromMetaRegistry(toUtf16(name)));
}

void Weaver::instantiate(const ClassRecord& record, const meta::Package& package) {
    const meta::Class metaClass = keep(createClass(u"", record.isAbstract, parseUuid(record.uuid)));
    enter(metaClass, package, record.nativeType);
    metaClass->setIsBrelHidden(record.visibility == Visibility::Hidden);
    metaClass->setSuperclass(meta::internal::getClassFromMetaRegistry(record.superclass));
    m_registry.registerType(metaClass, record.createOwnedCollection, record.createBuilder);

    const Owner<meta::Class> owner{metaClass};
    for (const PropertyRecord& property : record.properties)
        instantiate(property, owner);
    for (const OperationRecord& operation : record.operations)
        instantiate(operation, owner, record.isInterface);
}

void Weaver::instantiate(const PropertyRecord& record, const Owner<meta::Class>& owner) {
    using enum Properties::Flags;
    const meta::Property property =
        keep(createProperty(toUtf16(record.name), record.valueFlags, record.isComposite,
                            identifierOf("property", owner.qualifiedName, record.name)));
    property->setIsDerived(record.isDerived);
    property->setIsReadOnly(record.isDerived || record.flags & ReadOnly);
    property->setIsTransient(record.isDerived || record.flags & Transient);
    property->setIsBrelHidden(owner.element->isBrelHidden() || record.flags & Hidden);
    property->setIsOrdered(!property->isMany() || record.valueFlags == ValueFlags::List);
    property->setIsUnique(!property->isMany() || record.valueFlags == ValueFlags::Set);
    property->setIsPublicAccessor(!(record.flags & NonPublic));
    property->setIsPublicMutator(!(record.flags & NonPublic));
    property->setIsQualificationUnique(record.valueFlags != ValueFlags::Multimap);
    property->setOwningType(owner.element);
    if (!record.isDerived)
        setPropertyIndex(property, owner.element->getStoredPropertyCount());
    m_properties.emplace_back(&record, property);
}

void Weaver::weave(const PropertyRecord& record, const meta::Property& property) {
    const meta::Type& type = typeOf(record.type);
    property->setType(type);
    if (record.valueFlags == ValueFlags::Map || record.valueFlags == ValueFlags::Multimap)
        property->setQualifiedBy(meta::Class::cast(type)->getAllProperties().at(0));
    if (record.flags & Properties::DeclaredDefault) {
        const auto* serializer = meta::PropertySerializerRegistry::getInstance()->getPropertySerializer(type);
        if (!serializer)
            rz::zero::reportException(rz0::messages::InvalidValue());
        property->setDefaultValue(serializer->serializeValue(serializer->createDefaultValue(type)));
    }
}

void Weaver::instantiate(const OperationRecord& record, const Owner<meta::Class>& owner, bool isAbstract) {
    const meta::Operation operation = keep(
        createOperation(toUtf16(record.name), identifierOf("operation", owner.qualifiedName, record.name)));
    operation->setIsAbstract(isAbstract && !record.isStatic);
    operation->setIsStatic(record.isStatic);
    operation->setIsPublic(record.isPublic);
    operation->setOwningType(owner.element);
    const Owner<meta::Operation> ownerOfArguments{operation, (owner.qualifiedName + '.').append(record.name)};
    for (const ArgumentRecord& argument : record.arguments)
        instantiate(argument, ownerOfArguments);

    m_operations.emplace_back(&record, operation);
}

void Weaver::weave(const OperationRecord& record, const meta::Operation& operation) {
    if (record.result.nativeType)
        weave(record.result, operation);
    if (record.createInvoker)
        setInvoker(operation, record.createInvoker(operation));
}

void Weaver::instantiate(const ArgumentRecord& record, const Owner<meta::Operation>& owner) {
    const meta::Argument argument = keep(
        createArgument(toUtf16(record.name), identifierOf("argument", owner.qualifiedName, record.name)));
    argument->setIsInput(record.isInput);
    argument->setIsOrdered(record.type.isMany);
    argument->setOperation(owner.element);
    m_arguments.emplace_back(&record.type, argument);
}

void Weaver::weave(const TypeUse& use, const meta::TypedElement& element) {
    element->setType(typeOf(use));
    element->setLower(use.isMany ? 0 : 1);
    element->setUpper(use.isMany ? element->unbounded : 1);
}

void Weaver::instantiate(const PrimitiveTypeRecord& record, const meta::Package& package) {
    const meta::PrimitiveType type = keep(createPrimitiveType(toUtf16(record.name), parseUuid(record.uuid)));
    type->setOwningPackage(package);
    m_registry.registerTypeNames(type, record.codeName, "", record.nativeType);
    registerSerializers(type, record.serializers);
}

void Weaver::instantiate(const EnumerationRecord& record, const meta::Package& package) {
    const meta::Enum enumeration = keep(createEnum(u"", parseUuid(record.description.uuid)));
    enter(enumeration, package, record.nativeType);
    enumeration->setIsBrelHidden(record.description.visibility == Visibility::Hidden);
    enumeration->setUnderlyingType(meta::PrimitiveType::cast(meta::StandardTypes::integerMeta()));
    m_registry.registerType(enumeration, record.createEnumCollection, nullptr);
    registerSerializers(enumeration, record.serializers);

    const Owner<meta::Enum> owner{enumeration};
    std::string_view names = record.description.literals;
    for (std::int32_t value = 0; !names.empty(); ++value) {
        const std::string_view name = names.substr(0, names.find_first_of(", "));
        names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
        const uuid identifier = identifierOf("literal", owner.qualifiedName, name);
        keep(createEnumLiteral(toUtf16(name), value, identifier))->setParentEnum(enumeration);
    }
}

/// Names a class or an enumeration after its C++ type.
void Weaver::enter(const meta::Type& type, const meta::Package& package, const std::type_info& nativeType) {
    const std::string codeName = boost::core::demangle(nativeType.name());
    type->setName(lastName(codeName));
    type->setOwningPackage(package);
    m_registry.registerTypeNames(type, codeName, toUtf8(type->getQualifiedName()), nativeType);
}

void Weaver::registerSerializers(const meta::Type& type, const std::vector<SerializerRecord>& serializers) {
    auto& registry = *meta::PropertySerializerRegistry::getInstance();
    for (const SerializerRecord& serializer : serializers)
        registry.registerPropertySerializer(type, serializer.create(type), std::string(serializer.key));
}

uuid Weaver::identifierOf(std::string_view kind, std::string_view owner, std::string_view name) {
    m_member.assign(kind).append(" ").append(owner).append(".").append(name);
    for (const FixedIdentifier& fixed : m_metamodel.fixedIdentifiers)
        if (fixed.member == m_member)
            return parseUuid(fixed.uuid);
    return host::nameBasedUuid(m_scope, m_member);
}

} // namespace

std::vector<meta::NamedElement> weave(const MetamodelRecord& metamodel) {
    return Weaver(metamodel).run();
}

} // namespace qvkx::weaving
