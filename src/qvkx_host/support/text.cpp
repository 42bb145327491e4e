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
    return std::ranges::all_of(text, [](Char c) { return std::make_unsigned_t<Char>(c) < 0x80; });
}

char16_t lowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

} // namespace

std::u16string toUtf16(std::string_view text) {
    if (isAscii(text))
        return {text.begin(), text.end()};

    std::u16string result(text.size(), u'\0'); // no byte gives more than one code unit
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(result.data(), icuLength(result), &length, text.data(), icuLength(text),
                         replacementCharacter, nullptr, &status);
    icuCheck(status);
    result.resize(length);
    return result;
}

std::string toUtf8(std::u16string_view text) {
    if (isAscii(text))
        return {text.begin(), text.end()};

    std::string result(3 * text.size(), '\0'); // no code unit gives more than three bytes
    std::int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8WithSub(result.data(), icuLength(result), &length, text.data(), icuLength(text),
                       replacementCharacter, nullptr, &status);
    icuCheck(status);
    result.resize(length);
    return result;
}

bool equalsIgnoringCase(std::u16string_view left, std::u16string_view right) {
    if (left.empty() || right.empty() || (isAscii(left) && isAscii(right)))
        return std::ranges::equal(left, right, {}, lowerAscii, lowerAscii);

    UErrorCode status = U_ZERO_ERROR;
    const auto order = unorm_compare(left.data(), icuLength(left), right.data(), icuLength(right),
                                     U_COMPARE_IGNORE_CASE, &status);
    icuCheck(status);
    return order == 0;
}

} // namespace fl::i18n
