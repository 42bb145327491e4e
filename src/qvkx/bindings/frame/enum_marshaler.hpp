#pragma once

#include <qvkx/bindings/frame/converter.hpp>

#include <qvkx_host/script/marshaler.hpp>

namespace rz::zero::qi {

/// What the marshalers of enumerations share. Besides objects of the enumeration's script class they take the
/// names of literals, as one text or a list of texts.
class EnumValueMarshaler : public ValueMarshaler {
public:
    explicit EnumValueMarshaler(const meta::Type& enumeration);

    bool isCorrectType(const vqArray* array) const override;

    /// No value, and no values, are an empty array of the class.
    ArrayPtr scalarToVqArray(const Value& value) const override;
    ArrayPtr fromValueVector(const std::vector<Value>& values) const override;

    /// An empty array is an absent value, and one thing of another class the first literal. Several members
    /// or names raise "CannotCastIncompatibleTypes".
    Value scalarFromVqArray(const vqArray* array) const override;
    std::vector<Value> toValueVector(const vqArray* array) const override;

    /// What an assignment to a property stores: what a method input takes, the first of several members, and
    /// the first literal for an empty array. The host has converted names by then.
    Value fromAssignedVqArray(const vqArray* array) const;

private:
    virtual Value box(std::int32_t number) const = 0;
    virtual std::optional<std::int32_t> unbox(const Value& value) const = 0;

    /// The members that the array names; a copy of any array that holds no names.
    ArrayPtr convertNames(const vqArray* array) const;
};

template <qvkx::Enumeration E>
class PolicyBasedEnumValueMarshaler final : public EnumValueMarshaler {
public:
    PolicyBasedEnumValueMarshaler() : EnumValueMarshaler(qvkx::bindings::Converter<E>::metaType()) {}

    /// What `toValueVector` gives, as one value that owns a `std::vector<E>` or a `std::set<E>`.
    Value toUnmanagedSequenceValue(const vqArray* array) const { return collect<std::vector<E>>(array); }
    Value toUnmanagedSetValue(const vqArray* array) const { return collect<std::set<E>>(array); }

private:
    Value box(std::int32_t number) const override { return Value::create(getValueType(), E(number)); }

    std::optional<std::int32_t> unbox(const Value& value) const override {
        value.checkCompatible<boost::optional<E>>();
        if (value.getKind() == MultiplicityKind::Absent)
            return std::nullopt;
        return static_cast<std::int32_t>(value.getValue<E>());
    }

    template <class Container>
    Value collect(const vqArray* array) const {
        Container literals;
        for (const Value& value : toValueVector(array))
            literals.insert(literals.end(), value.getValue<E>());
        return Value::create(getValueType(), std::move(literals));
    }
};

} // namespace rz::zero::qi
