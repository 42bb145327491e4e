/*
 * Converts between UTF-8 and UTF-16 and compares text without regard to case. Pure ASCII, the
 * empty text included, is handled here; ICU does the rest. The conversions share one template and
 * differ in the ICU function, the room reserved and the use of the substitution count.
 */
#include <qvkx_host/support/text.hpp>

#include <qvkx_host/support/internal/icu.hpp>

#include <unicode/unorm2.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <type_traits>

namespace fl::i18n {
namespace {

using qvkx::host::icuCheck;
using qvkx::host::icuLength;

constexpr UChar32 replacementCharacter = 0xFFFD;

template <class Char>
bool isAscii(std::basic_string_view<Char> text) {
    // Where `char` is signed, a byte such as 0xC3 is negative and would pass as ASCII without the
    // cast.
    return std::ranges::all_of(text, [](Char c) { return std::make_unsigned_t<Char>(c) < 0x80; });
}

char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

/// `growth` is the most code units that one of the text can give. Counts in `substitutions`, unless it is
/// null, the ill-formed sequences that became U+FFFD.
template <class Result, class Text, class IcuConversion>
Result convert(Text text, std::size_t growth, IcuConversion icuConvert,
               std::int32_t* substitutions = nullptr) {
    if (isAscii(text))
        return Result(text.begin(), text.end());

    // Room for the worst case, so one call is enough: a UTF-8 byte gives at most one UTF-16 unit,
    // and a UTF-16 unit at most three bytes, as U+20AC does.
    Result result(growth * text.size(), 0);
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    icuConvert(result.data(), icuLength(result), &length, text.data(), icuLength(text), replacementCharacter,
               substitutions, &status);
    icuCheck(status);
    result.resize(length);
    return result;
}

} // namespace

std::u16string toUtf16(std::string_view text) {
    return convert<std::u16string>(text, 1, u_strFromUTF8WithSub);
}

std::string toUtf8(std::u16string_view text) {
    return convert<std::string>(text, 3, u_strToUTF8WithSub);
}

std::optional<std::string> toExactUtf8(std::u16string_view text) {
    // Must start at 0, because the ASCII shortcut in `convert` leaves it alone.
    std::int32_t substitutions = 0;
    std::string result = convert<std::string>(text, 3, u_strToUTF8WithSub, &substitutions);
    return substitutions == 0 ? std::optional(std::move(result)) : std::nullopt;
}

bool equalsIgnoringCase(std::u16string_view left, std::u16string_view right) {
    // Both texts must be ASCII for the shortcut, since "ss" equals U+00DF under full case folding.
    if (left.empty() || right.empty() || (isAscii(left) && isAscii(right)))
        return std::ranges::equal(left, right, {}, lowerAscii, lowerAscii);

    UErrorCode status = U_ZERO_ERROR;
    const auto order = unorm_compare(left.data(), icuLength(left), right.data(), icuLength(right),
                                     U_COMPARE_IGNORE_CASE, &status);
    icuCheck(status);
    return order == 0;
}

} // namespace fl::i18n
