#include <qvkx/framework/messages.hpp>

#include <testing/errors.hpp>

TEST(Messages, AnIdentifierBuiltByHandFindsItsText) {
    resource_core::BaseMsgID message("kxid:messages", "AdapterErrorInaccessible", 2);
    message.arguments = {u"pump.json", u"It was moved."};
    EXPECT_EQ(fl::i18n::MessageCatalog::get_message(message, fl::i18n::QvLocale::global()),
              u"'pump.json' cannot be found or opened. It was moved.");
}

TEST(Messages, ScriptErrorsAreThrownWithTheirExactType) {
    using component_PELKOR::catalog_class::key_InvalidHandle;
    EXPECT_EQ(key_InvalidHandle(), resource_core::BaseMsgID("PELKOR:class", "InvalidHandle", 0));
    EXPECT_RAISES(vqErrMsgId(key_InvalidHandle()), key_InvalidHandle);
    EXPECT_RAISES(PELKOR::string::throwMissingNotSupported(), PELKOR::string::MissingNotSupported);
}
