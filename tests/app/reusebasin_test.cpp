// The simulation of a small basin with reuse releases, worked by hand
// (tests/data/reusebasin):
//
//   HEAD (gage) -> UPD -> LAKE (reservoir) -> DITCH -> OUT -> END
//
// one calendar year, output in acre-feet, 1000 af a month at HEAD.  The
// lake holds 600 af in account 1, of which the reuse reservoir plan
// LAKEPLN allows 300, and 100 af in account 2, of which LAKEPL2 allows 30.
// The ditch asks for 200 af a month and the upper ditch UP_D above the
// lake for 100, both 50 % efficient with their returns at OUT in the month;
// neither has a right that serves it.  R32 (type 32) releases account 1 to
// the ditch down the river, its returns going to the reuse plan REUSE;
// R28 (type 28) gives REUSE's water to the upper ditch by exchange, R33
// (type 33) account 2's within LAKEPL2, and R29 (type 29) would spill what
// REUSE has left, which is nothing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class ReuseBasin : public DataSetTest {
protected:
    ReuseBasin() : DataSetTest("reusebasin") {}
};

TEST_F(ReuseBasin, EveryReuseReleaseWorksAndEveryMonthBalances) {
    ASSERT_EQ(run("basin -sim"), 0) << screen;
    EXPECT_TRUE(screen.ends_with("  Execut; Successful Termination\n  Tavile; See detailed messages in file: "
                                 "basin.log\nStop 0\n"))
        << screen;
    EXPECT_TRUE(basinBalances());
    EXPECT_TRUE(reservoirsClose());

    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 12u);
    struct Case {
        std::int32_t mon;
        double returns, storage, outflow;
    } cases[] = {
        // January: 200 af to the ditch (its 100 of returns to REUSE), which
        // REUSE gives the upper ditch by exchange, 50 back from it.  Out:
        // 1000 - 300 + 200 + 100 + 50.
        {1, 50, -200, 1050},
        // February: LAKEPLN's last 100, whose 50 of returns REUSE gives the
        // upper ditch, and LAKEPL2's 30 too; 40 back.  Out: 1000 - 180 +
        // 130 + 50 + 40.
        {2, 40, -130, 1040},
        // March: every plan is spent.
        {3, 0, 0, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.mon));
        const MonthWater& w = months[std::size_t(c.mon - 1)];
        EXPECT_NEAR(w.inflow, 1000, 0.01);
        EXPECT_NEAR(w.returns, c.returns, 0.01);
        EXPECT_NEAR(w.storage, c.storage, 0.01);
        EXPECT_NEAR(w.outflow, c.outflow, 0.01);
    }
    EXPECT_NEAR(rs1.curown(1), 300, 0.01);
    EXPECT_NEAR(rs1.curown(2), 70, 0.01);
    EXPECT_NEAR(plancom.psto2(1), 0, 0.01);
    EXPECT_NEAR(plancom.psto2(2), 0, 0.01);

    // What each rule moved, in rule order: R32, R28, R33, R29.
    const std::string xop = testkit::readFile("basin.xop");
    std::size_t at = 0;
    for (const char* row : {"1990    200.    100.      0.", "1990    100.     50.      0.", "1990      0.     30.      0.",
                            "1990      0.      0.      0."}) {
        at = xop.find(row, at);
        ASSERT_NE(at, std::string::npos) << row << "\n" << xop;
        ++at;
    }
}

}  // namespace
}  // namespace tav
