// The simulation of a small basin of wells, worked by hand
// (tests/data/wellbasin):
//
//   HEAD (gage) -> FIELD (wells) -> PLAN (plan) -> POND (reservoir) -> OUT -> END
//
// one calendar year, output in acre-feet, 1000 af a month at HEAD.  Well
// W1 pumps its 100 af a month (50 % efficient, the other 50 back at OUT in
// the month) and depletes FIELD half in the month, half the next; the
// plan-well file ties its right to augmentation plan AUG, which owes the
// later half (50 af) the month after.  AUG.37 pumps well W2 for that 50 af
// from February on, charging AUG its own depletion (all of it, in the
// month, 25 back at OUT), so 50 af stay owed and PRI.43 meets them from the
// river in priority.  RCH.44 pumps well W3 (3 cfs) into the empty 200 af
// pond less a loss of 20 %: 184.47 af in January (147.57 stored), the
// 65.53 af that deliver the last 52.43 af in February, nothing after.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class WellBasin : public DataSetTest {
protected:
    WellBasin() : DataSetTest("wellbasin") {}
};

TEST_F(WellBasin, TheWellsAndTheirPlanWorkAndEveryMonthBalances) {
    ASSERT_TRUE(simulatesBalanced());
    EXPECT_TRUE(reservoirsClose());

    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 12u);
    struct Case {
        std::int32_t mon;
        double returns, depletion, storage, outflow;
    } cases[] = {
        // January: W1's 50 af now and W3's 184.47; 50 back at OUT.
        // Out: 1000 - 234.47 + 50.
        {1, 50, 50 + 184.4655, 147.5724, 815.5345},
        // February: W1's 50 now and January's 50, W2's 50, W3's 65.53;
        // 50 + 25 back.
        {2, 75, 100 + 50 + 65.5345, 52.4276, 859.4655},
        // The pond is full.
        {3, 75, 150, 0, 925},
        {12, 75, 150, 0, 925},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.mon));
        const MonthWater& w = months[std::size_t(c.mon - 1)];
        EXPECT_NEAR(w.inflow, 1000, 0.01);
        EXPECT_NEAR(w.returns, c.returns, 0.01);
        EXPECT_NEAR(w.depletion, c.depletion, 0.01);
        EXPECT_NEAR(w.storage, c.storage, 0.01);
        EXPECT_NEAR(w.outflow, c.outflow, 0.01);
        EXPECT_NEAR(w.groundWater, 0, 0.01);
    }
    EXPECT_NEAR(rs1.cursto(1), 200, 0.01);
    // December: the plan's 50 af met in priority, nothing left owed.
    EXPECT_NEAR(plancom.pwelpr(1) * 1.9835 * 31, 50, 0.01);
    EXPECT_NEAR(plancom.pdem(1), 0, 1e-4);

    // What each rule moved, in the operational-rule summary.
    const std::string xop = testkit::readFile("basin.xop");
    const std::string fifty = "1990      0.     50.     50.     50.     50.     50.     50.     50.     50.     50."
                              "     50.     50.    550.";
    const std::size_t first = xop.find(fifty);
    EXPECT_NE(first, std::string::npos) << xop;
    EXPECT_NE(xop.find(fifty, first + 1), std::string::npos) << xop;
    EXPECT_NE(xop.find("1990    184.     66.      0.      0.      0.      0.      0.      0.      0.      0.      0."
                       "      0.    250."),
              std::string::npos)
        << xop;
}

}  // namespace
}  // namespace tav
