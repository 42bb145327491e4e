#pragma once

#include <qvkx_host/model/messages.hpp>
#include <qvkx_host/model/typed_value.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace rz::zero::meta {

/// Turns the values of one type into text and back, and makes its default and collection values. It never
/// changes, so any thread may use it. A value or type that does not fit raises "CannotCastIncompatibleTypes".
class PropertySerializer {
public:
    explicit PropertySerializer(Type type) : m_type(std::move(type)) {}
    virtual ~PropertySerializer() = default;

    const Type& getType() const noexcept { return m_type; }

    virtual std::u16string serializeValue(const Value& value) const = 0;
    virtual boost::optional<std::u16string> serializeOptionalValue(const Value&) const { return {}; }
    virtual Value toOptionalValue(const Value& value) const { return value; }

    virtual Value parseValue(const std::u16string& text, const Type& type) const = 0;
    Value parseOptionalValue(const std::u16string& text, const Type& type) const {
        return parseValue(text, type);
    }

    virtual Value createDefaultValue(const Type& type) const = 0;
    Value createEmptyOptionalValue(const Type& type) const { return Value::createAbsent(type); }

    /// Gives back what a parsed value holds beyond its payload; nothing, unless a serializer says otherwise.
    virtual void releaseValue(Value&&, const Type&) const {}

    virtual Value combineAsUnmanagedSequenceValue(const Type& type,
                                                  const std::vector<Value>& items) const = 0;

    /// Raises "InvalidValue" for a type whose values have no order.
    virtual Value combineAsUnmanagedSetValue(const Type& type, const std::vector<Value>& items) const = 0;

private:
    Type m_type;
};

/// Leaves a serializer of `T` only its two conversions to write.
template <class T>
class DefaultPropertySerializer : public PropertySerializer {
public:
    using PropertySerializer::PropertySerializer;

    std::u16string serializeValue(const Value& value) const final {
        return doSerializeValue(value.getValue<T>());
    }

    Value parseValue(const std::u16string& text, const Type& type) const final {
        return Value::create(type, doParseValue(text));
    }

    Value createDefaultValue(const Type& type) const final { return Value::create(type, T{}); }

    Value combineAsUnmanagedSequenceValue(const Type& type, const std::vector<Value>& items) const final {
        return combine<std::vector<T>>(type, items);
    }

    Value combineAsUnmanagedSetValue(const Type& type, const std::vector<Value>& items) const final {
        if constexpr (requires(T value) { value < value; })
            return combine<std::set<T>>(type, items);
        else
            reportException(rz0::messages::InvalidValue());
    }

protected:
    virtual std::u16string doSerializeValue(const T& value) const = 0;
    virtual T doParseValue(const std::u16string& text) const = 0;

private:
    template <class Container>
    static Value combine(const Type& type, const std::vector<Value>& items) {
        Container entries;
        for (const Value& item : items)
            entries.insert(entries.end(), item.getValue<T>());
        return Value::create(type, std::move(entries));
    }
};

/// The serializers of the process, by type and key. It is made on first use with those of the standard types
/// that have a text form, and never destroyed. Any thread may use it.
class PropertySerializerRegistry {
public:
    static PropertySerializerRegistry* getInstance();

    /// Raises "UniquenessConstraint" if the type already has a serializer under the key.
    void registerPropertySerializer(const Type& type, std::unique_ptr<PropertySerializer> serializer,
                                    std::string key = {});

    /// Null if there is none. The serializer lives until the process ends.
    const PropertySerializer* getPropertySerializer(const Type& type, std::string key = {}) const;

private:
    PropertySerializerRegistry();

    mutable std::mutex m_mutex;
    std::map<std::pair<const ElementImpl*, std::string>, std::unique_ptr<PropertySerializer>> m_serializers;
};

} // namespace rz::zero::meta
