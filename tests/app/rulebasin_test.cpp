// The simulation of a small basin with operating rules, worked by hand
// (tests/data/rulebasin):
//
//   HEAD (gage) -> LAKE (reservoir) -> IMP -> DITCH -> FARM -> OUT -> END
//
// one calendar year, output in acre-feet, 1000 af a month at HEAD.  The
// seasonal rule SEAS.36 serves the ditch's right (its 300 af a month, 50 %
// efficient, returning half now and half the next month at OUT) from May to
// September only.  IMP.35 brings in the 100 af a month of the import plan
// IMPORT at IMP and takes them to the farm (200 af of demand, 50 %
// efficient, all its returns at OUT in the month).  The lake (2000 af in two
// accounts holding 500 and 200 af) stores under its senior right (800 af,
// charged in January with the 700 af it holds); LAKE.41 exercises its
// junior right (500 af) into account 2, within the 150 af of the
// out-of-priority plan OOP2; BOOK.08 books what the plan OOP1 holds above
// the senior right's room (300 af, the lake then above the senior decree)
// from account 1 to account 2.  No surface area: no evaporation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class RuleBasin : public DataSetTest {
protected:
    RuleBasin() : DataSetTest("rulebasin") {}
};

TEST_F(RuleBasin, EveryRuleWorksAndEveryMonthBalances) {
    ASSERT_TRUE(simulatesBalanced());

    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 12u);
    struct Case {
        std::int32_t mon;
        double returns, diverted, storage, outflow;
    } cases[] = {
        // January: the farm's 100 af of import (a diversion at FARM, less
        // the import as a negative one at IMP), 50 back at OUT; the lake
        // stores 100 under its senior right and 150 under the rule's plan.
        // Out: 1000 + 100 - 100 + 50 - 250.
        {1, 50, 0, 250, 800},
        // February: the rights and plans are spent; the import goes on.
        {2, 50, 0, 0, 1050},
        // May: the ditch's 300 af, 75 back now; the farm's 50.
        {5, 125, 300, 0, 825},
        // June: May's second 75 too.
        {6, 200, 300, 0, 900},
        // October: the season is over; September's second 75.
        {10, 125, 0, 0, 1125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.mon));
        const MonthWater& w = months[std::size_t(c.mon - 1)];
        EXPECT_NEAR(w.inflow, 1000, 0.01);
        EXPECT_NEAR(w.returns, c.returns, 0.01);
        EXPECT_NEAR(w.diverted, c.diverted, 0.01);
        EXPECT_NEAR(w.storage, c.storage, 0.01);
        EXPECT_NEAR(w.outflow, c.outflow, 0.01);
    }

    // The rules' rights serve only through them.
    EXPECT_EQ(dv4.idvron(1), 0);
    EXPECT_EQ(rs1.irsrsw(2), 0);
    // Account 1: 500 + 100 - 300 booked over; account 2: 200 + 150 + 300.
    EXPECT_NEAR(rs1.curown(1), 300, 0.01);
    EXPECT_NEAR(rs1.curown(2), 650, 0.01);
    EXPECT_NEAR(rs1.cursto(1), 950, 0.01);
    // Both plans spent; the junior right charged again in November, the
    // lake's one-fill month, with the 150 af above the senior's 800.
    EXPECT_NEAR(plancom.psto2(2), 0, 0.01);
    EXPECT_NEAR(plancom.psto2(3), 0, 0.01);
    EXPECT_NEAR(rs1.ritrem(2), 350, 0.01);

    // What each rule moved, in the operational-rule summary.
    const std::string xop = testkit::readFile("basin.xop");
    EXPECT_NE(xop.find("1990      0.      0.      0.      0.    300.    300.    300.    300.    300.      0.      0.      0."
                       "   1500."),
              std::string::npos)
        << xop;
    EXPECT_NE(xop.find("1990    100.    100.    100.    100.    100.    100.    100.    100.    100.    100.    100.    100."
                       "   1200."),
              std::string::npos)
        << xop;
    EXPECT_NE(xop.find("1990    150.      0."), std::string::npos) << xop;
    EXPECT_NE(xop.find("1990    300.      0."), std::string::npos) << xop;
}

}  // namespace
}  // namespace tav
