// The simulation of a small basin with one rule of each of the exchange,
// bypass, out-of-priority, storage and alternate-point types, worked by
// hand (tests/data/exbasin):
//
//   HEAD (gage) -> RESU -> UPR -> MID -> LOW -> RESL -> OUT -> END
//
// one calendar year, output in acre-feet, 1500 af a month at HEAD (24.395
// cfs in January, 61.4885 af a cfs).  Every ditch but the carrier's source
// CSRC and the alternate point APT asks for 100 af a month (XSRC 400),
// consumes all it takes and returns nothing.  In January, in priority
// order:
//   - Car.07: the lower reservoir at RESL (1000 af) releases the 100 af that
//     the carrier Car.11 takes at CSRC (HEAD) for CDST; from November the
//     reservoir is empty and Car.11 carries the water itself;
//   - Ex.24: right XSRC1 (4 cfs at LOW), half exchanged: XDST at UPR takes
//     its 100 af by exchange, XSRC its 2 cfs and the 0.374 cfs the exchange
//     left of its half (145.954 af);
//   - By.25: right BSRC1 (4 cfs at UPR), half bypassed: BSRC takes its 100,
//     BDST at LOW the 100 bypassed;
//   - Oop.38: ODST at MID takes its 100 out of priority against the upper
//     reservoir's paper fill of 300 af, which keeps 200;
//   - Dfs.16: the upper reservoir at RESU stores half of right FSRC1's 2 cfs
//     (61.4885 af), charged the whole 2;
//   - Alt.39: right ASRC1 (UPR) serves ASRC's 100 at its alternate point
//     APT at LOW;
//   - the upper reservoir's right stores the 200 af left of its fill.
// Out: 1500 - 100 + 100 - 145.954 - 5 x 100 - 61.4885 - 200 = 592.56.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class ExBasin : public DataSetTest {
protected:
    ExBasin() : DataSetTest("exbasin") {}
};

TEST_F(ExBasin, EveryRuleWorksAndEveryMonthBalances) {
    ASSERT_TRUE(simulatesBalanced("exbasin"));

    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 12u);
    struct Case {
        std::int32_t mon;
        double diverted, storage, outflow;
    } cases[] = {
        {1, 745.954, 161.4885, 592.56},
        // February (28 days, 55.538 af a cfs): no paper fill left, ODST's
        // own right serves it; XSRC takes 4 cfs less XDST's 100 (122.152);
        // the upper reservoir stores half of FSRC1's 2 cfs, the lower one
        // releases 100.  Out: 1500 - 100 + 100 - 122.152 - 500 - 55.538.
        {2, 722.152, 55.538 - 100, 822.31},
        // November (30 days, 59.505 af a cfs): the lower reservoir is empty
        // and CDST's 100 are carried from CSRC without a release.
        // Out: 1500 - 100 - 138.02 - 500 - 59.505.
        {11, 738.02, 59.505, 702.475},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.mon));
        const MonthWater& w = months[std::size_t(c.mon - 1)];
        EXPECT_NEAR(w.inflow, 1500, 0.01);
        EXPECT_NEAR(w.diverted, c.diverted, 0.02);
        EXPECT_NEAR(w.storage, c.storage, 0.02);
        EXPECT_NEAR(w.outflow, c.outflow, 0.02);
    }

    // The rights of the exchange and the bypass serve only through them.
    EXPECT_EQ(dv4.idvron(1), 0);
    EXPECT_EQ(dv4.idvron(2), 0);

    // What each rule moved, in the operational-rule summary: the type 7
    // ten months, the storage its half of 2 cfs each month.
    const std::string xop = testkit::readFile("exbasin.xop");
    EXPECT_NE(xop.find("1990    100.    100.    100.    100.    100.    100.    100.    100.    100.    100.      0."
                       "      0.   1000."),
              std::string::npos)
        << xop;
    EXPECT_NE(xop.find("1990    100.      0.      0."), std::string::npos) << xop;
    EXPECT_NE(xop.find("1990     61.     56.     61.     60.     61.     60.     61.     61.     60.     61.     60."
                       "     61.    724."),
              std::string::npos)
        << xop;
}

}  // namespace
}  // namespace tav
