// The quick edits of the common report fields (Fw.d, Iw) against the
// general edits, which they must match byte for byte.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

using io::formatf;
using io::formatfGeneral;
using std::string;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Edge values worked out by hand; each is also the general edit's field.
TEST(FormatQuick, EdgeFieldsAsTheGeneralEditWritesThem) {
    struct Case {
        const char* fmt;
        io::Out value;
        const char* text;
    } cases[] = {
        {"(f8.0)", 0.5, "      1."},         // a tie rounds away from zero
        {"(f8.0)", -0.5, "     -1."},
        {"(f8.0)", 0.49999999999999994, "      0."},
        {"(f8.0)", -0.4, "      0."},        // rounds to zero: no minus
        {"(f8.0)", -0.0, "      0."},
        {"(f8.0)", -0.0f, "      0."},
        {"(f8.0)", 0.0, "      0."},
        {"(f8.0)", 2.5f, "      3."},
        {"(f8.0)", 9999999.4, "9999999."},
        {"(f8.0)", 9999999.5, "********"},   // 10000000. needs nine columns
        {"(f8.0)", -999999.5, "********"},
        {"(f8.0)", -999999.4, "-999999."},
        {"(f8.0)", 1e9, "********"},
        {"(f8.0)", 1e9f, "********"},
        {"(f8.0)", 1e30, "********"},        // past 64-bit integers: the general edit
        {"(f8.0)", kNaN, "     NaN"},
        {"(f8.0)", -kInf, "    -Inf"},
        {"(f8.0)", 1e-310, "      0."},      // below the normal doubles
        {"(f2.0)", 0.4, "0."},
        {"(f1.0)", 0.4, "."},               // the point alone, with no room for the zero
        {"(f8.1)", 0.05, "     0.1"},        // 0.05000000000000000277
        {"(f8.1)", -0.04, "     0.0"},
        {"(f8.1)", 0.25, "     0.3"},
        {"(f8.1)", 123456.75, "123456.8"},
        {"(f8.1)", 1234567.0, "********"},
        {"(f4.2)", 0.125, "0.13"},
        {"(f3.2)", -0.125, "***"},
        {"(f4.2)", -0.125, "-.13"},          // no room for the zero
        {"(f12.3)", 0.0005, "       0.001"},  // 0.000500000000000000010
        {"(f12.3)", -1.0005, "      -1.000"},  // 1.000499999...
        {"(f25.1)", 1e20, "  100000000000000000000.0"},
        {"(f30.19)", 0.1, "         0.1000000000000000056"},  // 19 decimals: the widest quick edit
        {"(f30.20)", 0.1, "        0.10000000000000000555"},  // 20: the general edit
        {"(i5)", 99999, "99999"},
        {"(i5)", 100000, "*****"},
        {"(i5)", -9999, "-9999"},
        {"(i5)", -10000, "*****"},
        {"(i5)", 0, "    0"},
        {"(i1)", -1, "*"},
        {"(i11)", std::numeric_limits<std::int32_t>::min(), "-2147483648"},
        {"(i10)", std::numeric_limits<std::int32_t>::max(), "2147483647"},
        {"(i9)", std::numeric_limits<std::int32_t>::max(), "*********"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fmt);
        EXPECT_EQ(formatfGeneral(c.fmt, {c.value}), c.text);
        EXPECT_EQ(formatf(c.fmt, {c.value}), c.text);
    }
}

// Values of every size and sign, ties among them, in the fields of the
// reports and a few more.
std::vector<double> sweepValues() {
    std::vector<double> v;
    for (int k = -2000; k <= 2000; ++k) {
        v.push_back(k * 0.5);    // ties at 0 decimals
        v.push_back(k * 0.05);   // near-ties at 1 decimal
        v.push_back(k * 0.125);  // ties at 2 decimals
        v.push_back(k / 3.0);
    }
    for (double p = 1e-12; p < 1e22; p *= 10) {
        for (double m : {1.0, 4.99999, 5.0, 9.5, 9.99999999, 12.345678}) {
            v.push_back(m * p);
            v.push_back(-m * p);
        }
    }
    std::uint64_t s = 88172645463325252ull;  // a fixed xorshift sequence
    for (int k = 0; k < 20000; ++k) {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        const double scale = std::ldexp(1.0, int(s % 64) - 20);
        v.push_back((double(s >> 11) / 9007199254740992.0 - 0.5) * scale);
    }
    return v;
}

TEST(FormatQuick, ManyValuesAsTheGeneralEditWritesThem) {
    const std::vector<double> values = sweepValues();
    const char* reals[] = {"(f8.0)", "(f8.1)", "(f10.0)", "(f10.2)", "(f12.3)", "(f6.2)", "(f4.0)",
                           "(f20.10)", "(f8.3)", "(f12.0)", "(3f8.0)"};
    int compared = 0;
    for (const char* fmt : reals) {
        SCOPED_TRACE(fmt);
        for (const double x : values) {
            ASSERT_EQ(formatf(fmt, {x}), formatfGeneral(fmt, {x})) << x;
            const float f = float(x);
            ASSERT_EQ(formatf(fmt, {f}), formatfGeneral(fmt, {f})) << f;
            compared += 2;
        }
    }
    EXPECT_GT(compared, 500000);
    for (const char* fmt : {"(i5)", "(i8)", "(i1)", "(i12)", "(2i3)"}) {
        SCOPED_TRACE(fmt);
        for (const double x : values) {
            const double r = std::nearbyint(std::fmod(x, 4.0e9));
            if (std::fabs(r) > 2147483647.0) continue;
            const auto i = std::int32_t(r);
            ASSERT_EQ(formatf(fmt, {i}), formatfGeneral(fmt, {i})) << i;
        }
    }
}

// Whole report lines: texts, integers and reals together, positioning
// that moves back over fields, reversion onto new records.
TEST(FormatQuick, WholeLinesAsTheGeneralEditsWriteThem) {
    const float v[6] = {1.5f, -0.4f, 1e9f, 12345.678f, -0.5f, 0.0f};
    struct Line {
        const char* fmt;
        std::initializer_list<io::Out> items;
    } lines[] = {
        {"(a12,5x,i5,2x,a3,4f10.0,1x,a24,1x,i5)", {"ID", 1950, "JAN", io::seq(v, 4), "a name", 7}},
        {"(a12,a12,i5,2x,a3,6f8.1,1x,a12,f12.3)", {"label", "node", 2001, "TOT", io::seq(v, 6), "NA", -1.0f}},
        {"(3f8.0,tl12,i5,t30,f8.0,'x')", {1.0, 2.0, 3.0, 44, 5.5}},
        {"(2(i3,f6.1)/'--')", {1, 0.25, 2, -0.25, 3, 9.95}},
        {"(1p,e10.3,f8.0,0p,f8.0)", {1234.5, 2.5, 2.5}},  // scale factors: general edits only
    };
    for (const Line& l : lines) {
        SCOPED_TRACE(l.fmt);
        EXPECT_EQ(formatf(l.fmt, l.items), formatfGeneral(l.fmt, l.items));
    }
    EXPECT_EQ(formatf(lines[0].fmt, lines[0].items),
              "          ID      1950  JAN        2.        0.**********    12346.                   a name     7");
}

class FormatQuickUnits : public testkit::IoTest {};

// A line of a unit is the same as the internal write of it, also after a
// longer line, a line that stopped at a fault and lines that end in
// positioning.
TEST_F(FormatQuickUnits, UnitLinesAreTheInternalWrites) {
    ASSERT_TRUE(io::open(21, "out.txt", io::Open::replace));
    string expected;
    auto both = [&](std::string_view fmt, std::initializer_list<io::Out> items) {
        io::writef(21, fmt, items);
        expected += formatfGeneral(fmt, items) + "\n";
    };
    both("(a40,f8.0)", {"a long line to leave characters behind", 12.5});
    both("(i3)", {7});
    both("(t20,i3,tl10,'x',5x)", {5});
    EXPECT_THROW(io::writef(21, "(a30,'!',i3)", {"stopped before its end", "not an integer"}), io::Error);
    both("(f6.1,2x)", {-0.04});
    both("(i2/i2,t8)", {1, 2});
    both("()", {});
    io::close(21);
    // The fault wrote nothing.
    EXPECT_EQ(testkit::readFile("out.txt"), expected);
    EXPECT_EQ(expected.substr(0, 53), "  a long line to leave characters behind     13.\n  7\n");
}

}  // namespace
