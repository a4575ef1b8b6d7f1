/*
 * Checks a text of fixed length that keeps its full size: shorter input is padded with blanks and
 * longer input is cut. Comparison leaves trailing blanks out, so texts of different lengths can be
 * equal. Positions count from 1, and a range that reaches outside the text is clipped rather than
 * refused.
 */
#include "io/text.h"

#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

using io::Text;

// The object is its characters alone, with no length or terminator beside them.
static_assert(sizeof(Text<12>) == 12 && sizeof(Text<1>) == 1);

TEST(Text, PadsAndCutsToItsLength) {
    EXPECT_EQ(Text<5>().view(), "     ");
    EXPECT_TRUE(Text<5>().blank());
    EXPECT_EQ(Text<5>("AB").view(), "AB   ");
    EXPECT_EQ(Text<4>("ABCDEFG").view(), "ABCD");
    EXPECT_EQ(Text<4>("").view(), "    ");

    Text<6> t("LONGER");
    t = "X";
    EXPECT_EQ(t.view(), "X     ");  // assignment pads what was there
    t = Text<12>("ABCDEFGHIJKL");
    EXPECT_EQ(t.view(), "ABCDEF");
    Text<10> wide(t);
    EXPECT_EQ(wide.view(), "ABCDEF    ");

    // The source lies inside the target: CDEF moves two places to the front, and only then may the
    // last two places be blanked.
    t = t.sub(3, 6);  // from its own characters
    EXPECT_EQ(t.view(), "CDEF  ");
    EXPECT_EQ(t.trimmed(), "CDEF");
    EXPECT_EQ(t.str(), "CDEF");
    EXPECT_EQ(Text<4>(" A  ").trimmed(), " A");  // leading blanks stay
}

TEST(Text, EmptyInputMakesItBlank) {
    // An empty view may have no characters behind it at all.
    const std::string_view none;
    const std::string empty;
    EXPECT_EQ(Text<4>(none).view(), "    ");
    EXPECT_EQ(Text<4>(empty).view(), "    ");
    Text<4> t("ABCD");
    t = none;
    EXPECT_EQ(t.view(), "    ");
    t = "ABCD";
    t.assign(empty);
    EXPECT_TRUE(t.blank());
    EXPECT_TRUE(t == none);
    EXPECT_EQ(io::adjustl(Text<3>(none)).view(), "   ");
    EXPECT_EQ(io::adjustr(Text<3>(none)).view(), "   ");
}

TEST(Text, ComparisonsIgnoreTrailingBlanksOnly) {
    struct Case {
        std::string_view a, b;
        bool equal;
    } cases[] = {
        {"ABC", "ABC", true},   {"ABC", "ABC   ", true}, {"", "  ", true},
        {"ABC", "ABCD", false}, {"ABC", " ABC", false},  {"abc", "ABC", false},
        {"A B", "A", false},    {"ABC\t", "ABC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.a << "\" vs \"" << c.b << '"');
        EXPECT_EQ(io::textEqual(c.a, c.b), c.equal);
        EXPECT_EQ(io::textEqual(c.b, c.a), c.equal);
        // Lengths 12 and 24 pad each word differently and cut none, as the longest has 6
        // characters.
        EXPECT_EQ(Text<12>(c.a) == Text<24>(c.b), c.equal);
        EXPECT_EQ(Text<24>(c.b) == Text<12>(c.a), c.equal);
        EXPECT_EQ(Text<12>(c.a) == c.b, c.equal);
    }
    EXPECT_TRUE(Text<12>("ABC") == "ABC");
    // Cut to its length, a text equals only the cut word.
    EXPECT_TRUE(Text<3>("ABCD") == "ABC");
    // The D was dropped when the text was made, so nothing is left to match the fourth character.
    EXPECT_FALSE(Text<3>("ABCD") == "ABCD");
}

TEST(Text, SubIsOneBasedInclusiveAndClipped) {
    const Text<6> t("ABCDEF");
    EXPECT_EQ(t.sub(1, 6), "ABCDEF");
    EXPECT_EQ(t.sub(2, 4), "BCD");
    EXPECT_EQ(t.sub(4, 4), "D");
    EXPECT_EQ(t.sub(0, 2), "AB");
    EXPECT_EQ(t.sub(5, 99), "EF");
    // A range that ends before it starts, or begins past the last character, is empty.
    EXPECT_EQ(t.sub(4, 3), "");
    EXPECT_EQ(t.sub(7, 9), "");
    EXPECT_EQ(t.at(1), 'A');
    EXPECT_EQ(t.at(6), 'F');
    Text<3> m("abc");
    m.at(2) = 'X';
    EXPECT_EQ(m.view(), "aXc");
}

}  // namespace
