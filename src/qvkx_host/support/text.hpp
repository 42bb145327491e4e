#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Conversion and comparison of text. 8-bit text is UTF-8. Safe to call from any thread.
namespace fl::i18n {

/// Each ill-formed sequence becomes U+FFFD. NUL is a character like any other.
std::u16string toUtf16(std::string_view text);

/// Each unpaired surrogate becomes U+FFFD. NUL is a character like any other.
std::string toUtf8(std::u16string_view text);

/// Nothing when the text holds an unpaired surrogate, which UTF-8 cannot write: for a text, such as a path,
/// that would name something else once changed.
std::optional<std::string> toExactUtf8(std::u16string_view text);

/// Whether the texts are the same after canonical normalisation and full case folding.
bool equalsIgnoringCase(std::u16string_view left, std::u16string_view right);

} // namespace fl::i18n
