// The simulation of a small basin with the release rules, worked by hand
// (tests/data/relbasin):
//
//   HEAD (gage) -> LAKE -> POND -> ISF (minimum flow) -> DITCH -> OUT -> END
//
// one calendar year, output in acre-feet, 1000 af a month at HEAD.  The
// lake (two accounts holding 1000 and 500 af, its target 1200 af) serves
// the minimum flow at ISF (2 cfs) from its first account (MINF.01, type
// 1), spills what it holds above its target from both accounts
// (LAKE.09, type 9), books its second account over to the first in
// February (LAKE.06, type 6) and that account to the pond in March, within
// the pond's 800 af of room (LAKE.34, type 34); its recovery-program rule
// (LAKE.20, type 20) finds nothing above the target in January and keeps
// to mode 1.  The pond spills all it holds in December (POND.29, type 29);
// RESET.42 (type 42) takes the 100 af of plan RESET off its books.  The
// ditch (100 af a month, half of it back at OUT in the month) is junior
// to all of them.  No surface area: no evaporation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class RelBasin : public DataSetTest {
protected:
    RelBasin() : DataSetTest("relbasin") {}
};

TEST_F(RelBasin, EveryReleaseRuleWorksAndEveryMonthBalances) {
    ASSERT_TRUE(simulatesBalanced());

    // 2 cfs is 122.977 af in a month of 31 days, 111.076 in February and
    // 119.01 in April.
    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 12u);
    struct Case {
        std::int32_t mon;
        double storage, outflow;
    } cases[] = {
        // January: 122.977 af to the minimum flow and 177.023 spilled down to
        // the target.  Out: 1000 + 300 - 100 + 50.
        {1, -300, 1250},
        {2, -111.076, 1061.076},
        // March: the transfer to the pond stays in storage.
        {3, -122.977, 1072.977},
        // May: the 46.937 af left in the first account.
        {5, -46.937, 996.937},
        {6, 0, 950},
        // December: the pond's 1000 af.
        {12, -1000, 1950},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.mon));
        const MonthWater& w = months[std::size_t(c.mon - 1)];
        EXPECT_NEAR(w.inflow, 1000, 0.01);
        EXPECT_NEAR(w.diverted, 100, 0.01);
        EXPECT_NEAR(w.storage, c.storage, 0.02);
        EXPECT_NEAR(w.outflow, c.outflow, 0.02);
    }

    // Both reservoirs and the plan end empty.
    EXPECT_NEAR(rs1.cursto(1), 0, 0.01);
    EXPECT_NEAR(rs1.cursto(2), 0, 0.01);
    EXPECT_NEAR(plancom.psto2(1), 0, 0.01);

    // What each rule moved, in the operational-rule summary, in the order of
    // the rules.
    const std::string xop = testkit::readFile("basin.xop");
    const std::vector<std::string> rows = {
        "1990    123.    111.    123.    119.     47.      0.      0.      0.      0.      0.      0.      0.    523.",
        "1990    177.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.    177.",
        "1990      0.    436.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.    436.",
        "1990      0.      0.    800.      0.      0.      0.      0.      0.      0.      0.      0.      0.    800.",
        "1990      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.",
        "1990      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.   1000.   1000.",
        "1990    100.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.    100.",
    };
    std::size_t at = 0;
    for (const std::string& row : rows) {
        const std::size_t found = xop.find(row, at);
        ASSERT_NE(found, std::string::npos) << row << "\n" << xop;
        at = found + row.size();
    }

    // The year's decision, after the January spill: 1200 af at a target of
    // 1200, nothing available: mode 1.
    const std::vector<std::string> xsj = testkit::lines(testkit::readFile("basin.xsj"));
    ASSERT_FALSE(xsj.empty());
    EXPECT_EQ(xsj.back(), " 1990 JAN         0.        0.        0.        0.        0.        0.        0.        0."
                          "        0.        0.     1200.         1         1");
}

}  // namespace
}  // namespace tav
