#pragma once

#include <qvkx_host/values/array.hpp>

#include <cstdint>

/// \file
/// Reading and making the plain script values. Arrays that are read stay the caller's.

namespace qvkx::host {

/// Whether this is a character array or a string scalar.
bool isText(const vqArray* array) noexcept;

/// Whether this is one number or one truth value.
bool isNumber(const vqArray* array) noexcept;

/// Anything but 0 is true. Both raise `MustBeScalar` unless `isNumber`.
bool extractLogical(const vqArray* array);

/// Rounds, and stops at the ends of the range. NaN gives 0.
std::int32_t extractInt32(const vqArray* array);

/// The texts of a string array or of a cell array of character arrays, of any shape; none for null. A cell's
/// text ends at its first NUL. Raises `MustBeCellArray`, `MustBeString` or "MissingNotSupported".
std::vector<std::u16string> extractTextList(const vqArray* array);

/// A character row of the text up to its first NUL, as scripts are given it.
ArrayPtr createText(std::u16string_view text);

/// A cell row of such texts; 1 by 0 for none.
ArrayPtr createTextList(std::span<const std::u16string> texts);

} // namespace qvkx::host
