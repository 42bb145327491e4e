/*
 * Converts between enumeration values and script arrays. Subclasses supply box and unbox for the
 * concrete type, while this class works on plain 32-bit numbers in between. Reading an input turns
 * names into members first, except for an assigned value, which goes straight to the number.
 */
#include <qvkx/bindings/frame/enum_marshaler.hpp>

#include <qvkx_host/script/enumeration.hpp>

namespace rz::zero::qi {

using namespace qvkx::bindings;

EnumValueMarshaler::EnumValueMarshaler(const meta::Type& enumeration)
    : ValueMarshaler(enumeration, qvkx::host::scriptNameOf(enumeration)) {}

bool EnumValueMarshaler::isCorrectType(const vqArray* array) const {
    return ValueMarshaler::isCorrectType(array) || FromAnyAsStringTypeConverter::appliesTo(array);
}

ArrayPtr EnumValueMarshaler::scalarToVqArray(const Value& value) const {
    // An absent value unboxes to nothing and becomes an empty list here; inside fromValueVector it
    // would count as incompatible.
    return fromValueVector(unbox(value) ? std::vector{value} : std::vector<Value>());
}

ArrayPtr EnumValueMarshaler::fromValueVector(const std::vector<Value>& values) const {
    std::vector<std::int32_t> numbers;
    for (const Value& value : values) {
        const auto number = unbox(value);
        if (!number)
            reportIncompatible();
        numbers.push_back(*number);
    }
    return enumerationToScript(numbers, getValueType());
}

Value EnumValueMarshaler::scalarFromVqArray(const vqArray* array) const {
    // Emptiness is tested before anything is converted, because enumerationFromScript would turn
    // an empty array into the first literal.
    if (vqIsEmpty(array))
        return Value::createAbsent(getValueType());
    const ArrayPtr members = convertNames(array);
    if (vqGetNumberOfElements(members.get()) > 1)
        reportIncompatible();
    return box(enumerationFromScript(members.get(), getValueType()));
}

Value EnumValueMarshaler::fromAssignedVqArray(const vqArray* array) const {
    return box(enumerationFromScript(array, getValueType()));
}

std::vector<Value> EnumValueMarshaler::toValueVector(const vqArray* array) const {
    // Without this test an array of a foreign class would pass through convertNames as a mere
    // copy.
    if (!isCorrectType(array))
        reportIncompatible();
    std::vector<Value> values;
    if (vqIsEmpty(array))
        return values;
    const ArrayPtr members = convertNames(array);
    for (const std::int32_t number : qvkx::host::enumerationValues(members.get(), getScriptClassName()))
        values.push_back(box(number));
    return values;
}

ArrayPtr EnumValueMarshaler::convertNames(const vqArray* array) const {
    // The converter gives null when the array holds no names; the copy then leaves the caller with
    // an array to own in either case.
    ArrayPtr members = FromAnyAsStringTypeConverter(brel::COSClass::require(getScriptClassName()))(array);
    return members ? std::move(members) : vqCreateSharedDataCopy(array);
}

} // namespace rz::zero::qi
