#include <qvkx_host/support/message.hpp>

#include <qvkx_host/support/internal/process_wide.hpp>
#include <qvkx_host/support/text.hpp>

#include <map>
#include <utility>

using resource_core::BaseMsgID;

BaseMsgID::BaseMsgID(std::string_view catalog, std::string_view key, std::uint32_t count)
    : arguments(count), catalog(catalog), key(key) {}

namespace fl::i18n {
namespace {

/// By catalog and key. A text never changes or goes, so it may be read without the lock.
using Texts = qvkx::host::ProcessWide<std::map<std::pair<std::string, std::string>, const std::u16string>>;

const std::u16string* findText(const BaseMsgID& message) {
    const Texts texts;
    const auto found = texts->find({message.catalog, message.key});
    return found == texts->end() ? nullptr : &found->second;
}

std::u16string toText(const BaseMsgID::Argument& argument) {
    if (const auto* number = std::get_if<long>(&argument))
        return toUtf16(std::to_string(*number));
    if (const auto* narrow = std::get_if<std::string>(&argument))
        return toUtf16(*narrow);
    return std::get<std::u16string>(argument);
}

/// One pass, so that braces inside an argument are left alone.
std::u16string fill(std::u16string_view text, const std::vector<BaseMsgID::Argument>& arguments) {
    std::u16string result;
    while (!text.empty()) {
        const bool isPlaceholder = text.size() >= 3 && text[0] == u'{' && text[2] == u'}' &&
                                   std::size_t(text[1] - u'0') < arguments.size();
        if (isPlaceholder)
            result += toText(arguments[text[1] - u'0']);
        else
            result += text[0];
        text.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return result;
}

} // namespace

const QvLocale& QvLocale::global() {
    static constexpr QvLocale english;
    return english;
}

MessageCatalog::Entry::Entry(std::string_view catalog, std::string_view key, std::string_view text) {
    Texts()->try_emplace({std::string(catalog), std::string(key)}, toUtf16(text));
}

std::u16string MessageCatalog::get_message(const BaseMsgID& message, const QvLocale&) {
    if (const std::u16string* text = findText(message))
        return fill(*text, message.arguments);

    auto result = toUtf16(message.catalog + ':' + message.key);
    for (const auto& argument : message.arguments)
        result += u" '" + toText(argument) + u'\'';
    return result;
}

} // namespace fl::i18n
