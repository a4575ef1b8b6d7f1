// The simulation of a small basin with releases to a plan, worked by hand
// (tests/data/planbasin):
//
//   HEAD (gage) -> LAKE (reservoir) -> AUG -> DITCH -> OUT -> END
//
// one calendar year, output in acre-feet, 1000 af a month at HEAD.  The
// lake holds 500 af in account 1 and 200 in account 2 and stores nothing
// by right.  The ditch asks for 300 af a month, 50 % efficient, its returns
// half in the month and half the next at OUT; its own right is junior to
// every rule.  REL.27 (type 27) releases account 1 to the ditch under the
// T&C plan TC (60 % efficient), which then owes 40 % of each delivery along
// the ditch's returns: half in the month, half the next.  AUG.26 (type 26)
// releases that obligation from account 2, and RED.30 (type 30) stores the
// same water again in account 2 at the lake.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class PlanBasin : public DataSetTest {
protected:
    PlanBasin() : DataSetTest("planbasin") {}
};

TEST_F(PlanBasin, TheObligationIsReleasedAndStoredAgainAndEveryMonthBalances) {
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
        double returns, diverted, storage, outflow;
    } cases[] = {
        // January: 300 af from account 1 to the ditch, 75 back now; the
        // plan owes 60 (half of 40 % of 300), released from account 2 and
        // stored again.  Out: 1000 + 300 - 300 + 75.
        {1, 75, 300, -300, 1075},
        // February: the last 200 of account 1 and 100 by the ditch's
        // right; the plan owes 60 + 40.  Out: 1000 + 200 - 300 + 150.
        {2, 150, 300, -200, 1050},
        // March: the ditch by its right alone; the plan owes 40.
        {3, 150, 300, 0, 850},
        // April on: the ditch by its right; nothing owed.
        {4, 150, 300, 0, 850},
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
    // Account 1 spent; account 2 given and stored again.
    EXPECT_NEAR(rs1.curown(1), 0, 0.01);
    EXPECT_NEAR(rs1.curown(2), 200, 0.01);

    // What each rule moved, in the operational-rule summary: the release
    // to the ditch, then the release to the plan and its re-diversion.
    const std::string xop = testkit::readFile("basin.xop");
    EXPECT_NE(xop.find("1990    300.    200.      0."), std::string::npos) << xop;
    const std::string toPlan = "1990     60.    100.     40.      0.";
    const std::size_t first = xop.find(toPlan);
    ASSERT_NE(first, std::string::npos) << xop;
    EXPECT_NE(xop.find(toPlan, first + 1), std::string::npos) << xop;
}

}  // namespace
}  // namespace tav
