#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace resource_core {

/// Names a message by catalog and key, and carries the arguments that fill its text. A plain value.
struct BaseMsgID {
    using Argument = std::variant<long, std::string, std::u16string>;

    /// Makes `count` arguments, each the integer 0 until it is assigned.
    BaseMsgID(std::string_view catalog, std::string_view key, std::uint32_t count);

    bool operator==(const BaseMsgID&) const = default;

    std::vector<Argument> arguments;
    std::string catalog;
    std::string key;
};

} // namespace resource_core

namespace fl::i18n {

/// The language of messages. The host has one, English.
class QvLocale {
public:
    static const QvLocale& global();

private:
    QvLocale() = default;
};

/// The texts of all messages of the process. Safe to use from any thread, and during static initialisation.
class MessageCatalog {
public:
    /// Enters a text, in which "{0}" to "{9}" stand for the arguments. The first text of a key stays.
    struct Entry {
        Entry(std::string_view catalog, std::string_view key, std::string_view text);
    };

    /// The text with its arguments filled in. A message without a text reads "catalog:key", followed by its
    /// arguments, so that reporting a failure does not itself fail.
    static std::u16string get_message(const resource_core::BaseMsgID& message,
                                      const QvLocale& locale = QvLocale::global());
};

} // namespace fl::i18n

namespace qvkx::host {

/// The number of arguments that a catalog text takes.
constexpr std::uint32_t countArguments(std::string_view text) {
    std::uint32_t count = 0;
    for (char placeholder[] = "{0}"; text.find(placeholder) != text.npos; ++placeholder[1])
        ++count;
    return count;
}

template <class T>
concept MessageArgument = std::integral<T> || std::convertible_to<const T&, std::string_view> ||
                          std::convertible_to<const T&, std::u16string_view>;

/// The base of a message class, which takes exactly the arguments that its text uses. See QVKX_MESSAGE.
template <class Derived, std::uint32_t count>
struct Message : resource_core::BaseMsgID {
    template <MessageArgument... Arguments>
        requires(sizeof...(Arguments) == count)
    explicit Message(const Arguments&... values) : BaseMsgID(Derived::catalogName, Derived::keyName, 0) {
        (add(values), ...);
    }

private:
    void add(long number) { arguments.emplace_back(number); }
    void add(std::string_view text) { arguments.emplace_back(std::string(text)); }
    void add(std::u16string_view text) { arguments.emplace_back(std::u16string(text)); }
};

} // namespace qvkx::host

/// Declares the message class `Key` and enters its text in the catalog that the enclosing namespace names in
/// its constant `messageCatalog`.
#define QVKX_MESSAGE(Key, text) QVKX_MESSAGE_WITH_KEY(Key, #Key, text)

/// The same, for a class that is not named after its key.
#define QVKX_MESSAGE_WITH_KEY(Class, key, text)                                                              \
    struct Class : ::qvkx::host::Message<Class, ::qvkx::host::countArguments(text)> {                        \
        using Message::Message;                                                                              \
        static constexpr std::string_view catalogName = messageCatalog;                                      \
        static constexpr std::string_view keyName = key;                                                     \
        static inline const ::fl::i18n::MessageCatalog::Entry entry{catalogName, keyName, text};             \
    }
