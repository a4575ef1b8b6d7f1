// The recovery-program release over four calendar years on a small basin
// (tests/data/sjrbasin):
//
//   HEAD (gage) -> LAKE (reservoir) -> DITCH -> OUT -> END
//
// 1000 af a month at HEAD.  The lake holds 1,500,000 af in one account,
// 1,700,000 af in all with 100,000 af as its fourth capacity value, its
// targets 1,000,000 af; it stores nothing and loses nothing.  Its
// recovery-program rule LAKE.20 (type 20) keeps nothing back; the yearly
// values are 1 in 1990 and 0 after.  Each January's decision, by hand:
// the space is 1,600,000 - storage - 1,000,000, below the target's
// negative, so no spill is expected;
//   1990: 500,000 af available, value 1: mode 2 (26,381 af in May and
//         87,620 in June, 114,001 in all);
//   1991: 385,999 available, 114,001 af in one, two and three years: mode 3
//         (the same pattern);
//   1992: 271,998; 114,001, 228,002 and 228,002: mode 3;
//   1993: 157,997; 114,001, 228,002 and 342,003 (below 344,000): mode 3,
//         the lake ending at 1,043,996 af.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class SjrBasin : public DataSetTest {
protected:
    SjrBasin() : DataSetTest("sjrbasin") {}
};

TEST_F(SjrBasin, FourYearsOfDecisionsAndReleases) {
    // The result records are 4-byte reals: at 1.5 million af a record's
    // contents are held to 0.125 af, so each month closes to two of those.
    ASSERT_TRUE(simulatesBalanced("basin", 0.25));
    EXPECT_NEAR(rs1.cursto(1), 1043996, 1);

    const std::string xsj = testkit::readFile("basin.xsj");
    EXPECT_EQ(xsj, testkit::readFile("golden.xsj"));

    // The rows by value: year, month, available, past volumes (three, one,
    // two years), the month's pattern, its release, the storage after it,
    // the mode and the count of the year's calls.
    struct Row {
        std::int32_t year;
        const char* mon;
        double avail, rel3, rel1, rel2, demand, released, end;
        std::int32_t mode, counter;
    };
    const Row rows[] = {
        {1990, "JAN", 500000, 0, 0, 0, 0, 0, 1500000, 2, 1},
        {1990, "MAY", 500000, 0, 0, 0, 26381, 26381, 1473619, 2, 2},
        {1990, "JUN", 500000, 0, 0, 0, 87620, 87620, 1385999, 2, 3},
        {1991, "JAN", 385999, 114001, 114001, 114001, 0, 0, 1385999, 3, 1},
        {1991, "JUN", 385999, 114001, 114001, 114001, 87620, 87620, 1271998, 3, 3},
        {1992, "JAN", 271998, 228002, 114001, 228002, 0, 0, 1271998, 3, 1},
        {1993, "JAN", 157997, 342003, 114001, 228002, 0, 0, 1157997, 3, 1},
        {1993, "JUN", 157997, 342003, 114001, 228002, 87620, 87620, 1043996, 3, 3},
    };
    const std::vector<std::string> ls = testkit::lines(xsj);
    for (const Row& r : rows) {
        const std::string lead = " " + std::to_string(r.year) + " " + r.mon + " ";
        const std::string* found = nullptr;
        for (const std::string& l : ls)
            if (l.starts_with(lead)) found = &l;
        ASSERT_NE(found, nullptr) << lead;
        const std::string& l = *found;
        auto at = [&l](int column) { return std::stod(l.substr(std::size_t(10 + 10 * (column - 3)), 10)); };
        EXPECT_EQ(at(3), r.avail) << lead;
        EXPECT_EQ(at(4), 0) << lead;
        EXPECT_EQ(at(7), r.rel3) << lead;
        EXPECT_EQ(at(8), r.rel1) << lead;
        EXPECT_EQ(at(9), r.rel2) << lead;
        EXPECT_EQ(at(10), 114000) << lead;
        EXPECT_EQ(at(11), r.demand) << lead;
        EXPECT_EQ(at(12), r.released) << lead;
        EXPECT_EQ(at(13), r.end) << lead;
        EXPECT_EQ(std::stoi(l.substr(120, 10)), r.mode) << lead;
        EXPECT_EQ(std::stoi(l.substr(130, 10)), r.counter) << lead;
    }
}

// The same basin day by day: the daily run holds its output request open
// from its set-up on, and the decision file beside it keeps every year's
// decision.  Every station takes its month's value every day (daily
// code 0); the ditch returns by a one-day table.
TEST_F(SjrBasin, ADailyRunKeepsTheDecisionFileBesideItsOutputRequest) {
    const auto replace = [](const std::string& file, const std::string& from, const std::string& to) {
        std::string text = testkit::readFile(file);
        const std::size_t k = text.find(from);
        ASSERT_NE(k, std::string::npos) << from;
        text.replace(k, from.size(), to);
        testkit::writeFile(file, text);
    };
    replace("basin.ctl", "Time_Step              = 0", "Time_Step              = 1");
    replace("basin.ris", "HEAD        Head                    HEAD", "HEAD        Head                    HEAD         0");
    replace("basin.rsp", "SanJuanRecovery          = basin.sjr",
            "SanJuanRecovery          = basin.sjr\nDelayTable_Daily         = basin.dld\n"
            "OutputRequest            = basin.out");
    testkit::writeFile("basin.dld", "# Table ID, number of values, values (percent a day)\n 1  1 100.0\n 2  1 100.0\n");
    const std::string request =
        "# The ditch\nDiversion\nTotal_Supply\nDITCH_D      Ditch                    DIV     1\n-999\n";
    testkit::writeFile("basin.out", request);
    ASSERT_TRUE(simulatesBalanced("basin", 0.5));
    EXPECT_TRUE(basinBalances(0.25, true));
    EXPECT_EQ(testkit::readFile("basin.out"), request);

    // Every year's decision, as in the monthly run, and its releases day by
    // day: the outlet passes 5000 cfs, of which the river brings 1000 af a
    // month, so a May day releases (5000 - 1000 / 31 / 1.9835) x 1.9835 =
    // 9885 af (26,381 af: 9885, 9885 and 6611) and a June day 9884 (87,620
    // af: eight days and 8547).  The walk calls the rule twice a day.
    const std::string xsj = testkit::readFile("basin.xsj");
    EXPECT_EQ(xsj.substr(0, 1), "#");
    EXPECT_NE(xsj.find("San Juan RIP"), std::string::npos);
    const std::vector<std::string> ls = testkit::lines(xsj);
    const auto at = [](const std::string& l, int column) {
        return std::stod(l.substr(std::size_t(10 + 10 * (column - 3)), 10));
    };
    struct Year {
        std::int32_t year;
        double avail;
        std::int32_t mode;
    };
    for (const Year y : {Year{1990, 500000, 2}, Year{1991, 385999, 3}, Year{1992, 271999, 3}, Year{1993, 157998, 3}}) {
        SCOPED_TRACE(y.year);
        std::vector<std::string> rows;
        for (const std::string& l : ls)
            if (l.starts_with(" " + std::to_string(y.year) + " ")) rows.push_back(l);
        ASSERT_EQ(rows.size(), 13u);
        EXPECT_TRUE(rows[0].starts_with(" " + std::to_string(y.year) + " JAN "));
        EXPECT_EQ(at(rows[0], 3), y.avail);
        EXPECT_EQ(std::stoi(rows[0].substr(120, 10)), y.mode);
        const double may[] = {9885, 9885, 6611};
        for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(at(rows[1 + k], 12), may[k]) << k;
        for (std::size_t k = 4; k < 12; ++k) EXPECT_EQ(at(rows[k], 12), 9884) << k;
        EXPECT_EQ(at(rows[12], 12), 8547);
        EXPECT_EQ(std::stoi(rows[12].substr(130, 10)), 23);
    }
    EXPECT_NEAR(rs1.cursto(1), 1043997, 1);
}

}  // namespace
}  // namespace tav
