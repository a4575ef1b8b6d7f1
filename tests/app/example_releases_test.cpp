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

// A simulation of data set base over its three water years, with its exit
// code and the screen it left: it ends "Successful Termination", every
// month's water closes and so do the reservoirs' records.
void simulatesClosed(int code, const std::string& screen, const std::string& base) {
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(screen.ends_with("  Execut; Successful Termination\n"
                                 "  Tavile; See detailed messages in file: " +
                                 base + ".log\nStop 0\n"));
    ASSERT_EQ(basinWater().size(), 36u);
    EXPECT_TRUE(basinBalances());
    EXPECT_TRUE(reservoirsClose());
}

TEST_F(Example, TheReleasesOfElkLakeCloseEveryMonth) {
    const int code = run("kestranr -sim");
    simulatesClosed(code, console.screen(), "kestranr");
    if (HasFatalFailure()) return;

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

// kestrant.rsp: the same releases, and the lake's bookover from its
// irrigation to its municipal account in July to September (type 6), its
// irrigation account topping up the Canyon reach's minimum flow (type 1,
// over the reach) and its target release (type 9), which the lake, never
// above its target, does not make.
TEST_F(Example, TheSpillsAndBookoversOfElkLakeCloseEveryMonth) {
    const int code = run("kestrant -sim");
    simulatesClosed(code, console.screen(), "kestrant");
    if (HasFatalFailure()) return;
    const std::string xop = readFile("kestrant.xop");
    // The bookover moves nothing outside July to September; the target
    // release nothing at all.
    EXPECT_TRUE(has(xop, "1950      0.      0.      0.      0.      0.      0.    564.     22.     38.      0.      0."
                         "      0.    623."));
    EXPECT_TRUE(has(xop, "Off.02       Name = Elk Lk Target Release"));
    const std::size_t off = xop.find("Off.02       Name");
    EXPECT_TRUE(has(xop.substr(off), "1952      0.      0.      0.      0.      0.      0.      0.      0.      0.      0."
                                     "      0.      0.      0."));
}

}  // namespace
}  // namespace tav
