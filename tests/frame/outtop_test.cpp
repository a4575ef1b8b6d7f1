/*
 * Checks the report headers that outtop writes, down to their trailing blanks. The fixture's
 * header method opens a report file, lets outtop write for one layout number and one title number,
 * and returns the text for comparison with a whole expected header; variants are made by replacing
 * one part of it. What is printed comes from shared state: the years and titles of the run, the
 * calendar set by yearType, the labels in names, daycom.iday and the clock. A test therefore sets
 * that state before it calls header, and a unit label set by one call can show in a later one.
 */
#include "frame/outtop.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/chekts.h"
#include "io/clock.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// Expected texts mark the end of every line with "|", since the trailing
// blanks of a header line are part of it.
std::string unmarked(std::string_view marked) {
    // A "|" is dropped where a line feed follows it and kept anywhere else, so "# |\n" becomes "#
    // \n" with its blank in plain sight in the source.
    std::string out;
    for (std::size_t k = 0; k < marked.size(); ++k)
        if (!(marked[k] == '|' && k + 1 < marked.size() && marked[k + 1] == '\n')) out += marked[k];
    return out;
}

// Changes the first occurrence of from. If there is none, the check fails and the text comes back
// unchanged, so a mistyped part is reported here and not just as a header that differs.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Layout 1, title 4, monthly run.
const std::string header1 = unmarked(R"(#|
# ________________________________________________________________________________|
# *.xwr       Water rights list sorted by basin rank           |
#|
# Kestrane River basin - test data set                                            |
# Historic run 1950-2005                                                          |
#|
# Tavilent Version:   11.622 Date = 2007/07/26)|
# Run date:           7/26/ 7 14: 5: 9|
# Time Step:         Monthly |
# |
# ________________________________________________________________________________|
)");

// Layout 2, title 32, water years, the calendar of 1950 set.
const std::string header2 = unmarked(R"(#|
# ________________________________________________________________________________|
# *.xrp       Replacement Reservoir Detail                     |
#|
# Kestrane River basin - test data set                                            |
# Historic run 1950-2005                                                          |
#|
# Tavilent Version:   11.622 Date = 2007/07/26)|
# Run date:           7/26/ 7 14: 5: 9|
# Time Step:         Monthly |
# |
# ________________________________________________________________________________|
#|
# MoB  YrB       MoE  YrE Unit YTyp|
# ___ ____      ____ ____ ____ ____|
   10 1949         9 2005  KAF  WYR|
)");

// Layout 0, title 31 (its misspelling is the table's), calendar years.
const std::string header0 = unmarked(R"(# |
# ________________________________________________________________________________|
#|
# *.xry       Daily Reservior Summary                          |
#|
# Kestrane River basin - test data set                                            |
# Historic run 1950-2005                                                          |
#|
# Tavilent Version:    11.622 (2007/07/26)|
# Run date and time:     7/26/ 7 14: 5: 9|
# Time Step:         Monthly |
# |
# ________________________________________________________________________________|
# Yr Station ID      JAN     FEB     MAR     APR     MAY     JUN     JUL     AUG     SEP     OCT     NOV     DEC    TOTAL|
#___ ____________ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______|
    1/1950  -     12/2005 ACFT  CYR|
)");

// The daily layouts, title 30, daily run, calendar years, up to the period
// record (which ends in the label of the layout).
const std::string dailyTop = unmarked(R"(# |
# ________________________________________________________________________________|
# *.xdy       Daily Diversion Summary                          |
#|
# Kestrane River basin - test data set                                            |
# Historic run 1950-2005                                                          |
#|
# Tavilent Version:    11.622 (2007/07/26)|
# Run date and time:     7/26/ 7 14: 5: 9|
# Time Step:         Daily   |
# |
# ________________________________________________________________________________|
# Yr  Mo Station ID      ( 1)    ( 2)    ( 3)    ( 4)    ( 5)    ( 6)    ( 7)    ( 8)    ( 9)    (10)    (11)    (12)    (13)    (14)    (15)    (16)    (17)    (18)    (19)    (20)    (21)    (22)    (23)    (24)    (25)    (26)    (27)    (28)    (29)    (30)    (31)     TOTAL|
#___ ___ ____________ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _______ _________|
)");

// The label must bring its own leading blanks to fill five columns: "   AF" gives "12/2005   AF
// CYR". The period is that of calendar years; a test of another year type replaces it.
std::string daily(std::string_view label) {
    return dailyTop + "    1/1950  -     12/2005" + std::string(label) + "  CYR\n";
}

constexpr std::int32_t nf = 4;

// The model and the clock are shared by the whole program, so the fixture resets the model before
// and after a test and gives the clock back at the end. Otherwise a label, a year type or the
// fixed time would reach the next test.
class Outtop : public testkit::IoTest {
protected:
    Outtop() {
        resetModel();
        setUpRun();
    }
    ~Outtop() override {
        resetModel();
        io::releaseClock();
    }

    // A 1950-2005 monthly run on calendar years, at a fixed time.
    void setUpRun() {
        // The headers print this time as " 7/26/ 7 14: 5: 9": the year has its last two digits,
        // and blanks take the place of leading zeros.
        io::fixClock({2007, 7, 26, 14, 5, 9, 0});
        ind.iystr = 1950;
        ind.iyend = 2005;
        sy1c.ctitle(1) = "Kestrane River basin - test data set";
        sy1c.ctitle(2) = "Historic run 1950-2005";
        // Distinct labels, so that a wrong one shows.
        names.cunitm = " ACFT";
        // Layout 0 prints cunitm, -1 prints cunitd, -2 prints cunitf and 2 prints cunitv.
        names.cunitd = "   AF";
        names.cunitf = "  CFS";
        names.cunitv = "  KAF";
        yearType("  CYR", 1950);
    }

    // The year type of the control file and the calendar of study year iyr.
    void yearType(const char* cyr1, std::int32_t iyr) {
        names.cyr1 = cyr1;
        Arr1<io::Text<4>> cmon{12};
        // Both calls take the year type just stored, so it has to be set first. For "  WYR" and
        // 1950 the calendar then starts in 10/1949. The local cmon is needed for the call and
        // dropped afterwards.
        year2(ind.nlog, sy1.mthday, cmon, charx.xmonam, names.cyr1, daycom.imstr);
        year(iyr, sy1.iyrmo, sy1.imomo, names.cyr1);
    }

    // What outtop writes on a newly opened file.
    std::string header(std::int32_t itype, std::int32_t ntitle) {
        // Replacing the file at each call leaves one header in it, however often a test calls
        // this. The unit is closed before the file is read back, so that the text is complete on
        // disk.
        io::open(nf, "report.txt", io::Open::replace);
        outtop(nf, itype, ntitle);
        io::close(nf);
        return testkit::readFile(dir.path() / "report.txt");
    }
};

TEST_F(Outtop, HeaderAlone) {
    EXPECT_EQ(header(1, 4), header1);

    struct Case {
        std::int32_t iday;
        const char* step;
    } cases[] = {{1, "Daily   "}, {2, "        "}};
    // After the reset the step prints as Monthly; an iday of 1 gives Daily and 2 gives blanks. The
    // field keeps its 8 characters in all three, so the rest of the line does not move.
    for (const Case& c : cases) {
        daycom.iday = c.iday;
        EXPECT_EQ(header(1, 4), replaced(header1, "Monthly ", c.step)) << c.iday;
    }
}

TEST_F(Outtop, HeaderWithPeriodBlock) {
    // A water year begins in the October before it, so the run 1950-2005 is printed as 10 1949 to
    // 9 2005.
    yearType("  WYR", 1950);
    EXPECT_EQ(header(2, 32), header2);

    // The months and first year come from the calendar set last, the last
    // year from the run.
    struct Case {
        const char* cyr1;
        std::int32_t calendar;
        const char* period;
    } cases[] = {
        {"  CYR", 1950, "    1 1950        12 2005  KAF  CYR"},
        {"  IYR", 1950, "   11 1949        10 2005  KAF  IYR"},
        {"  WYR", 2005, "   10 2004         9 2005  KAF  WYR"},
    };
    // In the last case the calendar is that of 2005, so the period starts at 10 2004 though the
    // run starts in 1950. To get the first year of the run, its calendar must be the one set last
    // before the header is written.
    for (const Case& c : cases) {
        yearType(c.cyr1, c.calendar);
        EXPECT_EQ(header(2, 32), replaced(header2, "   10 1949         9 2005  KAF  WYR", c.period))
            << c.cyr1 << " " << c.calendar;
    }
}

TEST_F(Outtop, MonthlyTimeSeries) {
    EXPECT_EQ(header(0, 31), header0);

    // The month columns and the period follow the year type; every other
    // line stays as in calendar years.
    struct Case {
        const char* cyr1;
        const char* caption;
        const char* period;
    } cases[] = {
        {"  WYR",
         "# Yr Station ID      OCT     NOV     DEC     JAN     FEB     MAR     APR     MAY     JUN     JUL     AUG     SEP"
         "    TOTAL",
         "   10/1949  -      9/2005 ACFT  WYR"},
        {"  IYR",
         "# Yr Station ID      NOV     DEC     JAN     FEB     MAR     APR     MAY     JUN     JUL     AUG     SEP     OCT"
         "    TOTAL",
         "   11/1949  -     10/2005 ACFT  IYR"},
    };
    const std::vector<std::string> cyr = testkit::lines(header0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cyr1);
        yearType(c.cyr1, 1950);
        const std::vector<std::string> got = testkit::lines(header(0, 31));
        // The loop uses the line numbers of one text to index the other, so a different count has
        // to end the test here.
        ASSERT_EQ(got.size(), cyr.size());
        for (std::size_t k = 0; k < got.size(); ++k) {
            if (k == 13) EXPECT_EQ(got[k], c.caption);
            else if (k == 15) EXPECT_EQ(got[k], c.period);
            else EXPECT_EQ(got[k], cyr[k]) << "line " << k + 1;
        }
    }
}

// The two layouts differ in the label alone. The columns are days of the month, so a change of
// year type shows in the period record and nowhere else.
TEST_F(Outtop, DailyTimeSeries) {
    daycom.iday = 1;
    EXPECT_EQ(header(-1, 30), daily("   AF"));
    EXPECT_EQ(header(-2, 30), daily("  CFS"));

    yearType("  WYR", 1950);
    EXPECT_EQ(header(-1, 30), replaced(daily("   AF"), "    1/1950  -     12/2005   AF  CYR",
                                       "   10/1949  -      9/2005   AF  WYR"));
}

// Layouts 0, -1, -2 and 2 store their label in names.cunitx; 1, 7 and negative layouts below -2
// leave it alone. The latter print the daily header with whatever is stored, so -2 followed by 1
// and then -5 prints "  CFS".
TEST_F(Outtop, OtherNegativeLayoutsKeepTheLastLabel) {
    daycom.iday = 1;
    struct Case {
        const char* name;
        std::vector<std::int32_t> before;
        const char* label;
    } cases[] = {
        {"after -2", {-2}, "  CFS"},
        {"after 0", {0}, " ACFT"},
        {"after -1", {-1}, "   AF"},
        {"after 2", {2}, "  KAF"},
        {"after -2, 1", {-2, 1}, "  CFS"},
        {"after -2, 7", {-2, 7}, "  CFS"},
        {"after -2, -3", {-2, -3}, "  CFS"},
        {"after 0, -9", {0, -9}, " ACFT"},
        {"first header", {}, "     "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the label of the case before. With no earlier header in the case, the label then
        // prints as five blanks.
        names.cunitx = "";
        for (std::int32_t itype : c.before) header(itype, 30);
        EXPECT_EQ(header(-5, 30), daily(c.label));
    }

    // The label lives in the data model: a reset forgets it.
    header(-2, 30);
    resetModel();
    setUpRun();
    // The reset cleared the time step as well, and the expected text has the Daily one.
    daycom.iday = 1;
    EXPECT_EQ(header(-3, 30), daily("     "));
}

// The header method opens the file anew, so an empty text means that outtop wrote nothing at all,
// not even the title lines. The label left by layout -2 must also survive the call.
TEST_F(Outtop, OtherPositiveLayoutsWriteNothing) {
    header(-2, 30);
    for (std::int32_t itype : {3, 4, 99}) {
        EXPECT_EQ(header(itype, 4), "") << itype;
        EXPECT_EQ(names.cunitx, "  CFS") << itype;
    }
}

TEST_F(Outtop, TitleOutsideTheTableIsBlank) {
    // The 61 blanks cover the whole field: 5 characters of extension, 6 blanks and 50 of title. A
    // number without a title thus keeps the line and its length.
    const std::string blankTitle = "# " + std::string(61, ' ');
    // The table ends at 61, so 0 and 62 are the nearest numbers outside it; the other two lie
    // further out on either side.
    for (std::int32_t ntitle : {0, -1, 62, 1000}) {
        EXPECT_EQ(header(1, ntitle),
                  replaced(header1, "# *.xwr       Water rights list sorted by basin rank           ", blankTitle))
            << ntitle;
        EXPECT_EQ(reportTitle(ntitle).ext, "");
        EXPECT_EQ(reportTitle(ntitle).title, "");
    }
}

TEST_F(Outtop, TitleTable) {
    // A title of 50 characters fills its field.
    EXPECT_EQ(testkit::lines(header(1, 10))[2], "# *.xcu       Consumptive Use Summary for the CU model or other");

    struct Case {
        std::int32_t k;
        const char* ext;
        const char* title;
    } cases[] = {
        {1, "*.xbi", " Base flow information at stream gauge locations"},
        {31, "*.xry", " Daily Reservior Summary"},
        {48, "*.xtp", " Temporary Data File"},
        // The stream and the diversion comparison, each with its own extension.
        {54, "*.Ysc", " Stream Comparison Report"},
        {55, "*.Ydc", " Diversion Comparison Report"},
        {60, "*.xrh", " Reach Report Data"},
        // The estimate nodes of the base-flow mode have a title of their own.
        {61, "*.xbe", " Base Flow at Stream Estimates"},
    };
    // Looks the entries up directly, without a header, so a wrong extension or title is told apart
    // from a wrong layout.
    for (const Case& c : cases) {
        EXPECT_EQ(reportTitle(c.k).ext, c.ext) << c.k;
        EXPECT_EQ(reportTitle(c.k).title, c.title) << c.k;
    }
    // Every title starts with a blank and fits in the 50 characters printed.
    for (std::int32_t k = 1; k <= numReportTitles; ++k) {
        const ReportTitle& t = reportTitle(k);
        EXPECT_TRUE(t.ext.view().starts_with("*.")) << k;
        EXPECT_EQ(t.title.at(1), ' ') << k;
        // Positions count from 1. With a blank at 1, a character other than blank at 2 means that
        // the title is not empty and has a single leading blank.
        EXPECT_FALSE(t.title.sub(2, 50).starts_with(' ')) << k;
        // Position 51 is the first one past the printed field.
        EXPECT_EQ(t.title.at(51), ' ') << k;
    }
}

// The year is printed without its century: 2011 gives 11 and 2100 gives 0. The clock is changed
// between headers of one test, so a time kept from an earlier call would show.
TEST_F(Outtop, RunDateIsReadAtEachCall) {
    struct Case {
        io::DateTime t;
        const char* header;  // layouts 1 and 2
        const char* series;  // time-series layouts
    } cases[] = {
        {{2011, 12, 3, 9, 30, 0, 0}, "# Run date:          12/ 3/11  9:30: 0", "# Run date and time:    12/ 3/11  9:30: 0"},
        {{2100, 1, 1, 0, 0, 0, 99}, "# Run date:           1/ 1/ 0  0: 0: 0", "# Run date and time:     1/ 1/ 0  0: 0: 0"},
    };
    for (const Case& c : cases) {
        io::fixClock(c.t);
        EXPECT_EQ(testkit::lines(header(1, 4))[8], c.header);
        EXPECT_EQ(testkit::lines(header(0, 4))[9], c.series);
    }
}

// The period records are the header records of the time-series files:
// their reader takes them back by its own layout.
TEST_F(Outtop, PeriodRecordsReadBackByTheTimeSeriesLayout) {
    yearType("  WYR", 1950);
    struct Case {
        std::int32_t itype;
        const char* label;
    } cases[] = {{0, " ACFT"}, {-2, "  CFS"}, {2, "  KAF"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.itype);
        // The period record is the last line in all three layouts, so it is taken from the end
        // whatever the number of lines before it.
        const std::vector<std::string> got = testkit::lines(header(c.itype, 48));
        if (c.itype == 2) {
            // Layout 2 ends with the caption, its underline and the period record, which puts the
            // caption third from the end.
            EXPECT_EQ(got[got.size() - 3], io::tsHeaderCaption);
        }
        std::int32_t m1 = 0, y1 = 0, m2 = 0, y2 = 0;
        io::Text<5> unit, type;
        // One format reads both forms, "10/1949  -      9/2005" and "10 1949         9 2005", so
        // the numbers must stand in the same columns: each record has 25 characters of period,
        // then 5 of unit and 5 of year type. A failed read ends the test, since the values below
        // would mean nothing.
        ASSERT_TRUE(io::parsef(got.back(), io::tsHeader, {m1, y1, m2, y2, unit, type}).ok());
        EXPECT_EQ(m1, 10);
        EXPECT_EQ(y1, 1949);
        EXPECT_EQ(m2, 9);
        EXPECT_EQ(y2, 2005);
        EXPECT_EQ(unit.view(), c.label);
        EXPECT_EQ(type, "  WYR");
    }
}

}  // namespace
}  // namespace tav
