#include <qvkx_host/script/enumeration.hpp>

#include <qvkx_host/script/conversion.hpp>
#include <qvkx_host/script/messages.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/text_array.hpp>

#include <algorithm>

using brel::COSClass;

namespace qvkx::host {

ClassDefinition enumerationDefinition(std::string qualifiedName, std::vector<EnumerationMember> members) {
    ClassDefinition definition(std::move(qualifiedName));
    definition.inherits("int32").members = std::move(members);
    auto construct = [name = definition.name](Inputs inputs) {
        const ArrayPtr numbers = COSClass::require("int32").construct(inputs);
        return omCreateBuiltinBasedArrayFromUnderlyingArray(COSClass::require(name), numbers.get());
    };
    definition.factory(std::move(construct), Signature{definition.name, {ScriptType::any}});
    return definition;
}

ArrayPtr createEnumeration(const COSClass& enumeration, std::span<const std::int32_t> values) {
    const ArrayPtr numbers = vqCreateNumericArray({values.empty() ? 0u : 1u, values.size()}, values);
    return omCreateBuiltinBasedArrayFromUnderlyingArray(enumeration, numbers.get());
}

std::span<const std::int32_t> enumerationValues(const vqArray* array, std::string_view className) {
    const vqArray* numbers = omGetUnderlyingArray(array);
    if (!numbers || !vqIsClass(array, className))
        return {};
    return vqGetElements<std::int32_t>(numbers);
}

std::int32_t enumerationValue(const COSClass& enumeration, std::string_view memberName) {
    const auto& members = enumeration.definition().members;
    const auto found = std::ranges::find(members, memberName, &EnumerationMember::name);
    if (found == members.end())
        rz::zero::reportException(PELKOR::classes::NoSuchMember(enumeration.name(), memberName));
    return found->value;
}

} // namespace qvkx::host

namespace rz::zero::qi {

using namespace qvkx::host;

bool FromAnyAsStringTypeConverter::appliesTo(const vqArray* array) noexcept {
    return vqIsClass(array, vqClassID::Char) || vqIsClass(array, vqClassID::String) ||
           vqIsClass(array, vqClassID::Cell);
}

ArrayPtr FromAnyAsStringTypeConverter::operator()(const vqArray* array) const {
    if (!appliesTo(array))
        return nullptr;
    const auto names = isText(array) ? std::vector{vqArrayToString_UTF16(array)} : extractTextList(array);
    std::vector<std::int32_t> values;
    for (const std::u16string& name : names)
        values.push_back(enumerationValue(m_enumeration, fl::i18n::toUtf8(name)));
    return createEnumeration(m_enumeration, values);
}

} // namespace rz::zero::qi
