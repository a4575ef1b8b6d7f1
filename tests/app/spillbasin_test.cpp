// The spill of a reuse plan of diversion returns in a small basin, worked
// by hand (tests/data/spillbasin): the basin of tests/data/reusebasin with
// the upper ditch asking for 70 af in January, so the reuse plan REUSE
// keeps 30 af of the ditch's returns that R29 (type 29) spills.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class SpillBasin : public DataSetTest {
protected:
    SpillBasin() : DataSetTest("spillbasin") {}
};

TEST_F(SpillBasin, TheSpillOfAReusePlanBalances) {
    ASSERT_TRUE(simulatesBalanced()) << screen;
    EXPECT_TRUE(reservoirsClose());

    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 12u);
    // January: R32 gives the ditch 200 af of the lake, whose 100 of
    // returns go to REUSE, not the river; R28 gives the upper ditch its 70
    // of them by exchange (35 back at OUT) and R29 spills the other 30 at
    // the ditch.  Out: 1000 - 70 + 200 - 200 + 70 + 30 + 35 = 1065, the
    // 100 af of returns all back in the river.  February as in the basin
    // without the spill: 1000 - 180 + 130 + 50 + 40 = 1040.  The node of a
    // plan counts its river's own balance, so the ditch's node took 200
    // less the 100 of REUSE put back there: 70 + 100 diverted.
    const MonthWater& jan = months[0];
    EXPECT_NEAR(jan.inflow, 1000, 0.01);
    EXPECT_NEAR(jan.returns, 35, 0.01);
    EXPECT_NEAR(jan.storage, -200, 0.01);
    EXPECT_NEAR(jan.outflow, 1065, 0.01);
    EXPECT_NEAR(jan.diverted, 170, 0.01);
    const MonthWater& feb = months[1];
    EXPECT_NEAR(feb.returns, 40, 0.01);
    EXPECT_NEAR(feb.storage, -130, 0.01);
    EXPECT_NEAR(feb.outflow, 1040, 0.01);
    EXPECT_NEAR(plancom.psuply(3), 0, 0.001);

    // What each rule moved, in rule order: R32, R28, R33, R29.
    const std::string xop = testkit::readFile("basin.xop");
    std::size_t at = 0;
    for (const char* row : {"1990    200.    100.      0.", "1990     70.     50.      0.", "1990      0.     30.      0.",
                            "1990     30.      0.      0."}) {
        at = xop.find(row, at);
        ASSERT_NE(at, std::string::npos) << row << "\n" << xop;
        ++at;
    }
}

}  // namespace
}  // namespace tav
