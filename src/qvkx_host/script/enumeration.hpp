#pragma once

#include <qvkx_host/script/class.hpp>

/// \file
/// Enumerations: classes over "int32", whose arrays hold numbers in place of objects.

namespace qvkx::host {

/// A class derived from "int32" with the members, and a constructor that takes what that of "int32" takes. A
/// number need not be a member's.
ClassDefinition enumerationDefinition(std::string qualifiedName, std::vector<EnumerationMember> members);

/// A row of the class; 0 by 0 for no values.
ArrayPtr createEnumeration(const brel::COSClass& enumeration, std::span<const std::int32_t> values);

/// The numbers of an array of exactly this class; none for any other array.
std::span<const std::int32_t> enumerationValues(const vqArray* array, std::string_view className);

/// The number of the member with this name. Raises `NoSuchMember`.
std::int32_t enumerationValue(const brel::COSClass& enumeration, std::string_view memberName);

} // namespace qvkx::host

namespace rz::zero::qi {

/// The conversion from the names of members, as one text or a list of texts, to an enumeration.
class FromAnyAsStringTypeConverter {
public:
    explicit FromAnyAsStringTypeConverter(const brel::COSClass& enumeration) : m_enumeration(enumeration) {}

    /// Whether the array has a form in which names come.
    static bool appliesTo(const vqArray* array) noexcept;

    /// Null unless it applies. A name that is no member's raises `NoSuchMember`.
    qvkx::host::ArrayPtr operator()(const vqArray* array) const;

private:
    const brel::COSClass& m_enumeration;
};

} // namespace rz::zero::qi
