#pragma once

#include <qvkx_host/model/collections/owned_collection.hpp>

#include <cstdint>

namespace rz::zero {

/// Access by index to a sequence of plain values, for code that does not know their type. The sequence owns
/// its view.
class GenericPrimitiveSequenceInterface {
public:
    virtual Value genericAt(std::size_t index) const = 0;

    /// A unique sequence ignores both for a value that it holds anywhere.
    virtual void genericInsert(const Value& value, std::size_t index) = 0;
    virtual void genericReplace(const Value& value, std::size_t index) = 0;

    virtual void genericRemoveAt(std::size_t index) = 0;

    /// Of the first equal value; -1 if there is none.
    virtual std::int32_t genericIndexOf(const Value& value) const = 0;

protected:
    ~GenericPrimitiveSequenceInterface() = default;
};

/// A collection of texts or enumeration values. A `Value` that is not a single one of its type raises
/// "CannotCastIncompatibleTypes" before anything changes.
class AbstractPrimitiveCollection : public AbstractOwnedCollection {
public:
    enum class Kind { Set, Sequence };

    virtual Kind getKind() const = 0;

    /// Single values, in the order of the collection.
    virtual std::vector<Value> getAllValues() const = 0;
    virtual bool genericContains(const Value& value) const = 0;

    /// A set or a unique sequence ignores a value that it holds.
    virtual void genericAdd(const Value& value) = 0;

    /// Removes the first equal value, if there is one.
    virtual void genericRemove(const Value& value) = 0;

    /// Lives as long as the collection. Null for a set.
    virtual GenericPrimitiveSequenceInterface* getGenericInterface() const { return nullptr; }

protected:
    using AbstractOwnedCollection::AbstractOwnedCollection;
};

} // namespace rz::zero
