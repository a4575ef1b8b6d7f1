// The example basin with its direct-flow exchange (examples/kestrane,
// kestranx.rsp): half of Pine Ditch's right exchanged to the Pine
// Augmentation plan through the Canyon Canal, simulated over its three
// water years.
#include <string>

#include <gtest/gtest.h>

#include "app/example_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

TEST_F(Example, TheDirectFlowExchangeClosesEveryMonth) {
    ASSERT_EQ(run("kestranx -sim"), 0);
    EXPECT_TRUE(console.screen().ends_with("  Execut; Successful Termination\n"
                                           "  Tavile; See detailed messages in file: kestranx.log\nStop 0\n"));
    ASSERT_EQ(basinWater().size(), 36u);
    EXPECT_TRUE(basinBalances());
    EXPECT_TRUE(reservoirsClose());

    // The right serves Pine Ditch through the rule only.
    EXPECT_EQ(dv4.idvron(1), 0);
    // The plan is a T&C plan, whose demand is its obligation: with none
    // owed the exchange takes nothing, and the rule moves nothing in any
    // month while the ditch still diverts under the right at its headgate.
    const std::string xop = testkit::readFile("kestranx.xop");
    const std::size_t at = xop.find("ID = Off.01");
    ASSERT_NE(at, std::string::npos) << xop;
    EXPECT_NE(xop.find("AVG       0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0."
                       "      0.      0.",
                       at),
              std::string::npos)
        << xop;
}

}  // namespace
}  // namespace tav
