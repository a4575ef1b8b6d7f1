#include "cumodel/methods/bcperen.h"

#include <cstdint>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/frame/julday.h"
#include "cumodel/methods/daylite.h"
#include "cumodel/methods/intday.h"

namespace {

using cutest::contains;

// A curve by date with a point on the 15th of every month.
constexpr int days[25] = {1, 15, 32, 46, 60, 74, 91, 105, 121, 135, 152, 166, 182,
                          196, 213, 227, 244, 258, 274, 288, 305, 319, 335, 349, 365};
constexpr float alfalfa[25] = {0.60f, 0.63f, 0.65f, 0.68f, 0.70f, 0.73f, 0.77f, 0.83f, 0.89f,
                               0.95f, 0.98f, 1.00f, 1.01f, 1.02f, 1.01f, 1.00f, 0.97f, 0.94f,
                               0.89f, 0.85f, 0.80f, 0.75f, 0.70f, 0.65f, 0.60f};
constexpr float corn[21] = {0.45f, 0.50f, 0.55f, 0.60f, 0.65f, 0.71f, 0.77f, 0.84f, 0.91f, 0.97f, 1.02f,
                            1.05f, 1.07f, 1.08f, 1.07f, 1.04f, 1.00f, 0.94f, 0.86f, 0.76f, 0.65f};
constexpr float temps[12] = {24, 30, 38, 46, 55, 64, 70, 68, 60, 48, 35, 26};

class Factors : public cutest::CuTest {
protected:
    Factors() {
        cu::initcon();
        // Crop 1 perennial (ALFALFA), crop 2 annual (CORN), crop 3 winter
        // wheat; TR21, the daylight of 40 degrees north.
        cu::crops.ncrop = 3;
        cu::crops.cpname(1) = "ALFALFA.TR21";
        cu::crops.cpname(2) = "CORN_GRAIN.TR21";
        cu::crops.cpname(3) = "WHEAT_FALL.TR21";
        cu::crops.iwheat = 3;
        for (int i = 1; i <= 25; ++i) {
            cu::kbc.kcday(i, 1) = days[i - 1];
            cu::kbc.kcdat(i, 1) = alfalfa[i - 1];
        }
        for (int c = 2; c <= 3; ++c) {
            cu::crops.cpmxln(c) = 200;
            for (int i = 1; i <= 21; ++i) {
                cu::kbc.kcpct(i, c) = 5 * (i - 1);
                cu::kbc.kcper(i, c) = corn[i - 1];
            }
        }
        for (int m = 1; m <= 12; ++m) cu::stclim.tmean(1, m) = temps[m - 1];
        cu::daylite(40.0f, cu::stclim.pday, "structure S");
    }
    std::int32_t peren(int m1, int d1, int m2, int d2, int k = 1) {
        return cu::bcperen(1, 1, k, cu::julday(m1, d1), cu::julday(m2, d2), m1, d1, m2, d2);
    }
    static float f(int m, int k = 1) { return cu::bcwork.f(m, k); }
    static float kt(int m, int k = 1) { return cu::bcwork.kt(m, k); }
    static float kc(int m, int k = 1) { return cu::bcwork.kc(m, k); }
};

TEST_F(Factors, APerennialSeasonFrom10April) {
    EXPECT_EQ(peren(4, 10, 10, 31), 21);
    // 21 days in April; their middle 20 April, day 110, 5 / 31 of the way
    // from mid-April (105) to mid-May (136).
    const float e = 5.0f / 31.0f;
    EXPECT_NEAR(cu::bcwork.t1(1), 46 + e * 9, 1e-4);                        // 47.4516
    EXPECT_NEAR(cu::bcwork.p1(1), (8.93f + e * (10.01f - 8.93f)) * 21 / 30, 1e-4);  // 6.3729
    EXPECT_NEAR(cu::bcwork.p1(1), 6.372935f, 1e-4);
    EXPECT_NEAR(kc(4), 0.84875f, 1e-5);  // day 110: 0.83 + 5 x 0.06 / 16
    EXPECT_NEAR(f(4), 6.372935f * 47.451613f / 100, 1e-4);
    EXPECT_NEAR(kt(4), 0.0173f * 47.451613f - 0.314f, 1e-5);
    // July whole: the coefficient of 15 July, 10.22 % daylight at 70 F.
    EXPECT_NEAR(kc(7), 1.02f, 1e-6);
    EXPECT_NEAR(f(7), 7.154f, 1e-5);
    EXPECT_NEAR(kt(7), 0.897f, 1e-5);
    // A season to the last day of October: its middle is mid-October, the
    // month whole; the coefficient of day 304 - 16 = 288.
    EXPECT_FLOAT_EQ(cu::bcwork.t2(1), 48);
    EXPECT_FLOAT_EQ(cu::bcwork.p2(1), 7.75f);
    EXPECT_NEAR(kc(10), 0.85f, 1e-6);
    EXPECT_NEAR(f(10), 3.72f, 1e-5);
    // Outside the season nothing is set.
    EXPECT_EQ(f(3), 0.0f);
    EXPECT_EQ(f(11), 0.0f);
}

TEST_F(Factors, MissingAndEmptySeasons) {
    cu::bcperen(1, 1, 2, -999, -999, 1, -999, 1, -999);
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(f(m, 2), -999.0f);
        EXPECT_EQ(kc(m, 2), -999.0f);
    }
    peren(5, 10, 5, 10, 3);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(f(m, 3), 0.0f);
    // A missing month's temperature: f and kt missing in that month only.
    cu::stclim.tmean(1, 7) = -999;
    peren(4, 10, 10, 31, 4);
    EXPECT_EQ(f(7, 4), -999.0f);
    EXPECT_EQ(kt(7, 4), -999.0f);
    EXPECT_GT(f(8, 4), 0.0f);
}

TEST_F(Factors, ASeasonEndingBeforeTheMiddleOfJanuary) {
    // 1 to 10 January: the first month is whole, then the last month's
    // values stand.  Their middle, 5 January, has no month before it to
    // interpolate from: January's own temperature and daylight for 10 days.
    peren(1, 1, 1, 10);
    EXPECT_FLOAT_EQ(cu::bcwork.t1(1), 24);
    EXPECT_FLOAT_EQ(cu::bcwork.t2(1), 24);
    EXPECT_NEAR(cu::bcwork.p2(1), 6.75f * 10 / 31, 1e-5);
    EXPECT_NEAR(f(1), 6.75f * 10 / 31 * 24 / 100, 1e-5);
    EXPECT_NEAR(kc(1), 0.60f + 4 * 0.03f / 14, 1e-5);  // day 10 - 5
}

TEST_F(Factors, AnAnnualSeasonByItsPercent) {
    std::int32_t end = cu::julday(9, 20);  // day 263, 133 days after 10 May
    EXPECT_EQ(cu::bcannual(2, 1, 1, cu::julday(5, 10), end, 5, 10, 9, 20), 22);
    // May: 22 days, their middle 21 May (day 141), 11 days in: 8 percent.
    EXPECT_EQ(cu::bcwork.days(5, 1), 11);
    EXPECT_EQ(cu::bcwork.pct(5, 1), 8);
    EXPECT_NEAR(kc(5), 0.53f, 1e-6);                    // 0.50 + 3 x 0.05 / 5
    EXPECT_NEAR(cu::bcwork.t1(1), 56.5f, 1e-4);         // 1 / 6 of the way from 55 to 64
    EXPECT_NEAR(cu::bcwork.p1(1), (10.01f + 0.08f / 6) * 22 / 31, 1e-4);
    // July: 15 July is 66 days in, 49 percent.
    EXPECT_EQ(cu::bcwork.pct(7, 1), 49);
    EXPECT_NEAR(kc(7), 1.01f, 1e-6);  // 0.97 + 4 x 0.05 / 5
    EXPECT_NEAR(f(7), 7.154f, 1e-5);
    // September: 133 - 21 x 0.5 = 122.5, 122 days in, 91 percent; the
    // middle of 20 days, 10 September (day 253), 25 / 30 of the way from
    // mid-August.
    EXPECT_EQ(cu::bcwork.days(9, 1), 122);
    EXPECT_EQ(cu::bcwork.pct(9, 1), 91);
    EXPECT_NEAR(kc(9), 0.84f, 1e-6);
    EXPECT_NEAR(cu::bcwork.t2(1), 68 - 25.0f / 30 * 8, 1e-4);
    EXPECT_NEAR(cu::bcwork.p2(1), (9.55f - 25.0f / 30 * 1.16f) * 20 / 30, 1e-4);
    EXPECT_EQ(end, 263);

    // Longer than the crop's longest season: the end comes in, the
    // percents keep the season as given.
    cu::crops.cpmxln(2) = 100;
    end = 263;
    cu::bcannual(2, 1, 2, cu::julday(5, 10), end, 5, 10, 9, 20);
    EXPECT_EQ(end, 229);
    EXPECT_EQ(cu::bcwork.pct(9, 2), 91);
}

TEST_F(Factors, AFirstMonthTooLateStops) {
    // A first month whose middle is after 16 August: only winter wheat may
    // take it from a later month.
    std::int32_t end = cu::julday(12, 20);
    EXPECT_EQ(stops([&] { cu::bcannual(3, 1, 1, cu::julday(9, 1), end, 9, 1, 12, 20); }), -1);
    EXPECT_NEAR(cu::bcwork.t1(1), 60 + 1.0f / 31 * (48 - 60), 1e-4);  // 16 September, toward mid-October
    end = cu::julday(12, 20);
    EXPECT_EQ(stops([&] { cu::bcannual(2, 1, 1, cu::julday(9, 1), end, 9, 1, 12, 20); }), 1);
    EXPECT_TRUE(contains(out(), " Error 99. ->  Type of error not identified!")) << out();
    console.clear();
    EXPECT_EQ(stops([&] { peren(8, 20, 10, 31); }), 1);
    EXPECT_TRUE(contains(out(), "have their middle on day 238, after the middle of Aug")) << out();
}

TEST_F(Factors, AWholeMonthOffTheDateCurveStops) {
    cu::kbc.kcday(14, 1) = 197;  // not 15 July
    EXPECT_EQ(stops([&] { peren(4, 10, 10, 31); }), 1);
    EXPECT_TRUE(contains(out(), " Crop ALFALFA.TR21                   has no point of its curve by date on day 196 "
                                "(15 Jul)\n error encountered - program aborted\n Error 99."))
        << out();
}

}  // namespace
