/*
 * Checks the conversions between month and day and the day of the year, one each way. Both read
 * the month lengths in cu::consts, so the tests choose a common or a leap year by setting February
 * to 28 or 29 before the call. Bad input ends in a stop, while missing dates of -999 pass through.
 */
#include "cumodel/frame/julday.h"

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"

namespace {

using cutest::contains;

class Julday : public cutest::CuTest {
protected:
    Julday() { cu::initcon(); }
};

// The result is the lengths of the months before plus the day: 1 March is 31 + 28 + 1 = 60, and 30
// February is 31 + 30 = 61. A month or day of -999 or less gives -999 instead of an error.
TEST_F(Julday, DaysOfTheYearOnEitherFebruary) {
    struct Case {
        int feb, month, day, doy;
    } cases[] = {
        {28, 1, 1, 1},   {28, 12, 31, 365}, {28, 3, 1, 60},  {29, 3, 1, 61},  {29, 12, 31, 366},
        {28, 2, 30, 61},  // not held to the month's length
        {28, 4, 0, 90},   // day 0 is the last day of March
        {28, 5, -999, -999}, {28, -999, 10, -999}, {28, -1000, 10, -999}, {28, 5, -1500, -999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + " Feb " + std::to_string(c.feb));
        cu::consts.mdays(2) = c.feb;
        EXPECT_EQ(cu::julday(c.month, c.day), c.doy);
    }
    EXPECT_EQ(out(), "");
}

// Month 13 with day 32 is reported as error 71, the one for the day, so the order of the two
// checks matters.
TEST_F(Julday, ABadDayStopsBeforeTheMonthIsLookedAt) {
    struct Case {
        int month, day, code;
        const char* shown;
    } cases[] = {
        {6, 32, 71, "  THE DAY 32 IS NOT A VALID DATE\n"},
        {13, 32, 71, "  THE DAY 32 IS NOT A VALID DATE\n"},
        {4, -1, 71, "  THE DAY -1 IS NOT A VALID DATE\n"},
        {13, 1, 72, "  THE MONTH 13 IS NOT A VALID MONTH\n"},
        {0, 31, 72, "  THE MONTH 0 IS NOT A VALID MONTH\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day));
        // The screen gathers the output of all cases, and the check below looks at its start.
        console.clear();
        EXPECT_EQ(stops([&] { cu::julday(c.month, c.day); }), 1);
        EXPECT_TRUE(out().starts_with(c.shown)) << out();
        EXPECT_TRUE(contains(out(), " Error " + std::to_string(c.code) + ". ->  ")) << out();
    }
}

// Month lengths are taken off until the rest fits: 350 less the 334 days to the end of November
// leaves 16 December. Zero and negative days never leave January.
TEST_F(Julday, MondateWalksTheMonths) {
    struct Case {
        int feb, doy, month, day;
    } cases[] = {
        {28, 1, 1, 1},    {28, 365, 12, 31}, {28, 60, 3, 1}, {29, 60, 2, 29}, {29, 366, 12, 31},
        {28, 350, 12, 16}, {28, 31, 1, 31},  {28, 32, 2, 1},
        {28, 0, 1, 0},    {28, -5, 1, -5},   {28, -999, 1, -999},  // a missing date carried through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.doy) + " Feb " + std::to_string(c.feb));
        cu::consts.mdays(2) = c.feb;
        std::int32_t m = 0, d = 0;
        cu::mondate(c.doy, m, d);
        EXPECT_EQ(m, c.month);
        EXPECT_EQ(d, c.day);
    }
}

TEST_F(Julday, MondatePastTheLastDayStops) {
    ASSERT_TRUE(io::open(cu::nlog, "x.log", io::Open::replace));
    // Starting values that the failing call must leave as they are.
    std::int32_t m = 7, d = 7;
    EXPECT_EQ(stops([&] { cu::mondate(366, m, d); }), 1);
    const std::string line = " Mondate; day of the year 366 is past the last day of the year, 365\n";
    EXPECT_EQ(out(), line);
    EXPECT_EQ(cutest::readFile("x.log"), line);
    EXPECT_EQ(m, 7);  // nothing stored
    // The same day 366 is valid once February has 29 days.
    cu::consts.mdays(2) = 29;
    EXPECT_NO_THROW(cu::mondate(366, m, d));
}

TEST_F(Julday, RoundTripOverTheYear) {
    for (int feb : {28, 29}) {
        cu::consts.mdays(2) = feb;
        // The other eleven months have 337 days together, so the loop ends at 365 or 366.
        for (int doy = 1; doy <= 337 + feb; ++doy) {
            std::int32_t m = 0, d = 0;
            cu::mondate(doy, m, d);
            ASSERT_EQ(cu::julday(m, d), doy) << doy;
        }
    }
}

}  // namespace
