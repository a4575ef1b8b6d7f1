/*
 * Checks the calendar routines for the three year types: CYR runs January to December, WYR October
 * to September and IYR November to October. year2 fills the month lengths, month names and
 * starting month, while year fills the tables of calendar years and months that calendarMonth
 * later reads. Both write into the model state the fixture provides, so calendarMonth works only
 * after year has run. An unknown type stops the run in year2 but counts as calendar years in year.
 * findmo and dattim return their results through arguments alone.
 */
#include "frame/calendar.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "frame/frame_fixture.h"
#include "io/clock.h"
#include "io/stop.h"

namespace tav {
namespace {

class Calendar : public FrameTest {
protected:
    // Filled by year2 along with the other tables; the tests here check the names in charx.xmonam
    // instead.
    Arr1<io::Text<4>> cmon{12};
    std::int32_t imstr = 0;
    // The type goes through names.cyr1 as five characters, so its leading blanks matter: "  CYR"
    // is accepted and "CYR  " stops the run.
    void setType(const char* t) {
        names.cyr1 = t;
        year2(ind.nlog, sy1.mthday, cmon, charx.xmonam, names.cyr1, imstr);
    }
};

TEST_F(Calendar, MonthsOfEachYearType) {
    struct Case {
        const char* type;
        int imstr;
        const char* first;
        const char* last;
        // Lengths follow the order of the study year, with February at 28 days: slot 2 for CYR,
        // slot 5 for WYR and slot 4 for IYR.
        int days[12];
    } cases[] = {
        {"  CYR", 1, "JAN ", "DEC ", {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}},
        {"  WYR", 10, "OCT ", "SEP ", {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30}},
        {"  IYR", 11, "NOV ", "OCT ", {30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        setType(c.type);
        EXPECT_EQ(imstr, c.imstr);
        EXPECT_EQ(charx.xmonam(1), c.first);
        EXPECT_EQ(charx.xmonam(12), c.last);
        // Slots 13 and 14 label the total and the average and stay the same whatever month the
        // year opens with.
        EXPECT_EQ(charx.xmonam(13), "TOT ");
        EXPECT_EQ(charx.xmonam(14), "AVE ");
        for (int k = 1; k <= 12; ++k) EXPECT_EQ(sy1.mthday(k), c.days[k - 1]) << "month " << k;
    }
}

TEST_F(Calendar, YearTypeMustBeKnownAndRightJustified) {
    // One case each for left justified, lower case, unknown and blank; year2 neither shifts nor
    // changes case before it compares.
    for (const char* bad : {"CYR  ", "  cyr", "  XYR", "     "}) {
        SCOPED_TRACE(bad);
        // Without this, "Stop 1" from an earlier case would satisfy the search for a later one.
        console.clear();
        names.cyr1 = bad;
        try {
            year2(ind.nlog, sy1.mthday, cmon, charx.xmonam, names.cyr1, imstr);
            FAIL() << "no stop";
        } catch (const io::StopRun& s) {
            EXPECT_EQ(s.code, 1);
        }
        const std::string screen = console.screen();
        EXPECT_NE(screen.find("  Datinp; Problem. Year type must be CYR, WYR or IYR\n     Not " +
                              std::string(bad) + "\n"),
                  std::string::npos)
            << screen;
        EXPECT_NE(screen.find("be right justified (e.g. xxCYR)"), std::string::npos);
        EXPECT_NE(screen.find("Stop 1"), std::string::npos);
        io::open(ind.nlog, "run.log", io::Open::unknown);  // the stop closed it
    }
}

TEST_F(Calendar, CalendarYearAndMonthOfEachStudyMonth) {
    struct Case {
        // A study year carries the number of the calendar year it ends in: slot 1 of WYR 1990 is
        // October 1989 and slot 4 is January 1990. Slot 13 stands for the whole year, with the
        // study year itself and month 13.
        const char* type;
        int iyrmo[13];
        int imomo[13];
    } cases[] = {
        {"  CYR",
         {1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {"  WYR",
         {1989, 1989, 1989, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990},
         {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13}},
        {"  IYR",
         {1989, 1989, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990},
         {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}},
        // An unknown type is taken as calendar years.
        {"WYR  ",
         {1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990, 1990},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        year(1990, sy1.iyrmo, sy1.imomo, io::Text<5>(c.type));
        for (int k = 1; k <= 13; ++k) {
            EXPECT_EQ(sy1.iyrmo(k), c.iyrmo[k - 1]) << "month " << k;
            EXPECT_EQ(sy1.imomo(k), c.imomo[k - 1]) << "month " << k;
        }
    }
}

TEST_F(Calendar, CalendarMonthOfAStudyMonthNeedsTheCalendarSet) {
    EXPECT_THROW(calendarMonth(1), std::logic_error);  // a fresh model: imomo not set
    year(1990, sy1.iyrmo, sy1.imomo, io::Text<5>("  WYR"));
    EXPECT_EQ(calendarMonth(1), 10);  // October opens the water year
    EXPECT_EQ(calendarMonth(4), 1);
    EXPECT_EQ(calendarMonth(12), 9);
}

TEST_F(Calendar, MonthAbbreviations) {
    struct Case {
        const char* type;
        const char* mon;
        int imon, imcal;
    } cases[] = {
        {"  CYR", "Jan", 1, 1},   {"  CYR", "Dec", 12, 12}, {"  WYR", "Oct", 1, 10},
        {"  WYR", "Sep", 12, 9},  {"  WYR", "Jan", 4, 1},   {"  IYR", "Nov", 1, 11},
        {"  IYR", "Oct", 12, 10}, {"  IYR", "Feb", 4, 2},
        // Unknown names (the case counts) leave the results as they were.
        {"  CYR", "JAN", -7, -7}, {"  CYR", "Foo", -7, -7},
        // An unknown year type still gives the calendar month.
        {"CYR  ", "Mar", -7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + c.mon);
        // No month is -7, so a result that findmo leaves alone can be told from one it sets.
        std::int32_t imon = -7, imcal = -7;
        findmo(0, io::Text<5>(c.type), io::Text<3>(c.mon), imon, imcal);
        EXPECT_EQ(imon, c.imon);
        EXPECT_EQ(imcal, c.imcal);
    }
}

TEST_F(Calendar, ClockFields) {
    // A fixed time makes the result exact; the year 2007 comes back as two digits, 7.
    io::fixClock({2007, 7, 26, 14, 5, 9, 37});
    Arr1<std::int32_t> idat{3}, itim{4};
    dattim(idat, itim, ind.isgi);
    io::releaseClock();
    EXPECT_EQ(idat(1), 7);
    EXPECT_EQ(idat(2), 26);
    EXPECT_EQ(idat(3), 7);
    EXPECT_EQ(itim(1), 14);
    EXPECT_EQ(itim(2), 5);
    EXPECT_EQ(itim(3), 9);
    EXPECT_EQ(itim(4), 37);
}

}  // namespace
}  // namespace tav
