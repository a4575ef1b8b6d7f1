// The simulation of a small basin with replacement reservoirs, worked by
// hand (tests/data/repbasin):
//
//   HEAD (gage) -> LAKE1 (reservoir) -> LAKE2 (reservoir) -> DITCH -> OUT -> END
//
// one calendar year, output in acre-feet, 100 af a month at HEAD.  The
// ditch (300 af of demand a month, 50 % efficient, its returns at OUT in
// the month) has a senior, replaceable right that takes the river's 100
// af and is short 200.  REP1.10 (5.0) releases them from the upper lake's
// 400 af in January and February; from March the lake is empty and
// REP2.10 (6.0) serves the right from the lower lake's 1000 af, which last
// to July.  From August the right is short.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class RepBasin : public DataSetTest {
protected:
    RepBasin() : DataSetTest("repbasin") {}
};

TEST_F(RepBasin, TheLakesReplaceTheShortRightInTurnAndEveryMonthBalances) {
    ASSERT_TRUE(simulatesBalanced());
    EXPECT_TRUE(reservoirsClose());

    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 12u);
    struct Case {
        std::int32_t mon;
        double returns, diverted, storage, outflow;
    } cases[] = {
        // 100 from the river, 200 from the upper lake; 150 back at OUT.
        {1, 150, 300, -200, 150},
        // From the lower lake.
        {3, 150, 300, -200, 150},
        {7, 150, 300, -200, 150},
        // The lakes are empty: the river's 100 only.
        {8, 50, 100, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.mon));
        const MonthWater& w = months[std::size_t(c.mon - 1)];
        EXPECT_NEAR(w.inflow, 100, 0.01);
        EXPECT_NEAR(w.returns, c.returns, 0.01);
        EXPECT_NEAR(w.diverted, c.diverted, 0.01);
        EXPECT_NEAR(w.storage, c.storage, 0.01);
        EXPECT_NEAR(w.outflow, c.outflow, 0.01);
    }
    EXPECT_NEAR(rs1.cursto(1), 0, 0.01);
    EXPECT_NEAR(rs1.cursto(2), 0, 0.01);
    EXPECT_LE(dv3.divd(1), dv4.dcrdiv(1));

    // One release a month from January to July, each under its header.
    const std::vector<std::string> ls = testkit::lines(testkit::readFile("basin.xrp"));
    std::vector<std::string> rows;
    std::int32_t headers = 0;
    for (const std::string& l : ls) {
        if (l.starts_with(" 1990 ")) rows.push_back(l);
        if (l.starts_with("#  Yr Mon     Iter")) ++headers;
    }
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(headers, 7);
    const std::string tail = "    200.00    200.00    200.00    200.00      0.00    100.00    200.00         0";
    EXPECT_EQ(rows[0], " 1990 JAN        1       1 REP1.10      Direct   LAKE1_R      Upper lake               "
                       "DITCH_D      Ditch                   " + tail);
    EXPECT_EQ(rows[1].substr(0, 40), " 1990 FEB        1       1 REP1.10      ");
    EXPECT_EQ(rows[2], " 1990 MAR        1       1 REP2.10      Direct   LAKE2_R      Lower lake               "
                       "DITCH_D      Ditch                   " + tail);
    EXPECT_EQ(rows[6].substr(0, 40), " 1990 JUL        1       1 REP2.10      ");
    EXPECT_FALSE(testkit::readFile("basin.log").find("Replace; Problem diversion > decree") != std::string::npos);
}

}  // namespace
}  // namespace tav
