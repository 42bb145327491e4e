/*
 * Checks that a search returns the whole match followed by its groups, and an empty Match when
 * nothing fits.
 */
#include <qvkx_host/support/regex.hpp>

#include <gtest/gtest.h>

using namespace vbl::regex;

TEST(Regex, GivesTheLeftmostMatchWithItsGroups) {
    const Pattern tag(u"#(x)?(.+)$");
    // The match starts at the first #, and the dot also takes the line break, so it runs to the
    // end. The unused group (x)? gives an empty text.
    EXPECT_EQ(regex_search(u"é#b\n#c", tag), (Match{u"#b\n#c", u"", u"b\n#c"}));
    EXPECT_EQ(regex_search(u"a#", tag), Match());
    EXPECT_EQ(regex_search({}, tag), Match());
}

TEST(Regex, AMalformedExpressionIsRefused) {
    EXPECT_THROW(Pattern(u"(a"), std::runtime_error);
}
