#include <qvkx_host/script/conversion.hpp>

#include <qvkx_host/script/messages.hpp>
#include <qvkx_host/values/container_array.hpp>
#include <qvkx_host/values/numeric_array.hpp>
#include <qvkx_host/values/text_array.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace qvkx::host {
namespace {

namespace messages = PELKOR::classes;
using rz::zero::reportException;

double extractNumber(const vqArray* array) {
    if (!isNumber(array))
        reportException(messages::MustBeScalar(vqGetClassName(array), vqGetNumberOfElements(array)));
    return vqGetScalar(array);
}

std::u16string_view untilNul(std::u16string_view text) {
    return text.substr(0, text.find(u'\0'));
}

} // namespace

bool isText(const vqArray* array) noexcept {
    return vqIsClass(array, vqClassID::Char) || kxsvIsStringScalar(array);
}

bool isNumber(const vqArray* array) noexcept {
    return (vqIsNumeric(array) || vqIsClass(array, vqClassID::Logical)) && vqGetNumberOfElements(array) == 1;
}

bool extractLogical(const vqArray* array) {
    return extractNumber(array) != 0;
}

std::int32_t extractInt32(const vqArray* array) {
    using Limits = std::numeric_limits<std::int32_t>;
    const double number = std::round(extractNumber(array));
    if (std::isnan(number))
        return 0;
    return static_cast<std::int32_t>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::vector<std::u16string> extractTextList(const vqArray* array) {
    std::vector<std::u16string> texts;
    if (vqIsClass(array, vqClassID::String)) {
        for (const OptionalText& text : vqGetStrings(array)) {
            if (!text)
                PELKOR::string::throwMissingNotSupported();
            texts.push_back(*text);
        }
    } else if (vqIsClass(array, vqClassID::Cell)) {
        for (std::size_t index = 0; index < vqGetNumberOfElements(array); ++index) {
            const vqArray* cell = vqGetCell(array, index);
            if (!vqIsClass(cell, vqClassID::Char))
                reportException(messages::MustBeString(index));
            texts.emplace_back(untilNul(vqArrayToString_UTF16(cell)));
        }
    } else if (array) {
        reportException(messages::MustBeCellArray());
    }
    return texts;
}

ArrayPtr createText(std::u16string_view text) {
    return vqCreateString_UTF16(untilNul(text));
}

ArrayPtr createTextList(std::span<const std::u16string> texts) {
    ArrayPtr list = vqCreateCellMatrix(1, texts.size());
    for (std::size_t index = 0; index < texts.size(); ++index)
        vqSetCell(list.get(), index, createText(texts[index]));
    return list;
}

} // namespace qvkx::host
