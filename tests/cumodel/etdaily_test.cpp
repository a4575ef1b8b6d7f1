#include "cumodel/etdaily.h"

#include <filesystem>
#include <string>

#include "cumodel/cudata.h"
#include "dlyfix.h"

namespace {

namespace fs = std::filesystem;
using cutest::contains;
using cutest::readFile;

class Etdaily : public cutest::Dlyrun {};

TEST_F(Etdaily, ALeapYearOfConstantWeatherByHand) {
    yr1 = 1991;
    const cutest::Run r = run();
    EXPECT_TRUE(contains(r.out, "Starting Modified Hargreave Process\n begin init daily arrays\n end init daily arrays\n"
                                " begin read tmx data\n begin read tmn data\n begin read rf data\n"
                                " begin read rs2 data\n begin read wd2 data\n"))
        << r.out;
    EXPECT_FALSE(cu::runid.lwarn);

    // 68 F, 600 langleys and 150 miles of wind (K 0.009): the reference
    // 0.009 x 600 x 68 / 1498.6 = 0.2450287 inches every day.  Corn planted
    // on 1 April, day 92 of 1992, held to 200 days: to day 291 (17
    // October).  Its curve: 0.4 to day 112, up to 1.0 on day 142, 1.0 to
    // day 192, down to 0.6 on day 222, then 0.6.  Every day 0.05 inch of
    // its 0.1 inch of rain is effective (the crop uses more).
    const float etr = 0.009f * 600 * 68 / 1498.6f;
    const float per = 100.0f / 12;  // inches on 100 acres as acre-feet
    struct Month {
        int m;
        float kc;  // the sum of the month's coefficients
        int days;  // its season days
    } months[] = {
        {4, 21 * 0.4f + 9 * 0.4f + 0.02f * 45, 30},  // 1-21 April flat, 22-30 rising by 0.02 a day
        {5, 21 * 0.4f + 0.02f * 420 + 10, 31},       // up to 21 May, then full cover
        {6, 30, 30},                                  // full cover
        {7, 10 + 21 - 0.4f * 231 / 30, 31},           // full to 10 July, then falling
        {10, 17 * 0.6f, 17},                          // the end-of-season 0.6 to 17 October
    };
    for (const Month& mo : months) {
        SCOPED_TRACE(mo.m);
        EXPECT_NEAR(cu::cures.iwrcu(1, 2, mo.m), (etr * mo.kc - 0.05f * float(mo.days)) * per, 2e-3);
        EXPECT_NEAR(cu::cures.effppt(1, 2, mo.m), 0.05f * float(mo.days) * per, 1e-4);
        EXPECT_FLOAT_EQ(cu::cures.etpot(1, 2, mo.m), cu::cures.effppt(1, 2, mo.m) + cu::cures.iwrcu(1, 2, mo.m));
        EXPECT_FLOAT_EQ(cu::cures.iwrcpy(1, 2, mo.m), cu::cures.iwrcu(1, 2, mo.m));
    }
    EXPECT_NEAR(cu::cures.iwrcu(1, 2, 4), 13.84058f, 2e-3);  // (0.2450287 x 12.9 - 1.5) x 100 / 12
    EXPECT_EQ(cu::cures.iwrcu(1, 2, 3), 0.0f);
    EXPECT_EQ(cu::cures.iwrcu(1, 2, 11), 0.0f);
    // 1991 has a 28-day February: planting on day 91, the same curve.
    EXPECT_NEAR(cu::cures.iwrcu(1, 1, 7), cu::cures.iwrcu(1, 2, 7), 1e-4);
    // The soil: 4 feet of roots x 12 x 2 inches an inch over 100 acres.
    EXPECT_FLOAT_EQ(cu::cures.soilcap(1, 2), 800);

    // The winter carry-over at 50 percent: after the harvest of 1991 on its
    // day 290 (17 October) the days 290 - 304 of October and all of November
    // and December; before the planting of 1992 January to 1 April, with the
    // 29 days of February.
    const float co = 0.1f * 0.5f * per;
    EXPECT_NEAR(cu::cures.wco(1, 1, 10), 15 * co, 1e-4);
    EXPECT_NEAR(cu::cures.wco(1, 1, 12), 31 * co, 1e-4);
    EXPECT_NEAR(cu::cures.wco(1, 2, 2), 29 * co, 1e-4);
    EXPECT_NEAR(cu::cures.wco(1, 2, 4), 1 * co, 1e-4);
    EXPECT_EQ(cu::cures.wco(1, 2, 5), 0.0f);

    // Method 4 writes no binary file.
    EXPECT_TRUE(fs::exists("scen.omh"));
    EXPECT_FALSE(fs::exists("scen.BD1"));
}

}  // namespace
