// The simulation of a small basin worked by hand (tests/data/simbasin):
//
//   HEAD (gage) -> LAKE (reservoir) -> DITCH (diversion) -> OUT -> END
//
// one calendar year, output in acre-feet.  HEAD gains 1000 af a month (400
// in July, 200 in August).  The ditch's right (10 cfs, the most senior)
// serves a demand of 300 af a month at 50 % efficiency; the other half
// returns to OUT, half in the month of the diversion and half in the next.
// The lake holds 500 af of its 1000; its storage right (700 af, junior) is
// charged with what it holds, so it may store 200 af more.  Its 100 acres
// lose 0.1 ft a month: 10 af.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/tavile.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "io/clock.h"
#include "io/console.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using testkit::readFile;

class SmallBasin : public DataSetTest {
protected:
    SmallBasin() : DataSetTest("simbasin") {}
    // The control file with one of its values changed.
    static void control(const std::string& key, const std::string& value) {
        std::string ctl = readFile("basin.ctl");
        const std::size_t k = ctl.find(key);
        ASSERT_NE(k, std::string::npos);
        const std::size_t v = ctl.find("= ", k) + 2, e = ctl.find('\n', k);
        ctl.replace(v, e - v, value);
        testkit::writeFile("basin.ctl", ctl);
    }
    bool logHas(const std::string& text) const { return readFile("basin.log").find(text) != std::string::npos; }
};

const std::string u72(72, '_');
const std::string successfulEnd = "\n" + u72 +
                                  "\n  Execut; Successful Termination\n"
                                  "  Tavile; See detailed messages in file: basin.log\nStop 0\n";

TEST_F(SmallBasin, MonthsWorkedByHandAndTheWaterOfEveryMonth) {
    ASSERT_EQ(run("basin -sim"), 0) << screen;
    EXPECT_TRUE(screen.ends_with(successfulEnd)) << screen;

    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 12u);
    for (const MonthWater& w : months) {
        SCOPED_TRACE("month " + std::to_string(w.mon));
        EXPECT_NEAR(w.residual(), 0.0, 0.01);
        EXPECT_NEAR(w.evaporation, 10.0, 0.01);  // 100 acres x 0.1 ft
        EXPECT_NEAR(w.depletion + w.groundWater + w.seepage, 0.0, 0.01);
    }
    struct Case {
        std::int32_t mon;
        double inflow, returns, diverted, storage, outflow;
    } cases[] = {
        // January: the ditch takes its 300 af; 150 af return, 75 now.  The
        // lake stores its 200 af (the least flow below it is 700 af at
        // the ditch) and loses 10: +190.  Out: 1000 + 75 - 300 - 200.
        {1, 1000, 75, 300, 190, 575},
        // February: January's second 75 af and February's first; the
        // right of the lake is full.  Out: 1000 + 150 - 300.
        {2, 1000, 150, 300, -10, 850},
        // July: 400 - 300 + 150.
        {7, 400, 150, 300, -10, 250},
        // August: the ditch gets the 200 af there are; its return is 100
        // af, 50 now, with July's 75.  Out: 200 + 125 - 200.
        {8, 200, 125, 200, -10, 125},
        // November, the lake's one-fill month: its right is charged with
        // the 600 af it holds and stores the 100 af left of its 700.  Out:
        // 1000 + 150 - 300 - 100.
        {11, 1000, 150, 300, 90, 750},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("month " + std::to_string(c.mon));
        const MonthWater& w = months[std::size_t(c.mon - 1)];
        EXPECT_NEAR(w.inflow, c.inflow, 0.01);
        EXPECT_NEAR(w.returns, c.returns, 0.01);
        EXPECT_NEAR(w.diverted, c.diverted, 0.01);
        EXPECT_NEAR(w.storage, c.storage, 0.01);
        EXPECT_NEAR(w.outflow, c.outflow, 0.01);
    }
    // 500 + 200 + 100 stored - 12 x 10 evaporated.
    EXPECT_NEAR(rs1.cursto(1), 680.0f, 0.01f);

    // The ditch's August in the diversion summary: demand 300, supply 200,
    // short 100, consumed 100, returned 100.
    const std::string xdd = readFile("basin.xdd");
    EXPECT_NE(xdd.find("DITCH_D     DITCH        1990  AUG    300.    150.    200."), std::string::npos) << xdd;
}

TEST_F(SmallBasin, TheRunFiguresInTheLog) {
    ASSERT_EQ(run("basin -sim"), 0) << screen;
    EXPECT_TRUE(basinBalances());
    const std::string log = readFile("basin.log");
    EXPECT_TRUE(logHas("\n" + u72 + "\n  Execut; FYI Reoperation check =      0.010 cfs\n"
                       "                                =      0.615 af/mo\n"))  // 0.01 x 1.9835 x 31
        << log;
    for (const char* year : {"  Execut;  Year =  1990\n"}) EXPECT_TRUE(logHas(year));
    // One pass a month: no return lands above the ditch.  The last month
    // that needed the most passes is December.
    EXPECT_TRUE(logHas("  Execut; On Year  1990 Month DEC  Day    1\n"
                       "          The maximum number of iterations =     1\n"
                       "  Execut; Performance Info:\n"
                       "    Reoperation switch (ireopx fr *.ctl) =            0\n"
                       "    Reoperation comparison (cfs)         =            0.010\n"
                       "    Reoperation comparison (af/mo)       =            0.615\n"
                       "    Ave iterations per month             =            1.000\n"
                       "    Ave calls to replace per month       =            0.000\n"))
        << log;
    // The run time comes from the monotonic timer (fixed at 90 s here),
    // not from the time of day, which stands at a second before midnight.
    EXPECT_TRUE(logHas("  Execut; Time to Process:\n" + std::string(41, ' ') + "=   90.000 seconds\n" +
                       std::string(41, ' ') + "=   90.000 seconds/year\n" + std::string(41, ' ') +
                       "=    1.500 minutes\n" + std::string(41, ' ') + "=    1.500 minutes/year\n"));
    EXPECT_TRUE(logHas("  Execut; Time to Process & Report:\n" + std::string(41, ' ') + "=   90.000 seconds\n"));
    EXPECT_TRUE(logHas("  Execut; No *.out file found, will print all stations\n"));
    for (const char* line : {" Diversion output:             *.xdd\n", " Call (Control) Summary:       *.xca\n"})
        EXPECT_NE(screen.find(line), std::string::npos) << line;
    EXPECT_EQ(screen.find(" Well output:"), std::string::npos);
    EXPECT_EQ(screen.find(" Plan Output:"), std::string::npos);
}

TEST_F(SmallBasin, ThresholdOfTenAcreFeetAMonth) {
    control("Reoperation_Control", "-10");
    ASSERT_EQ(run("basin -simx"), 0) << screen;
    EXPECT_TRUE(basinBalances());
    // 10 x 43560 / 24 / 3600 / 31 = 0.16263 cfs; x 1.9835 x 31 = 10.000 af.
    EXPECT_TRUE(logHas("  Execut; FYI Reoperation check =      0.163 cfs\n"
                       "                                =     10.000 af/mo\n"));
    EXPECT_TRUE(logHas("    Reoperation switch (ireopx fr *.ctl) =          -10\n"));
}

TEST_F(SmallBasin, WithoutTheStandardReports) {
    ASSERT_EQ(run("basin -simx"), 0) << screen;
    EXPECT_TRUE(screen.ends_with("\n" + u72 + "\n  Execut; Successful Run output files are:\n\n"
                                 " No standard reports generated\n To get them run report -xst\n" +
                                 successfulEnd))
        << screen;
    EXPECT_NE(screen.find(" Execut;  Year 1990 Month DEC "), std::string::npos);
    EXPECT_FALSE(logHas("Writing reports"));
    // The results are there; the summaries are created but left empty.
    EXPECT_EQ(basinWater().size(), 12u);
    EXPECT_TRUE(basinBalances());
    for (const char* f : {"basin.xdd", "basin.xre", "basin.xop", "basin.xss"}) {
        EXPECT_TRUE(fs::exists(f)) << f;
        EXPECT_EQ(fs::file_size(f), 0u) << f;
    }
    // The call summary and the replacement detail have their headers at
    // least.
    EXPECT_TRUE(readFile("basin.xca").starts_with("#\n# " + std::string(80, '_') + "\n# *.xca "));
    EXPECT_TRUE(readFile("basin.xrp").starts_with("#\n# " + std::string(80, '_') + "\n# *.xrp "));
}

TEST_F(SmallBasin, APeriodThatEndsBeforeItStartsStops) {
    // The last year before the first: the control file is refused, with or
    // without the standard reports.
    control("Ending_Year", "1989");
    for (const char* cmd : {"basin -simx", "basin -sim"}) {
        SCOPED_TRACE(cmd);
        EXPECT_EQ(run(cmd), 1);
        EXPECT_TRUE(logHas("\n" + u72 + "\n  Datinp; Problem the ending year (iyend) = 1989\n"
                           "          is before the starting year (iystr) = 1990\n  Stopped in Datinp\n"))
            << readFile("basin.log");
        EXPECT_TRUE(screen.ends_with("  Stopped in Datinp, see the log file (*.log)\nStop 1\n")) << screen;
    }
}

// A daily run needs its output request: without one, or with one that
// cannot be opened, it stops before its first year.
TEST_F(SmallBasin, ADailyRunWithoutItsOutputRequestStops) {
    control("Time_Step", "1");
    struct Case {
        const char* registry;  // the response file's OutputRequest line
        std::string message;
    } cases[] = {
        {"", "\n" + u72 + "\n  Execut; Problem daily model requires a *.out file\n"},
        {"OutputRequest = -1\n", "\n" + u72 + "\n  Execut; Problem daily model requires a *.out file\n"},
        {"OutputRequest = none.out\n", "\n" + u72 + "\n  Execut; Problem opening file: none.out"},
    };
    const std::string rsp = readFile("basin.rsp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.registry);
        testkit::writeFile("basin.rsp", rsp + c.registry);
        EXPECT_EQ(run("basin -sim"), 1);
        EXPECT_TRUE(logHas(c.message)) << readFile("basin.log");
        EXPECT_TRUE(screen.ends_with("\n" + u72 + "\n  Execut; Stopped in Execut\nStop 1\n")) << screen;
        EXPECT_FALSE(logHas("Execut;  Year ="));
    }
}

// The call report of one right, row by row.
TEST_F(SmallBasin, TheCallReportOfTheDitchRight) {
    control("Call_Switch", "1");
    // A second right of the ditch, on from 1991 only.
    std::string ddr = readFile("basin.ddr");
    ddr += "DITCH_D2    Ditch Junior            DITCH_D          30000.00000     10.    1991\n";
    testkit::writeFile("basin.ddr", ddr);
    ASSERT_EQ(run("basin -simx"), 0) << screen;
    EXPECT_TRUE(basinBalances());
    const std::string log = readFile("basin.log");
    EXPECT_TRUE(logHas("#\n#  Execut; FYI Detailed call information requested at right DITCH_D1\n"
                       "#  The following are noted:\n"));
    EXPECT_TRUE(logHas("#    7. Day = 1 for a monthly model\n#\n"));
    EXPECT_TRUE(logHas("\n" + u72 + "\n#\n# CallDat; Call data for a right DITCH_D1\n#\n"
                       "#             # Year  Mon  Day Right        Iter   Divert af  Outflow af    Avail af   "
                       "Bypass_af  Str_Type     Sta_ID       Sta_Name                 Comment\n"));
    // January, after the ditch: 1000 - 300 pass it, the least below it.
    EXPECT_TRUE(logHas(" CallDat; cridid(l2), ccall 1DITCH_D1    DITCH_D1    \n"
                       "              1 1990 JAN     1 DITCH_D1        1      300.00      700.00      700.00"
                       "        0.00  Diversion    DITCH_D      Ditch                    "
                       "Not called out and not shorted\n"))
        << log;
    // August: the river is dry at the ditch, which is short.
    EXPECT_TRUE(logHas("              1 1990 AUG     1 DITCH_D1        1      200.00        0.00        0.00"
                       "        0.00  Diversion    DITCH_D      Ditch                    "
                       "Not called out but shorted due to a flow limitation at the structure itself\n"));
    // The right another data set would follow gives no row.
    control("Call_ID", "DITCH_D2");
    ASSERT_EQ(run("basin -simx"), 0) << screen;
    EXPECT_TRUE(basinBalances());
    EXPECT_TRUE(logHas("              1 1990 MAR     1 DITCH_D2        1        0.00      700.00      700.00"
                       "        0.00  Diversion    DITCH_D      Ditch                    "
                       "Not called out. The structure or right is not on\n"))
        << readFile("basin.log");
}

TEST_F(SmallBasin, TheCallReportOfTheStorageRight) {
    control("Call_Switch", "1");
    control("Call_ID", "LAKE_R1");
    ASSERT_EQ(run("basin -simx"), 0) << screen;
    EXPECT_TRUE(basinBalances());
    // The lake's January: the 200 af it stored (the reservoir's accounting
    // is in acre-feet already); of the 1000 af at the lake 800 pass it, and
    // 500 af is the least left below it (the ditch's 700, less the 200).
    EXPECT_TRUE(logHas("              1 1990 JAN     1 LAKE_R1         1      200.00      800.00      500.00"
                       "      300.00  Reservoir    LAKE_R       Lake                     "
                       "Not called out and not shorted\n"))
        << readFile("basin.log");
}

}  // namespace
}  // namespace tav
