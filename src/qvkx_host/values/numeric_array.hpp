#pragma once

#include <qvkx_host/values/array.hpp>

#include <cstdint>
#include <optional>
#include <type_traits>

/// \file
/// Arrays of real numbers, truth values and characters. The C++ type `T` selects the class, and reading never
/// converts: `vqGetElement<double>` of an "int32" array is an error. The rules of array.hpp apply.

namespace qvkx::host {

/// The class of the arrays whose elements are of type `T`, if there is one.
template <class T>
inline constexpr std::optional<vqClassID> classOf = std::nullopt;

// clang-format off
template <> inline constexpr std::optional classOf<bool> = vqClassID::Logical;
template <> inline constexpr std::optional classOf<char16_t> = vqClassID::Char;
template <> inline constexpr std::optional classOf<double> = vqClassID::Double;
template <> inline constexpr std::optional classOf<float> = vqClassID::Single;
template <> inline constexpr std::optional classOf<std::int8_t> = vqClassID::Int8;
template <> inline constexpr std::optional classOf<std::int16_t> = vqClassID::Int16;
template <> inline constexpr std::optional classOf<std::int32_t> = vqClassID::Int32;
template <> inline constexpr std::optional classOf<std::int64_t> = vqClassID::Int64;
template <> inline constexpr std::optional classOf<std::uint8_t> = vqClassID::UInt8;
template <> inline constexpr std::optional classOf<std::uint16_t> = vqClassID::UInt16;
template <> inline constexpr std::optional classOf<std::uint32_t> = vqClassID::UInt32;
template <> inline constexpr std::optional classOf<std::uint64_t> = vqClassID::UInt64;
// clang-format on

template <class T>
concept ArrayElement = classOf<T>.has_value();

namespace detail {

// The untyped work of the templates below.
ArrayPtr createFrom(vqClassID classId, std::span<const std::size_t> dimensions, const void* elements,
                    std::size_t count);
const void* elementsOf(const vqArray* array, vqClassID classId);
const void* elementAt(const vqArray* array, vqClassID classId, std::size_t index);
void* mutableElementAt(vqArray* array, vqClassID classId, std::size_t index);

} // namespace detail
} // namespace qvkx::host

/// A matrix of zeros, of a numeric class, "logical" or "char".
qvkx::host::ArrayPtr vqCreateNumericMatrix(std::size_t rows, std::size_t columns, vqClassID classId);

/// An array with a copy of the elements, which must be exactly as many as the dimensions call for.
template <qvkx::host::ArrayElement T>
qvkx::host::ArrayPtr vqCreateNumericArray(const qvkx::host::Dimensions& dimensions,
                                          std::span<const T> elements) {
    return qvkx::host::detail::createFrom(*qvkx::host::classOf<T>, dimensions, elements.data(),
                                          elements.size());
}

template <qvkx::host::ArrayElement T>
qvkx::host::ArrayPtr vqCreateNumericArray(const qvkx::host::Dimensions& dimensions,
                                          std::initializer_list<T> elements) {
    return vqCreateNumericArray(dimensions, std::span<const T>(elements));
}

template <qvkx::host::ArrayElement T>
qvkx::host::ArrayPtr vqCreateNumericScalar(T value) {
    constexpr std::size_t dimensions[] = {1, 1};
    return qvkx::host::detail::createFrom(*qvkx::host::classOf<T>, dimensions, &value, 1);
}

inline qvkx::host::ArrayPtr vqCreateLogicalScalar(bool value) {
    return vqCreateNumericScalar(value);
}

template <qvkx::host::ArrayElement T>
std::span<const T> vqGetElements(const vqArray* array) {
    const void* elements = qvkx::host::detail::elementsOf(array, *qvkx::host::classOf<T>);
    return {static_cast<const T*>(elements), vqGetNumberOfElements(array)};
}

template <qvkx::host::ArrayElement T>
T vqGetElement(const vqArray* array, std::size_t index) {
    return *static_cast<const T*>(qvkx::host::detail::elementAt(array, *qvkx::host::classOf<T>, index));
}

template <qvkx::host::ArrayElement T>
void vqSetElement(vqArray* array, std::size_t index, T value) {
    *static_cast<T*>(qvkx::host::detail::mutableElementAt(array, *qvkx::host::classOf<T>, index)) = value;
}

/// Whether the class is "double", "single" or one of the integer classes.
bool vqIsNumeric(const vqArray* array) noexcept;

bool vqIsLogicalScalarTrue(const vqArray* array) noexcept;

/// The first element of an array of any numeric class or of "logical", as the nearest double.
double vqGetScalar(const vqArray* array);
