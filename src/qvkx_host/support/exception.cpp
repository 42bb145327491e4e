#include <qvkx_host/support/exception.hpp>

#include <qvkx_host/support/text.hpp>

namespace foundation::core::except {

IMsgIDException::IMsgIDException(const resource_core::BaseMsgID& message)
    : m_text(fl::i18n::toUtf8(fl::i18n::MessageCatalog::get_message(message))) {}

std::string IMsgIDException::get_error_id(const resource_core::BaseMsgID& message) {
    return message.catalog + ':' + message.key;
}

const char* IMsgIDException::what() const noexcept {
    return m_text.c_str();
}

std::string IMsgIDException::GetID() const {
    return get_error_id(GetBaseMsgIDObj());
}

std::u16string IMsgIDException::GetUnicodeMessageTxt() const {
    return fl::i18n::MessageCatalog::get_message(GetBaseMsgIDObj());
}

} // namespace foundation::core::except
