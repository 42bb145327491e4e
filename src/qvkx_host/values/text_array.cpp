#include <qvkx_host/values/text_array.hpp>

#include <qvkx_host/support/script_messages.hpp>
#include <qvkx_host/support/text.hpp>
#include <qvkx_host/values/internal/array_data.hpp>
#include <qvkx_host/values/messages.hpp>
#include <qvkx_host/values/numeric_array.hpp>

using namespace qvkx::host;
using namespace qvkx::host::detail;

ArrayPtr vqCreateString(std::string_view text) {
    return vqCreateString_UTF16(fl::i18n::toUtf16(text));
}

ArrayPtr vqCreateString_UTF16(std::u16string_view text) {
    const std::size_t dimensions[] = {text.empty() ? 0u : 1u, text.size()};
    return createFrom(vqClassID::Char, dimensions, text.data(), text.size());
}

ArrayPtr vqCreateStringArray(const Dimensions& dimensions, std::vector<OptionalText> texts) {
    Shape shape(dimensions);
    checkCount(shape, texts.size());
    return makeArray({vqClassID::String, std::move(shape), std::move(texts)});
}

ArrayPtr vqCreateStringScalar(OptionalText text) {
    return vqCreateStringArray({1, 1}, {std::move(text)});
}

std::span<const OptionalText> vqGetStrings(const vqArray* array) {
    return std::get<Strings>(dataOf(array, vqClassID::String).elements);
}

bool kxsvIsStringScalar(const vqArray* array) noexcept {
    return vqIsClass(array, vqClassID::String) && vqGetNumberOfElements(array) == 1;
}

std::u16string vqArrayToString_UTF16(const vqArray* array) {
    if (vqGetClassID(array) == vqClassID::Char) {
        const auto characters = vqGetElements<char16_t>(array);
        return {characters.data(), characters.size()};
    }
    if (!kxsvIsStringScalar(array))
        rz::zero::reportException(
            PELKOR::values::NotText(vqGetClassName(array), vqGetNumberOfElements(array)));

    const auto& text = vqGetStrings(array).front();
    if (!text)
        PELKOR::string::throwMissingNotSupported();
    return *text;
}

std::string vqArrayToStdString(const vqArray* array) {
    return fl::i18n::toUtf8(vqArrayToString_UTF16(array));
}

bool vqIsValidSubsequentCharInPelName(char character) noexcept {
    const auto within = [character](char first, char last) {
        return character >= first && character <= last;
    };
    return within('a', 'z') || within('A', 'Z') || within('0', '9') || character == '_';
}
