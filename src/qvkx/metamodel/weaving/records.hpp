#pragma once

#include <qvkx/framework/enumeration.hpp>

#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/serializer.hpp>
#include <qvkx_host/model/meta/types.hpp>

#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

// A metamodel as plain data. Thin templates fill these records from the C++ declarations, and the weaver,
// which is compiled once, turns them into meta elements.

namespace qvkx::weaving {

namespace meta = rz::zero::meta;

/// A type as a property, an argument or a result uses it.
struct TypeUse {
    const std::type_info* nativeType = nullptr; ///< Null for no result.
    bool isClass = false;
    bool isMany = false;
};

struct PropertyRecord {
    std::string_view name;
    TypeUse type;
    rz::zero::ValueFlags valueFlags;
    bool isComposite;
    bool isDerived;
    unsigned flags; ///< `Properties::Flags`
};

struct ArgumentRecord {
    std::string_view name;
    TypeUse type;
    bool isInput;
};

struct OperationRecord {
    using InvokerFactory = std::unique_ptr<meta::AbstractMethodInvoker> (*)(const meta::Operation&);

    std::string_view name;
    TypeUse result;
    std::vector<ArgumentRecord> arguments;
    bool isStatic;
    bool isPublic;
    InvokerFactory createInvoker; ///< Null if reflection cannot call it.
};

struct ClassRecord {
    const std::type_info& nativeType;
    const std::type_info& superclass;
    std::string_view uuid;
    Visibility visibility;
    bool isAbstract;
    bool isInterface; ///< Its operations are all abstract.
    std::vector<PropertyRecord> properties;
    std::vector<OperationRecord> operations;
    meta::CollectionFactory createOwnedCollection;
    meta::BuilderFactory createBuilder;
};

struct SerializerRecord {
    std::string_view key;
    std::unique_ptr<meta::PropertySerializer> (*create)(const meta::Type&);
};

struct PrimitiveTypeRecord {
    std::string_view name;
    std::string_view codeName;
    std::string_view uuid;
    const std::type_info& nativeType;
    std::vector<SerializerRecord> serializers = {};
};

struct EnumerationRecord {
    const std::type_info& nativeType;
    EnumerationDescription description;
    meta::CollectionFactory createEnumCollection;
    std::vector<SerializerRecord> serializers;
};

/// A superclass must come before its subclasses. Classes and enumerations are named after their C++ types.
struct PackageRecord {
    std::string_view name; ///< Qualified.
    std::vector<ClassRecord> classes = {};
    std::vector<PrimitiveTypeRecord> primitiveTypes = {};
    std::vector<EnumerationRecord> enumerations = {};
    std::vector<std::string_view> hostTypes = {}; ///< Primitive types of the host that get a handle here.
};

struct FixedIdentifier {
    std::string_view member; ///< Its kind, a space, and its qualified name.
    std::string_view uuid;
};

struct MetamodelRecord {
    std::string_view uuid;
    std::string_view uri;
    std::span<const PackageRecord> packages; ///< Each after its parent.
    std::span<const FixedIdentifier> fixedIdentifiers = {};
};

} // namespace qvkx::weaving
