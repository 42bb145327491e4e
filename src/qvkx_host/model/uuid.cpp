#include <qvkx_host/model/uuid.hpp>

#include <boost/uuid/name_generator_md5.hpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <random>

namespace {

using boost::uuids::uuid;
using Words = std::array<std::uint64_t, 2>;

constexpr std::u16string_view hexDigits = u"0123456789abcdef";
constexpr std::u16string_view textForm = u"xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";

/// -1 for a character that is no hexadecimal digit in either case.
int digitOf(char16_t character) {
    if (character >= u'0' && character <= u'9')
        return character - u'0';
    const char16_t lower = character | 0x20; // only 'A' to 'F' and 'a' to 'f' end between 'a' and 'f'
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

Words randomWords() {
    std::random_device device;
    std::uniform_int_distribution<std::uint64_t> word;
    return {word(device), word(device)};
}

} // namespace

namespace qvkx::host {

uuid freshUuid() {
    thread_local Words next = randomWords();
    ++next[0];
    uuid fresh;
    std::memcpy(&fresh, next.data(), sizeof fresh);
    fresh.data[6] = (fresh.data[6] & 0x0f) | 0x40; // version 4
    fresh.data[8] = (fresh.data[8] & 0x3f) | 0x80; // the standard variant
    return fresh;
}

uuid nameBasedUuid(const uuid& scope, std::string_view name) {
    return boost::uuids::name_generator_md5(scope)(name.data(), name.size());
}

std::u16string uuidToText(const uuid& uuid) {
    std::u16string text(textForm);
    std::size_t nibble = 0;
    for (char16_t& character : text) {
        if (character == u'-')
            continue;
        character = hexDigits[(uuid.data[nibble / 2] >> (nibble % 2 ? 0 : 4)) & 0xf];
        ++nibble;
    }
    return text;
}

std::optional<uuid> uuidFromText(std::u16string_view text) {
    if (text.size() != textForm.size())
        return std::nullopt;
    uuid result{};
    for (std::size_t at = 0, nibble = 0; at < text.size(); ++at) {
        const char16_t character = text[at];
        if (character == u'-' && textForm[at] == u'-')
            continue;
        const int digit = digitOf(character);
        if (digit < 0 || textForm[at] == u'-')
            return std::nullopt;
        result.data[nibble / 2] |= digit << (nibble % 2 ? 0 : 4);
        ++nibble;
    }
    return result;
}

} // namespace qvkx::host
