#pragma once

#include <qvkx_host/model/meta/members.hpp>
#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/model/model.hpp>
#include <qvkx_host/model/typed_value.hpp>

#include <map>
#include <mutex>
#include <optional>
#include <typeindex>
#include <unordered_map>

namespace rz::zero::meta {

/// Every type of the process, by name and by C++ type. It is made on first use with the host's own types, and
/// never destroyed. Any thread may use it. What has died in its model counts as not registered.
class MetaRegistry {
public:
    static MetaRegistry* getInstance();

    /// Whoever builds a metamodel holds the mutex and thaws the model.
    std::recursive_mutex& getMutex() const noexcept { return m_mutex; }
    const Model& getModel() const noexcept { return m_model; }
    Model::Freezer& getFreezer() noexcept { return *m_freezer; }

    /// By code name or dotted name; empty if no type bears it.
    Type getType(std::u16string_view name) const;
    PrimitiveType getPrimitiveType(std::u16string_view name) const {
        return PrimitiveType::cast(getType(name));
    }

    /// Whether the type stands for the C++ type whose `std::type_info::name` this is.
    bool isCorrectTypeForTypeId(const PrimitiveType& type, std::string_view typeIdName) const;

    /// Empty if none is registered under the URI.
    Package getRootPackage(const std::u16string& uri) const;

    /// This and the next are for whoever builds a metamodel. Either factory may be null.
    void registerType(const Type& type, CollectionFactory collectionFactory, BuilderFactory builderFactory);

    /// Empty names are left out. The native type of a class is its handle.
    void registerTypeNames(const Type& type, std::string_view codeName, std::string_view dottedName,
                           const std::type_info& nativeType);

private:
    friend class AbstractMetaPackage;
    friend const Class& internal::getClassFromMetaRegistry(const std::type_info&);
    friend const Type& internal::getTypeFromMetaRegistry(const std::type_info&);

    MetaRegistry();

    mutable std::recursive_mutex m_mutex;
    Model m_model;
    std::optional<Model::Freezer> m_freezer;
    std::map<std::u16string, Type, std::less<>> m_typesByName;
    std::map<std::u16string, Package> m_rootPackages;

    // Entries are never erased: callers keep references to them.
    std::unordered_map<std::type_index, Class> m_classes;
    std::unordered_map<std::type_index, Type> m_valueTypes;

    /// Every type that was ever given a name, replaced ones included.
    std::vector<Type> m_permanentTypes;
};

namespace internal {
/// Raises "NoSuchType" if there is none.
PrimitiveType getPrimitiveTypeFromMetaRegistry(std::u16string_view name);
} // namespace internal

/// The host's primitive types that code asks for most. `metaTypeOf` gives any other.
struct StandardTypes {
    static const Type& stringMeta() { return metaTypeOf<std::u16string>(); }
    static const Type& stdstringMeta() { return metaTypeOf<std::string>(); }
    static const Type& integerMeta() { return metaTypeOf<std::int32_t>(); }
};

} // namespace rz::zero::meta
