// The example basin without its operating rules (examples/kestrane,
// kestrans.rsp) simulated over its three water years, 1950 to 1952.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/example_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using testkit::readFile;

// The standard summaries, as -simulate and report -xst write them.
constexpr std::string_view summaries[] = {"xdd", "xre", "xop", "xir", "xss", "xwe"};

// The summaries of the run against the kept ones.  (To keep a new set,
// run the test with TAVI_KEEP_SUMMARIES naming a directory: the run's
// summaries are copied there.)
void expectKeptSummaries() {
    if (const char* keep = std::getenv("TAVI_KEEP_SUMMARIES"))
        for (std::string_view e : summaries)
            fs::copy_file("kestrans." + std::string(e), fs::path(keep) / ("kestrans." + std::string(e)),
                          fs::copy_options::overwrite_existing);
    for (std::string_view e : summaries) {
        SCOPED_TRACE(e);
        const std::vector<std::string> got = testkit::lines(readFile("kestrans." + std::string(e)));
        const std::vector<std::string> kept =
            testkit::lines(readFile(testkit::dataFile("kestrane/kestrans." + std::string(e))));
        EXPECT_EQ(got.size(), kept.size());
        for (std::size_t i = 0; i < std::min(got.size(), kept.size()); ++i)
            if (got[i] != kept[i]) {
                ADD_FAILURE() << "line " << i + 1 << "\n  written: " << got[i] << "\n  kept:    " << kept[i];
                break;
            }
    }
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Example, SimulationBalancesEveryMonth) {
    ASSERT_EQ(run("kestrans -sim"), 0);
    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 36u);
    for (const MonthWater& w : months) {
        SCOPED_TRACE(std::to_string(w.year) + " month " + std::to_string(w.mon));
        EXPECT_NEAR(w.residual(), 0.0, 0.01) << w.inflow << " " << w.returns << " " << w.groundWater << " "
                                            << w.depletion << " " << w.outflow << " " << w.diverted << " "
                                            << w.storage << " " << w.evaporation << " " << w.seepage;
    }
}

TEST_F(Example, SimulationWritesTheStandardSummaries) {
    ASSERT_EQ(run("kestrans -sim"), 0);
    EXPECT_TRUE(console.screen().ends_with("  Execut; Successful Termination\n"
                                           "  Tavile; See detailed messages in file: kestrans.log\nStop 0\n"));
    for (const char* line : {" Well output:                  *.xwe\n", " Plan Output:                  *.xpl\n"})
        EXPECT_TRUE(has(console.screen(), line)) << line;
    // Three plans, whose summary is not written yet.
    EXPECT_TRUE(has(readFile("kestrans.log"), "  Execut; The plan summary (*.xpl) is not available in this version\n"));
    expectKeptSummaries();

    // October 1949, the first month (31 days, 61.4885 af a cfs), by hand.
    const std::string xdd = readFile("kestrans.xdd"), xre = readFile("kestrans.xre");
    // Pine Ditch, the most senior right: its demand of 300 af; 60 %
    // consumed, 120 af returned.  Into its node come the head's 800 af,
    // Pine Creek's 200 and the 14 af of its own return to Pine Creek
    // (120 x 30 % x 40 % now); 714 af leave it.
    EXPECT_TRUE(has(xdd, "Multiple    09152000     1949  OCT    300.    180.    300.      0.      0.      0.      0.      0."
                         "      0.      0.      0.      0.    300.      0.      0.    180.      0.    120.      0.   1014."
                         "      0.      0.      0.      0.   1014.    300.      0.    714."));
    // Pine Creek's minimum flow asks for 4 cfs (246 af) and keeps what
    // there is: 200 + 14 af, short 32.
    EXPECT_TRUE(has(xdd, "09151500_M  09151500     1949  OCT    246.      0.    214."));
    EXPECT_TRUE(has(xdd, "    214.     32.      0."));
    // Canyon Canal takes its 900 af (its senior right, 60 cfs, allows
    // 3689); with the canyon reach's 15 cfs (922 af) the node asks for
    // 1822 af.  It finds 714 from above, 152 the lake let pass and 34 of
    // Pine Ditch's return (120 x 70 % x 40 %): nothing leaves it, and the
    // reach is short of all its 922 af.
    EXPECT_TRUE(has(xdd, "Multiple    09153500     1949  OCT   1822.    495.    900."));
    EXPECT_TRUE(has(xdd, "    900.    922.      0.    495.      0.    405.      0.    866.      0.     34."));
    // Elk Lake, junior to the canal, stores what the canal leaves of Elk
    // Creek's 300 af: 1048 - 900 = 148 af, split over its accounts by
    // their free space (1500 : 1000, so 89 and 59).  Its seepage is read
    // at 2648 af (1 + 148 / 2500 x 1 = 1.06 af); net evaporation 0.26 ft
    // less 1.20 in of rain, 0.16 ft over 152.96 acres (the area at the
    // mean content, 150 + 74 / 2500 x 100): 24.47 af.  End of month:
    // 2500 + 148 - 1.06 - 24.47 = 2622 af.
    EXPECT_TRUE(has(xre, "09153001        0 1949  OCT   2500.    148.      0.      0.      0.      0.      0.      0.    148."
                         "      0.      0.      0.      0.     24.      1.   2622."));
    EXPECT_TRUE(has(xre, "09153001        1 1949  OCT   1500.     89."));
    EXPECT_TRUE(has(xre, "09153001        2 1949  OCT   1000.     59."));

    // The structure summary, without a practice file: the efficiencies and
    // capacities of the structure files.  Pine Ditch, October 1949: its
    // 300 af with no conveyance loss (100 %), 60 % of them consumed (its
    // efficiency), 120 returned; its well (5 cfs: 307 af over October, 70 %)
    // pumped nothing.
    const std::string xss = readFile("kestrans.xss");
    EXPECT_TRUE(has(xss, "09152001      1949  OCT      0.      0.   1200.    300.    180.    300.    100.      0."
                         "     60.    180.      0.    120.      0.     60.      0.    307.     70.     70."));
    // Canyon Canal, November 1949: its node took 780 af, of which the
    // canyon reach kept 580 in the river; the canal took its demand of
    // 200, consumed 110 (55 %) and returned 90.
    EXPECT_TRUE(has(xss, "09153501      1949  NOV      0.      0.   3500.    200.    110.    200.    100.      0."
                         "     55.    110.      0.     90.      0.     55."));
    // Canyon Town Wells: 3 cfs, 184 af over October; 80 %.
    EXPECT_TRUE(has(xss, "09154001      1949  OCT      0.      0.      0.    120.     96.      0.      0.      0."
                         "      0.      0.      0.      0.      0.      0.    120.    184.     80.     80.     96."));

    // The report mode reads the same result files back into the same
    // summaries.
    for (std::string_view e : summaries) fs::remove("kestrans." + std::string(e));
    ASSERT_EQ(run("kestrans -rep -xst"), 0);
    expectKeptSummaries();
}

// Elk Lake's storage right filling its first account alone, that account
// 0.02 af short of its 3000: in October 1949 the right stops for want of
// account space (0.0003 cfs over the month) and calls nothing out, though
// the lake has 1000 af of room and the canyon below it runs dry.
TEST_F(Example, AStorageRightWithItsAccountAllButFullCallsNothingOut) {
    std::string res = readFile("kestrane.res"), rer = readFile("kestrane.rer");
    res.replace(res.find("     3000.   1500. "), 19, "     3000. 2999.98 ");
    rer.replace(rer.find("   5000.       1       0 "), 25, "   5000.       1       1 ");
    testkit::writeFile("kestrane.res", res);
    testkit::writeFile("kestrane.rer", rer);
    ASSERT_EQ(run("kestrans -sim"), 0);
    for (const MonthWater& w : basinWater()) EXPECT_NEAR(w.residual(), 0.0, 0.01) << w.year << " " << w.mon;
    // The lake's node: no control location, no call right.
    const std::string xdd = readFile("kestrans.xdd");
    const std::size_t row = xdd.find("Multiple    09153000     1949  OCT ");
    ASSERT_NE(row, std::string::npos);
    const std::string line = xdd.substr(row, xdd.find('\n', row) - row);
    EXPECT_TRUE(line.ends_with("    300.      1. NA                -1.000")) << line;
    // Nobody else calls in the month either.
    EXPECT_TRUE(has(readFile("kestrans.xca"), " OutCallR    1949 OCT     1   -1 N/A               -1.0000\n"));
    // The lake stored nothing under the right: 3999.98 af less 34 of
    // evaporation and 2 of seepage.
    EXPECT_TRUE(has(readFile("kestrans.xre"), "09153001        0 1949  OCT   4000.      0. "));
    EXPECT_TRUE(has(readFile("kestrans.xre"), "     34.      2.   3965. "));
}

// With the practice file (kestranv.rsp) the structure summary takes its
// efficiencies and well capacities from it.
TEST_F(Example, TheStructureSummaryOfAPracticeFileRun) {
    ASSERT_EQ(run("kestranv -sim"), 0);
    for (const MonthWater& w : basinWater()) EXPECT_NEAR(w.residual(), 0.0, 0.01) << w.year << " " << w.mon;
    const std::string xss = readFile("kestranv.xss");
    // Canyon Canal, October 1949: conveyance 85 %; its maximum 48 % the
    // efficiency over its land, 85 % of 55 % (flood) on the 3200 acres
    // without sprinklers and of 75 % on the 300 with them.  Its wells: a
    // maximum of 495.88 af a month of 30 days (8.33 cfs), 512 af over
    // October; flood 55 %, sprinklers 75 %.
    // The canal took nothing: the 922 af its node took were the canyon
    // reach's, kept in the river.
    EXPECT_TRUE(has(xss, "09153501      1949  OCT    300.    500.   3500.   7379.    400.      0.     85.      0."
                         "     48.      0.      0.      0.      0.      0.     57.    512.     55.     75."));
    // Canyon Town Wells alone: 178.52 af a month (3.00 cfs), 184 af over
    // October; flood 70 %, sprinklers 85 %.
    EXPECT_TRUE(has(xss, "09154001      1949  OCT     60.    150.    150.     25.     16.      0.      0.      0."
                         "      0.      0.      0.      0.      0.      0.     16.    184.     70.     85."));
}

TEST_F(Example, TheCallReportOfAnInstreamRight) {
    std::string ctl = readFile("kestrane.ctl");
    ctl.replace(ctl.find("Call_Switch            = 0"), 26, "Call_Switch            = 1");
    ctl.replace(ctl.find("Call_ID                = 09155000"), 33, "Call_ID                = 09151500_I1");
    testkit::writeFile("kestrane.ctl", ctl);
    ASSERT_EQ(run("kestrans -simx"), 0);
    // October 1949: Pine Creek's minimum flow keeps all that reaches its
    // node, the gage's 200 af and the 14.40 af of Pine Ditch's return
    // (120 x 30 % x 40 %), which all pass on: none is left for a right
    // below (avail 0).  It is served on the second pass, the first having
    // started again after that return landed above the ditch.
    EXPECT_TRUE(has(readFile("kestrans.log"),
                    "              1 1949 OCT     1 09151500_I1     2      214.40      214.40        0.00      214.40"
                    "  ISF          09151500_M   Pine Creek Minimum       Not called out and not shorted\n"));
    // The water years' months by calendar year: from October 1949 to
    // September 1952.
    EXPECT_TRUE(has(console.screen(), " Execut;  Year 1949 Month OCT "));
    EXPECT_TRUE(has(console.screen(), " Execut;  Year 1952 Month SEP "));

    // A well right is not followed: the month heads, but no row.
    ctl = readFile("kestrane.ctl");
    ctl.replace(ctl.find("09151500_I1"), 11, "09154001_W1");
    testkit::writeFile("kestrane.ctl", ctl);
    ASSERT_EQ(run("kestrans -simx"), 0);
    const std::string log = readFile("kestrans.log");
    EXPECT_TRUE(has(log, "# CallDat; Call data for a right 09154001_W1\n"));
    EXPECT_FALSE(has(log, " 09154001_W1     1 "));
}

}  // namespace
}  // namespace tav
