#pragma once

#include <qvkx_host/values/fwd.hpp>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// \file
/// What all host arrays have in common. The kinds are in numeric_array.hpp, text_array.hpp,
/// container_array.hpp and object_array.hpp.
///
/// - An array has a class and at least two dimensions. Elements count from 0, first dimension fastest.
/// - A function that makes an array returns its owner. What an accessor returns by pointer, reference or span
///   is borrowed: it is valid until the array is changed or freed.
/// - Arrays are values: a change to one is never seen through a copy. Only the objects of an object array are
///   shared. Hence elements are changed through setters, never through pointers.
/// - A null array, a wrong class or an index out of bounds raises a message of `PELKOR::values` and changes
///   nothing. The tests `vqIs...` never throw, and take null for an empty array of no class.
/// - Any number of threads may read and copy an array that none of them changes.

enum class vqClassID {
    Cell = 1,
    Struct = 2,
    String = 3,
    Char = 4,
    Logical = 5,
    Double = 6,
    Single = 7,
    Object = 8,
    Int8 = 10,
    Int16 = 11,
    Int32 = 12,
    Int64 = 13,
    UInt8 = 14,
    UInt16 = 15,
    UInt32 = 16,
    UInt64 = 17,
};

namespace qvkx::host {

/// The extents of a new array. One extent makes a column, none a 0-by-0 array, and extents of 1 at the end,
/// beyond the second, are dropped.
using Dimensions = std::vector<std::size_t>;

} // namespace qvkx::host

vqClassID vqGetClassID(const vqArray* array);

/// "double", "int32", "logical", "char", "string", "cell", "struct" and so on; for an object array, the
/// qualified name of its class. Valid for the life of the process.
std::string_view vqGetClassName(const vqArray* array);

std::span<const std::size_t> vqGetDimensions(const vqArray* array);
std::size_t vqGetNumberOfElements(const vqArray* array);

/// The number of rows.
std::size_t vqGetM(const vqArray* array);

/// The number of columns: the product of all dimensions after the first.
std::size_t vqGetN(const vqArray* array);

bool vqIsEmpty(const vqArray* array) noexcept;
bool vqIsClass(const vqArray* array, vqClassID classId) noexcept;

/// Whether the array is of exactly this class.
bool vqIsClass(const vqArray* array, std::string_view className) noexcept;

/// Whether the array is of this class or of one derived from it.
bool vqIsA(const vqArray* array, std::string_view className) noexcept;

/// Whether class, dimensions and contents are the same. NaN equals NaN, a missing string equals a missing
/// string, fields may come in any order, objects are compared by identity, and null equals only null.
bool vqIsEqual(const vqArray* left, const vqArray* right) noexcept;

/// A copy that no later change to the original reaches. That holds for every copy, so it is the same as
/// `vqCreateSharedDataCopy`.
inline qvkx::host::ArrayPtr vqCreateDeepCopy(const vqArray* array) {
    return vqCreateSharedDataCopy(array);
}
