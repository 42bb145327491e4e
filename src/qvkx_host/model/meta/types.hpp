#pragma once

#include <qvkx_host/model/meta/named_element.hpp>

#include <memory>
#include <optional>
#include <typeinfo>

/// \file
/// The types of a metamodel. `NamedElement::Impl` says who owns them, and when they can change.

namespace rz::zero::meta {

/// Makes the collection for a many-valued property of the factory's type.
using CollectionFactory = std::unique_ptr<AbstractOwnedCollection> (*)(const ModelElement& owner,
                                                                       const Property&);

/// Makes a builder for an element of the factory's class.
using BuilderFactory = std::unique_ptr<ModelElement::Builder> (*)(const Model&);

class Type::Impl : public NamedElement::Impl {
public:
    Package getOwningPackage() const { return Package::cast(getOwner()); }
    void setOwningPackage(const Package& package) { setOwner(package); }

    virtual bool isClass() const noexcept { return false; }

    /// Whether this is `other`, or a class derived from it.
    virtual bool conformsTo(const Type& other) const noexcept { return this == other.get(); }

    /// Whether this type was registered for that C++ type.
    bool holds(const std::type_info& nativeType) const noexcept {
        return m_nativeType && *m_nativeType == nativeType;
    }

    /// The collection keeps its owner's memory. Raises "InvalidValue" for a type that was registered without
    /// a collection factory.
    std::unique_ptr<AbstractOwnedCollection> instantiateCollection(const ModelElement& owner,
                                                                   const Property& property) const;

protected:
    BuilderFactory m_builderFactory = nullptr;

private:
    friend class MetaRegistry;

    const std::type_info* m_nativeType = nullptr;
    CollectionFactory m_collectionFactory = nullptr;
};

/// The type of elements. It owns its properties and operations, and has at most one superclass.
class Class::Impl final : public Type::Impl {
public:
    const Class& getMetaClass() const override { return Class::metaClass(); }

    bool isClass() const noexcept override { return true; }
    bool conformsTo(const Type& other) const noexcept override;

    /// Raises "CannotAddIncompatibleTypes" unless an element of this class may be held as a `wanted`.
    void checkFits(const Class& wanted) const;

    bool isAbstract() const noexcept { return m_abstract; }
    void setIsAbstract(bool isAbstract) { change(m_abstract, isAbstract); }

    /// Set after the superclass has got its properties, and before this class gets its own.
    const Class& getSuperclass() const noexcept { return m_superclass; }
    void setSuperclass(const Class& superclass);

    /// The inherited ones first. `getMembers` gives a class's own properties and operations.
    const std::vector<Property>& getAllProperties() const noexcept { return m_allProperties; }
    std::size_t getStoredPropertyCount() const;

    /// Where `getAllProperties` has this very property.
    std::optional<std::size_t> positionOf(const Property& property) const noexcept {
        for (std::size_t position = 0; position < m_allProperties.size(); ++position)
            if (m_allProperties[position] == property)
                return position;
        return std::nullopt;
    }

    /// Own or inherited; empty if there is none.
    Property findProperty(std::u16string_view name) const;
    Operation findOperation(std::u16string_view name) const;

    /// Raises "InvalidValue" for a class that has no builder, as an abstract one has not.
    std::unique_ptr<ModelElement::Builder> instantiateBuilder(const Model& model) const;

private:
    friend class Property::Impl;

    void basicDisassociateAll() override;

    Class m_superclass;
    std::vector<Property> m_allProperties;
    bool m_abstract = false;
};

/// The type of values that reflection does not look into, such as texts, arrays and shared pointers.
class PrimitiveType::Impl final : public Type::Impl {
public:
    const Class& getMetaClass() const override { return PrimitiveType::metaClass(); }
};

class EnumLiteral::Impl final : public NamedElement::Impl {
public:
    const Class& getMetaClass() const override { return EnumLiteral::metaClass(); }

    std::int32_t getValue() const noexcept { return m_value; }
    void setValue(std::int32_t value) { change(m_value, value); }

    /// The identifier for the outside world. This host gives a literal no other than its name.
    const std::u16string& getPublicId() const noexcept { return getName(); }

    void setParentEnum(const Enum& parent) { setOwner(parent); }

private:
    std::int32_t m_value = 0;
};

/// The type of named integers. It owns its literals.
class Enum::Impl final : public Type::Impl {
public:
    const Class& getMetaClass() const override { return Enum::metaClass(); }

    const PrimitiveType& getUnderlyingType() const noexcept { return m_underlyingType; }
    void setUnderlyingType(const PrimitiveType& type) { change(m_underlyingType, type); }

    std::vector<EnumLiteral> getLiterals() const { return getMembers<EnumLiteral>(); }

    /// Each is empty if there is no such literal. Case matters.
    EnumLiteral findLiteral(std::u16string_view name) const { return findMember<EnumLiteral>(name); }
    EnumLiteral findLiteralByValue(std::int32_t value) const;
    /// A literal's public identifier is its name.
    EnumLiteral findLiteralByPublicId(std::u16string_view publicId) const { return findLiteral(publicId); }

private:
    PrimitiveType m_underlyingType;
};

} // namespace rz::zero::meta
