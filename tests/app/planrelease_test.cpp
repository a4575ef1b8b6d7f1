// The simulation of a small basin whose reuse plan and reservoir account
// both release to a ditch down the river (type 27), worked by hand
// (tests/data/planrelease):
//
//   HEAD (gage) -> LAKE (reservoir and plan) -> DITCH -> OUT -> END
//
// one calendar year, output in acre-feet, 1000 af a month at HEAD.  The
// lake's reuse plan LAKEPLN, at the lake's node, starts with 100 af, which
// are its supply of January; R27 gives them to the ditch, which asks for
// 200 af a month, and R27B gives the rest from the lake's first account of
// 600 af.  The ditch is 50 % efficient, its returns at OUT in the month;
// the lake has no right and no surface, so it neither stores nor
// evaporates.
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "results/layout.h"

namespace tav {
namespace {

class PlanRelease : public DataSetTest {
protected:
    PlanRelease() : DataSetTest("planrelease") {}
};

std::int32_t nodeOf(const char* id) {
    for (std::int32_t is = 1; is <= ind.numsta; ++is)
        if (cid.cstaid(is) == io::Text<12>(id)) return is;
    return 0;
}

TEST_F(PlanRelease, ThePlansWaterEntersTheRiverAtTheLakeAndEveryMonthBalances) {
    ASSERT_TRUE(simulatesBalanced());
    EXPECT_TRUE(reservoirsClose());

    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 12u);
    // January: 100 af of plan water and 100 af of the lake's enter the
    // river at the lake; the ditch takes 200, 100 come back at OUT; out
    // 1000 + 200 - 200 + 100 = 1100.  What the basin took is the ditch's
    // 200 less the plan's 100, which no reservoir held; the lake lost 100.
    const MonthWater& jan = months[0];
    EXPECT_NEAR(jan.inflow, 1000.0, 0.01);
    EXPECT_NEAR(jan.returns, 100.0, 0.01);
    EXPECT_NEAR(jan.outflow, 1100.0, 0.01);
    EXPECT_NEAR(jan.diverted, 100.0, 0.01);
    EXPECT_NEAR(jan.storage, -100.0, 0.01);
    // February to April the account alone serves the ditch: 200, 200 and
    // the last 100 of its 600 af; then nothing moves.
    const double lost[] = {-200.0, -200.0, -100.0, 0.0};
    for (std::size_t m = 1; m <= 4; ++m) {
        SCOPED_TRACE(m + 1);
        EXPECT_NEAR(months[m].storage, lost[m - 1], 0.01);
        EXPECT_NEAR(months[m].diverted, -lost[m - 1], 0.01);
        EXPECT_NEAR(months[m].returns, -lost[m - 1] / 2, 0.01);
    }

    // January's records, in acre-feet: the lake's node gave the river 200
    // af more than came to it, the ditch took 200 by the plan's and the
    // lake's release, and the lake's record shows its 100 af release.
    const ResultFile& nodes = resultFile(43);
    const ResultFile& res = resultFile(44);
    ASSERT_TRUE(openres(nodes, io::Open::old));
    ASSERT_TRUE(openres(res, io::Open::old));
    const double af = double(ind.factor) * 31;
    const std::int32_t lake = nodeOf("LAKE"), ditch = nodeOf("DITCH");
    ASSERT_GT(lake, 0);
    ASSERT_GT(ditch, 0);
    const auto atLake = balance::record(nodes, ind.numtop, ind.iystr0, 1, ind.numsta, lake);
    const auto atDitch = balance::record(nodes, ind.numtop, ind.iystr0, 1, ind.numsta, ditch);
    const auto lakeRec = balance::record(res, ind.numtop, ind.iystr0, 1, ind.nrsact + ind.numown, 1);
    io::close(nodes.unit);
    io::close(res.unit);
    auto v = [af](const std::array<float, 64>& r, std::int32_t k) { return double(r[std::size_t(k - 1)]) * af; };
    EXPECT_NEAR(v(atLake, sRiverInflow), 1000.0, 0.01);
    EXPECT_NEAR(v(atLake, sRiverOutflow), 1200.0, 0.01);
    EXPECT_NEAR(v(atLake, sRiverDivert), -200.0, 0.01);
    EXPECT_NEAR(v(atDitch, sRiverExchange), 200.0, 0.01);
    EXPECT_NEAR(v(atDitch, sTotalSupply), 200.0, 0.01);
    EXPECT_NEAR(v(lakeRec, rInitial), 700.0, 0.01);
    EXPECT_NEAR(v(lakeRec, rTotalRelease), 100.0, 0.01);
    EXPECT_NEAR(v(lakeRec, rRelease), 100.0, 0.01);
    EXPECT_NEAR(v(lakeRec, rSupply), 0.0, 0.01);
    EXPECT_NEAR(v(lakeRec, rEom), 600.0, 0.01);
}

}  // namespace
}  // namespace tav
