// The files the budget, consumptive-use and comparison reports find for a
// report run: the historic series in either form of the response file,
// their units against the control file's, and the reach file.
#include "reports/repcomp.h"

#include <string>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/getfn.h"
#include "frame/inpututil.h"
#include "io/units.h"

namespace tav {
namespace {

// Each test sets the model's values, writes small input files and then looks at the units, the log
// or the screen. ioptio 3 is the report mode, and the period starts in 1950, a year after the
// series written here, so opening a series has to pass over a year.
class ReportFiles : public FrameTest {
protected:
    ReportFiles() {
        ind.iystr = 1950;
        ind.iyend = 1951;
        ind.ioptio = 3;
        daycom.imstr = 1;
        names.cyr1 = "  CYR";
    }
    // A historic diversion file of 1949 to 1951 in units `units`.
    static void series(const std::string& name, const char* units) {
        testkit::writeFile(name, "# Historic diversions\n    1/1949  -     12/1951" + std::string(units) +
                                     "  CYR\n1949 DIV1            1.\n1950 DIV1            2.\n"
                                     "1951 DIV1            3.\n");
    }
    // Registry slot, unit, type number, the name used in messages and the control file's factor;
    // the last field, contents, keeps its default.
    const Historic ddh{slotDiversionHistoricMonthly, 4, 9, "*.ddh", 1.9835f};
};

// With infile 1 the name comes from the registry; with 0 it is the next line of the sequential
// response file on unit 20. A series that is not named or not there is no error: unit 4 just stays
// closed.
TEST_F(ReportFiles, AHistoricSeriesIsFoundInEitherFormAndOpenedAtTheReportsFirstYear) {
    series("basin.ddh", " ACFT");
    struct Case {
        std::int32_t infile;
        const char* registered;
        const char* rsp;   // the sequential response file after the data set's records
        std::int32_t skip;
        bool open;
    } cases[] = {
        {1, "basin.ddh", "", 0, true},
        {1, "-1", "", 0, false},              // none named
        {1, "missing.ddh", "", 0, false},     // named and not there: no data
        {0, "", "a.rih\nb.xxx\nbasin.ddh\n", 2, true},
        {0, "", "basin.ddh\n", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.registered) + c.rsp);
        fresh();
        ind.infile = c.infile;
        charx.filreg(slotDiversionHistoricMonthly) = c.registered;
        if (c.infile == 0) {
            openText("basin.rsp", c.rsp, 20);
            // Moves past the names before the series: with a skip of 2, a.rih and b.xxx are passed
            // and basin.ddh is the next line.
            skip(20, c.skip);
        }
        histopen(ddh);
        ASSERT_EQ(io::isOpen(4), c.open);
        // The comment, the period line and the 1949 record are already behind, so the caller's
        // first read gets the first report year.
        if (c.open) EXPECT_EQ(next(4), "1950 DIV1            2.");
        EXPECT_FALSE(logHas("WARNING FILE"));
    }
}

// The factor that follows from the file's units is held against the control file's, with a small
// tolerance: a difference of 0.0005 passes and 0.0035 does not. A mismatch only warns.
TEST_F(ReportFiles, UnitsOtherThanTheControlFilesAreWarnedOf) {
    struct Case {
        const char* units;
        std::int32_t itype;
        float control;
        bool contents;
        bool warned;
    } cases[] = {
        {" ACFT", 9, 1.9835f, false, false},  // volumes a month, as the control file says
        {"  CFS", 9, 1.9835f, false, true},   // flows: a factor of 0
        {" ACFT", 9, 1.9830f, false, false},  // 0.0005 apart
        {" ACFT", 9, 1.9800f, false, true},   // 0.0035 apart
        {" ACFT", 25, 1.0f, true, false},     // contents are used as read
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + std::to_string(c.control));
        // Empties the log, so that a warning from one case is not found again in the next.
        fresh();
        series("basin.ddh", c.units);
        ind.infile = 1;
        charx.filreg(slotDiversionHistoricMonthly) = "basin.ddh";
        histopen({slotDiversionHistoricMonthly, 4, c.itype, "*.ddh", c.control, c.contents});
        EXPECT_EQ(logHas("  Mdainp; WARNING FILE *.ddh\n"), c.warned);
    }
    EXPECT_FALSE(logHas("WARNING"));
    // The registered name and infile set by the last case still hold here, so only the units
    // change. This run checks the full wording, with the factor of 0 that CFS gives.
    fresh();
    series("basin.ddh", "  CFS");
    histopen(ddh);
    EXPECT_TRUE(log().ends_with(std::string(72, '-') +
                                "\n  Mdainp; WARNING FILE *.ddh\n"
                                "          HAS A UNIT CONVERSION FACTOR         =     0.0000\n"
                                "          WHILE THE CONTROL FILE HAS A FACTOR  =     1.9835\n"
                                "          THE TIME SERIES DATA CONTROLS FACTOR =     0.0000\n"
                                "          Note the above override was implemented in Tavilent Version 11.02\n"))
        << log();
}

// The arguments are the counts without and with wells, 15 and 17. On top of them ireach 2 adds one
// file while ireach 1 adds none, and the four remaining switches together add four: 15 + 4 = 19.
TEST_F(ReportFiles, TheSequentialFormPassesOverTheFilesItsSwitchesTurnOn) {
    struct Case {
        std::int32_t iwell, ireach, isjrip, itsfile, ieffmax, isoil, skipped;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, 15}, {1, 0, 0, 0, 0, 0, 17}, {1, 2, 0, 0, 0, 0, 18},
        {1, 1, 0, 0, 0, 0, 17}, {0, 0, 1, 1, 1, 1, 19},
    };
    // Every case sets all six switches, so nothing carries over from the case before.
    for (const Case& c : cases) {
        wel.iwell = c.iwell;
        ifr.ireach = c.ireach;
        sjripc.isjrip = c.isjrip;
        tsfilec.itsfile = c.itsfile;
        effmaxc.ieffmax = c.ieffmax;
        soilc.isoil = c.isoil;
        EXPECT_EQ(seqSkip(15, 17), c.skipped);
    }
}

TEST_F(ReportFiles, TheReachFileIsTheRegisteredOne) {
    const Reader r{"Report"};
    // The structures must be known before the reach file is read, since its rows name them by ID.
    ind.numdiv = 2;
    cid.cdivid(1) = "DIV1";
    cid.cdivid(2) = "DIV2";
    wel.numdivw = 1;
    wel.cdividw(1) = "WELL1";
    // Both ways of naming no file return 0, open nothing and show nothing on the screen.
    for (const char* none : {"-1", ""}) {
        charx.filreg(slotReachData) = none;
        EXPECT_EQ(rchread(r, -3, "Div ", true), 0);
        EXPECT_FALSE(io::isOpen(55));
    }
    EXPECT_EQ(console.screen().find("Reach Report File"), std::string::npos);

    testkit::writeFile("basin.rch", "# reaches\nDIV1 \"Ditch one\" Div  UP\nDIV2 \"Ditch two\" Div  UP\n"
                                    "WELL1 \"A well\" Well DOWN\n");
    charx.filreg(slotReachData) = "basin.rch";
    EXPECT_EQ(rchread(r, -3, "Div ", true), 1);
    // A second call goes through the same file for the other kind. WELL1 is the third row but
    // lands at position 1 of the well arrays, and the diversions' reaches from the first call are
    // kept.
    EXPECT_EQ(rchread(r, 6, "Well", false), 1);
    EXPECT_EQ(rchcom.rchdiv(1), "UP");
    EXPECT_EQ(rchcom.crchdiv(2), "UP");
    EXPECT_EQ(rchcom.rchwel(1), "DOWN");
    EXPECT_EQ(rchcom.crchwel(1), "DOWN");
    EXPECT_NE(console.screen().find("  Reach Report File (*.rch) basin.rch\n"), std::string::npos);

    // Unlike a historic series, a reach file that is named but not there ends the run with code 1,
    // after its name has been logged.
    fresh();
    charx.filreg(slotReachData) = "gone.rch";
    EXPECT_EQ(stopCode([&] { rchread(r, -3, "Div ", false); }), 1);
    EXPECT_TRUE(log().ends_with("  Reach Report File (*.rch) gone.rch\n  Report; Problem opening file: gone.rch\n"
                                "  Stopped in Report\n"))
        << log();
}

}  // namespace
}  // namespace tav
