#pragma once

#include <qvkx_host/model/value.hpp>
#include <qvkx_host/script/method.hpp>

namespace rz::zero {
class AbstractPrimitiveCollection;
}

namespace rz::zero::qi {

/// Converts between the arrays of scripts and the `Value`s of one meta type. It never changes, so any thread
/// may use it. Arrays that it is given stay the caller's.
class ValueMarshaler {
public:
    using ArrayPtr = qvkx::host::ArrayPtr;

    ValueMarshaler(meta::Type type, qvkx::host::ScriptType scriptType)
        : m_type(std::move(type)), m_scriptType(std::move(scriptType)) {}
    ValueMarshaler(const ValueMarshaler&) = delete;
    ValueMarshaler& operator=(const ValueMarshaler&) = delete;
    virtual ~ValueMarshaler() = default;

    const meta::Type& getValueType() const noexcept { return m_type; }

    /// The type under which signatures and properties declare such values.
    const std::string& getScriptClassName() const noexcept { return m_scriptType.name(); }

    /// Whether the array is a script form of one value. False for null.
    virtual bool isCorrectType(const vqArray* array) const;

    /// One value, or an absent one. A value may refer to the array that it was made from.
    virtual ArrayPtr scalarToVqArray(const Value& value) const = 0;
    virtual Value scalarFromVqArray(const vqArray* array) const = 0;

    /// Many values. Unless a type has a list form of its own, that is a cell array; one value will do too,
    /// and for texts a string array.
    virtual ArrayPtr fromValueVector(const std::vector<Value>& values) const;
    virtual std::vector<Value> toValueVector(const vqArray* array) const;

    /// `fromValueVector` of all that the collection holds.
    ArrayPtr fromCollection(const AbstractPrimitiveCollection& collection) const;

    /// A value to store in a property: never absent, but the type's zero for an array that holds none. Raises
    /// "CannotCastIncompatibleTypes" unless `isCorrectType`.
    Value fromVqArray(const vqArray* array) const;

protected:
    /// Raises "CannotCastIncompatibleTypes" with the script class name.
    [[noreturn]] void reportIncompatible() const;

private:
    meta::Type m_type;
    qvkx::host::ScriptType m_scriptType;
};

} // namespace rz::zero::qi
