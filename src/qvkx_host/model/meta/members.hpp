#pragma once

#include <qvkx_host/model/meta/named_element.hpp>

#include <boost/optional/optional.hpp>

#include <cstdint>
#include <memory>

/// \file
/// The members of a meta class. `NamedElement::Impl` says who owns them, and when they can change.

namespace rz::zero {

/// How a property holds its values. Not the numbering of a value's `MultiplicityKind`.
enum class ValueFlags { Optional = 0, Single = 1, List = 2, Set = 4, Multimap = 5, Map = 6 };

namespace meta {

/// A property, an argument, or an operation with its result.
class TypedElement::Impl : public NamedElement::Impl {
public:
    static constexpr std::uint32_t unbounded = 0xffffffff;

    /// Empty for an operation without a result.
    const Type& getType() const noexcept { return m_type; }
    void setType(const Type& type) { change(m_type, type); }

    /// The bounds of an argument or a result. A property has its `ValueFlags` instead.
    std::uint32_t getLower() const noexcept { return m_lower; }
    std::uint32_t getUpper() const noexcept { return m_upper; }
    void setLower(std::uint32_t lower) { change(m_lower, lower); }
    void setUpper(std::uint32_t upper) { change(m_upper, upper); }

    bool isOrdered() const noexcept { return m_ordered; }
    void setIsOrdered(bool ordered) { change(m_ordered, ordered); }

private:
    Type m_type;
    std::uint32_t m_lower = 0;
    std::uint32_t m_upper = 0;
    bool m_ordered = false;
};

/// A value, or a collection of values, that each element of a class has.
class Property::Impl final : public TypedElement::Impl {
public:
    const Class& getMetaClass() const override { return Property::metaClass(); }

    void setOwningType(const Class& owner);

    /// Counts from 1, on from the superclass's stored properties. A derived property has 0.
    std::size_t getIndex() const noexcept { return m_index; }

    ValueFlags getValueFlags() const noexcept { return m_valueFlags; }
    bool isMany() const noexcept { return m_valueFlags > ValueFlags::Single; }

    /// Whether the property contains the elements that it holds. Only a plain reference may cross models.
    bool isComposite() const noexcept { return m_composite; }
    bool allowsCrossModel() const noexcept { return !m_composite; }

    bool isDerived() const noexcept { return m_derived; }
    bool isReadOnly() const noexcept { return m_readOnly; }
    bool isTransient() const noexcept { return m_transient; }
    bool isUnique() const noexcept { return m_unique; }
    bool isPublicAccessor() const noexcept { return m_publicAccessor; }
    bool isPublicMutator() const noexcept { return m_publicMutator; }
    void setIsDerived(bool derived) { change(m_derived, derived); }
    void setIsReadOnly(bool readOnly) { change(m_readOnly, readOnly); }
    void setIsTransient(bool transient) { change(m_transient, transient); }
    void setIsUnique(bool unique) { change(m_unique, unique); }
    void setIsPublicAccessor(bool isPublic) { change(m_publicAccessor, isPublic); }
    void setIsPublicMutator(bool isPublic) { change(m_publicMutator, isPublic); }

    /// As the type's serializer reads it.
    const boost::optional<std::u16string>& getDefaultValue() const noexcept { return m_defaultValue; }
    void setDefaultValue(boost::optional<std::u16string> text) { change(m_defaultValue, std::move(text)); }

    /// For a map or multimap: the property of the entries that is their key, and whether keys are distinct.
    const Property& getQualifiedBy() const noexcept { return m_qualifiedBy; }
    bool isQualificationUnique() const noexcept { return m_qualificationUnique; }
    void setQualifiedBy(const Property& key) { change(m_qualifiedBy, key); }
    void setIsQualificationUnique(bool unique) { change(m_qualificationUnique, unique); }

private:
    friend class AbstractMetaPackage;

    std::size_t m_index = 0;
    ValueFlags m_valueFlags = ValueFlags::Single;
    Property m_qualifiedBy;
    boost::optional<std::u16string> m_defaultValue;
    bool m_composite = false;
    bool m_derived = false;
    bool m_readOnly = false;
    bool m_transient = false;
    bool m_unique = false;
    bool m_publicAccessor = true;
    bool m_publicMutator = true;
    bool m_qualificationUnique = false;
};

/// Turns a reflective call into a typed one. Any thread may use it.
class AbstractMethodInvoker {
public:
    virtual ~AbstractMethodInvoker() = default;

    /// No value for an operation without a result. Raises "InvalidValue" for the wrong number of arguments,
    /// and for a target that is null, dead or of another class; then what `Value::getValue` raises. See
    /// `ModelElement::Impl::invoke` for who frees a host array.
    virtual boost::optional<Value> invoke(ModelElement::Impl* target,
                                          const std::vector<Value>& arguments) const = 0;
};

/// A parameter of an operation.
class Argument::Impl final : public TypedElement::Impl {
public:
    const Class& getMetaClass() const override { return Argument::metaClass(); }

    void setOperation(const Operation& operation) { setOwner(operation); }

    bool isInput() const noexcept { return m_input; }
    void setIsInput(bool input) { change(m_input, input); }

private:
    bool m_input = true;
};

/// A function of a class. Its type is that of its result, and it owns its arguments and its invoker.
class Operation::Impl final : public TypedElement::Impl {
public:
    const Class& getMetaClass() const override { return Operation::metaClass(); }

    void setOwningType(const Class& owner) { setOwner(owner); }
    std::vector<Argument> getArguments() const { return getMembers<Argument>(); }

    bool isAbstract() const noexcept { return m_abstract; }
    bool isStatic() const noexcept { return m_static; }
    bool isPublic() const noexcept { return m_public; }
    void setIsAbstract(bool isAbstract) { change(m_abstract, isAbstract); }
    void setIsStatic(bool isStatic) { change(m_static, isStatic); }
    void setIsPublic(bool isPublic) { change(m_public, isPublic); }

    /// Null for an operation that reflection cannot call.
    const AbstractMethodInvoker* getInvoker() const noexcept { return m_invoker.get(); }

private:
    friend class AbstractMetaPackage;

    void basicDisassociateAll() override;

    std::unique_ptr<AbstractMethodInvoker> m_invoker;
    bool m_abstract = false;
    bool m_static = false;
    bool m_public = true;
};

} // namespace meta
} // namespace rz::zero
