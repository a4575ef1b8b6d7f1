// The example basin without its operating rules (examples/kestrane,
// kestrans.rsp) simulated over its three water years, 1950 to 1952.
#include <algorithm>
#include <cmath>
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
    ASSERT_EQ(basinWater().size(), 36u);
    EXPECT_TRUE(basinBalances());
}

TEST_F(Example, SimulationWritesTheStandardSummaries) {
    ASSERT_EQ(run("kestrans -sim"), 0);
    EXPECT_TRUE(basinBalances());
    EXPECT_TRUE(console.screen().ends_with("  Execut; Successful Termination\n"
                                           "  Tavile; See detailed messages in file: kestrans.log\nStop 0\n"));
    for (const char* line : {" Well output:                  *.xwe\n", " Plan Output:                  *.xpl\n"})
        EXPECT_TRUE(has(console.screen(), line)) << line;
    expectKeptSummaries();
    // Three plans: Elk Lake's reuse plan starts October 1949 with its 200
    // af, which are its supply of the month and which it keeps; the
    // augmentation and T&C plans, with no rules, are owed nothing.
    const std::string xpl = readFile("kestrans.xpl");
    EXPECT_TRUE(has(xpl, "ElkLakeReuse 09153000     1949  OCT    200.    200.      0."));
    EXPECT_TRUE(has(xpl, "      0.      0.    200.\nElkLakeReuse 09153000     1949  NOV    200.      0."));
    EXPECT_TRUE(has(xpl, "PineAug      09152000     1952  TOT      0.      0."));
    EXPECT_TRUE(has(xpl, "Total Plan Summary ACFT\nPlan Type      =     2 Well_Augmentation"));
    // The report mode writes the same summary from the plan results.
    fs::remove("kestrans.xpl");
    ASSERT_EQ(run("kestrans -rep -xpl"), 0);
    EXPECT_EQ(readFile("kestrans.xpl"), xpl);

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

// The reports of the report mode on the simulated example, as a new user
// runs them: each ends normally, and the budget closes every month.
TEST_F(Example, TheBudgetConsumptiveUseAndComparisonsOfTheRun) {
    ASSERT_EQ(run("kestrans -sim"), 0);
    for (const char* r : {"-xwb", "-xcu", "-xdc", "-xrc", "-xwc"}) {
        SCOPED_TRACE(r);
        console.clear();
        ASSERT_EQ(run((std::string("kestrans -rep ") + r).c_str()), 0) << console.screen();
        EXPECT_TRUE(has(console.screen(), "\n Report; Successful Termination\n"));
        if (r == std::string("-xwb"))
            EXPECT_TRUE(has(readFile("kestrans.log"), "  Outbal2; Average Inflow - Outflow =       0.\n"));
    }
    // The budget in acre-feet: every month, year and average closes to
    // within an acre-foot (Delta, column 17, after year and month).
    const std::vector<std::string> xwb = testkit::lines(readFile("kestrans.xwb"));
    int checked = 0;
    for (const std::string& l : xwb) {
        const bool line = l.size() > 10 && (l.starts_with(" 19") || l.starts_with("Ave  "));
        if (!line) continue;
        std::vector<double> v;
        for (std::size_t i = 10; i + 12 <= l.size(); i += 12) v.push_back(std::stod(l.substr(i, 12)));
        ASSERT_EQ(v.size(), 21u) << l;
        EXPECT_LE(std::abs(v[16]), 1.0) << l;
        EXPECT_NEAR(v[5] - v[15], v[16], 1.0) << l;  // total inflow - total outflow
        ++checked;
    }
    EXPECT_EQ(checked, 36 + 3 + 13);
    // October 1949: 1450 af from the gains, 1200 diverted (Pine Ditch's
    // 300 and Canyon Canal's 900), 312 leaving the basin.
    EXPECT_TRUE(has(readFile("kestrans.xwb"), " 1949 OCT        1450.        220.         14.          0.          0."
                                              "       1684.       1200."));

    // Elk Lake against its gage: 2600 af recorded in October 1949, 2622
    // simulated; the gage was out in August 1951.
    const std::string xrc = readFile("kestrans.xrc");
    EXPECT_TRUE(has(xrc, "09153001        0 1949  OCT   2600.   2622.    -22.     -1. Elk Lake                     1"));
    EXPECT_TRUE(has(xrc, "09153001        0 1951  AUG   -999.   4537.   -999.   -999. Elk Lake                     0"));
    // The town's negative reading of February 1951 is no pumping.
    EXPECT_TRUE(has(readFile("kestrans.xwc"),
                    "09154001          1951  FEB      0.      0.      0.      0. Canyon Town Wells            1"));
    // The head gage is the river there: no difference.
    EXPECT_TRUE(has(readFile("kestrans.xsc"),
                    "09150500          1949  OCT      800.      800.        0.        0. Kestrane River at Head       1"));
    // Both ditches share their nodes (with a plan and the canyon reach):
    // they are not compared and have only their averages of zeros.
    EXPECT_FALSE(has(readFile("kestrans.xdc"), "09152001          1950"));
    EXPECT_TRUE(has(readFile("kestrans.xcu"), "Ave  09152001          0."));
    EXPECT_TRUE(has(readFile("kestrans.xev"), "1950 09153001         24."));
}

// The reports a user runs after the simulation, a structure named on the
// command line for the graphs: each reads the result files, leaves them as
// they were and ends normally.
TEST_F(Example, TheReportsOfTheResultsLeaveThemAsTheyWere) {
    ASSERT_EQ(run("kestrans -sim"), 0);
    std::vector<std::string> before;
    for (const char* b : {"b42", "b43", "b44", "b45", "b47", "b49", "b50", "b65", "b66", "b67", "b68"})
        before.push_back(readFile(std::string("kestrans.") + b));
    struct Case {
        const char* line;
        const char* file;
    } cases[] = {
        {"kestrans -report -xbn", "kestrans.xbr"}, {"kestrans -report -xnm", "kestrans.xna"},
        {"kestrans -report -xsp", "kestrans.xs2"}, {"kestrans -report -xrx", "kestrans.xrx"},
        {"kestrans -report -xdg -09152001", "kestrans.xdg"}, {"kestrans -report -xrg -09153001", "kestrans.xrg"},
        {"kestrans -report -xwg -09154001", "kestrans.xwg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        console.clear();
        ASSERT_EQ(run(c.line), 0);
        EXPECT_TRUE(has(console.screen(), "\n Report; Successful Termination\n"));
        EXPECT_FALSE(readFile(c.file).empty());
        std::vector<std::string> after;
        for (const char* b : {"b42", "b43", "b44", "b45", "b47", "b49", "b50", "b65", "b66", "b67", "b68"})
            after.push_back(readFile(std::string("kestrans.") + b));
        EXPECT_TRUE(after == before);
    }
    // The request's "All": both ditches, Pine Ditch's 300 af of October 1949 first.
    EXPECT_TRUE(has(readFile("kestrans.xsp"), "09152001     1950    300.      0."));
    EXPECT_TRUE(has(readFile("kestrans.xsp"), "Station ID  : 09153501"));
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
    // June 1950 at the canyon node, shared by three ditches: Canyon Mesa
    // Ditch took 589 af of its own, 5 % lost on the way (29.5), 364
    // consumed (62 %) and 225 returned; Canyon Canal took 3570 (not the
    // node's 4159 with Canyon Mesa's 589 in it), 15 % lost (535.5), 1721
    // consumed (48 %), 1849 returned.  (The wells' sprinkled land, pumped
    // as sprinkler water, returns less than flood water would: Canyon Mesa
    // finds 1 af less.)
    EXPECT_TRUE(has(xss, "09154002      1950  JUN      0.      0.    800.   1190.    750.    589.     95.     29."
                         "     62.    364.      0.    225.      0.     62."));
    EXPECT_TRUE(has(xss, "09153501      1950  JUN    300.    500.   3500.   7141.   2700.   3570.     85.    536."
                         "     48.   1721.      0.   1849.      0.     48."));
}

// The practice-file run without soil moisture (kestrann.rsp) runs to its
// end.  Canyon Canal, October 1950: its bites, limited below, take 698 af
// (the wells' sprinkled land, pumped as sprinkler water, leaves less in the
// river below than flood water did), of which 333 are consumed and 366
// return, none to the soil; 15 % lost on the way, 105 af.
TEST_F(Example, ThePracticeFileRunWithoutSoilMoisture) {
    ASSERT_EQ(run("kestrann -sim"), 0);
    EXPECT_TRUE(basinBalances());
    EXPECT_TRUE(has(readFile("kestrann.xss"), "09153501      1950  OCT    300.    500.   3500.   7379.    400.    698."
                                              "     85.    105.     48.    333.      0.    366.      0.     48."));
}

TEST_F(Example, TheCallReportOfAnInstreamRight) {
    std::string ctl = readFile("kestrane.ctl");
    ctl.replace(ctl.find("Call_Switch            = 0"), 26, "Call_Switch            = 1");
    ctl.replace(ctl.find("Call_ID                = 09155000"), 33, "Call_ID                = 09151500_I1");
    testkit::writeFile("kestrane.ctl", ctl);
    ASSERT_EQ(run("kestrans -simx"), 0);
    EXPECT_TRUE(basinBalances());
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
    EXPECT_TRUE(basinBalances());
    const std::string log = readFile("kestrans.log");
    EXPECT_TRUE(has(log, "# CallDat; Call data for a right 09154001_W1\n"));
    EXPECT_FALSE(has(log, " 09154001_W1     1 "));
}

// The full data set, with every rule (kestrane.opr), and its twin with the
// free-format diversion and well files: each ends normally and every month
// closes, July 1950 too, when the lake's reuse plan gives its 200 af to the
// Canyon Canal down the river from the lake's node (Reuse.01).
void fullDataSetCloses(int code, const std::string& screen, const std::string& base) {
    ASSERT_EQ(code, 0);
    EXPECT_TRUE(screen.ends_with("  Execut; Successful Termination\n"
                                 "  Tavile; See detailed messages in file: " +
                                 base + ".log\nStop 0\n"));
    ASSERT_EQ(basinWater().size(), 36u);
    EXPECT_TRUE(basinBalances());
    EXPECT_TRUE(reservoirsClose());
}

TEST_F(Example, TheFullDataSetSimulatesAndClosesEveryMonth) {
    const int code = run("kestrane -sim");
    fullDataSetCloses(code, console.screen(), "kestrane");
}

TEST_F(Example, TheFullDataSetOfFreeFormatFilesSimulatesAndClosesEveryMonth) {
    const int code = run("kestranf -sim");
    fullDataSetCloses(code, console.screen(), "kestranf");
}

}  // namespace
}  // namespace tav
