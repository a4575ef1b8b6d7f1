/*
 * Checks how delay tables and assignment records combine into one return flow pattern per
 * structure. Two builders write the tables and the assignments in fixed columns, and the fixture
 * hands both files to the reader in one call. The result for a structure and month is the sum,
 * over its assignments, of assigned percentage times table percentage, both turned into fractions.
 * The tests also cover the limits on tables, values and assignments, and the stops for bad input.
 */
#include "cumodel/readers/rettab.h"

#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/wsfix.h"
#include "io/format.h"

namespace {

using cutest::contains;

// A delay table: its identifier, count and percentages, 12 a line.
std::string dly(int id, const std::vector<float>& pct) {
    // The count must equal the number of values that follow, as the reader relies on it to know
    // where a table ends.
    std::string s = io::formatf("(i8,i4)", {std::int32_t(id), std::int32_t(pct.size())});
    int k = 0;
    for (float p : pct) {
        // A new line starts before the 13th, 25th and later values, indented by the 12 columns of
        // identifier and count. Exactly 12 values leave no empty second line.
        if (k > 0 && k % 12 == 0) s += "\n" + std::string(12, ' ');
        s += io::formatf("(f8.2)", {p});
        ++k;
    }
    return s + "\n";
}

// An assignment record: structure, then percentage and table of each.
std::string dla(const std::string& sid, std::initializer_list<std::pair<float, int>> to) {
    // Two digits hold the number of pairs, each pair being 8 columns of percentage and 8 of table
    // number.
    std::string s = io::formatf("(a12,i2)", {io::Text<12>(sid), std::int32_t(to.size())});
    for (const auto& [p, t] : to) s += io::formatf("(f8.2,i8)", {p, std::int32_t(t)});
    return s + "\n";
}

class Rettab : public cutest::WsRead {
protected:
    int read(const std::string& tables, const std::string& assign) {
        input("dly", tables);
        input("dla", assign);
        return stops([] { cu::rdrettab(); });
    }
};

// Table 1 returns 60, 30 and 10 percent in the month and the two after;
// table 2 spreads 14 months (a second line), the last one 2 percent.
const std::string tables = "# delay tables\n" + dly(1, {60, 30, 10}) +
                           dly(2, {10, 10, 10, 10, 10, 10, 10, 10, 10, 5, 3, 2, 0, 0}) + dly(3, {});

TEST_F(Rettab, ThePatternOfEachStructureFromItsTables) {
    // X9 is not a structure of the study, so its record is passed over and its unknown table 7
    // causes no stop. The empty table 3 at 0 percent adds nothing to P2.
    ASSERT_EQ(read(tables, "# assignments\n" + dla("P1", {{100, 1}}) + dla("X9", {{100, 7}}) +
                               dla("P2", {{50, 1}, {25, 2}}) + dla("P2", {{25, 2}, {0, 3}})),
              -1);
    const float p1[] = {0.6f, 0.3f, 0.1f, 0};
    for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(cu::wrdat.rettab(1, k), p1[k - 1]) << k;
    // P2: half of table 1 and half of table 2 (two records of a quarter).
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(2, 1), 0.5f * 0.6f + 0.5f * 0.1f);  // 0.35
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(2, 2), 0.5f * 0.3f + 0.5f * 0.1f);  // 0.2
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(2, 3), 0.5f * 0.1f + 0.5f * 0.1f);  // 0.1
    // Table 1 has ended after three months, so half of table 2's 10 percent is left.
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(2, 4), 0.05f);
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(2, 12), 0.01f);
    EXPECT_EQ(cu::wrdat.rettab(2, 13), 0.0f);
    float sum = 0;
    for (int k = 1; k <= 60; ++k) sum += cu::wrdat.rettab(2, k);
    // Tables 1 and 2 both add up to 100 percent, and so do the shares of P2.
    EXPECT_NEAR(sum, 1, 1e-6);

    // Two fields of 50 percent of one table are one of 100 percent; a table
    // named twice counts twice.
    reset();
    // Table 1 is now in the file twice, with 60 and 100 percent in its first month, which gives
    // 0.6 + 1.0 = 1.6.
    ASSERT_EQ(read(tables + dly(1, {100}), dla("P1", {{50, 2}, {50, 2}}) + dla("P2", {{100, 1}})), -1);
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(1, 10), 0.05f);
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(2, 1), 1.6f);
}

TEST_F(Rettab, StopsOfTheDelayFiles) {
    std::string twenty;
    for (int t = 1; t <= 20; ++t) twenty += dly(t, {100});
    // Built here because dla() takes a braced list, which a loop cannot fill.
    std::string wide = io::formatf("(a12,i2)", {io::Text<12>("P1"), std::int32_t(21)});
    for (int a = 1; a <= 21; ++a) wide += io::formatf("(f8.2,i8)", {5.0f, std::int32_t(1)});
    struct Case {
        const char* name;
        std::string tables, assign, out;
    } cases[] = {
        {"an unknown table", tables, dla("P2", {{50, 1}, {50, 4}}),
         "Return flow delay table not found for structure P2          Canyon Canal\n"},
        {"no tables", "# none\n", dla("P1", {{100, 1}}),
         "Return flow delay table not found for structure P1          Pine Ditch  \n"},
        {"21 tables", twenty + dly(21, {100}), dla("P1", {{100, 1}}),
         " File scen.dly: more than 20 delay tables, the limit of drumlex's tables.  Exiting Drumlex.\n"
         "  Problem record:       21   1  100.00\n"},
        {"61 values", dly(9, std::vector<float>(61, 1)), dla("P1", {{100, 9}}),
         " File scen.dly: more than 60 values in one delay table, the limit of drumlex's tables."},
        {"21 assignments", tables, wide + "\n",
         " File scen.dla: more than 20 delay assignments in one record, the limit of drumlex's tables."},
        {"a percentage that cannot be read", tables, "P1           1    5.x0       1\n",
         "Problem reading assignment 1 of structure P1 in file scen.dla: bad real \"5.x0\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        EXPECT_EQ(read(c.tables, c.assign), 1);
        // Several expected texts are only the beginning of a message, so containment is tested and
        // not equality.
        EXPECT_TRUE(contains(out(), c.out)) << out();
        EXPECT_TRUE(contains(log(), c.out));
    }
    // Twenty tables of sixty values are what the tables hold.
    reset();
    // The percentages of a table need not add up to 100: here they reach 60 x 0.5 = 30, and the
    // reader accepts them.
    std::string full;
    for (int t = 1; t <= 20; ++t) full += dly(t, std::vector<float>(60, 0.5f));
    ASSERT_EQ(read(full, dla("P1", {{100, 20}})), -1);
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(1, 60), 0.005f);

    // A missing assignment file is numbered error 14.
    reset();
    // Only the delay tables are supplied after the reset.
    input("dly", tables);
    EXPECT_EQ(stops([] { cu::rdrettab(); }), 1);
    EXPECT_TRUE(contains(out(), "Error 14. ->  Delay Assignment File is not found!")) << out();
}

}  // namespace
