// The report mode on the example data set (examples/kestrane): result files
// written by the result writers from monthly values set by hand, and the
// reports the mode writes from them.
#include "reports/report.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "frame/namext.h"
#include "frame/setpar.h"
#include "input/xdebug.h"
#include "io/stop.h"
#include "io/clock.h"
#include "io/console.h"
#include "io/units.h"
#include "results/bintop.h"
#include "results/layout.h"
#include "results/outmon.h"
#include "results/daily_run.h"
#include "reports/reports_fixture.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using testkit::readFile;

class ReportMode : public testkit::IoTest {
protected:
    ReportMode() {
        for (const auto& f : fs::directory_iterator(fs::path(TAVI_SOURCE_DIR) / "examples" / "kestrane")) {
            const std::string ext = f.path().extension().string();
            const std::string name = f.path().filename().string();
            const bool output = ext == ".log" || ext == ".chk" || (ext.size() == 4 && (ext[1] == 'x' || ext[1] == 'b')) ||
                                ((name.starts_with("kestrane.") || name.starts_with("kestrand.")) &&
                                 (ext == ".wst" || ext == ".wef" || ext == ".wrf" || ext == ".wde"));
            if (!output) fs::copy_file(f.path(), f.path().filename());
        }
        io::fixClock({2026, 12, 31, 9, 30, 0, 0});
    }
    ~ReportMode() override {
        io::releaseClock();
        resetModel();
    }
    // A run of one mode as the start-up makes it: the log and check file
    // of the data set, the file registry of its response file and the
    // output-parameter names; the code it ends with.
    int mode(std::int32_t ioptio, std::int32_t ioptio2, std::string keyboard = "", const char* id = "") {
        testkit::Console typed(std::move(keyboard));
        resetModel();
        io::closeAll();
        charx.filbas = base;
        ind.ioptio = ioptio;
        ind.ioptio2 = ioptio2;
        int code = 0;
        try {
            if (ioptio2 == 20) io::openNull(ind.nlog);
            else io::open(ind.nlog, base + ".log", io::Open::replace);
            io::open(ind.nchk, base + ".chk", io::Open::replace);
            getpath(maxfn, charx.filbas, charx.fpath1);
            io::open(20, base + ".rsp", io::Open::old);
            skipn(20);
            getfn(20, ind.nlog, ind.infile, maxfile, charx.filreg, filenum.filenum, charx.filtyp);
            io::close(20);
            setpar(mamparm, ind.nlog, parmcom.prmdiv, parmcom.prmres, parmcom.prmwel);
            if (ioptio == 3) tav::report(0, 0, ioptio2, io::Text<12>(id));
            else xdebug();
        } catch (const io::StopRun& s) {
            code = s.code;
        }
        for (int u : {ind.nlog, ind.nchk})
            if (io::isOpen(u)) io::close(u);
        screen = typed.screen();
        return code;
    }
    int report(std::int32_t ioptio2, std::string keyboard = "", const char* id = "") {
        return mode(3, ioptio2, std::move(keyboard), id);
    }

    bool shows(const std::string& text) const { return screen.find(text) != std::string::npos; }

    // The data set read by the data check and its result files begun: open,
    // with their headers, for the study period.
    void newResults() {
        ASSERT_EQ(mode(4, 0), 0);
        io::closeAll();
        ASSERT_TRUE(io::open(ind.nlog, "results.log", io::Open::replace));
        ind.iystr0 = ind.iystr;
        ind.iyend0 = ind.iyend;
        for (const ResultFile& f : resultFiles) ASSERT_TRUE(openres(f, io::Open::replace)) << io::openError();
        for (std::int32_t u : {42, 43, 44, 49, 50, 65, 67}) bintop(u, 0, ind.nlog, 0);
    }

    // The result files of a run of the example over its study period: the
    // data set read by the data check, then each month's values by hand.
    void results() {
        ASSERT_NO_FATAL_FAILURE(newResults());
        for (ind.iyr = ind.iystr; ind.iyr <= ind.iyend; ++ind.iyr) {
            year(ind.iyr, sy1.iyrmo, sy1.imomo, names.cyr1);
            for (ind.mon = 1; ind.mon <= 12; ++ind.mon) {
                ind.imo = 1;
                month(ind.iyr - ind.iystr, ind.mon);
                outmon(maxsta);
            }
        }
        io::closeAll();
        resetModel();
    }

    // One month: Pine Ditch (node 4) takes 20 cfs of its 30 by priority
    // (one more each year), Canyon Canal (node 6) 50 of its 50.
    static void month(std::int32_t y, std::int32_t m) {
        for (std::int32_t c = 1; c <= maxacc; ++c)
            for (std::int32_t is = 1; is <= ind.numsta; ++is) sy3.qdiv(c, is) = 0;
        for (std::int32_t k = 1; k <= ind.numrun; ++k) sy2.virinp(m, k) = 0;
        dv4.divert(m, 1) = 30;
        dv4.divert(m, 2) = 50;
        sy3.qdiv(qdRiverPriority, 4) = 20.0f + float(y);
        sy3.qdiv(qdRiverPriority, 6) = 50;
        rs1.volint(1) = rs1.cursto(1) = 2500;
    }

    // The results of a daily run of the example's daily twin over its
    // water year: its data set read by the data check, then each day's
    // values by hand, written by the daily writers, and each month's.
    void dailyResults() {
        base = "kestrand";
        ASSERT_NO_FATAL_FAILURE(newResults());
        std::int32_t slot = 0;
        for (ind.iyr = ind.iystr; ind.iyr <= ind.iyend; ++ind.iyr) {
            year(ind.iyr, sy1.iyrmo, sy1.imomo, names.cyr1);
            for (std::int32_t mon = 1; mon <= 12; ++mon)
                dailyMonth(mon, slot, {}, [](std::int32_t d) {
                    // Each day Pine Ditch (node 4) takes 20 cfs of its 30
                    // by priority, Canyon Canal (node 6) 50 of its 50.
                    for (std::int32_t k = 1; k <= ind.numrun; ++k) daycom.virind(d, k) = 0;
                    daycom.divertd(d, 1) = 30;
                    daycom.divertd(d, 2) = 50;
                    sy3.qdiv(qdRiverPriority, 4) = 20;
                    sy3.qdiv(qdRiverPriority, 6) = 50;
                });
        }
        io::closeAll();
        resetModel();
    }

    std::string base = "kestrane";
    std::string screen;
};

// The bytes of every result file.
std::vector<std::string> resultBytes() {
    std::vector<std::string> b;
    for (const ResultFile& f : resultFiles) b.push_back(readFile("kestrane." + std::string(f.ext)));
    return b;
}

const char* const standardFiles[] = {"xdd", "xre", "xop", "xwe", "xss", "xir"};

TEST_F(ReportMode, StandardReportsFromTheResultsOfARun) {
    results();
    const std::vector<std::string> before = resultBytes();
    ASSERT_EQ(report(13), 0) << screen;
    EXPECT_EQ(resultBytes(), before);  // only read

    for (const char* e : standardFiles) {
        const std::string text = readFile(std::string("kestrane.") + e);
        EXPECT_TRUE(text.starts_with("#\n# " + std::string(80, '_') + "\n# *." + e)) << e;
        EXPECT_NE(text.find("# Kestrane River example basin"), std::string::npos) << e;
    }
    // In acre-feet over water years: October 1949 is the first month, 31
    // days of 1.9835 af a cfs-day.  Below Pine Creek (node 4) Pine Ditch asks
    // 30 cfs and takes 20 by priority (21 in 1951); the plan there makes the
    // node's page a "Multiple" one.
    const std::vector<std::string> xdd = testkit::lines(readFile("kestrane.xdd"));
    auto value = [](const std::string& row, int k) { return numbersOf(row.substr(0, 34 + 29 * 8), 34)[std::size_t(k - 1)]; };
    const int oct49 = lineStarting(xdd, "Multiple    09152000     1949  OCT");
    ASSERT_GE(oct49, 0);
    EXPECT_EQ(value(xdd[std::size_t(oct49)], 1), 1845);  // 30 x 61.4885 = 1844.655
    EXPECT_EQ(value(xdd[std::size_t(oct49)], 3), 1230);  // 20 x 61.4885
    EXPECT_EQ(value(xdd[std::size_t(oct49)], 14), 615);  // 10 short
    const int oct50 = lineStarting(xdd, "Multiple    09152000     1950  OCT");
    ASSERT_GE(oct50, 0);
    EXPECT_EQ(value(xdd[std::size_t(oct50)], 3), 1291);  // 21 x 61.4885
    // A year's sum: 20 cfs over 365 days.
    const int tot = lineStarting(xdd, "Multiple    09152000     1950  TOT");
    ASSERT_GE(tot, 0);
    EXPECT_EQ(value(xdd[std::size_t(tot)], 3), 14480);  // 20 x 1.9835 x 365 = 14479.55
    // The gages alone at the head and at the state line are base-flow pages.
    const std::string text = readFile("kestrane.xdd");
    EXPECT_NE(text.find("    STRUCTURE ID (0 = total)  : Baseflow       -10001\n"
                        "    STRUCTURE ACCT (0 = total):            0\n"
                        "    STRUCTURE NAME            : Kestrane River at Head  \n"),
              std::string::npos);
    EXPECT_NE(text.find("    STRUCTURE NAME            : Kestrane R at Stateline \n"), std::string::npos);
    // Canyon Canal's two rights of 60 cfs and the canyon reach's 20 cfs.
    EXPECT_NE(text.find("      Diversion Capacity      :     1        0.        0.        0.\n"
                        "      Diversion Rights        :     3      140.     8331.     8608.\n"),
              std::string::npos);

    // Elk Lake: its total and its two accounts, 2500 af all along.
    const std::string xre = readFile("kestrane.xre");
    EXPECT_NE(xre.find("    RESERVOIR OWNER           : Irrigation  \n"), std::string::npos);
    EXPECT_NE(xre.find("    RESERVOIR OWNER           : Municipal   \n"), std::string::npos);
    EXPECT_NE(xre.find("09153001        0 1951  TOT   2500."), std::string::npos);
    // The canyon reach covers two nodes.
    const std::string xir = readFile("kestrane.xir");
    EXPECT_NE(xir.find("Subreach Data   2/  2 At 09154000"), std::string::npos);
    EXPECT_NE(readFile("kestrane.xwe").find("STRUCTURE ID (0 _ total)  : 09154001"), std::string::npos);
    EXPECT_NE(readFile("kestrane.xop").find(" ID = Off.03"), std::string::npos);

    const std::string log = readFile("kestrane.log");
    EXPECT_NE(log.find("  Report; Simulation period  =  1950 1952\n          Reporting period   =  1950 1952\n"),
              std::string::npos);
    EXPECT_NE(log.find(" Report; *.out = -1\n  Report; No *.out file found, will print all stations\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("  Report; Diversion Summary:         *.xdd\n  Report; Reservoir Summary:         *.xre\n"
                       "  Report; Operating Rule Summary:    *.xop\n  Report; Instream Flow Reach:       *.xir\n"
                       "  Report; Well Summary:              *.xwe\n  Report; Structure Summary:         *.xss\n"),
              std::string::npos);
    EXPECT_NE(log.find("\n   Time to Report              =    0.000 seconds  or    0.000 seconds/year\n"),
              std::string::npos);
    EXPECT_TRUE(shows("  Report; Well Report Summary:       *.xwe\n  Report; Structure Summary:         *.xss\n\n"
                      " Report; Successful Termination\n"));
}

TEST_F(ReportMode, TheOutputRequestChoosesTheStructures) {
    results();
    testkit::writeFile("kestrane.out", "# request\nDiversion\n#\nTotal_Supply\n#\n"
                                       "09152001     Pine Ditch               DIV     1\n"
                                       "ElkLake.02   Elk Lk to Pine Ditch Exc OPR     1\n-999\n");
    std::ofstream(fs::path("kestrane.rsp"), std::ios::app) << "OutputRequest          = kestrane.out\n";
    ASSERT_EQ(report(13), 0) << screen;
    const std::vector<std::string> xdd = testkit::lines(readFile("kestrane.xdd"));
    EXPECT_GE(lineStarting(xdd, "Multiple    09152000     1952  SEP"), 0);
    EXPECT_EQ(lineStarting(xdd, "Baseflow"), -1);
    const std::string xop = readFile("kestrane.xop");
    EXPECT_NE(xop.find(" ID = ElkLake.02"), std::string::npos);
    EXPECT_EQ(xop.find(" ID = ElkLake.01"), std::string::npos);
    // The reservoir summary always lists every reservoir.
    EXPECT_NE(readFile("kestrane.xre").find("RESERVOIR ID              : 09153001"), std::string::npos);
    EXPECT_NE(readFile("kestrane.log").find(" Report; *.out = kestrane.out\n\n"
                                            "  Report; Output Control File (*.out or *.xou)\n     kestrane.out"),
              std::string::npos);
}

TEST_F(ReportMode, MissingResultFilesStopAndAreNotMade) {
    results();
    fs::remove("kestrane.b47");
    EXPECT_EQ(report(13), 1);
    EXPECT_FALSE(fs::exists("kestrane.b47"));
    EXPECT_TRUE(readFile("kestrane.log").ends_with("  Report; Problem opening file: kestrane.b47\n  Stopped in Report\n"));
    EXPECT_TRUE(shows("  Stopped in Report, see log file\nStop 1\n"));
    for (const char* e : standardFiles) EXPECT_FALSE(fs::exists(std::string("kestrane.") + e)) << e;
}

// A result file cut inside its last record stops the report that needs
// that record rather than print zeros for what the file lost; a header
// that puts a well at no river node stops before any report is written.
TEST_F(ReportMode, DamagedResultFilesStop) {
    results();
    const std::uintmax_t size = fs::file_size("kestrane.b43");
    fs::resize_file("kestrane.b43", size - 100);
    EXPECT_EQ(report(13), 1);
    EXPECT_TRUE(readFile("kestrane.log").ends_with("   Outdivw; Requested data exceeds binary file size\n"
                                                   "    Stopped in Outdivw\n"));
    EXPECT_TRUE(shows("    Stopped in Outdivw\n    See the *.log file\nStop 1\n")) << screen;

    results();
    std::string b42 = readFile("kestrane.b42");
    // The counts of record 3, then the first well's record: after the five
    // records of the top, the nodes, diversions, instream flows, the
    // reservoirs with one record more, and the gages; its node follows its
    // position, ID and name.
    auto count = [&](int k) {
        std::int32_t v = 0;
        for (int b = 3; b >= 0; --b) v = v * 256 + std::uint8_t(b42[std::size_t(2 * 92 + 4 * k + b)]);
        return v;
    };
    ASSERT_GT(count(7), 0) << "the example has wells";
    const std::int32_t well = 5 + count(0) + count(1) + count(2) + count(3) + 1 + count(6) + 1;
    b42.replace(std::size_t(well - 1) * 92 + 4 + 12 + 24, 4, std::string("\x9f\x86\x01\x00", 4));  // 99999
    testkit::writeFile("kestrane.b42", b42);
    EXPECT_EQ(report(13), 1);
    EXPECT_NE(readFile("kestrane.log").find(" Bintop; Problem reading binary file\n   File name: kestrane.b42\n"
                                            "   Record " + std::to_string(well) + " gives the river node 99999, outside 1 to " +
                                            std::to_string(count(0)) + "\n"),
              std::string::npos)
        << readFile("kestrane.log");
    EXPECT_TRUE(shows("  Bintop; Problem see log file (*.log)\nStop 1\n")) << screen;
}

TEST_F(ReportMode, AReportPeriodOutsideTheSimulationStops) {
    results();
    std::string ctl = readFile("kestrane.ctl");
    ctl.replace(ctl.find("= 1950"), 6, "= 1949");
    testkit::writeFile("kestrane.ctl", ctl);
    EXPECT_EQ(report(13), 1);
    const std::string lines = "\n  Report; Report period not within simulation period\n"
                              "  Report; Simulation period  =  1950 1952\n"
                              "          Reporting period   =  1949 1952\n";
    EXPECT_TRUE(shows(lines + "  Stopped in Report, see log file\nStop 1\n")) << screen;
    EXPECT_TRUE(readFile("kestrane.log").ends_with(lines + "  Stopped in Report\n"));
}

TEST_F(ReportMode, TheMenuChoosesTheReport) {
    // 0 at the menu ends the run at once: nothing read, nothing written.
    ASSERT_EQ(report(0, "0\n"), 0);
    EXPECT_TRUE(shows("  Report; OUTPUT OPTION :\n  0 : Stop                      \n"));
    EXPECT_FALSE(shows("Subroutine Datinp"));
    EXPECT_TRUE(shows("\n Report; Successful Termination\n"));
    EXPECT_NE(readFile("kestrane.log").find("  Report from screen option = 0\n\n   Time to Report"), std::string::npos);
    // A number above 21 brings the menu back, whether given or typed; 15
    // lists the diversion structures without any result file.
    ASSERT_EQ(report(25, "25\n15\n"), 0) << screen;
    std::size_t menus = 0;
    for (std::size_t at = screen.find(" 21 : Plan"); at != std::string::npos; at = screen.find(" 21 : Plan", at + 1))
        ++menus;
    EXPECT_EQ(menus, 2u);
    EXPECT_TRUE(shows("  Report; Diversion Structure: *.xdl\n"));
    EXPECT_TRUE(readFile("kestrane.xdl").ends_with("\n\n    # ID           Name                     Cap (cfs)\n"
                                                   " ---- ------------ ------------------------ ---------\n"
                                                   "    1 09152001     Pine Ditch                    40.\n"
                                                   "    2 09153501     Canyon Canal                 120.\n"))
        << readFile("kestrane.xdl");
    // The end of the keyboard.
    EXPECT_EQ(report(0, ""), 1);
    EXPECT_TRUE(shows("  Report; End of input at the menu, no report was chosen\n"));
}

TEST_F(ReportMode, AReportThatWritesNothingSaysSoAndFails) {
    struct Case {
        std::int32_t ioptio2;
        const char* keyboard;
        const char* shown;
    } cases[] = {
        {0, "12\n", "  Report; Report 12 (-xsc, Stream Comparison) writes no file of its own: the stream comparison *.xsc comes with report 9 (-xdc)"},
        {0, "14\n", "  Report; Report 14 (-xsh, Shortage Summary) writes no file of its own: the shortage summary *.xsh comes with report 10 (-xcu)"},
        {0, "5\n", "  Report; Report 5 (-xsu, Selected Output) writes no file of its own: the water supply summary *.xsu comes with report 10 (-xcu)"},
        {20, "", "  Report; Report 20 (-NoLog, NoLog) writes no file of its own: it selects no report"},
        {0, "-3\n", "  Report; Report number -3 names no report"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ioptio2) + " " + c.keyboard);
        EXPECT_EQ(report(c.ioptio2, c.keyboard), 1);
        EXPECT_TRUE(shows(std::string(c.shown) + "\n  Stopped in Report, see log file\nStop 1\n")) << screen;
        EXPECT_FALSE(shows("Successful Termination"));
        EXPECT_FALSE(shows("Subroutine Datinp"));
    }
}

TEST_F(ReportMode, ADailyDataSetGetsItsDailySummariesToo) {
    dailyResults();
    ASSERT_EQ(report(13), 0) << screen;
    for (const char* e : {"xdd", "xre", "xop", "xwe", "xss", "xdy", "xry", "xwy"}) {
        const std::string text = readFile(std::string("kestrand.") + e);
        EXPECT_TRUE(text.starts_with("#\n# " + std::string(80, '_') + "\n# *." + e)) << e;
        EXPECT_NE(text.find("# Time Step:         Daily   \n"), std::string::npos) << e;
    }
    EXPECT_TRUE(shows("  Report; Structure Summary:         *.xss\n"
                      "  Report; Daily Diversion output in: *.xdy\n"
                      "  Report; Daily Reservoir output in: *.xry\n"
                      "  Report; Daily Well output in:      *.xwy\n"
                      "  Report; Note, other daily data (opr & isf) not provided\n\n"
                      " Report; Successful Termination\n"))
        << screen;
    // Pine Ditch's node in acre-feet: 30 cfs asked a day are 59.5 af, 20
    // taken 39.7; October 1949, 31 days, 1844.7 and 1229.8.  Its node holds
    // a plan too.
    const std::vector<std::string> xdy = testkit::lines(readFile("kestrand.xdy"));
    const int oct1 = lineStarting(xdy, "Multiple    09152000     1949  OCT   1");
    ASSERT_GE(oct1, 0);
    const int oct = lineStarting(xdy, "Multiple    09152000     1950  TOT  -1", oct1);
    ASSERT_GE(oct, 0);
    auto value = [&](int line, int k) { return std::stod(xdy[std::size_t(line)].substr(38 + 8 * std::size_t(k - 1), 8)); };
    EXPECT_EQ(value(oct1, 1), 59.5);
    EXPECT_EQ(value(oct1, 3), 39.7);
    EXPECT_EQ(value(oct, 1), 1844.7);
    EXPECT_EQ(value(oct, 3), 1229.8);
    // The output request chooses the pages: Pine Ditch's node first.
    EXPECT_LT(oct1, lineStarting(xdy, "Multiple    09153500"));
    // Elk Lake and its two accounts; the two well structures.
    const std::string xry = readFile("kestrand.xry");
    EXPECT_NE(xry.find("    RESERVOIR OWNER           : Total       \n"), std::string::npos);
    EXPECT_NE(xry.find("    RESERVOIR OWNER           : Municipal   \n"), std::string::npos);
    EXPECT_NE(readFile("kestrand.xwy").find("    STRUCTURE ID (0 _ total)  : 09154001    \n"), std::string::npos);
}

TEST_F(ReportMode, ThePlanSummaryFromThePlanResults) {
    results();
    const std::vector<std::string> before = resultBytes();
    ASSERT_EQ(report(21), 0) << screen;
    EXPECT_EQ(resultBytes(), before);  // only read
    EXPECT_TRUE(shows("\n  Subroutine OutPln  \n"));
    const std::string log = readFile("kestrane.log");
    EXPECT_NE(log.find("  Report; calling plan output (outpln)\n"), std::string::npos) << log;
    const std::string xpl = readFile("kestrane.xpl");
    EXPECT_TRUE(xpl.starts_with("#\n# " + std::string(80, '_') + "\n# *.xpl       Plan"));
    // Elk Lake's reuse plan holds its 200 af all along (no month adds to
    // it); its reservoir's evaporation is one of its uses.
    EXPECT_NE(xpl.find("Use   1   ID = Net_Evap"), std::string::npos);
    EXPECT_NE(xpl.find("ElkLakeReuse 09153000     1949  OCT      0.      0."), std::string::npos);
    EXPECT_NE(xpl.find("      0.      0.    200.\nElkLakeReuse 09153000     1949  NOV"), std::string::npos);
    // The augmentation plan's first source is its wells' pumping in
    // priority.
    EXPECT_NE(xpl.find("Src   1   ID = In_Priority    Name = In_Priority_Pumping        Opr Type =  -1   "
                       "Source = In_Priority    Status =  On"),
              std::string::npos);
    EXPECT_NE(xpl.find("CanyonTC     09154000     1952  TOT"), std::string::npos);
    EXPECT_NE(xpl.find("Total Plan Summary ACFT\nPlan Type      =     2 Well_Augmentation"), std::string::npos);

    // Without the plan results the report stops before it makes its file.
    fs::remove("kestrane.b68");
    fs::remove("kestrane.xpl");
    EXPECT_EQ(report(21), 1);
    EXPECT_TRUE(readFile("kestrane.log").ends_with("  Report; Problem opening file: kestrane.b68\n  Stopped in Report\n"));
    EXPECT_FALSE(fs::exists("kestrane.xpl"));
}

TEST_F(ReportMode, TheStandardReportsOfADataSetWithoutACompactRuleLeaveAnXrgAsItIs) {
    results();
    testkit::writeFile("kestrane.xrg", "a reservoir graph\n");
    ASSERT_EQ(report(13), 0) << screen;
    EXPECT_EQ(readFile("kestrane.xrg"), "a reservoir graph\n");
    EXPECT_FALSE(shows("Rio Grande Compact"));
}

// The files of the working directory.
std::vector<std::string> filesHere() {
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(".")) names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ReportMode, TheBudgetAndTheComparisonsFindTheirFilesAndLeaveOnlyTheirReports) {
    results();
    std::ofstream(fs::path("kestrane.rsp"), std::ios::app)
        << "Diversion_Historic_Monthly  = kestrane.ddh\nReservoir_Historic_Monthly  = kestrane.eom\n"
           "Well_Historic_Monthly       = kestrane.weh\nReach_Data                  = kestrane.rch\n";
    const std::vector<std::string> before = resultBytes();
    struct Case {
        std::int32_t n;
        std::vector<std::string> written;
        std::vector<std::string> shown;
    } cases[] = {
        {3, {"xwb", "xgw"}, {" Report; Surface Water Balance:  *.xwb", " Report; Ground Water Balance:   *.xgw"}},
        {8, {"xrc"}, {"  Report; Reservoir Comparison:  *.xrc"}},
        {9, {"xdc", "xsc"},
         {"  Reach Report File (*.rch) kestrane.rch", "  Report; Diversion Comparison:  *.xdc",
          "  Report; Streamflow comparison: *.xsc"}},
        {10, {"xcu", "xsh", "xsu", "xev", "xwd"},
         {"  Report; Total Consumptive Use: *.xcu", "  Report; Total Reservoir Evap:  *.xev",
          "  Report; Total Shortage:        *.xsh", "  Report; Total Supply:          *.xsu",
          "  Report; Total by WD:           *.xwd"}},
        {18, {"xwc"}, {"  Report; Well Comparison:  *.xwc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<std::string> expected = filesHere();
        for (const std::string& e : c.written) expected.push_back("kestrane." + e);
        std::sort(expected.begin(), expected.end());
        expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
        ASSERT_EQ(report(c.n), 0) << screen;
        for (const std::string& l : c.shown) EXPECT_TRUE(shows(l + "\n")) << l;
        EXPECT_TRUE(shows(" Report; Successful Termination\n"));
        for (std::int32_t u : {1, 2, 3, 4, 55}) EXPECT_FALSE(io::isOpen(u)) << u;
        // The scratch copies have no names: nothing is left but the reports.
        EXPECT_EQ(filesHere(), expected);
        for (const std::string& e : c.written) EXPECT_GT(fs::file_size("kestrane." + e), 0u) << e;
    }
    EXPECT_EQ(resultBytes(), before);
    // The comparisons found the historic series the response file names.
    EXPECT_NE(readFile("kestrane.log").find("  Historic Well Pumping (*.weh) \n     kestrane.weh\n"), std::string::npos);
    EXPECT_NE(readFile("kestrane.xrc").find("09153001        0 1951  AUG   -999."), std::string::npos);
    EXPECT_NE(readFile("kestrane.xwc").find("Reach     2"), std::string::npos);

    // A stop half way leaves nothing either.
    testkit::writeFile("kestrane.eom", "   10/1949  -      9/1952 ACFT  WYR\n1950 NOSUCHRES        1.\n");
    const std::vector<std::string> files = filesHere();
    EXPECT_EQ(report(8), 1);
    EXPECT_TRUE(shows(" Outresc; problem finding reservoir NOSUCHRES\n"));
    EXPECT_EQ(filesHere(), files);
}

TEST_F(ReportMode, AComparisonNeedsStructuresOfItsKind) {
    std::string ctl = readFile("kestrane.ctl");
    ctl.replace(ctl.find("Well_Control           = 1"), 26, "Well_Control           = 0");
    testkit::writeFile("kestrane.ctl", ctl);
    results();
    EXPECT_EQ(report(18), 1);
    EXPECT_TRUE(readFile("kestrane.log").ends_with("  Report; Problem number of structures for report =       0\n"
                                                   "  Stopped in Report\n"))
        << readFile("kestrane.log");
}

TEST_F(ReportMode, TheWaterRightListIsTheOneOfTheDataCheck) {
    results();
    const std::string checked = readFile("kestrane.xwr");
    fs::remove("kestrane.xwr");
    ASSERT_EQ(report(4), 0) << screen;
    EXPECT_EQ(readFile("kestrane.xwr"), checked);
    EXPECT_TRUE(shows("  Report; Water Right:  *.xwr\n"));
}

TEST_F(ReportMode, TheNodeGraphAndSummaryReportsReadTheResultsAndLeaveThem) {
    results();
    const std::vector<std::string> before = resultBytes();
    struct Case {
        std::int32_t ioptio2;
        const char* id;
        std::vector<const char*> files;
        std::vector<const char*> shown;  // on the screen and in the log
    } cases[] = {
        {1, "", {"xbn", "xbr"}, {"  Report; Binary Output:  *.xbn and *.xbr\n"}},
        {2, "", {"xnm", "xna"}, {"  Report; Node Accounting: *.xnm\n", "  Report; Ave Node Accounting: *.xna\n"}},
        {11, "", {"xrx"}, {"  Historic Streamflow Report: *.xrx\n", "  Report; River Summary: *.xrx\n"}},
        {7, "09152001", {"xdg"}, {"  Report; Diversion Plot:  *.xdg\n"}},
        {6, "09153001", {"xrg"}, {"  Report; Reservoir Plot: *.xrg\n"}},
        {17, "09154001", {"xwg"}, {"  Report; Well Plot:  *.xwg\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ioptio2);
        ASSERT_EQ(report(c.ioptio2, "", c.id), 0) << screen;
        for (const char* l : c.shown) {
            EXPECT_TRUE(shows(l)) << l;
            EXPECT_NE(readFile("kestrane.log").find(l), std::string::npos) << l;
        }
        EXPECT_TRUE(shows("\n Report; Successful Termination\n"));
        EXPECT_FALSE(shows("Enter the"));
        for (const char* e : c.files) {
            const std::string text = readFile(std::string("kestrane.") + e);
            EXPECT_GT(testkit::lines(text).size(), 20u) << e;
        }
        EXPECT_EQ(resultBytes(), before);  // only read
    }
    // The river summary: the historic flows of the first report year, of
    // a water year.
    EXPECT_NE(readFile("kestrane.xrx").find("09154000    Kestrane R at Canyon    09155000           0       1 0 "),
              std::string::npos);
    // Pine Ditch's graph: October 1949 first, its demand of 30 cfs in
    // acre-feet, 30 x 61.4885.
    const std::vector<std::string> xdg = testkit::lines(readFile("kestrane.xdg"));
    ASSERT_GT(xdg.size(), 6u);
    EXPECT_TRUE(xdg[6].starts_with("09152001    ,09152000    , 1949,  OCT,   1845.,")) << xdg[6];
    EXPECT_EQ(xdg.size(), 6u + 36u);
}

TEST_F(ReportMode, TheGraphsAskForTheStructuresUntilABlankOrZero) {
    results();
    // Two ditches, then 0.
    ASSERT_EQ(report(7, "09152001\n09153501\n0\n"), 0) << screen;
    std::size_t asked = 0;
    for (std::size_t at = screen.find(" Enter the Diversion ID to Plot or 0 to stop");
         at != std::string::npos; at = screen.find(" Enter the Diversion ID", at + 1))
        ++asked;
    EXPECT_EQ(asked, 3u);
    const std::vector<std::string> xdg = testkit::lines(readFile("kestrane.xdg"));
    EXPECT_EQ(xdg.size(), 2u * (6 + 36));
    EXPECT_TRUE(xdg[42 + 6].starts_with("09153501    ,09153500    , 1949,  OCT,")) << xdg[48];
    EXPECT_NE(readFile("kestrane.log").find("\n09152001    \n"), std::string::npos);
    // The well graph ends at a blank line, or at the end of the input.
    ASSERT_EQ(report(17, "\n"), 0) << screen;
    EXPECT_EQ(readFile("kestrane.xwg"), "");
    ASSERT_EQ(report(17, ""), 0) << screen;
    EXPECT_TRUE(shows("  Report; Well Plot:  *.xwg\n"));
    // A reservoir graph asked for with 0 writes nothing.
    ASSERT_EQ(report(6, "0\n"), 0) << screen;
    EXPECT_TRUE(shows(" Enter the reservoir ID to Plot or 0 to stop\n \n Reservoir Plot Report in:  *.xrg\n"));
    EXPECT_EQ(readFile("kestrane.xrg"), "");
    EXPECT_NE(readFile("kestrane.log").find("  Report; Reservoir Plot Report in:  *.xrg\n"), std::string::npos);
    // An unknown ID stops the graph.
    EXPECT_EQ(report(7, "DIV9\n"), 1);
    EXPECT_TRUE(shows("  Outdiv: Diversion id DIV9         not found\n    Stopped in Outpltd\n")) << screen;
}

TEST_F(ReportMode, TheSelectedParameterReportsReadTheOutputRequestNamed) {
    results();
    // None named: the monthly report says so by the file's type, the daily
    // one by its name.
    EXPECT_EQ(report(16), 1);
    EXPECT_TRUE(readFile("kestrane.log").ends_with("  Report; Problem opening file type: *.out\n  Stopped in Report\n"));
    EXPECT_EQ(report(19), 1);
    EXPECT_NE(readFile("kestrane.log").find(" Report; *.out = -1\n"), std::string::npos);
    EXPECT_NE(readFile("kestrane.log").find("  Report; Problem opening file: "), std::string::npos);

    testkit::writeFile("kestrane.out", "# request\nDiversion\n#\nTotal_Demand\n#\n"
                                       "09152001     Pine Ditch               DIV     1\n-999\n");
    std::ofstream(fs::path("kestrane.rsp"), std::ios::app) << "OutputRequest          = kestrane.out\n";
    const std::vector<std::string> before = resultBytes();
    ASSERT_EQ(report(16), 0) << screen;
    EXPECT_EQ(resultBytes(), before);
    EXPECT_TRUE(shows(" Report; Special Parameter Rep. (Matrix): *.xsp\n"
                      " Report; Special Parameter Rep. (Column): *.xs2\n"));
    // Water years: October 1949 of the first row is 30 cfs, in acre-feet.
    const std::vector<std::string> xsp = testkit::lines(readFile("kestrane.xsp"));
    const int row = lineStarting(xsp, "09152001     1950");
    ASSERT_GE(row, 0);
    EXPECT_EQ(numbersOf(xsp[std::size_t(row)], 17)[0], 1845);
    EXPECT_EQ(lineStarting(testkit::lines(readFile("kestrane.xs2")), "09152001     1949   10   1845."),
              lineStarting(testkit::lines(readFile("kestrane.xs2")), "09152001 "));
    const std::string log = readFile("kestrane.log");
    EXPECT_NE(log.find("\n  Report; Output Control File (*.out or *.xou)\n     kestrane.out"), std::string::npos);
    EXPECT_NE(log.find("  Outsp; FYI    1 structures printed for data type = Diversion"), std::string::npos);
}

}  // namespace
}  // namespace tav
