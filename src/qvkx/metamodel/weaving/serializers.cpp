#include <qvkx/metamodel/weaving/serializers.hpp>

#include <qvkx_host/model/meta/types.hpp>
#include <qvkx_host/support/text.hpp>

#include <boost/lexical_cast.hpp>

namespace rz::zero::meta {
namespace {

EnumLiteral findLiteral(const Enum& enumeration, LiteralForm form, const std::u16string& text) {
    if (form == LiteralForm::Value)
        return enumeration->findLiteralByValue(boost::lexical_cast<std::int32_t>(fl::i18n::toUtf8(text)));
    return form == LiteralForm::Name ? enumeration->findLiteral(text)
                                     : enumeration->findLiteralByPublicId(text);
}

} // namespace

std::u16string writeLiteral(const Type& enumeration, LiteralForm form, std::int32_t value) {
    if (form == LiteralForm::Value)
        return fl::i18n::toUtf16(boost::lexical_cast<std::string>(value));
    const EnumLiteral literal = Enum::cast(enumeration)->findLiteralByValue(value);
    if (!literal)
        return {};
    return form == LiteralForm::Name ? literal->getName() : literal->getPublicId();
}

std::int32_t readLiteral(const Type& enumeration, LiteralForm form, const std::u16string& text) {
    const EnumLiteral literal = findLiteral(Enum::cast(enumeration), form, text);
    if (!literal)
        throw boost::bad_lexical_cast();
    return literal->getValue();
}

} // namespace rz::zero::meta
