// The simulation of a small basin with sprinklers and soil moisture under
// variable efficiency (tests/data/sprbasin):
//
//   HEAD (gage) -> DITCH -> FIELD -> OUT -> END
//
// one calendar year 1990, output in acre-feet, 1000 af a month at HEAD.
// The ditch (right 10000) asks 300 af a month for a requirement of 100,
// 50 % efficient on 200 acres, its soil 200 x 0.10 x 1 ft = 20 af, half of
// it full at the start; its water comes back at FIELD in the month.  The
// well-only field W_SPR (right 20000) asks 100 af a month for a
// requirement of 40, on 100 acres with 40 on sprinklers (80 % efficient),
// returning at OUT and depleting FIELD in the month.  SOIL.22 (1.0) and
// SPR.21 (2.0) run before both rights.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "results/layout.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class SprBasin : public DataSetTest {
protected:
    SprBasin() : DataSetTest("sprbasin") {}
};

TEST_F(SprBasin, SprinklersAndSoilServeTheirStructuresAndEveryMonthBalances) {
    ASSERT_TRUE(simulatesBalanced());
    const std::string xop = testkit::readFile("basin.xop");
    // SOIL.22: January's 10 af, half the ditch's soil, under its
    // requirement of 100; the ditch's 290 af then consume 90 and give the
    // emptied soil its 20 af back, which every later month draws.
    const std::string soil =
        "1990     10.     20.     20.     20.     20.     20.     20.     20.     20.     20.     20.     20.    230.";
    EXPECT_NE(xop.find(soil), std::string::npos) << xop;
    // SPR.21: the sprinkled 40 of 100 acres need 0.4 x 40 / 0.8 = 20 af a
    // month; the well right pumps the other 80 of the field's 100.
    const std::string sprinklers =
        "1990     20.     20.     20.     20.     20.     20.     20.     20.     20.     20.     20.     20.    240.";
    EXPECT_NE(xop.find(sprinklers), std::string::npos) << xop;

    const std::int32_t ditch = balance::node("DITCH"), field = balance::node("FIELD");
    ASSERT_GT(ditch, 0);
    ASSERT_GT(field, 0);
    const ResultFile& nodes = resultFile(43);
    ASSERT_TRUE(openres(nodes, io::Open::old));
    EXPECT_NEAR(balance::nodeAf(nodes, 1990, 1, ditch, sFromSoil), 10, 0.05);
    EXPECT_NEAR(balance::nodeAf(nodes, 1990, 1, ditch, sRiverPriority), 290, 0.05);
    EXPECT_NEAR(balance::nodeAf(nodes, 1990, 2, ditch, sFromSoil), 20, 0.05);
    EXPECT_NEAR(balance::nodeAf(nodes, 1990, 2, ditch, sRiverPriority), 280, 0.05);
    // The field's wells pump all 100 af, sprinklers first.
    EXPECT_NEAR(balance::nodeAf(nodes, 1990, 1, field, sFromWell), 100, 0.05);
    io::close(nodes.unit);
}

}  // namespace
}  // namespace tav
