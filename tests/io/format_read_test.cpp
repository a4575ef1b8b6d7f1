/*
 * Checks how text turns into values under Fortran-style format strings, first with parsef on text
 * held in memory, then with readf and writef on numbered units backed by files. The conversion
 * tests walk tables of record, format and expected result, and SCOPED_TRACE names the row that
 * failed. Outcomes are kept apart throughout: a ReadResult is ok, an error for bad text, or the
 * end when lines run out, while a descriptor that does not suit its item throws io::Error. Many
 * targets are preset to a marker value, so that a store that did not happen, or one that should
 * not have, shows up.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

using io::parsef;
using io::Status;
using std::string;

// One field read into an integer or a real: what it gives, or why it fails.
struct IntCase {
    const char* rec;
    const char* fmt;
    std::int32_t value;
};
struct RealCase {
    const char* rec;
    const char* fmt;
    double value;
};
struct BadCase {
    const char* rec;
    const char* fmt;
    const char* why;
};

TEST(FormatRead, Integers) {
    const IntCase cases[] = {
        {"   42", "(i5)", 42},
        {"  -42", "(i5)", -42},
        {"+42  ", "(i5)", 42},
        {" 4 2 ", "(i5)", 42},  // blanks are ignored, embedded ones too
        {"- 4 2", "(i5)", -42},
        {"   -0", "(i5)", 0},
        {"     ", "(i5)", 0},
        {"", "(i5)", 0},     // the record is short: blanks
        {"  7", "(i5)", 7},  // partly short
        {"12345678", "(i4)", 1234},
        {"2147483647", "(i10)", 2147483647},
        {"-2147483648", "(i11)", std::numeric_limits<std::int32_t>::min()},
        {"xx 12", "(2x,i3)", 12},
        {"   12", "(g5.2)", 12},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.rec << "\" " << c.fmt);
        // The marker must differ from each expected value in the table, or a read that stored
        // nothing could pass unnoticed.
        std::int32_t v = -999;
        const io::ReadResult r = parsef(c.rec, c.fmt, {v});
        EXPECT_TRUE(r.ok()) << r.why;
        EXPECT_EQ(v, c.value);
    }
}

TEST(FormatRead, Reals) {
    // Implied decimals divide the digits by ten to the power d when the text has no point:
    // "123456" under e10.3 gives 123.456. In "   15E2" under f7.1 the 15 first becomes 1.5, then
    // E2 makes it 150. With a point, d plays no part. The 2P rows divide by 100, so 12.5 reads as
    // 0.125.
    const RealCase cases[] = {
        {"  1234", "(f6.2)", 12.34},  // implied decimals
        {"    12", "(f6.2)", 0.12},
        {"12.345", "(f6.2)", 12.345},  // the point wins
        {"  -.5 ", "(f6.2)", -0.5},
        {"    0.", "(f6.2)", 0},
        {"    .0", "(f6.2)", 0},
        {"    -0", "(f6.2)", 0},
        {"  +3.", "(f5.0)", 3},
        {"1.5E3", "(f8.0)", 1500},
        {"1.5e3", "(f8.0)", 1500},
        {"1.5D3", "(f8.0)", 1500},
        {"1.5d+3", "(f8.0)", 1500},
        {"1.5+3", "(f8.0)", 1500},
        {"1.5-3", "(f8.0)", 0.0015},
        {"1.5E 3", "(f8.0)", 1500},
        {"   15E2", "(f7.1)", 150},  // implied decimals apply before the exponent
        {"1 2 . 5", "(f8.0)", 12.5},
        {"     ", "(f5.2)", 0},
        {"", "(f5.2)", 0},
        {"0.1", "(f3.0)", 0.1},
        {"123456789012345678901234567890", "(f30.0)", 1.2345678901234568e29},
        {"0.000000000000000000000000000001", "(f32.0)", 1e-30},
        {"1e-400", "(f8.0)", 0},  // too small to hold: zero
        {" 0.123E+03", "(e10.3)", 123},
        {"    123456", "(e10.3)", 123.456},
        {"    123456", "(d10.3)", 123.456},
        {"    123456", "(g10.3)", 123.456},
        {"   12.5", "(2pf7.2)", 0.125},  // kP divides ...
        {" 1.25E1", "(2pf7.2)", 12.5},   // ... unless there is an exponent
    };
    for (const RealCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.rec << "\" " << c.fmt);
        double d = -999;
        float f = -999;
        io::ReadResult r = parsef(c.rec, c.fmt, {d});
        EXPECT_TRUE(r.ok()) << r.why;
        // The comparison is exact, so the result must be the very double the compiler makes of the
        // literal; an error in the last bit fails. A negative zero still passes, as it compares
        // equal to 0.
        EXPECT_EQ(d, c.value);
        r = parsef(c.rec, c.fmt, {f});
        EXPECT_TRUE(r.ok()) << r.why;
        // Narrowing the expected double is good enough for these rows. Values where rounding twice
        // gives another float than rounding once have their own test below.
        EXPECT_EQ(f, float(c.value));
    }
}

TEST(FormatRead, FloatsAreRoundedOnceFromTheDecimalText) {
    // 1.00000005960464477539062500001 lies just above the midpoint of two
    // floats; going through a double would land on the midpoint and round
    // down to even.
    float f = 0;
    ASSERT_TRUE(parsef("1.00000005960464477539062500001", "(f31.0)", {f}).ok());
    EXPECT_EQ(f, 1.00000012f);
    // 16777217 is 2^24 + 1, halfway between the floats 16777216 and 16777218, so the tie goes to
    // the even one.
    ASSERT_TRUE(parsef("16777217", "(f8.0)", {f}).ok());
    EXPECT_EQ(f, 16777216.0f);
    ASSERT_TRUE(parsef("0.3", "(f3.0)", {f}).ok());
    EXPECT_EQ(f, 0.3f);
}

TEST(FormatRead, BadFieldsSayWhichColumnsAndWhy) {
    // The message quotes the field without its outer blanks but with its inner ones, so "  - .   "
    // shows as "- .". Columns count from 1 and cover the full width of the descriptor even where
    // the record is shorter: "1.5E" under f8.2 reports columns 1-8. Columns skipped by 3x count
    // too, which makes the second row 4-8. The descriptor is shown in capitals.
    const BadCase cases[] = {
        {"  1x2", "(i5)", "bad integer \"1x2\" in columns 1-5 (I5)"},
        {"abc  1x2", "(3x,i5)", "bad integer \"1x2\" in columns 4-8 (I5)"},
        {" 1.0", "(i4)", "bad integer \"1.0\" in columns 1-4 (I4)"},
        {"1e3", "(i3)", "bad integer \"1e3\" in columns 1-3 (I3)"},
        {"--1", "(i3)", "bad integer \"--1\" in columns 1-3 (I3)"},
        {"12-", "(i3)", "bad integer \"12-\" in columns 1-3 (I3)"},
        {"2147483648", "(i10)", "integer out of range \"2147483648\" in columns 1-10 (I10)"},
        {"99999999999999999999", "(i20)", "integer out of range \"99999999999999999999\" in columns 1-20 (I20)"},
        {"1.2.3", "(f5.0)", "bad real \"1.2.3\" in columns 1-5 (F5.0)"},
        {"1.5E", "(f8.2)", "bad real \"1.5E\" in columns 1-8 (F8.2)"},
        {"E5", "(f8.2)", "bad real \"E5\" in columns 1-8 (F8.2)"},
        {" abc", "(f4.1)", "bad real \"abc\" in columns 1-4 (F4.1)"},
        {"1,5", "(e3.1)", "bad real \"1,5\" in columns 1-3 (E3.1)"},
        {"1.5E3x", "(f6.0)", "bad real \"1.5E3x\" in columns 1-6 (F6.0)"},
        {"1.5+", "(f4.0)", "bad real \"1.5+\" in columns 1-4 (F4.0)"},
        {"1e999", "(g5.1)", "real out of range \"1e999\" in columns 1-5 (G5.1)"},
        // No digit: a sign or a point alone is no number (a blank field is 0).
        {"    -", "(i5)", "bad integer \"-\" in columns 1-5 (I5)"},
        {"  +  ", "(i5)", "bad integer \"+\" in columns 1-5 (I5)"},
        {"       -", "(f8.0)", "bad real \"-\" in columns 1-8 (F8.0)"},
        {"    +   ", "(f8.2)", "bad real \"+\" in columns 1-8 (F8.2)"},
        {"       .", "(f8.0)", "bad real \".\" in columns 1-8 (F8.0)"},
        {"  - .   ", "(f8.0)", "bad real \"- .\" in columns 1-8 (F8.0)"},
        {"      -.", "(e8.2)", "bad real \"-.\" in columns 1-8 (E8.2)"},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.rec << "\" " << c.fmt);
        std::int32_t n = 0;
        double x = 0;
        // The letter i anywhere in the format selects the integer target, so a new row for a real
        // must not contain one. Picking the wrong target would throw io::Error instead of
        // returning a result to check.
        const bool integer = string(c.fmt).find('i') != string::npos;
        const io::ReadResult r = integer ? parsef(c.rec, c.fmt, {n}) : parsef(c.rec, c.fmt, {x});
        EXPECT_TRUE(r.error());
        EXPECT_EQ(r.why, c.why);
    }
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38: the range is that
    // of the target.
    float f = 0;
    EXPECT_EQ(parsef("1e39", "(f4.0)", {f}).why, "real out of range \"1e39\" in columns 1-4 (F4.0)");
}

TEST(FormatRead, ReadStopsAtTheBadFieldKeepingWhatItRead) {
    std::int32_t a = 0, b = -1, c = -1;
    // The fields are " 1", "xx" and " 3". The last one is good, yet c must keep its -1, because
    // reading stops at the second.
    const io::ReadResult r = parsef(" 1xx 3", "(3i2)", {a, b, c});
    EXPECT_EQ(r.why, "bad integer \"xx\" in columns 3-4 (I2)");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_EQ(c, -1);
}

TEST(FormatRead, TextIntoFixedTextAndStrings) {
    io::Text<4> t;
    string s;
    // Each row is read into both kinds of target, since they treat width differently. Under a5 the
    // record "ab" is the field "ab   "; the string takes all five characters, the Text<4> the last
    // four, "b   ". A field narrower than the Text is padded on the right. Both targets are reused
    // from row to row, so leftovers of an earlier row would show.
    struct Case {
        const char* rec;
        const char* fmt;
        const char* text;  // into Text<4>
        const char* str;   // into std::string
    } cases[] = {
        {"abcdefgh", "(a8)", "efgh", "abcdefgh"},  // wider than the Text: its rightmost characters
        {"abcdefgh", "(a3)", "abc ", "abc"},
        {"abcdefgh", "(a)", "abcd", "abcdefgh"},  // A alone: the Text's length, or the rest
        {"  ab", "(a4)", "  ab", "  ab"},
        {"ab", "(a5)", "b   ", "ab   "},  // a short record reads as blanks
        {"ab", "(a8)", "    ", "ab      "},
        {"xyz", "(2x,a)", "z   ", "z"},
        {"xy", "(3x,a)", "    ", ""},
        {"abcdef", "(g3.1)", "abc ", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.rec << "\" " << c.fmt);
        EXPECT_TRUE(parsef(c.rec, c.fmt, {t}).ok());
        EXPECT_EQ(string(t.view()), c.text);
        EXPECT_TRUE(parsef(c.rec, c.fmt, {s}).ok());
        EXPECT_EQ(s, c.str);
    }
}

TEST(FormatRead, AnEmptyRecordReadsAsBlanks) {
    // An empty view may have no characters behind it at all.
    for (const std::string_view rec : {std::string_view(), std::string_view("")}) {
        for (const char* fmt : {"(a8)", "(a2)", "(a)", "(3x,a4)"}) {
            SCOPED_TRACE(fmt);
            // Old contents make the blank check mean something: a read that skipped the empty
            // record would leave them in place.
            io::Text<4> t("old!");
            string s = "old";
            EXPECT_TRUE(parsef(rec, fmt, {t}).ok());
            EXPECT_TRUE(t.blank());
            EXPECT_TRUE(parsef(rec, fmt, {s}).ok());
            // The length depends on the format, so only the absence of anything but blanks is
            // checked; an empty string passes too.
            EXPECT_EQ(s.find_first_not_of(' '), string::npos) << '"' << s << '"';
        }
        std::int32_t n = 7;
        float x = 7;
        EXPECT_TRUE(parsef(rec, "(i5,f8.0)", {n, x}).ok());  // blank fields are zero
        EXPECT_EQ(n, 0);
        EXPECT_EQ(x, 0.0f);
    }
}

TEST(FormatRead, PositioningAndLiteralsOnInput) {
    std::int32_t n = 0;
    string a, b;
    EXPECT_TRUE(parsef("abcd12", "(t5,i2)", {n}).ok());
    EXPECT_EQ(n, 12);
    // After i2 the position is column 3; tl2 moves it back to column 1, so the same two characters
    // are read again, now as text.
    EXPECT_TRUE(parsef("12", "(i2,tl2,a2)", {n, a}).ok());
    EXPECT_EQ(a, "12");
    EXPECT_TRUE(parsef("a  b", "(a1,tr2,a1)", {a, b}).ok());
    EXPECT_EQ(a + b, "ab");
    EXPECT_TRUE(parsef("ab,cd", "(a2,',',a2)", {a, b}).ok());  // a literal skips its width
    EXPECT_EQ(a + b, "abcd");
    // T positions count from 1 and may go backwards: t4 reads "de", then t1 returns to the start
    // for "ab".
    EXPECT_TRUE(parsef("abcdef", "(t4,a2,t1,a2)", {a, b}).ok());
    EXPECT_EQ(a + b, "deab");
}

TEST(FormatRead, SeqItemsAndAFixedColumnRecord) {
    io::Text<12> id;
    std::int32_t n = 0;
    float x[12] = {};
    string rec = "  STATION_01       7";
    // Appends twelve fields of eight columns, "15." to "125.", each padded on the left. The
    // padding has to keep the width exact, or later fields would shift against 12f8.0.
    for (int k = 1; k <= 12; ++k) {
        const string f = std::to_string(k) + "5.";
        rec += string(8 - f.size(), ' ') + f;
    }
    // The seq item supplies twelve separate floats, one for each F8.0.
    ASSERT_TRUE(parsef(rec, "(a12,i8,12f8.0)", {id, n, io::seq(x, 12)}).ok());
    EXPECT_EQ(id, "  STATION_01");
    EXPECT_EQ(n, 7);
    EXPECT_EQ(x[0], 15);
    EXPECT_EQ(x[11], 125);

    double m[2][3] = {};
    // Two elements, three apart, starting at m[0][2]: with rows of three this reaches m[0][2] and
    // m[1][2]. The check of m[0][0] shows that its neighbours stay untouched.
    ASSERT_TRUE(parsef(" 1 2", "(2f2.0)", {io::seq(&m[0][2], 2, 3)}).ok());  // a column
    EXPECT_EQ(m[0][2], 1);
    EXPECT_EQ(m[1][2], 2);
    EXPECT_EQ(m[0][0], 0);
}

TEST(FormatRead, SlashesAndReversionTakeTheNextLines) {
    std::int32_t a = 0, b = 0, c = 0, d = 0;
    EXPECT_TRUE(parsef(" 1\n 2", "(i2/i2)", {a, b}).ok());
    EXPECT_EQ(b, 2);
    // Each leading slash passes over one line, so i2 reads the third.
    EXPECT_TRUE(parsef("a\nb\n 7", "(//i2)", {a}).ok());
    EXPECT_EQ(a, 7);
    // Four items under two descriptors use two lines; the third line is left over, which is no
    // error. Packing the four digits into one number checks them in a single comparison.
    EXPECT_TRUE(parsef(" 1 2\n 3 4\n 5 6", "(2i2)", {a, b, c, d}).ok());
    EXPECT_EQ(a * 1000 + b * 100 + c * 10 + d, 1234);
    EXPECT_TRUE(parsef(" 1\r\n 2\r\n", "(i2)", {a, b}).ok());  // line ends of either kind
    EXPECT_EQ(b, 2);
    float x[6] = {};
    EXPECT_TRUE(parsef("  1.  2.  3.\n  4.  5.  6.", "(3f4.0)", {io::seq(x, 6)}).ok());
    EXPECT_EQ(x[5], 6);
    // An empty text is one empty line.
    a = 5;
    EXPECT_TRUE(parsef("", "(i5)", {a}).ok());
    EXPECT_EQ(a, 0);
}

TEST(FormatRead, RunningOutOfLinesIsTheEndKeepingWhatWasRead) {
    std::int32_t a = 0, b = -1;
    const io::ReadResult r = parsef(" 1", "(i2/i2)", {a, b});
    EXPECT_TRUE(r.end());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, -1);
    EXPECT_TRUE(parsef(" 1\n", "(i2)", {a, b}).end());  // a final '\n' ends the last line
    EXPECT_TRUE(parsef(" 1 2", "(i2)", {a, b}).end());  // reversion needs a line too
    // A slash after the last item does no harm where another line follows, even an empty one.
    EXPECT_EQ(parsef(" 1\n\n 3", "(i2/)", {a}).status, Status::ok);
}

TEST(FormatRead, DescriptorAndItemOfDifferentKindsIsAProgramFault) {
    std::int32_t n = 0;
    float x = 0;
    io::Text<4> t;
    string s;
    // These mismatches lie in the calling code and not in the data, so they throw even though "1"
    // would be a valid number for the target. G is the exception among the descriptors: the tables
    // above read integers, reals and text with it.
    EXPECT_THROW(parsef("1", "(f5.0)", {n}), io::Error);
    EXPECT_THROW(parsef("1", "(e5.0)", {n}), io::Error);
    EXPECT_THROW(parsef("1", "(i5)", {x}), io::Error);
    EXPECT_THROW(parsef("1", "(a5)", {n}), io::Error);
    EXPECT_THROW(parsef("1", "(a5)", {x}), io::Error);
    EXPECT_THROW(parsef("1", "(i5)", {t}), io::Error);
    EXPECT_THROW(parsef("1", "(f5.1)", {s}), io::Error);
    EXPECT_THROW(parsef("1", "(i0)", {n}), io::Error);  // a read needs a width
}

// ---- through units ----------------------------------------------------------------

class FormatUnits : public testkit::IoTest {};

TEST_F(FormatUnits, ReadsTakeRecordsOfTheUnitAndEndAtItsEnd) {
    // The 9 on the third line lies beyond the two I4 fields. It must not turn up in a later read,
    // which has to start at "last".
    testkit::writeFile("in.dat", "head\n   1   2\n   3   4   9\nlast\n");
    ASSERT_TRUE(io::open(11, "in.dat", io::Open::old));
    string head;
    std::int32_t v[4] = {};
    EXPECT_TRUE(io::readf(11, "(a)", {head}).ok());
    EXPECT_EQ(head, "head");
    // Reversion takes the next record; the rest of the last one is skipped.
    EXPECT_TRUE(io::readf(11, "(2i4)", {io::seq(v, 4)}).ok());
    EXPECT_EQ(v[2] * 10 + v[3], 34);
    EXPECT_TRUE(io::readf(11, "(a)", {head}).ok());
    EXPECT_EQ(head, "last");
    EXPECT_TRUE(io::readf(11, "(a)", {head}).end());
    // An unopened unit is an error, distinct from the end that a unit gives once its records are
    // used up.
    EXPECT_TRUE(io::readf(12, "(a)", {head}).error());  // not open
}

TEST_F(FormatUnits, WritesMakeOneLinePerRecord) {
    ASSERT_TRUE(io::open(21, "out.txt", io::Open::replace));
    io::writef(21, "(a,i3/'--')", {"n=", 5});
    // The third item makes the format start over on a new line, so this one call writes two
    // records.
    io::writef(21, "(2i2)", {1, 2, 3});
    // An empty format without items still writes a record, which accounts for the empty line at
    // the end of the file.
    io::writef(21, "()", {});
    // Closing first means that the check below does not depend on when the unit passes its output
    // on to the file.
    io::close(21);
    EXPECT_EQ(testkit::readFile("out.txt"), "n=  5\n--\n 1 2\n 3\n\n");
}

}  // namespace
