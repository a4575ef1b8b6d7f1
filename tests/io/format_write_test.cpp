/*
 * Checks how formatf turns values into text under Fortran-style format strings, and how io::format
 * parses and keeps those strings. The first tests pin down single fields through expectFields, one
 * descriptor and one value at a time: rounding, width, signs and stars. The next ones cover
 * control over a whole format, where items are matched to data descriptors in order, running out
 * of items stops the output and having too many starts the format again on a new record. The last
 * ones cover parsing, where a malformed format throws std::invalid_argument; an item of the wrong
 * kind throws io::Error instead.
 */
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "io/format.h"

namespace {

using io::formatf;
using io::Out;
using std::string;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// One descriptor, one value, the field it makes.
struct Field {
    const char* fmt;
    // Built implicitly from what the row holds, so the C++ type of the literal matters: 42 is an
    // integer item, 42.0 would be a real one, and 0.15 and 0.15f can print differently.
    Out value;
    const char* text;
};

// Formats each row on its own and compares the whole field, blanks included. The trace gives only
// the format, so rows that share one are told apart by the expected text in the failure.
void expectFields(std::initializer_list<Field> cases) {
    for (const Field& c : cases) {
        SCOPED_TRACE(c.fmt);
        EXPECT_EQ(formatf(c.fmt, {c.value}), c.text);
    }
}

// ---- data descriptors -------------------------------------------------------------

TEST(FormatWrite, IntegersRightJustifiedWithMinimumDigitsAndStars) {
    // A field too narrow for its digits and sign becomes all stars, never a shortened number. In
    // Iw.m, m is the least number of digits: -7 under i3.3 needs "-007", four columns, and so
    // gives stars. With m = 0 a zero prints as blanks, and width 0 takes just the columns needed.
    expectFields({
        {"(i5)", 42, "   42"},
        {"(i5)", -42, "  -42"},
        {"(i5)", 0, "    0"},
        {"(i3)", 999, "999"},
        {"(i3)", 1000, "***"},
        {"(i3)", -99, "-99"},
        {"(i2)", -10, "**"},  // the sign does not fit
        {"(i5.3)", 7, "  007"},
        {"(i5.3)", -7, " -007"},
        {"(i3.3)", -7, "***"},
        {"(i4.0)", 0, "    "},
        {"(i4.0)", 3, "   3"},
        {"(i0)", -123, "-123"},
        {"(i11)", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {"(i10)", std::numeric_limits<std::int32_t>::min(), "**********"},
        {"(g5.1)", 42, "   42"},  // G of an integer is I
    });
}

TEST(FormatWrite, FixedRoundsHalfAwayFromZeroOnTheExactValue) {
    // Ties are judged on the full binary value, not on a scaled copy. Multiplying 2.675 by 100 in
    // double arithmetic gives exactly 267.5, which would round to 2.68, while the stored value
    // lies below the tie and must give 2.67.
    expectFields({
        {"(f8.0)", 1.5, "      2."},
        {"(f8.0)", 2.5, "      3."},  // not to even
        {"(f8.0)", -2.5, "     -3."},
        {"(f8.0)", 0.5, "      1."},
        {"(f8.0)", 1234.5, "   1235."},
        {"(f6.2)", 0.125, "  0.13"},   // an exact tie
        {"(f6.2)", 0.375, "  0.38"},
        {"(f6.2)", 2.675, "  2.67"},   // 2.67499999... in binary
        {"(f6.3)", 1.0005, " 1.000"},  // 1.000499999...
        {"(f6.1)", 0.15, "   0.1"},    // 0.1499999...
        {"(f6.1)", 0.15f, "   0.2"},   // the float is 0.1500000059...
        {"(f6.1)", 0.35f, "   0.3"},   // the float is 0.3499999940...
        {"(f10.3)", 12345.6789, " 12345.679"},
        {"(f12.10)", 0.1, "0.1000000000"},
        {"(f25.1)", 1e20, "  100000000000000000000.0"},  // beyond 64-bit integers
        {"(f23.20)", 0x1p-21, " 0.00000047683715820313"},  // a tie at the 21st decimal
        {"(f4.1)", 1e-300, " 0.0"},
    });
}

TEST(FormatWrite, FixedLeadingZeroSignAndStars) {
    // The zero before the point is the first thing to go when space is short: 0.125 needs four
    // columns as "0.13" but fits three as ".13". It stays when it is the only digit, as in "0.".
    // The sign is settled after rounding, so -0.04 with one decimal loses its minus while -0.05
    // keeps it. Stars come last: "-99999.99" takes nine columns and f8.2 has eight.
    expectFields({
        {"(f5.2)", 0.125, " 0.13"},
        {"(f4.2)", 0.125, "0.13"},
        {"(f3.2)", 0.125, ".13"},  // no room for the zero
        {"(f2.2)", 0.125, "**"},
        {"(f5.2)", -0.125, "-0.13"},
        {"(f4.2)", -0.125, "-.13"},
        {"(f3.2)", -0.125, "***"},
        {"(f3.0)", 0.0, " 0."},
        {"(f2.0)", 0.4, "0."},
        {"(f5.1)", -0.04, "  0.0"},  // rounds to zero: no minus
        {"(f5.1)", -0.0, "  0.0"},
        {"(f4.1)", -0.05, "-0.1"},
        {"(f8.2)", 12345.678, "12345.68"},
        {"(f8.2)", 123456.7, "********"},
        {"(f8.2)", -99999.99, "********"},
        {"(f10.0)", 1e20, "**********"},
        {"(f0.2)", 3.14159, "3.14"},
        {"(f0.1)", -0.25, "-0.3"},
    });
}

TEST(FormatWrite, NotANumberAndInfinityAsFortranWritesThem) {
    // The long form is used when it fits with its sign, otherwise the short one, otherwise stars.
    // Infinity fits eight columns exactly; with a minus it needs nine, so f8.1 falls back to
    // "-Inf", and f3.1 is too narrow even for that.
    expectFields({
        {"(f8.3)", kNaN, "     NaN"},
        {"(e10.3)", kNaN, "       NaN"},
        {"(f2.1)", kNaN, "**"},
        {"(f8.3)", kInf, "Infinity"},
        {"(f7.3)", kInf, "    Inf"},
        {"(g12.3)", -kInf, "   -Infinity"},
        {"(f8.1)", -kInf, "    -Inf"},
        {"(f3.1)", -kInf, "***"},
    });
}

TEST(FormatWrite, ExponentFormsScaleFactorsAndStars) {
    // A scale factor k moves the point and lowers the exponent by k, leaving the value as it is.
    // For 123.456 with d = 4, 0P gives 0.1235E+03 and 1P gives 1.2346E+02. 2P puts two digits
    // before the point and three after it, 12.346E+01. -1P puts a zero after the point and keeps
    // three digits, 0.0123E+04.
    expectFields({
        {"(e10.4)", 123.456, "0.1235E+03"},
        {"(e9.4)", 123.456, ".1235E+03"},
        {"(e8.4)", 123.456, "********"},
        {"(e11.4)", -123.456, "-0.1235E+03"},
        {"(e10.4)", -123.456, "-.1235E+03"},
        {"(e9.4)", -123.456, "*********"},
        {"(e10.4)", 0.0, "0.0000E+00"},
        {"(e10.4)", -0.0, "0.0000E+00"},
        {"(e8.2)", 0.125, "0.13E+00"},  // a tie
        {"(e8.2)", 0.995, "0.99E+00"},  // 0.99499999...
        {"(e9.2)", 9.96, " 0.10E+02"},  // rounds up into the next decade
        {"(e12.4)", 1e123, "  0.1000+124"},  // three exponent digits: no letter
        {"(e12.4)", -1e-150, " -0.1000-149"},
        {"(e12.4e3)", 123.456, " 0.1235E+003"},
        {"(e10.3e1)", 1e10, "**********"},  // exponent 11 does not fit one digit
        {"(e9.3e1)", 0.5, " 0.500E+0"},
        {"(1pe10.4)", 123.456, "1.2346E+02"},
        {"(1pe12.4)", -0.00123456, " -1.2346E-03"},
        {"(2pe12.4)", 123.456, "  12.346E+01"},
        {"(-1pe12.4)", 123.456, "  0.0123E+04"},
        {"(1pe9.4)", 123.456, "*********"},
        {"(d10.4)", 123.456, "0.1235D+03"},
        {"(1pd10.3)", 5.0, " 5.000D+00"},
        {"(d12.4)", 1e-123, "  0.1000-122"},
    });
}

TEST(FormatWrite, GeneralUsesFixedInsideItsRangeAndExponentOutside) {
    // In the fixed form d counts significant digits, and the columns of the exponent are left
    // blank. Thus 12.34 under g10.3 is "  12.3" and four blanks, or five blanks with e3. For g6.2
    // this leaves two columns, too few for "1.0", hence the stars. The choice of form is made on
    // the rounded value, which matters next to 0.1 and 1000.
    expectFields({
        {"(g10.3)", 0.0, "  0.00    "},
        {"(g10.3)", 0.5, " 0.500    "},
        {"(g10.3)", 12.34, "  12.3    "},
        {"(g10.3)", -12.34, " -12.3    "},
        {"(g10.3)", 123.4, "  123.    "},
        {"(g10.3)", 999.6, " 0.100E+04"},  // rounds to 1000: out of range
        {"(g10.3)", 1234.0, " 0.123E+04"},
        {"(g10.3)", 0.09996, " 0.100    "},  // rounds to 0.1: in range
        {"(g10.3)", 0.05, " 0.500E-01"},
        {"(g12.3e3)", 12.34, "   12.3     "},
        {"(g10.3e3)", 0.05, "0.500E-001"},
        {"(1pg10.3)", 12.34, "  12.3    "},  // no scaling in the fixed form
        {"(1pg10.3)", 1234.0, " 1.234E+03"},
        {"(-3pg10.3)", 12.34, "  12.3    "},  // a scale factor unfit for E is no matter here
        {"(g6.2)", 1.0, "******"},
        {"(g5.1)", "ab", "   ab"},  // G of a text is A
    });
}

TEST(FormatWrite, TextRightJustifiedOrCut) {
    // A Text counts with its trailing blanks, so t is six characters long here. When the field is
    // too narrow the first characters are kept.
    const io::Text<6> t("ab");
    expectFields({
        {"(a3)", "abcdef", "abc"},
        {"(a6)", "ab", "    ab"},
        {"(a2)", "ab", "ab"},
        {"(a)", "ab c ", "ab c "},
        {"(a)", t, "ab    "},  // all N characters
        {"(a4)", t, "ab  "},
        {"(a8)", t, "  ab    "},
        {"(a3)", "", "   "},
    });
}

TEST(FormatWrite, EmptyTextsWriteBlanksOrNothing) {
    // An empty view may have no characters behind it at all.
    const std::string_view none;
    const std::string empty;
    for (const io::Out v : {io::Out(none), io::Out(empty)}) {
        EXPECT_EQ(formatf("(a3)", {v}), "   ");
        EXPECT_EQ(formatf("('<',a,'>')", {v}), "<>");
        // The empty text still uses up its A descriptor; otherwise the 2 would meet A and throw.
        EXPECT_EQ(formatf("(i2,a,i2)", {1, v, 2}), " 1 2");
    }
}

TEST(FormatWrite, ItemOfTheWrongKindIsAProgramFault) {
    // Kinds are not converted: an integer is refused by F and E although it could be written as a
    // real.
    EXPECT_THROW(formatf("(i5)", {1.5}), io::Error);
    EXPECT_THROW(formatf("(i5)", {"x"}), io::Error);
    EXPECT_THROW(formatf("(f8.2)", {3}), io::Error);
    EXPECT_THROW(formatf("(e10.3)", {3}), io::Error);
    EXPECT_THROW(formatf("(a5)", {3}), io::Error);
    EXPECT_THROW(formatf("(a5)", {2.0f}), io::Error);
    EXPECT_THROW(formatf("(5pe10.2)", {1.0}), io::Error);   // kP needs k < d + 2
    EXPECT_THROW(formatf("(-2pe10.2)", {1.0}), io::Error);  // and k > -d
    // 1234.0 is too large for the fixed form with d = 3, so G turns to the exponent form, where k
    // = -3 is not above -d. The same format accepts 12.34, which stays fixed.
    EXPECT_THROW(formatf("(-3pg10.3)", {1234.0}), io::Error);
    try {
        formatf("(a5,i3)", {"x", "y"});
        FAIL();
    } catch (const io::Error& e) {
        EXPECT_STREQ(e.what(), "format \"(a5,i3)\": I3 cannot write a text");
    }
}

// ---- format control -------------------------------------------------------------

TEST(FormatWrite, OutputGoesOnUpToTheNextDataDescriptorWhenItemsRunOut) {
    // Literals after the last item are still written; output stops at the next descriptor that
    // would need an item, or at a colon.
    EXPECT_EQ(formatf("(i3,' x',i3,' y')", {1}), "  1 x");
    EXPECT_EQ(formatf("(i3,:,' x')", {1}), "  1");
    EXPECT_EQ(formatf("(i3,' x',:,i3,' y')", {1}), "  1 x");
    EXPECT_EQ(formatf("('a',i3,'b')", {}), "a");
    EXPECT_EQ(formatf("(i3)", {}), "");
    EXPECT_EQ(formatf("()", {}), "");
    // The second comma is written before the third I2 finds no item and stops the output.
    EXPECT_EQ(formatf("(3(i2,','))", {1, 2}), " 1, 2,");
}

// When items remain at the closing parenthesis, a new record starts and control returns to the
// last group at the top level, with its repeat count, or to the start if there is no group. In the
// nested case below the first pass takes seven items and the second only six, since the leading i1
// is outside the group and is not used again.
TEST(FormatWrite, ReversionStartsARecordAtTheLastTopLevelGroup) {
    EXPECT_EQ(formatf("(3i3)", {1, 2, 3, 4, 5}), "  1  2  3\n  4  5");
    EXPECT_EQ(formatf("(a,2(i3))", {"x", 1, 2, 3, 4, 5}), "x  1  2\n  3  4\n  5");
    EXPECT_EQ(formatf("(a1,2(i2),a2)", {"x", 1, 2, "yy", 3, 4, "zz"}), "x 1 2yy\n 3 4zz");
    // Reversion goes to the last group at the top level, with what it nests.
    EXPECT_EQ(formatf("(i1,2(i1,2(i2)),'|')", {1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}),
              "12 3 45 6 7|\n8 9 12 3 4|");
    // The reverted part keeps the scale factor in force.
    EXPECT_EQ(formatf("(1pe10.3)", {1.5, 2.5}), " 1.500E+00\n 2.500E+00");
    // A scale factor holds for the descriptors after it until another replaces it, so 0p brings
    // back the plain form.
    EXPECT_EQ(formatf("(1p,e10.3,0p,e10.3)", {1.5, 1.5}), " 1.500E+00 0.150E+01");
}

TEST(FormatWrite, ReversionWithoutADataDescriptorIsAProgramFault) {
    // Starting over could never use up the item here, so it has to be a fault; without one the
    // format would repeat forever.
    EXPECT_THROW(formatf("('x')", {1}), io::Error);
    // The i2 does not help: control returns to the group 2('x'), which takes no item.
    EXPECT_THROW(formatf("(i2,2('x'))", {1, 2}), io::Error);
    EXPECT_EQ(formatf("('x')", {}), "x");
}

TEST(FormatWrite, SeqItemsStandForTheirElements) {
    const float x[4] = {1, 2, 3, 4};
    const std::int32_t m[2][3] = {{1, 2, 3}, {4, 5, 6}};
    const io::Text<3> ids[2] = {"ab", "cde"};
    EXPECT_EQ(formatf("(3f4.1)", {io::seq(x, 4)}), " 1.0 2.0 3.0\n 4.0");
    EXPECT_EQ(formatf("(a3,3i2)", {"ab", io::seq(&m[0][0], 3)}), " ab 1 2 3");
    EXPECT_EQ(formatf("(3i2)", {io::seq(&m[0][1], 2, 3)}), " 2 5");  // a column
    // A sequence of no elements uses no descriptor, so the 5 goes to the first i2.
    EXPECT_EQ(formatf("(i2,i2)", {io::seq(&m[0][0], 0), 5}), " 5");
    EXPECT_EQ(formatf("(2a4)", {io::seq(ids, 2)}), " ab  cde");  // all 3 characters of each
}

TEST(FormatWrite, SlashesEndRecords) {
    EXPECT_EQ(formatf("(i1/i1)", {1, 2}), "1\n2");
    EXPECT_EQ(formatf("(i1//i1)", {1, 2}), "1\n\n2");
    EXPECT_EQ(formatf("(/i1)", {1}), "\n1");
    // Records are joined by '\n' with none after the last, so a trailing slash shows as a line end
    // followed by an empty record.
    EXPECT_EQ(formatf("(i1/)", {1}), "1\n");
    EXPECT_EQ(formatf("(3/'x')", {}), "\n\n\nx");
    EXPECT_EQ(formatf("(8(/),'x')", {}), string(8, '\n') + "x");
    EXPECT_EQ(formatf("(i1,2(/'-'))", {1}), "1\n-\n-");
}

TEST(FormatWrite, PositioningAndLiterals) {
    EXPECT_EQ(formatf("(i2,3x,i2)", {1, 2}), " 1    2");
    EXPECT_EQ(formatf("(i2,3x)", {1}), " 1");  // skipped columns alone add nothing
    EXPECT_EQ(formatf("(x,'a')", {}), " a");
    EXPECT_EQ(formatf("(t5,'x')", {}), "    x");
    // After six characters the position is column 7; tl3 takes it back to column 4, where X
    // replaces the d and the rest stays.
    EXPECT_EQ(formatf("('abcdef',tl3,'X')", {}), "abcXef");
    EXPECT_EQ(formatf("('ab',t5,'c',t2,'Z')", {}), "aZ  c");
    EXPECT_EQ(formatf("('ab',tr2,'c')", {}), "ab  c");
    // Moving left stops at column 1.
    EXPECT_EQ(formatf("('ab',tl9,'Z')", {}), "Zb");
    EXPECT_EQ(formatf("(a2,'   ')", {"ab"}), "ab   ");  // trailing blanks stay
    // A doubled quote inside a literal of the same kind stands for one quote; the other kind needs
    // no doubling. The last literal is empty and adds nothing.
    EXPECT_EQ(formatf(R"(('it''s ', "a ""b"" ", '"', ''))", {}), R"(it's a "b" ")");
    // 5H takes the next five characters as they are, the blank included.
    EXPECT_EQ(formatf("(5Habc d,i2)", {1}), "abc d 1");
    // Outside literals, blanks and the case of letters do not matter.
    EXPECT_EQ(formatf(" ( I3 , F5.1 , 2 X , A ) ", {1, 2.5, "z"}), "  1  2.5  z");
    EXPECT_EQ(formatf("('['i2']'/'x')", {7}), "[ 7]\nx");  // commas left out
}

TEST(FormatWrite, RecordLayoutsOfTheReports) {
    EXPECT_EQ(formatf("(8(/),49X,'***  DETAILED SIMULATION OUTPUT ',A5,' ***')", {"1975"}),
              string(8, '\n') + string(49, ' ') + "***  DETAILED SIMULATION OUTPUT  1975 ***");
    EXPECT_EQ(formatf("(/72('_')/'  Subroutine ',A8)", {"execut"}),
              "\n" + string(72, '_') + "\n  Subroutine   execut");
    EXPECT_EQ(formatf("(I5,',',I5,',',A5,',',A5,','/'   ...')", {1, 2, "ab", "cd"}),
              "    1,    2,   ab,   cd,\n   ...");
    const float q[3] = {1, 2.5f, -3};
    // The repeat count of 30 is only an upper limit: after three values the output stops at the
    // fourth F8.0, so the line ends with a comma. 2.5 prints as 3. by the rounding rule for ties.
    EXPECT_EQ(formatf("(A12,',',2(I5,','),2X,A3,',',30(F8.0,','))", {"ID", 1, 2, "ABC", io::seq(q, 3)}),
              "          ID,    1,    2,  ABC,      1.,      3.,     -3.,");
    EXPECT_EQ(formatf("(2('___________ '),2(' ____'),' ___')", {}), "___________ ___________  ____ ____ ___");
    EXPECT_EQ(formatf("(25X,100I10)", {1, 2}), string(25, ' ') + "         1         2");
    // The skipped columns add up to 24 + 10 + 4 = 38, and they count because text follows them.
    EXPECT_EQ(formatf("(/2(12X),2(5X),4X,'  Demand')", {}), "\n" + string(38, ' ') + "  Demand");
}

// ---- parsing ----------------------------------------------------------------------

TEST(FormatParse, MalformedFormatsThrowShowingTheFormat) {
    // Some of these are near misses of valid forms: a minus may stand before P but not as a repeat
    // count, i5.6 asks for more digits than columns, and 9H wants nine characters where fewer are
    // left.
    for (const char* fmt : {"i5", "(i5", "(i5))", "(i5,,i3)", "(,i5)", "(i5,)", "(q5)", "(f8)", "(e10)",
                             "(i)", "('abc)", "(0i5)", "(2'ab')", "(-2i5)", "(a0)", "(t0)", "(g10.0)", "(e0.3)",
                             "(i5.6)", "(p)", "(2p)x", "(9H abc)", "(i999)"}) {
        SCOPED_TRACE(fmt);
        try {
            io::format(fmt);
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(string(e.what()).find("bad format \"" + string(fmt) + "\": "), string::npos) << e.what();
        }
    }
    // Nesting depth is limited: 20 extra levels must pass and 40 must fail. The exact limit is not
    // fixed here.
    EXPECT_THROW(io::format(string(40, '(') + "i1" + string(40, ')')), std::invalid_argument);
    EXPECT_NO_THROW(io::format(string(20, '(') + "i1" + string(20, ')')));
    try {
        io::format("(i5,,i3)");
    } catch (const std::invalid_argument& e) {
        // Columns in the message count from 1 and point at the second comma, where an item was
        // expected.
        EXPECT_STREQ(e.what(), "bad format \"(i5,,i3)\": an empty item (column 5)");
    }
}

TEST(FormatParse, FormatsAreParsedOnceAndKept) {
    const io::Format& a = io::format("(i5,f8.2)");
    const io::Format& b = io::format("(a12)");
    // Comparing addresses shows that the second call returns the kept object. The string in the
    // next check has its own storage, so the lookup goes by the text and not by the pointer.
    EXPECT_EQ(&io::format("(i5,f8.2)"), &a);
    EXPECT_EQ(&io::format(string("(a12)")), &b);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(a.layout(), "(i5,f8.2)");
    // A failed parse is not kept: it fails again.
    EXPECT_THROW(io::format("(i5,"), std::invalid_argument);
    EXPECT_THROW(io::format("(i5,"), std::invalid_argument);
}

}  // namespace
