#include <cstdint>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

using io::formatl;
using io::parsel;
using io::Status;
using std::string;

// ---- free-format reads ----------------------------------------------------------

TEST(ListRead, SeparatorsNullValuesRepeatsAndSlash) {
    struct Case {
        const char* text;
        std::int32_t a, b, c;  // -1: left unchanged
        Status status;
    } cases[] = {
        {"1 2 3", 1, 2, 3, Status::ok},
        {"1,2,3", 1, 2, 3, Status::ok},
        {" 1 , 2 ,3 ", 1, 2, 3, Status::ok},  // a comma between blanks counts once
        {"1\t2\t3", 1, 2, 3, Status::ok},
        {"1,,3", 1, -1, 3, Status::ok},  // a null value
        {",2,3", -1, 2, 3, Status::ok},
        {"1, ,3", 1, -1, 3, Status::ok},
        {"1,\n2 3", 1, 2, 3, Status::ok},  // the end of a record is no value
        {"3*7", 7, 7, 7, Status::ok},
        {"2*7 8", 7, 7, 8, Status::ok},
        {"5*1", 1, 1, 1, Status::ok},
        {"2*,5", -1, -1, 5, Status::ok},  // r* alone: r null values
        {"2* 5", -1, -1, 5, Status::ok},
        {"1 2 /", 1, 2, -1, Status::ok},  // a slash ends the read
        {"1 2/ 3", 1, 2, -1, Status::ok},
        {"1/ 2 3", 1, -1, -1, Status::ok},
        {"/ 1 2 3", -1, -1, -1, Status::ok},
        {"1*/", -1, -1, -1, Status::ok},
        {"1\n\n  \n2\n3", 1, 2, 3, Status::ok},  // blank records are skipped
        {"1 2 3 4\n5", 1, 2, 3, Status::ok},
        {"1 2", 1, 2, -1, Status::end},
        {"1,,", 1, -1, -1, Status::end},
        {"", -1, -1, -1, Status::end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        std::int32_t a = -1, b = -1, d = -1;
        const io::ReadResult r = parsel(c.text, {a, b, d});
        EXPECT_EQ(r.status, c.status) << r.why;
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(d, c.c);
    }
}

TEST(ListRead, RealForms) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"5", 5},          {"1.5E3", 1500},  {"1.5e3", 1500}, {"1.5D3", 1500}, {"1.5+3", 1500},
        {"1.5e-3", 0.0015}, {"-.5", -0.5},   {"+3.", 3},      {"0.1", 0.1},    {"2*2.5", 2.5},
        {"7/", 7},         {"08/15", 8},  // a number ends at a slash
        {"123456789012345678901234567890", 1.2345678901234568e29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double d = -1;
        float f = -1;
        EXPECT_TRUE(parsel(c.text, {d}).ok());
        EXPECT_TRUE(parsel(c.text, {f}).ok());
        EXPECT_EQ(d, c.value);
        EXPECT_EQ(f, float(c.value));
    }
}

TEST(ListRead, BadValuesSayWhereAndWhich) {
    struct Case {
        const char* text;
        bool real;
        const char* why;
    } cases[] = {
        {"12.0", false, "bad integer \"12.0\" in columns 1-4 (item 1)"},
        {"1e3", false, "bad integer \"1e3\" in columns 1-3 (item 1)"},
        {"1 2 x3", false, "bad integer \"x3\" in columns 5-6 (item 3)"},
        {"'5'", false, "bad integer \"'5'\" in columns 1-3 (item 1)"},
        {"9999999999", false, "integer out of range \"9999999999\" in columns 1-10 (item 1)"},
        {"1\n 2 4.5", false, "bad integer \"4.5\" in columns 4-6 (item 3)"},
        {"-", false, "bad integer \"-\" in columns 1-1 (item 1)"},
        {"1.2.3", true, "bad real \"1.2.3\" in columns 1-5 (item 1)"},
        {"1 .", true, "bad real \".\" in columns 3-3 (item 2)"},
        {"1 1e999", true, "real out of range \"1e999\" in columns 3-7 (item 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::int32_t n[3] = {};
        double x[3] = {};
        const io::ReadResult r = c.real ? parsel(c.text, {io::seq(x, 3)}) : parsel(c.text, {io::seq(n, 3)});
        EXPECT_TRUE(r.error());
        EXPECT_EQ(r.why, c.why);
    }
}

TEST(ListRead, QuotedAndUnquotedTexts) {
    string a, b;
    struct Case {
        const char* text;
        const char* a;
        const char* b;
    } cases[] = {
        {"'a b, c' next", "a b, c", "next"},
        {"'it''s' \"say \"\"hi\"\"\"", "it's", "say \"hi\""},
        {"08/15 x", "08/15", "x"},  // an unquoted text ends only at a blank or comma
        {"abc,def", "abc", "def"},
        {"O'Brien 'a/b'", "O'Brien", "a/b"},
        {"2*'x y'", "x y", "x y"},
        {"'' ,z", "", "z"},
        {"one\ntwo", "one", "two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(parsel(c.text, {a, b}).ok());
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
    }
    a = b = "kept";
    EXPECT_TRUE(parsel("/abc", {a, b}).ok());
    EXPECT_EQ(a + b, "keptkept");
}

TEST(ListRead, MixedItemsIntoFixedTextAndSeq) {
    io::Text<4> t, u;
    std::int32_t n = 0;
    float x[4] = {};
    string name;
    EXPECT_TRUE(parsel("abcdef ab 12 1.5 2*2 'a name'\nignored", {t, u, n, io::seq(x, 3), name}).ok());
    EXPECT_EQ(string(t.view()), "abcd");
    EXPECT_EQ(string(u.view()), "ab  ");
    EXPECT_EQ(n, 12);
    EXPECT_EQ(x[0], 1.5f);
    EXPECT_EQ(x[2], 2.0f);
    EXPECT_EQ(name, "a name");
    EXPECT_TRUE(parsel("1 2\n3 4", {io::seq(x, 4)}).ok());
    EXPECT_EQ(x[3], 4.0f);
}

// ---- free-format writes ---------------------------------------------------------

TEST(ListWrite, NumbersAsTheyRender) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        io::Out value;
        const char* text;
    } cases[] = {
        {5, " 5"},
        {-7, " -7"},
        {std::numeric_limits<std::int32_t>::min(), " -2147483648"},
        // 4-byte reals: up to 7 digits, fixed for 0.001 <= |x| < 10^7
        {2.0f, " 2.0"},
        {0.5f, " 0.5"},
        {0.0f, " 0.0"},
        {-0.0f, " 0.0"},
        {100.0f, " 100.0"},
        {-2.5f, " -2.5"},
        {0.1f, " 0.1"},
        {0.01f, " 0.01"},
        {1.0f / 3, " 0.3333333"},
        {2.0f / 3, " 0.6666667"},
        {0.99999994f, " 0.9999999"},
        {1234567.0f, " 1234567.0"},
        {9999999.0f, " 9999999.0"},
        {1e7f, " 1.0E+07"},
        {12345678.0f, " 1.234568E+07"},
        {0.001f, " 0.001"},
        {0.0009999f, " 9.999E-04"},
        {1e-10f, " 1.0E-10"},
        {3e38f, " 3.0E+38"},
        // 8-byte reals: up to 15 digits, fixed below 10^15
        {0.1, " 0.1"},
        {0.1 + 0.2, " 0.3"},
        {1.0 / 3, " 0.333333333333333"},
        {0.9999999999999999, " 1.0"},
        {123456789.0, " 123456789.0"},
        {999999999999999.0, " 999999999999999.0"},
        {1e15, " 1.0E+15"},
        {-1e-5, " -1.0E-05"},
        {1e100, " 1.0E+100"},
        {5e-324, " 4.94065645841247E-324"},
        {std::numeric_limits<double>::quiet_NaN(), " NaN"},
        {inf, " Infinity"},
        {-inf, " -Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatl({c.value}), c.text);
    }
}

TEST(ListWrite, TextsAsTheyStandAndOneBlankBeforeNumbers) {
    const io::Text<4> t("ab");
    const std::int32_t n[3] = {1, 2, 3};
    EXPECT_EQ(formatl({"Total:", 5}), "Total: 5");
    EXPECT_EQ(formatl({"Total: ", 5}), "Total: 5");
    EXPECT_EQ(formatl({5, 6}), " 5 6");
    EXPECT_EQ(formatl({"a", "b"}), "ab");
    EXPECT_EQ(formatl({t, 5}), "ab  5");
    EXPECT_EQ(formatl({"x", t, "y"}), "xab  y");
    EXPECT_EQ(formatl({"n=", 1, "x=", 2.5f}), "n= 1x= 2.5");
    EXPECT_EQ(formatl({1.5, "|"}), " 1.5|");
    EXPECT_EQ(formatl({io::seq(n, 3)}), " 1 2 3");
    EXPECT_EQ(formatl({}), "");
}

// ---- through units ----------------------------------------------------------------

class ListUnits : public testkit::IoTest {};

TEST_F(ListUnits, AReadDiscardsTheRestOfItsLastRecord) {
    testkit::writeFile("in.dat", "1 2 3\n4\n5 6\n");
    ASSERT_TRUE(io::open(11, "in.dat", io::Open::old));
    std::int32_t a = 0, b = 0, c = 0;
    EXPECT_TRUE(io::readl(11, {a, b}).ok());
    EXPECT_TRUE(io::readl(11, {c, a}).ok());  // 4, then on to the next record
    EXPECT_EQ(c * 10 + a, 45);
    EXPECT_TRUE(io::readl(11, {b}).end());
    EXPECT_TRUE(io::readl(12, {b}).error());
}

TEST_F(ListUnits, WriteMakesOneLine) {
    ASSERT_TRUE(io::open(21, "out.txt", io::Open::replace));
    io::writel(21, {"year", 1975, 2.5f});
    io::writel(21, {});
    io::close(21);
    EXPECT_EQ(testkit::readFile("out.txt"), "year 1975 2.5\n\n");
}

}  // namespace
