/*
 * Covers conversion between UTF-8 and UTF-16 and comparison without case. The ordinary conversions
 * replace ill-formed input, while toExactUtf8 refuses it.
 */
#include <qvkx_host/support/text.hpp>

#include <gtest/gtest.h>

using namespace fl::i18n;
using namespace std::string_literals;

TEST(Text, ConvertsBothWaysWithoutLoss) {
    // The s suffix keeps the length, so the text goes on after an embedded null character.
    const std::pair<std::string, std::u16string> cases[] = {{"", u""},
                                                            {"a\0b"s, u"a\0b"s},
                                                            {"é\0€"s, u"é\0€"s},
                                                            {"€€€", u"€€€"},
                                                            {"x\U0001F600", u"x\U0001F600"}};
    for (const auto& [narrow, wide] : cases) {
        EXPECT_EQ(toUtf16(narrow), wide);
        EXPECT_EQ(toUtf8(wide), narrow);
        EXPECT_EQ(toExactUtf8(wide), narrow);
    }
}

TEST(Text, ReplacesWhatIsIllFormed) {
    EXPECT_EQ(toUtf16("a\xFFz"), u"a\uFFFDz");
    EXPECT_EQ(toUtf8(std::u16string{u'a', 0xD800}), "a\uFFFD");
    // The last case holds a complete pair after a lone high surrogate; one bad unit is enough to
    // refuse the text.
    for (const std::u16string unpaired : {u"a\xD800", u"\xDFFF", u"\xDE00\xD83D", u"\xD83D\xD83D\xDE00"})
        EXPECT_EQ(toExactUtf8(unpaired), std::nullopt);
}

TEST(Text, ComparesAfterNormalisationAndCaseFolding) {
    EXPECT_TRUE(equalsIgnoringCase(u".JSON", u".json"));
    // A composed letter equals its letter with a combining accent, and ß folds to ss, so texts of
    // different lengths can be equal.
    EXPECT_TRUE(equalsIgnoringCase(u"\u00C9", u"e\u0301"));
    EXPECT_TRUE(equalsIgnoringCase(u"STRASSE", u"stra\u00DFe"));
    EXPECT_FALSE(equalsIgnoringCase(u"\u00E9", u"e"));
    // These two differ by the same bit as ASCII upper and lower case, so clearing that bit would
    // wrongly match them.
    EXPECT_FALSE(equalsIgnoringCase(u"[", u"{"));
    EXPECT_FALSE(equalsIgnoringCase(u".js", u".json"));
    EXPECT_FALSE(equalsIgnoringCase({}, u"\u00E9"));
}
