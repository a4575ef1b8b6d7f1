// The simulation of a small basin with the instream operating rules
// (tests/data/instbasin):
//
//   HEAD (gage) -> IDX -> DITCH -> INT -> LINE -> GAIN -> R1 -> R2 -> END
//                                        TRIB (gage) -> GAIN
//
// one calendar year 1990, output in acre-feet, 1000 af a month at HEAD and
// 300 at TRIB.  The ditch (its right 10000) takes 300 af a month, 50 %
// efficient, half back at R2 in the month.  IDX.13 (9000) keeps half the
// index flow at IDX, at most the 200 af the station asks.  INT.15 decides
// in January: the river at HEAD (1000 af) is above its 100 af, so the
// ditch keeps its right and the rule waits a year; December's reset finds
// the station asking nothing.  RGC.17 (20000) keeps the compact's accounts
// at LINE, a forecast of 435,000 af; SP.40 (21000) protects at GAIN the
// gain from LINE, at most 400 af; CALL.23 calls out the reach R1-R2 for
// every right junior to 15000: the farm at R2 (30000) gets nothing.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "frame/compact.h"
#include "io/units.h"
#include "results/layout.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class InstBasin : public DataSetTest {
protected:
    InstBasin() : DataSetTest("instbasin") {}
};

TEST_F(InstBasin, EveryRuleWorksAndEveryMonthBalances) {
    ASSERT_EQ(run("basin -sim"), 0) << screen;
    EXPECT_TRUE(terminated()) << screen;
    EXPECT_TRUE(basinBalances());

    // What each rule moved, in the operational-rule summary, by rule.
    const std::string xop = testkit::readFile("basin.xop");
    const std::vector<std::string> rows = {
        // IDX.13: min(half of 1000, 200).
        "1990    200.    200.    200.    200.    200.    200.    200.    200.    200.    200.    200.    200.   2400.",
        // INT.15: a year without interruption.
        "1990      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.",
        // RGC.17: all the 700 af the ditch leaves at LINE until September;
        // from October the measured index obliges nothing.
        "1990    700.    700.    700.    700.    700.    700.    700.    700.    700.      0.      0.      0.   6300.",
        // SP.40: GAIN's 1000 af against LINE's none, at most 400; from
        // October the tributary's 300.
        "1990    400.    400.    400.    400.    400.    400.    400.    400.    400.    300.    300.    300.   4500.",
        // CALL.23: the least of R1 (1000) and R2 (1000 + 150 back).
        "1990   1000.   1000.   1000.   1000.   1000.   1000.   1000.   1000.   1000.   1000.   1000.   1000.  12000.",
    };
    std::size_t at = 0;
    for (const std::string& row : rows) {
        at = xop.find(row, at);
        EXPECT_NE(at, std::string::npos) << row << "\n" << xop;
        if (at == std::string::npos) break;
    }

    // January's compact record: the index 1000 + forecast 435,000 + the
    // estimates 30,000 + 25,000 = 491,000 af, obliging 112,000 + 15,000 x
    // 41/50 = 124,300; less 27,000 and the paper 5,000 a need of 92,300,
    // 9,230 a month to October; 700 af protected and delivered; 92,300
    // against 465,000 is a curtailment of 19.85 percent.
    ASSERT_TRUE(io::open(compactUnit, "basin.b66", io::Open::old, io::Access::direct, compactRecl));
    CompactValues v{};
    ASSERT_EQ(getrg(rgrec(2, 1990, 1990, 1, 1), v), io::Status::ok);
    const std::vector<float> first = {435000, 1000, 0, 435000, 30000, 25000, 491000, 124300};
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_NEAR(v[i + 1], first[i], 1) << "value " << i + 1;
    EXPECT_NEAR(v[cNeed], 92300, 1);
    EXPECT_NEAR(v[cDemand], 9230, 1);
    EXPECT_NEAR(v[cDivert], 700, 0.5);
    EXPECT_NEAR(v[cDelivery], 700, 0.5);
    EXPECT_NEAR(v[cCurtail], 19.85, 0.01);
    EXPECT_EQ(v[cPaybackYear], 1995);
    // The year's record: the index 9 x 1000 measured, the estimates gone
    // once their months came (October to December measured as 1000 each).
    ASSERT_EQ(getrg(rgrec(2, 1990, 1990, 13, 1), v), io::Status::ok);
    EXPECT_EQ(v[cForecast], -1);
    EXPECT_NEAR(v[cIndexTotal], 12000, 1);
    EXPECT_NEAR(v[cDelivery], 12 * 700, 1);
    // No obligation for 12,000 af: the year's deliveries and the paper
    // credit are all surplus, well under the yearly limit.
    EXPECT_NEAR(v[cSurplus], 12 * 700 + 5000, 1);
    io::close(compactUnit);
}


TEST_F(InstBasin, AYearWithAnInterruptionGivesTheStationTheDitchsWater) {
    // INT.15's threshold raised to 5000 af: January's 1000 at HEAD is
    // below it, so the ditch's right is off until December's reset.
    std::string opr = testkit::readFile("basin.opr");
    const std::string from = "HEAD             100 DITCH_D1", to = "HEAD            5000 DITCH_D1";
    ASSERT_NE(opr.find(from), std::string::npos);
    opr.replace(opr.find(from), from.size(), to);
    testkit::writeFile("basin.opr", opr);
    ASSERT_TRUE(simulatesBalanced());

    // January to November the station asks 100 af, under the ditch's
    // demand (300), its decree (10 cfs, 615 af in January) and the river
    // below the ditch (HEAD's 1000 less IDX.13's 200 at most): it gets
    // all 100.
    // December's reset gives the ditch its right again and the station
    // asks nothing.
    const std::string xop = testkit::readFile("basin.xop");
    const std::string row =
        "1990    100.    100.    100.    100.    100.    100.    100.    100.    100.    100.    100.      0.   1100.";
    EXPECT_NE(xop.find(row), std::string::npos) << xop;

    // At INT the 100 af are an exchange kept for the instream flow; the
    // ditch diverts nothing in January and its 300 af in December.
    const std::int32_t nint = balance::node("INT"), ndit = balance::node("DITCH");
    ASSERT_GT(nint, 0);
    ASSERT_GT(ndit, 0);
    const ResultFile& nodes = resultFile(43);
    ASSERT_TRUE(openres(nodes, io::Open::old));
    EXPECT_NEAR(balance::nodeAf(nodes, 1990, 1, nint, sRiverExchange), 100, 0.05);
    EXPECT_NEAR(balance::nodeAf(nodes, 1990, 1, nint, sForInstream), 100, 0.05);
    EXPECT_NEAR(balance::nodeAf(nodes, 1990, 1, ndit, sRiverPriority), 0, 0.05);
    EXPECT_NEAR(balance::nodeAf(nodes, 1990, 12, ndit, sRiverPriority), 300, 0.05);
    io::close(nodes.unit);
}

}  // namespace
}  // namespace tav
