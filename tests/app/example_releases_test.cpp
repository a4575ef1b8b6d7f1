// The example basin with the releases of Elk Lake (examples/kestrane,
// kestranr.rsp): down the river to the Canyon Canal (type 2), by exchange
// to Pine Ditch (type 4) and to Pine Ditch through the canal (type 3),
// simulated over its three water years.
#include <string>

#include <gtest/gtest.h>

#include "app/example_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using testkit::readFile;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Example, TheReleasesOfElkLakeCloseEveryMonth) {
    ASSERT_EQ(run("kestranr -sim"), 0);
    EXPECT_TRUE(console.screen().ends_with("  Execut; Successful Termination\n"
                                           "  Tavile; See detailed messages in file: kestranr.log\nStop 0\n"));
    ASSERT_EQ(basinWater().size(), 36u);
    EXPECT_TRUE(basinBalances());
    EXPECT_TRUE(reservoirsClose());

    const std::string xre = readFile("kestranr.xre"), xop = readFile("kestranr.xop");
    // May 1950: the irrigation account releases 511 af down the river to
    // the canal (storage use, a river release), and ElkLake.01 moved them.
    EXPECT_TRUE(has(xre, "09153001        1 1950  MAY   2381.    711.      0.      0.      0.      0.      0.      0."
                         "    711.    511.      0.      0.    511."));
    EXPECT_TRUE(has(xop, "1950      0.      0.      0.      0.      0.      0.      0.    511.   2430.     71.      0."
                         "      0.   3011."));
    // August 1950: the municipal account gives Pine Ditch 279 af through
    // the canal, carrier use that is no release to the river (column 20);
    // with 41 af of evaporation and 1 of seepage, 1702 - 279 - 41 - 1 =
    // 1382 af (rounded) remain.
    EXPECT_TRUE(has(xre, "09153001        2 1950  AUG   1702.      0.      0.      0.      0.      0.      0.      0."
                         "      0.      0.      0.    279.    279.     41.      1.   1382."));
    EXPECT_TRUE(has(xre, "09153001        0 1950  AUG   1702.      0.      0.      0.      0.      0.      0.      0."
                         "      0.      0.      0.    279.    279.     41.      1.   1382.   5000.      0.    450."
                         "      0."));
}

}  // namespace
}  // namespace tav
