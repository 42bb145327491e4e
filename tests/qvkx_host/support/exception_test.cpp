/*
 * Covers the path of an error from message to exception. A message type fixes its catalog, key and
 * number of arguments, the catalog turns it into text, and reportException throws it so that it
 * can be caught, cloned and thrown again with type and text intact.
 */
#include <qvkx_host/support/exception.hpp>

#include <qvkx_host/model/messages.hpp>
#include <testing/errors.hpp>

#include <memory>

using namespace foundation::core::except;
using namespace rz0::messages;
using fl::i18n::MessageCatalog;
using resource_core::BaseMsgID;
using Arguments = std::vector<BaseMsgID::Argument>;

// Arguments are checked at compile time: one too few or one too many does not build.
static_assert(!std::is_default_constructible_v<NoSuchType> && !std::is_constructible_v<InvalidValue, int>);

TEST(Message, KeepsEachArgumentInItsOwnForm) {
    EXPECT_EQ(InvalidValue(), BaseMsgID("rz0:messages", "InvalidValue", 0));
    EXPECT_EQ(NoSuchProperty("narrow", u"wide").arguments, (Arguments{"narrow", u"wide"}));
    // Integers of different types are stored as long, so messages built from int and size_t
    // compare equal.
    EXPECT_EQ(IndexOutOfRange(0, std::size_t{7}).arguments, (Arguments{0L, 7L}));
}

// The arguments look like placeholders themselves; a second pass would replace them again. The
// narrow one is read as UTF-8.
TEST(Message, TextIsFilledInOnePass) {
    EXPECT_EQ(MessageCatalog::get_message(NoSuchProperty("{1}é", u"{0}")),
              u"Class '{1}é' has no public property '{0}'.");
}

TEST(Message, MissingTextsAndArgumentsStillReadSensibly) {
    // An unknown catalog falls back to the identifier followed by the arguments. A known text
    // without arguments keeps its placeholder.
    EXPECT_EQ(MessageCatalog::get_message(BaseMsgID("a:b", "Key", 2)), u"a:b:Key '0' '0'");
    EXPECT_EQ(MessageCatalog::get_message(BaseMsgID("rz0:messages", "NoSuchType", 0)),
              u"No type named '{0}' is registered.");
}

TEST(Exception, ReadsTheSameThroughBothBasesAndSurvivesCloning) {
    std::unique_ptr<const boost::exception_detail::clone_base> clone;
    try {
        rz::zero::reportException(NoSuchType(u"Größe"));
    } catch (const IMsgIDException& error) {
        EXPECT_EQ(error.GetBaseMsgIDObj(), NoSuchType(u"Größe"));
        EXPECT_EQ(error.GetID(), "rz0:messages:NoSuchType");
        EXPECT_STREQ(error.what(), "No type named 'Größe' is registered.");
        clone.reset(error.clone());
    }
    // The clone outlives the caught exception and is not used up by being thrown, as the second
    // rethrow shows.
    EXPECT_RAISES(clone->rethrow(), NoSuchType);
    EXPECT_EQ(qvkx::test::errorText([&] { clone->rethrow(); }), "No type named 'Größe' is registered.");
}
