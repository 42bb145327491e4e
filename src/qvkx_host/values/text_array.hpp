#pragma once

#include <qvkx_host/values/array.hpp>

#include <optional>

/// \file
/// The two forms of text: a character array is one text, and a string array holds one text, or a missing one,
/// per element. The rules of array.hpp apply.

namespace qvkx::host {

/// An element of a string array; without a value it is the missing string.
using OptionalText = std::optional<std::u16string>;

} // namespace qvkx::host

/// A character row made from UTF-8; 0 by 0 for the empty text.
qvkx::host::ArrayPtr vqCreateString(std::string_view text);

/// A character row; 0 by 0 for the empty text.
qvkx::host::ArrayPtr vqCreateString_UTF16(std::u16string_view text);

/// A string array. The texts must be exactly as many as the dimensions call for.
qvkx::host::ArrayPtr vqCreateStringArray(const qvkx::host::Dimensions& dimensions,
                                         std::vector<qvkx::host::OptionalText> texts);

qvkx::host::ArrayPtr vqCreateStringScalar(qvkx::host::OptionalText text);

/// The elements of a string array.
std::span<const qvkx::host::OptionalText> vqGetStrings(const vqArray* array);

/// Whether this is a string array of one element, which may be missing.
bool kxsvIsStringScalar(const vqArray* array) noexcept;

/// The text of a character array or of a string scalar. The missing string raises `MissingNotSupported` of
/// `PELKOR::string`, and any other array `NotText`.
std::u16string vqArrayToString_UTF16(const vqArray* array);

/// The same in UTF-8.
std::string vqArrayToStdString(const vqArray* array);

/// Whether the character may follow the first one of a variable name: an ASCII letter, a digit or "_".
bool vqIsValidSubsequentCharInPelName(char character) noexcept;
