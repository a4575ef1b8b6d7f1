// The run of the base-flow mode on the chain (baseflow_fixture.h): its
// files, its log and its stops.
#include "baseflow/virgen.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "baseflow/baseflow_fixture.h"
#include "baseflow/virout.h"
#include "common/common.h"
#include "frame/messages.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using testkit::readFile;

using Virgen = BaseflowRun;

// Runs the whole base-flow mode on the chain data set and judges it from outside: the stop code
// (-1 for a run to the end, 1 for a stop), the screen and log text, the files on disk and whether
// the scratch unit is closed. Tests that need other input change the files or control values
// before run(). The last test calls startUp and virgen itself, so that it can take the response
// file away between the two.
const std::string u72(72, '_');

TEST_F(Virgen, AMonthlyRunWritesItsFourFilesAndListsThem) {
    ASSERT_EQ(run(), -1) << log();
    // Compared with ends_with on both screen and log, so a line written after the termination
    // message fails the test too.
    const std::string end = "\n" + u72 +
                            "\n Virgen; Baseflow Results Monthly \n"
                            "   Monthly Base flow information:          *.xbi\n"
                            "   Monthly Base flow data for simulation:  *.xbm\n"
                            "   Monthly Base flow at stream gages:      *.xbg\n"
                            "   Monthly Base flow at stream estimates:  *.xbe\n\n"
                            " Virgen; Successful Termination\n";
    EXPECT_TRUE(screen.ends_with(end)) << screen;
    EXPECT_TRUE(log().ends_with(end)) << log();
    for (const char* f : {"chain.xbi", "chain.xbg", "chain.xbm", "chain.xbe"}) EXPECT_TRUE(fs::exists(f)) << f;
    for (const char* f : {"chain.xby", "chain.xbx", "chain.xgy", "chain.xey"}) EXPECT_FALSE(fs::exists(f)) << f;
    // The scratch records are gone with the run.
    EXPECT_FALSE(io::isOpen(scratchUnit));
    // The progress line of every month.
    EXPECT_TRUE(shows(" Vircom; Year  1991 Month  DEC  Day     1"));
    // Without detailed output no trace.
    EXPECT_FALSE(logHas("Virgen; Calling"));
}

TEST_F(Virgen, TheYearlyFilesAreTimeSeriesInAcreFeetWhateverTheOutputUnits) {
    control("Output_Units", "1");  // cfs
    ASSERT_EQ(run(), -1) << log();
    for (const char* f : {"chain.xbg", "chain.xbm", "chain.xbe"}) {
        SCOPED_TRACE(f);
        const std::string text = readFile(f);
        EXPECT_NE(text.find("# Yr Station ID      JAN     FEB     MAR     APR     MAY     JUN     JUL     AUG     SEP"
                            "     OCT     NOV     DEC    TOTAL\n"),
                  std::string::npos);
        EXPECT_NE(text.find("\n    1/1990  -     12/1991 ACFT  CYR\n1990 N"), std::string::npos) << text;
    }
    // The header alone would not show a converted value: 11780 af over January's 31 days are about
    // 191.6 cfs, far outside the tolerance.
    EXPECT_NEAR(yearly("chain.xbm").at({1990, "N4"})[0], 11780.0f, 0.5f);
    // The information table is acre-feet too.
    EXPECT_TRUE(readFile("chain.xbi").find("\nNaturalized Flow Information ACFT\n") != std::string::npos);
}

TEST_F(Virgen, DetailedOutputFourTracesTheCalls) {
    control("Detailed_Output", "4");
    ASSERT_EQ(run(), -1) << log();
    const std::string log = this->log();
    std::size_t at = 0;
    for (const char* line : {" Virgen; Out of Datinp\n", " Virgen; Calling Riginp\n", " Virgen; Back from Riginp\n",
                             " Virgen; Calling Outtop\n", " Virgen; Calling Mdainp(0)\n", " Virgen; Calling Virin(0)\n",
                             " Virgen; Calling Mdainp(12)\n", " Virgen; Calling Virin(12)\n",
                             " Virgen; Calling Vircom(12)\n", " Virgen; Calling Mdainp(12)\n"}) {
        // Searching on from the last hit makes the order count, not just the presence. Mdainp(12)
        // is listed twice: its second hit must follow Vircom(12), which shows that the next year
        // is read after the first is computed.
        const std::size_t k = log.find(line, at);
        ASSERT_NE(k, std::string::npos) << line;
        at = k + 1;
    }
}

TEST_F(Virgen, ADailyRunCallsTheDailyInputAfterTheBaseFlowInput) {
    dailyChain();
    control("Detailed_Output", "4");
    ASSERT_EQ(run(), -1) << log();
    const std::string log = this->log();
    std::size_t at = 0;
    // Other log lines may lie between these. What is fixed is that DayEst follows the set-up call
    // Virin(0) and that a yearly Mdainp(12) still comes after it.
    for (const char* line : {" Virgen; Calling Virin(0)\n", "\n   Virgen; Calling dayest iin, i12 20 0\n",
                             " Virgen; Calling DayEst\n", " Dayest; Opening Daily Return Data (*.dld)\n",
                             " Dayest; Opening daily historic  streamflow (*.riy)\n",
                             " Virgen; Calling Mdainp(12)\n"}) {
        const std::size_t k = log.find(line, at);
        ASSERT_NE(k, std::string::npos) << line;
        at = k + 1;
    }
}

TEST_F(Virgen, ARunOfOneYear) {
    control("Ending_Year", "1990");
    ASSERT_EQ(run(), -1) << log();
    const YearRecords xbm = yearly("chain.xbm");
    // N2, N4 and N5 have one record a year, so 3 here against 6 for two years.
    EXPECT_EQ(xbm.size(), 3u);
    EXPECT_EQ(xbm.count({1991, "N4"}), 0u);
    EXPECT_TRUE(readFile("chain.xbm").find("\n    1/1990  -     12/1990 ACFT  CYR\n") != std::string::npos);
}

TEST_F(Virgen, StopsOfTheMode) {
    struct Case {
        const char* name;
        void (*edit)();
        std::string screen;  // its end
        std::string log;     // its end
    } cases[] = {
        // A daily run takes its gages' daily codes from the river-gage file.
        {"a daily data set without its river gages",
         [] {
             dailyChain();
             std::string rsp = testkit::readFile("chain.rsp");
             // Takes out the whole line: from the key to the next newline, plus 1 for the newline
             // itself. Were the key absent, erase would throw out_of_range instead of leaving the
             // file unchanged.
             rsp.erase(rsp.find("RiverGage_Structure"), rsp.find('\n', rsp.find("RiverGage_Structure")) -
                                                                 rsp.find("RiverGage_Structure") + 1);
             testkit::writeFile("chain.rsp", rsp);
         },
         "  Stopped in Virin, see the log file (*.log)\nStop 1\n",
         "\n" + u72 +
             "\n Virin; Problem Daily Baseflow\nCalculations require a RiverGage Structure file (*.rig)\n"
             "  Stopped in Virin\n"},
        // An estimate node of the equations that the network does not have.
        {"an unknown estimate node", [] { replace("chain.rib", "N5 ", "N7                         1     1.0 N4"); },
         " Virgen: could not find node to be estimated = N7          \nStop 1\n",
         " Virgen: could not find node to be estimated = N7          \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        c.edit();
        EXPECT_EQ(run(), 1);
        // The two texts differ in their ends: the screen closes with "Stop 1", which the log does
        // not get.
        EXPECT_TRUE(screen.ends_with(c.screen)) << screen;
        EXPECT_TRUE(log().ends_with(c.log)) << log();
        // A stop leaves no scratch file behind.
        EXPECT_FALSE(io::isOpen(scratchUnit));
    }
}

TEST_F(Virgen, AResponseFileThatCannotBeOpenedStops) {
    fresh();
    startUp(1, "chain");
    // The unit is closed before the file is removed, so virgen has to open the file by name again
    // and fails there.
    io::close(rspUnit);
    fs::remove("chain.rsp");
    EXPECT_EQ(stopCode([] { virgen(); }), 1);
    // Read from the console directly, as no run() was made here to fill screen.
    EXPECT_TRUE(console.screen().ends_with("  Stopped in Virgin, see the log file (*.log)\nStop 1\n"));
    EXPECT_TRUE(log().ends_with(" Virin; Problem reading file #   20\n   File name: chain.rsp\n"
                                "   Problem record (next line):\n  Stopped in Virgin\n"))
        << log();
}

}  // namespace
}  // namespace tav
