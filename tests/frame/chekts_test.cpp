/*
 * Checks how the header of a time series file is read and how the file is then positioned at the
 * start of the simulation. chekts reads the header, turns its units into a factor, compares the
 * year type with the control file and reports a file without a header as a dummy. chekpor finds
 * the file name, opens the file, uses the header for the factor and skips records up to the
 * starting year or month. Both hand back facx and idummy, and both stop with code 1 after writing
 * the reason to the log. The tests write small files, run one routine and compare the log, the
 * screen and the next record left on the unit.
 */
#include "frame/chekts.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/series.h"
#include "io/stop.h"
#include "io/units.h"

namespace tav {
namespace {

using testkit::writeFile;

// The unit of the time series file; nin below is the unit of the response file that lists file
// names.
constexpr int nf = 11;
constexpr int nin = 20;
const std::string rule = std::string(rule72()) + "\n";

// A header written by hand, column by column: month 1-5, "/", year 7-10,
// "  -  ", month 16-20, "/", year 22-25, units 26-30, year type 31-35.
std::string header(int m1, int y1, int m2, int y2, const char* units, const char* ytype) {
    char b[64];
    // The "%-5.5s" fields pad or cut to exactly five characters, left justified, so "CYR" becomes
    // "CYR  " and a right justified code needs its own blanks. With months and years that fit
    // their fields the line is 35 characters long, well within the buffer.
    std::snprintf(b, sizeof b, "%5d/%4d  -  %5d/%4d%-5.5s%-5.5s", m1, y1, m2, y2, units, ytype);
    return b;
}

const std::string demandHeader = "    1/1950  -     12/2005 ACFT  CYR";

class TimeSeries : public FrameTest {
protected:
    static void openText(const std::string& name, const std::string& text, int unit = nf) {
        FrameTest::openText(name, text, unit);
    }
    static std::string next(int unit = nf) { return FrameTest::next(unit); }
    // chekts on a file of the header and the text after it.
    int checkHeader(const std::string& text, int itype, const char* cyrx = "  CYR") {
        openText("ts.dat", text);
        // stopCode gives -1 when the call returns normally and the stop code otherwise, so -1
        // means the header was accepted or the file was taken as a dummy.
        return stopCode([&] { chekts(ind.nlog, nf, itype, facx, idummy, cyrx); });
    }
    // No units code gives 99, so a factor of 0 is seen to come from chekts.
    float facx = 99.0f;
    // Neither 0 (the file has data) nor 1 (dummy), so a flag that was never set shows up.
    std::int32_t idummy = -1;
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(TimeSeriesLayout, TheHeaderLayoutMatchesItsColumns) {
    // Ties the handwritten header to the helper, so that both are known to use the same columns.
    EXPECT_EQ(header(1, 1950, 12, 2005, " ACFT", "  CYR"), demandHeader);
    std::int32_t m1 = 0, y1 = 0, m2 = 0, y2 = 0;
    io::Text<5> u, t;
    // The layout skips the slashes and the dash on reading and leaves blanks there on writing,
    // which is why the header echoed in the log has no separators. The text fields keep their
    // blanks and case.
    ASSERT_TRUE(io::parsef("   10/1950  -      9/2005 af/m WYR  ", io::tsHeader, {m1, y1, m2, y2, u, t}).ok());
    EXPECT_EQ(std::vector<int>({m1, y1, m2, y2}), std::vector<int>({10, 1950, 9, 2005}));
    EXPECT_EQ(u.view(), " af/m");
    EXPECT_EQ(t.view(), " WYR ");
    EXPECT_EQ(io::formatf(io::tsHeader, {std::int32_t(1), std::int32_t(1950), std::int32_t(12),
                                           std::int32_t(2005), io::Text<5>(" ACFT"), io::Text<5>("  CYR")}),
              "    1 1950        12 2005 ACFT  CYR");
    EXPECT_EQ(fileTypeLabel(1), "Evaporation File (*.eva)");
    EXPECT_EQ(fileTypeLabel(25), "Reservoir End of Month File - Monthly (*.eom)");
    // Numbers without a label, inside the range or beyond either end, give an empty text rather
    // than a failure.
    EXPECT_EQ(fileTypeLabel(40), "");
    EXPECT_EQ(fileTypeLabel(45), "Well_Historic_Daily");
    EXPECT_EQ(fileTypeLabel(0), "");
    EXPECT_EQ(fileTypeLabel(46), "");
    // The downstream-call file goes by the registry number of its keyword.
    EXPECT_EQ(fileTypeLabel(downstreamCallType), "Downstream Call File (*.cal)");
    EXPECT_EQ(fileTypeLabel(50), "");
}

// ---- chekts: units ------------------------------------------------------------

TEST_F(TimeSeries, EachUnitsCodeGivesItsFactor) {
    // One CFS flowing for a day is about 1.9835 acre-feet, so a volume is divided by this factor;
    // lengths in inches are multiplied by 1/12 to give feet.
    const float af = 1.9835f, inch = 1.0f / 12.0f;
    struct Case {
        const char* units;
        int itype;
        // 0 means that values are used as read. That holds for CFS, FT and NA, and also for ACFT
        // in file types 7, 16, 24 and 25, whereas AF/M keeps its factor even in type 7. Type 18
        // takes any code, including blank and the unknown AFT, because its file mixes units.
        float facx;
    } cases[] = {
        {" ACFT", 4, af},  {"acft ", 4, af},  {" AcFt", 4, af},  {"ACFT", 4, af},   {" AF/M", 4, af},
        {"   AF", 4, af},  {"af   ", 4, af},  {"  CFS", 13, 0},  {"cfs  ", 4, 0},   {"   FT", 4, 0},
        {"   IN", 21, inch}, {" in  ", 1, inch}, {"   NA", 4, 0},  {" ACFT", 7, 0},  {"   AF", 16, 0},
        {" ACFT", 24, 0},  {"acft ", 25, 0},  {" AF/M", 7, af},  {"  CFS", 7, 0},   {"     ", 18, 0},
        {"  AFT", 18, 0},  {" ACFT", 18, 0},  {"   IN", 18, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.units << "\" type " << c.itype);
        fresh();
        // Set again for each case, or the factor of the case before could pass for the new one.
        facx = 99.0f;
        ASSERT_EQ(checkHeader(header(1, 1950, 12, 2005, c.units, "CYR") + "\n# after\n1950 data\n", c.itype), -1)
            << log();
        EXPECT_EQ(facx, c.facx);
        EXPECT_EQ(idummy, 0);
        // chekts must leave the unit at the first data record, since the caller reads on from
        // there.
        EXPECT_EQ(next(), "1950 data") << "the comments after the header are skipped";
    }
}

TEST_F(TimeSeries, TheNoteShowsWhatTheFactorDoesToAValue) {
    struct Case {
        const char* name;
        const char* units;
        int itype;
        // The lines after the echoed header. For ACFT the example value is 500 / 1.9835 / 30 =
        // 8.4027 CFS, and for inches 500 / 12 = 41.6667 FT. The code is shown in capitals and left
        // justified, as in "IN   " for "   in".
        std::vector<std::string> note;
    } cases[] = {
        {"volume per month",
         " ACFT",
         4,
         {"  Chekts; Units provided = ACFT  for file type    4",
          "          Unit Conversion Factor = 1.0 divided by   1.9835",
          "          divided by the number of days in a month.",
          "          Tavilent (internally) uses CFS for flow,",
          "          FT for length, and AF for storage.",
          "          Therefore a data value of 500 ACFT is       8.4027 CFS",
          "          for internal calculations (assuming a 30 day month)"}},
        {"inches",
         "   in",
         21,
         {"  Chekts; Units provided = IN    for file type   21",
          "          Unit Conversion Factor =   0.0833",
          "          Tavilent (internally) uses CFS for flow, FT for length, and AF for storage",
          "          Therefore a data value of 500 IN   is      41.6667 FT",
          "          for internal calculations (assuming a 30 day month)"}},
        {"used as read",
         " ACFT",
         7,
         {"  Chekts; Units provided = ACFT  for Chekts file type    7",
          "          Tavilent (internally) uses CFS for flow,",
          "          FT for length, and AF for storage.",
          "          Therefore a data value of 500 is 500 for internal calculations"}},
        {"mixed units",
         "     ",
         18,
         {"  Chekts; Units provided =       for file type   18",
          "          This file has data with various units included",
          "          to conicide with the same input file to Drumlex.",
          "          Therefore Tavilent ignors the unit type provided",
          "          and adjusts units internally to coincide with",
          "          the file specifications."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ASSERT_EQ(checkHeader(header(1, 1950, 12, 2005, c.units, "  CYR") + "\n", c.itype), -1);
        // The echo comes first and shows the units as they stand in the file, before case and
        // justification are adjusted. Comparing the whole log also proves that nothing else was
        // written.
        std::string expect = io::formatf(io::tsHeader, {std::int32_t(1), std::int32_t(1950), std::int32_t(12),
                                                          std::int32_t(2005), io::Text<5>(c.units),
                                                          io::Text<5>("  CYR")}) +
                             "\n";
        for (const std::string& l : c.note) expect += l + "\n";
        EXPECT_EQ(log(), expect);
    }
}

TEST_F(TimeSeries, UnknownUnitsStopWithTheListOfKnownCodes) {
    // The same AFT that type 18 ignores stops the run for type 4, where the units decide the
    // factor.
    EXPECT_EQ(checkHeader(header(1, 1950, 12, 2005, "  aft", "  CYR") + "\n", 4), 1);
    EXPECT_EQ(log(), "    1 1950        12 2005  aft  CYR\n\n" + rule +
                         " Chekts; Problem reading file #   11\n"
                         "   File name: Direct Flow Demand File - Monthly (*.ddm)\n"
                         "   The unit provided is not recognized\n"
                         "   Recommend you check the unit type specified\n"
                         "   and the data file for correct format. (Note the\n"
                         "   data can be upper or lower case)\n"
                         "   Unit provided:\n"
                         "  AFT  \n"
                         "\n"
                         "   Recognized unit types are (caps only):\n"
                         "   AF/M\n"
                         "   ACFT\n"
                         "     AF\n"
                         "    CFS\n"
                         "     FT\n"
                         "     IN\n"
                         "     NA\n"
                         "       \n"
                         "       \n"
                         "       \n"
                         "  Stopped in Chekts\n");
    EXPECT_EQ(console.screen(), "  Stopped in Chekts, see log file (*.log)\nStop 1\n");
}

// ---- chekts: year type --------------------------------------------------------

TEST_F(TimeSeries, TheYearTypeMustFitItsMonthsAndTheControlFile) {
    struct Case {
        int m1, m2;
        const char* ytype;
        const char* cyrx;
        // True only if the months fit the type and the type equals that of the control file, with
        // case and justification ignored. So 10-9 with " wYr " passes for "  WYR" but fails for "
        // CYR", and 10-12 fails although both types are WYR. A blank type is not filled in from
        // the control file.
        bool ok;
    } cases[] = {
        {1, 12, "  CYR", "  CYR", true},  {1, 12, "cyr  ", "  CYR", true},  {10, 9, " wYr ", "  WYR", true},
        {11, 10, "  IYR", "IYR  ", true}, {10, 9, "  WYR", "  CYR", false}, {10, 12, "  WYR", "  WYR", false},
        {1, 12, "  CYR", "  WYR", false}, {11, 9, "  IYR", "  IYR", false}, {2, 12, "  CYR", "  CYR", false},
        {1, 12, "     ", "  CYR", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m1 << "-" << c.m2 << " \"" << c.ytype << "\" for \"" << c.cyrx << '"');
        fresh();
        EXPECT_EQ(checkHeader(header(c.m1, 1950, c.m2, 2005, " ACFT", c.ytype) + "\n", 4, c.cyrx), c.ok ? -1 : 1);
        EXPECT_EQ(has(log(), "  Chekts; Year type is does not match control data in \n"), !c.ok);
    }
}

TEST_F(TimeSeries, AYearTypeMismatchShowsTheHeaderAsAdjusted) {
    // Months 10 to 9 do fit WYR, so only the control file's CYR causes the stop.
    EXPECT_EQ(checkHeader(header(10, 1950, 9, 2005, "acft", " wyr") + "\n", 4, "  CYR"), 1);
    const std::string l = log();
    // The units note stands before the error block, which shows that the units are judged before
    // the year type.
    EXPECT_TRUE(l.ends_with("          for internal calculations (assuming a 30 day month)\n\n" + rule +
                            "  Chekts; Year type is does not match control data in \n"
                            "          file Direct Flow Demand File - Monthly (*.ddm)\n"
                            "  Beginning month:    10\n"
                            "  Beginning year:   1950\n"
                            "  Ending month:        9\n"
                            "  Ending year:      2005\n"
                            "  Unit:              ACFT \n"
                            "  Year type read:    WYR  \n"
                            "  Year expected:       CYR\n"
                            "  Stopped in Chekts\n"))
        << l;
    EXPECT_EQ(console.screen(), "  Stopped in Chekts, see log file (*.log)\nStop 1\n");
}

// ---- chekts: dummy files and unreadable headers ----------------------------------

TEST_F(TimeSeries, AFileWithoutHeaderIsADummyAndIsClosed) {
    struct Case {
        const char* name;
        std::string text;
        // A blank line still counts as a header, read as zeros, so it is echoed before the file is
        // called a dummy. An empty file and one that opens with the end mark yield no record, so
        // nothing is echoed.
        bool echo;  // whether a header was read and echoed
    } cases[] = {
        {"empty file", "", false},
        {"blank header", "\n1950 data\n", true},
        {"zero header", header(0, 0, 12, 2005, "ACFT", "") + "\n", true},
        {"end mark", "\x1a\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Cleared so that the 1 checked below must come from chekts.
        idummy = 0;
        ASSERT_EQ(checkHeader(c.text, 3), -1);
        EXPECT_EQ(idummy, 1);
        // A dummy leaves its unit closed, so callers must look at idummy before they read from it.
        EXPECT_FALSE(io::isOpen(nf));
        const std::string l = log();
        EXPECT_TRUE(l.ends_with("  Chekts; FYI, A dummy (blank) file determined for \n"
                                "          file: Base Streamflow File - Monthly (*.rim)\n"))
            << l;
        // Without an echo the FYI line is the very first thing in the log.
        EXPECT_EQ(!l.starts_with("  Chekts; FYI"), c.echo);
    }
}

TEST_F(TimeSeries, AHeaderThatCannotBeReadIsShownAndStops) {
    // The month "1x" is no number. The dots bring the record to 155 characters, to show that the
    // log keeps just the first 132.
    const std::string bad = "   1x/1950  -     12/2005 ACFT  CYR" + std::string(120, '.');
    EXPECT_EQ(checkHeader(bad + "\n", 4), 1);
    EXPECT_EQ(log(), "\n" + rule +
                         " Chekts; Problem reading file #   11\n"
                         "   File name: Direct Flow Demand File - Monthly (*.ddm)\n"
                         "   Problem record (next line):\n" +
                         bad.substr(0, 132) + "\n  Stopped in Chekts\n");
    EXPECT_EQ(console.screen(), "  Stopped in Chekts, see log file (*.log)\nStop 1\n");

    // A unit that is not open cannot be read at all.
    fresh();
    // Unit 12 was never opened. No record can be shown, so an end of file message follows the
    // heading for the problem record.
    EXPECT_EQ(stopCode([&] { chekts(ind.nlog, 12, 1, facx, idummy, "  CYR"); }), 1);
    EXPECT_EQ(log(), "\n" + rule +
                         " Chekts; Problem reading file #   12\n"
                         "   File name: Evaporation File (*.eva)\n"
                         "   Problem record (next line):\n"
                         " Chekts; End of file #   12 encountered\n"
                         "   File name: Evaporation File (*.eva)\n"
                         "  Stopped in Chekts\n");
}

// ---- chekpor ------------------------------------------------------------------

struct Por {
    // The defaults describe a plain monthly run from January 1950. ihead 1 reads only the header,
    // ioptiox 1 leaves the file unopened and nx 0 means no stations, the last two giving a dummy.
    // idayx selects the search: 0 monthly by year, 1 daily and 2 downstream calls by year and
    // month, 3 none.
    std::int32_t ihead = 0, ioptiox = 0, nx = 5, iystrx = 1950, imstrx = 1, idayx = 0, itype = 4;
    // With 1 the file name is the one passed in; with 0 it is the next line of the response file
    // on nin.
    std::int32_t ifinx = 1;
    const char* cyrx = "  CYR";
    const char* fpath1 = "";
};

class Chekpor : public TimeSeries {
protected:
    // Runs chekpor on one set of arguments and returns -1 when it does not stop. The name is
    // copied to filena first, because chekpor may replace it.
    int run(const Por& p, const char* name) {
        filena = name;
        idummy = -1;
        const io::Text<256> fpath1(p.fpath1);
        return stopCode([&] {
            chekpor(nin, nf, ind.nlog, p.ihead, p.ioptiox, p.nx, p.iystrx, p.imstrx, p.idayx, p.itype, facx,
                    p.cyrx, 256, p.ifinx, idummy, fpath1, filena);
        });
    }
    // A member rather than a local, so that a test can read the name chekpor settled on.
    io::Text<256> filena;
};

// The header claims 1950 to 2005 while the records run from 1948 to 1951. The search goes by the
// records, so a start in 1948 is found. The blank record between the years must not end the
// search.
const std::string monthly = "# demand\n" + demandHeader +
                            "\n"
                            "# Yr ID\n"
                            "1948 D1     1.\n"
                            "1948 D2     1.\n"
                            "1949 D1     2.\n"
                            "1949 D2     2.\n"
                            "\n"
                            "1950 D1     3.\n"
                            "1950 D2     3.\n"
                            "1951 D1     4.\n";

// The gap between January and September 1950 matters: a start in August finds no record of its own
// and meets a later one.
const std::string daily = "# daily\n    1/1949  -     12/1951 CFS   CYR\n"
                          "1949  12 B1   1. 1. 1.\n"
                          "1950  1  B1   2. 2. 2.\n"
                          "1950  9  B1   3. 3. 3.\n"
                          "1950 10  B1   4. 4. 4.\n"
                          "1950 11  B1   5. 5. 5.\n";

// Records carry a day as well, but the search uses only year and month, so a start in March 1950
// finds the record of the 15th.
const std::string call = "# calls\n    1/1950  -     12/1951 NA    CYR\n"
                         "1950  1  1  19001231.0\n"
                         "1950  3 15  19300101.0\n"
                         "1951  1  1  19800101.0\n";

// The matching record has to be read to be recognized, yet it must still be the next one for the
// caller. Each case therefore reads one record after the call and expects the match itself, not
// the one behind it.
TEST_F(Chekpor, PositionsAtTheFirstRecordOfTheStartForEachKind) {
    struct Case {
        const char* name;
        const std::string& text;
        Por p;
        // For "header only" and "no search" this is the first data record, 1948, even though the
        // start is 1951.
        const char* next;
    } cases[] = {
        {"monthly at its first year", monthly, {.iystrx = 1948}, "1948 D1     1."},
        {"monthly past earlier years and a blank record", monthly, {.iystrx = 1950}, "1950 D1     3."},
        {"monthly at its last year", monthly, {.iystrx = 1951}, "1951 D1     4."},
        {"daily by year and month", daily, {.iystrx = 1950, .imstrx = 10, .idayx = 1, .itype = 13},
         "1950 10  B1   4. 4. 4."},
        {"daily in the first month", daily, {.iystrx = 1950, .imstrx = 1, .idayx = 1, .itype = 13},
         "1950  1  B1   2. 2. 2."},
        {"downstream call", call, {.iystrx = 1950, .imstrx = 3, .idayx = 2, .itype = 42}, "1950  3 15  19300101.0"},
        {"header only", monthly, {.ihead = 1, .iystrx = 1951}, "1948 D1     1."},
        {"no search", monthly, {.iystrx = 1951, .idayx = 3}, "1948 D1     1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        writeFile("basin.ts", c.text);
        ASSERT_EQ(run(c.p, "basin.ts"), -1) << log();
        EXPECT_EQ(idummy, 0);
        EXPECT_EQ(next(), c.next);
        EXPECT_TRUE(log().starts_with("     basin.ts\n"));
    }
    EXPECT_EQ(console.screen(), "");
}

TEST_F(Chekpor, TheFactorComesFromTheHeader) {
    writeFile("basin.ts", monthly);
    // A value other than the expected factor, so that the result must come from the ACFT in the
    // header.
    facx = 5.0f;
    ASSERT_EQ(run({}, "basin.ts"), -1);
    EXPECT_FLOAT_EQ(facx, 1.9835f);
}

// Data that end before the start make a dummy, while data that begin after it stop the run, as
// StopsOnEachProblem shows. An end mark or a year 0 also ends the data, so the 1950 record behind
// it is not reached.
TEST_F(Chekpor, AFileWithoutDataForTheStartIsADummy) {
    const std::string fyi = "  Chekpor; FYI, A dummy (blank) file determined for \n           file: basin.ts\n";
    const std::string warning = "  Chekpor; Warning file not found, treated as a dummy (blank) file: basin.ts\n";
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file
        Por p;
        // A file without a header gets its message from chekts, which names the file type; the
        // other dummies are reported by chekpor with the file name. With no stations or a file not
        // to be opened, the log holds the name and no message.
        std::string logEnd;
        // Only a missing file is also reported on the screen.
        std::string screen;
    } cases[] = {
        {"missing file", nullptr, {}, warning + fyi, warning},
        {"blank file", "", {}, "          file: Direct Flow Demand File - Monthly (*.ddm)\n", ""},
        {"comments only", "# one\n# two\n", {}, "          file: Direct Flow Demand File - Monthly (*.ddm)\n", ""},
        {"data end before the start", monthly.c_str(), {.iystrx = 1960}, fyi, ""},
        {"daily data end before the start", daily.c_str(), {.iystrx = 1951, .idayx = 1, .itype = 13}, fyi, ""},
        {"end mark before the start", "    1/1950  -     12/2005 ACFT  CYR\n1949 D1 1.\n\x1a\n1950 D1 2.\n",
         {}, fyi, ""},
        {"year 0 before the start", "    1/1950  -     12/2005 ACFT  CYR\n1949 D1 1.\n   0 D1 0.\n1950 D1 2.\n",
         {}, fyi, ""},
        {"year 0 in a call file", "    1/1950  -     12/2005 NA    CYR\n   0  1  1  0.\n",
         {.idayx = 2, .itype = 42}, fyi, ""},
        {"no stations", monthly.c_str(), {.nx = 0}, "     basin.ts\n", ""},
        {"not to be opened", monthly.c_str(), {.ioptiox = 1}, "     basin.ts\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // The file of the case before is still on disk, so it goes first; a case without text then
        // really has no file.
        std::filesystem::remove("basin.ts");
        if (c.text) writeFile("basin.ts", c.text);
        ASSERT_EQ(run(c.p, "basin.ts"), -1) << log();
        EXPECT_EQ(idummy, 1);
        // Holds for every kind of dummy, whether the file was opened and closed again or not
        // opened at all.
        EXPECT_FALSE(io::isOpen(nf));
        const std::string l = log();
        EXPECT_TRUE(l.starts_with("     basin.ts\n")) << l;
        EXPECT_TRUE(l.ends_with(c.logEnd)) << l;
        EXPECT_EQ(console.screen(), c.screen);
    }
}

TEST_F(Chekpor, TheOldResponseFileGivesTheNameAndTheDirectoryGoesInFront) {
    std::filesystem::create_directory("data");
    writeFile("data/basin.ddm", monthly);
    // Two names, to show that a call takes exactly one line: the second is still there for the
    // next file.
    openText("basin.rsp", "basin.ddm\nbasin.ifm\n", nin);
    ASSERT_EQ(run({.ifinx = 0, .fpath1 = "data/"}, "ignored"), -1) << log();
    // The directory is put in front as it is, so fpath1 must bring its own slash. The name passed
    // in is replaced.
    EXPECT_EQ(filena, "data/basin.ddm");
    EXPECT_EQ(idummy, 0);
    EXPECT_EQ(next(), "1950 D1     3.");
    EXPECT_EQ(next(nin), "basin.ifm");
    EXPECT_TRUE(log().starts_with("     data/basin.ddm\n"));
}

TEST_F(Chekpor, StopsOnEachProblem) {
    const std::string outside = "           is outside the period of record provided ";
    struct Case {
        const char* name;
        std::string text;
        Por p;
        // The lines between the rule and the closing "Stopped in Chekpor". The date reported as
        // provided is that of the first record past the start: for August 1950 the daily records
        // of 1949 and January are skipped and September 1950 is named. With a start of December
        // 1948 the month agrees with the first record but the year does not, so it stops too.
        std::vector<std::string> block;
    } cases[] = {
        {"monthly data begin after the start",
         monthly,
         {.iystrx = 1940},
         {"  Chekpor; Problem with standard monthly file:", "          basin.ts",
          "           The simulation start year  1940", outside + "  1948"}},
        {"daily data begin in a later month",
         daily,
         {.iystrx = 1950, .imstrx = 8, .idayx = 1, .itype = 13},
         {"  Chekpor; Problem with standard daily file: ", "          basin.ts",
          "           The simulation start year & month         1950    8", outside + " 1950    9"}},
        {"daily data begin in a later year",
         daily,
         {.iystrx = 1948, .imstrx = 12, .idayx = 1, .itype = 13},
         {"  Chekpor; Problem with standard daily file: ", "          basin.ts",
          "           The simulation start year & month         1948   12", outside + " 1949   12"}},
        {"call data begin after the start",
         call,
         {.iystrx = 1950, .imstrx = 2, .idayx = 2, .itype = 42},
         {"  Chekpor; Problem with downstream call daily file: ", "          basin.ts",
          "           The simulation start year & month         1950    2", outside + " 1950    3"}},
        {"call data end before the start",
         call,
         {.iystrx = 1952, .imstrx = 1, .idayx = 2, .itype = 42},
         {" Chekpor; Problem reading file #   11", "   File name: basin.ts", "   Problem record (next line):",
          " Chekpor; End of file #   11 encountered", "   File name: basin.ts"}},
        {"a year that is no number",
         "    1/1950  -     12/2005 ACFT  CYR\n1949 D1 1.\n19x0 D1 2.\n",
         {},
         {" Chekpor; Problem reading file #   11", "   File name: basin.ts", "   Problem record (next line):",
          "19x0 D1 2."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        writeFile("basin.ts", c.text);
        EXPECT_EQ(run(c.p, "basin.ts"), 1);
        std::string block = "\n" + rule;
        for (const std::string& l : c.block) block += l + "\n";
        block += "  Stopped in Chekpor\n";
        const std::string l = log();
        // Only the end is compared, because the file name, the echoed header and the units note
        // come before the block.
        EXPECT_TRUE(l.ends_with(block)) << l;
        EXPECT_EQ(console.screen(), "  Stopped in Chekpor, see log file (*.log)\nStop 1\n");
    }
}

TEST_F(Chekpor, StopsWhenTheResponseFileHasNoNameLeft) {
    // Open but empty, which gives the end of file message; a unit that is not open, further down,
    // gives the reading problem instead. In both cases the log shows *.rsp, as no data file name
    // is known yet.
    openText("basin.rsp", "", nin);
    EXPECT_EQ(run({.ifinx = 0}, "ignored"), 1);
    EXPECT_EQ(log(), "\n" + rule + " Chekpor; End of file #   20 encountered\n   File name: *.rsp\n  Stopped in Chekpor\n");
    EXPECT_EQ(console.screen(), "  Stopped in Chekpor, see log file (*.log)\nStop 1\n");

    fresh();  // the response unit is not open: it cannot be read
    EXPECT_EQ(run({.ifinx = 0}, "ignored"), 1);
    EXPECT_EQ(log(), "\n" + rule +
                         " Chekpor; Problem reading response file #   20\n   File name: *.rsp\n  Stopped in Chekpor\n");
}

}  // namespace
}  // namespace tav
