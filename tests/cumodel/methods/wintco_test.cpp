#include "cumodel/methods/wintco.h"

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/frame/julday.h"
#include "cumodel/frame/leapyr.h"

namespace {

class Wintco : public cutest::CuTest {
protected:
    Wintco() {
        cu::initcon();
        cu::opts.nyr1 = 1999;
        cu::opts.nyr2 = 2000;
        cu::opts.nyrs = 2;
        cu::opts.wceff = 0.5f;
        // One parcel of 120 acres in 2000; 2 inches of rain in every month.
        cu::acre.nparce(1, 2) = 1;
        cu::acre.parea(1, 1, 2) = 120;
        for (int y = 1; y <= 2; ++y)
            for (int m = 1; m <= 12; ++m) cu::stclim.ppt(y, m) = 2.0f;
    }
    // The carry-over of a whole month of rain p: p x 0.5 x 120 / 12.
    static float whole(float p) { return p * 0.5f * 120 / 12; }
    static float wco(int y, int m) { return cu::cures.wco(1, y, m); }
};

TEST_F(Wintco, TheCalendarsLeapYears) {
    EXPECT_TRUE(cu::leapyr(1996));
    EXPECT_TRUE(cu::leapyr(2000));
    EXPECT_FALSE(cu::leapyr(1900));
    EXPECT_FALSE(cu::leapyr(2100));
    EXPECT_FALSE(cu::leapyr(1999));
    cu::febset(2000);
    EXPECT_EQ(cu::consts.mdays(2), 29);
    cu::febset(1900);
    EXPECT_EQ(cu::consts.mdays(2), 28);
}

TEST_F(Wintco, MonthlyAfterA31OctoberHarvestAndBeforeA15AprilPlanting) {
    cu::season.jend(1, 1) = 304;  // 31 October 1999
    cu::season.jbeg(1, 2) = 106;  // 15 April 2000, a leap year: day 31 + 29 + 31 + 15
    cu::wintco(cu::Wcomode::monthly, 1, 2);
    // Nothing of October after its last day, November and December whole.
    EXPECT_EQ(wco(1, 10), 0.0f);
    EXPECT_FLOAT_EQ(wco(1, 11), whole(2));
    EXPECT_FLOAT_EQ(wco(1, 12), whole(2));
    EXPECT_EQ(wco(1, 9), 0.0f);
    // January to March whole, half of April.
    for (int m = 1; m <= 3; ++m) EXPECT_FLOAT_EQ(wco(2, m), whole(2)) << m;
    EXPECT_FLOAT_EQ(wco(2, 4), whole(2) * 15 / 30);
    EXPECT_EQ(wco(2, 5), 0.0f);
    // The first year has nothing of its own.
    cu::cures.wco.fill(0);
    cu::wintco(cu::Wcomode::monthly, 1, 1);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(wco(1, m), 0.0f);
}

TEST_F(Wintco, TwoParcelsDefaultDatesAndMissingRain) {
    // A second parcel of 60 acres without a season: 31 October and 31
    // March.
    cu::acre.nparce(1, 2) = 2;
    cu::acre.parea(1, 2, 2) = 60;
    cu::season.jend(1, 1) = 288;  // 15 October 1999: 16 of 31 days after it
    cu::season.jbeg(1, 2) = 91;   // 31 March 2000
    cu::season.jend(2, 1) = -999;
    cu::season.jbeg(2, 2) = -999;
    cu::stclim.ppt(1, 12) = -999;
    cu::wcoyrs(cu::Wcomode::monthly, 1);
    EXPECT_FLOAT_EQ(wco(1, 10), whole(2) * 16 / 31);
    EXPECT_FLOAT_EQ(wco(1, 11), whole(2) + whole(2) / 2);
    EXPECT_EQ(wco(1, 12), -999.0f);
    EXPECT_FLOAT_EQ(wco(2, 3), whole(2) * 1.5f);
    EXPECT_EQ(wco(2, 4), 0.0f);

    cu::cures.wco.fill(0);
    cu::opts.wceff = 0;
    cu::wcoyrs(cu::Wcomode::monthly, 1);
    EXPECT_EQ(wco(1, 11), 0.0f);
    EXPECT_EQ(wco(1, 12), -999.0f);
}

TEST_F(Wintco, DailyRunsToTheLastDayOfALeapYear) {
    cu::opts.nyr1 = 2000;  // 2000, then 2001
    cu::opts.nyr2 = 2001;
    for (int y = 1; y <= 2; ++y)
        for (int d = 1; d <= 366; ++d) cu::stclim.pdly(d, y) = 0.1f;
    cu::stclim.pdly(366, 1) = 1.0f;  // 31 December 2000
    cu::season.jend(1, 1) = 360;    // 25 December 2000
    cu::season.jbeg(1, 2) = 10;     // 10 January 2001
    cu::stclim.pdly(5, 2) = -999;
    cu::wintco(cu::Wcomode::daily, 1, 2);
    // Days 360 to 366, the harvest day with them.
    EXPECT_NEAR(wco(1, 12), (6 * 0.1f + 1.0f) * 0.5f * 120 / 12, 1e-5);
    EXPECT_EQ(wco(1, 11), 0.0f);
    EXPECT_EQ(wco(2, 1), -999.0f);  // a day of January missing
    EXPECT_EQ(cu::consts.mdays(2), 28);

    // Without a season: from 1 November and up to 1 April.
    cu::cures.wco.fill(0);
    cu::stclim.pdly(5, 2) = 0.1f;
    cu::season.jend(1, 1) = -999;
    cu::season.jbeg(1, 2) = -999;
    cu::wintco(cu::Wcomode::daily, 1, 2);
    EXPECT_NEAR(wco(1, 11), 30 * 0.1f * 5, 1e-4);
    EXPECT_NEAR(wco(2, 3), 31 * 0.1f * 5, 1e-4);
    EXPECT_NEAR(wco(2, 4), 0.1f * 5, 1e-5);
}

}  // namespace
