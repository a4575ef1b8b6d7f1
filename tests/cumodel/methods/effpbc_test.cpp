#include "cumodel/methods/effpbc.h"

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"

namespace {

class Effpbc : public cutest::CuTest {
protected:
    Effpbc() {
        cu::initcon();
        cu::opts.ieffp = 1;
    }
    // Parcel 1's evapotranspiration and the structure's rain of month m.
    static void month(int m, float etp, float ppt) {
        cu::bcwork.etp(m, 1) = etp;
        cu::stclim.ppt(1, m) = ppt;
    }
    static float re(int m) { return cu::bcwork.re(m, 1); }
};

TEST_F(Effpbc, TheStorageFactor) {
    EXPECT_FLOAT_EQ(cu::scsfd(0), 1.0f);
    EXPECT_NEAR(cu::scsfd(1), 0.773018f, 1e-6);
    EXPECT_NEAR(cu::scsfd(3), 1.000674f, 1e-6);  // above 1
    EXPECT_FLOAT_EQ(cu::scsfd(-1), 0.0f);
}

TEST_F(Effpbc, ScsByMonthOfASeasonFrom16AprilTo31October) {
    // 2 inches of rain, 6 inches of evapotranspiration, 3 inches deep:
    // 1.000674 x (0.70917 x 2^0.82416 - 0.11556) x 10^(0.02426 x 6).
    month(7, 6.0f, 2.0f);
    // 15 days of April with 3 inches: 6 inches over the whole month; then
    // 15 / 30 of it.
    month(4, 3.0f, 2.0f);
    // More than the rain would give is the rain: 0.557 of 0.5.
    month(8, 12.0f, 0.5f);
    month(9, 5.0f, 0.0f);       // no rain
    month(6, 5.0f, -0.3f);      // a negative rain counts as none
    month(5, -999.0f, 1.0f);    // missing evapotranspiration
    month(10, 4.0f, -999.0f);   // missing rain
    month(2, 0.0f, 1.0f);       // outside the season: limited later to its evapotranspiration
    cu::effpbc(1, 1, 15, 4, 16, 10, 31, 3.0f);
    EXPECT_NEAR(re(7), 1.595028f, 1e-4);
    EXPECT_NEAR(re(4), 0.797514f, 1e-4);
    EXPECT_FLOAT_EQ(re(8), 0.5f);
    EXPECT_EQ(re(9), 0.0f);
    EXPECT_EQ(re(6), 0.0f);
    EXPECT_EQ(cu::stclim.ppt(1, 6), 0.0f);
    EXPECT_EQ(re(5), -999.0f);
    EXPECT_EQ(re(10), -999.0f);
    // 1.0 x (0.70917 - 0.11556), no more than the rain.
    EXPECT_NEAR(re(2), 1.000674f * (0.70917f - 0.11556f), 1e-5);
}

TEST_F(Effpbc, ASeasonInsideOneMonth) {
    // 5 to 24 May: the evapotranspiration of 20 days taken to a whole month
    // by both partial-month factors, 31 / 27 and 31 / 24, and the result
    // prorated by 20 / 31 alone.
    month(5, 4.0f, 1.5f);
    cu::effpbc(1, 1, 27, 5, 5, 5, 24, 3.0f);
    EXPECT_NEAR(re(5), 0.786825f, 1e-4);
    // With no depth the factor is 1: 1 inch over 5 inches of the month.
    cu::stclim.ppt(1, 5) = 1.0f;
    cu::bcwork.etp(5, 1) = 5.0f * 27 / 31 * 24 / 31;
    cu::effpbc(1, 1, 27, 5, 5, 5, 24, 0.0f);
    EXPECT_NEAR(re(5), 0.784880f * 20 / 31, 1e-4);  // (0.70917 - 0.11556) x 10^(0.02426 x 5)

    // A season that ends on day 0 of January (a frost date below day 1)
    // has no days there: nothing, rather than a division by 0.
    month(1, 0.0f, 1.0f);
    cu::effpbc(1, 1, 17, 5, 15, 1, 0, 3.0f);
    EXPECT_EQ(re(1), 0.0f);
}

TEST_F(Effpbc, TheWholeRainAndNone) {
    cu::opts.ieffp = 2;
    month(7, 6.0f, 1.2f);
    month(4, 3.0f, 2.0f);      // 15 of 30 days
    month(8, 6.0f, -999.0f);   // missing rain: none
    cu::effpbc(1, 1, 15, 4, 16, 10, 31, 3.0f);
    EXPECT_FLOAT_EQ(re(7), 1.2f);
    EXPECT_FLOAT_EQ(re(4), 1.0f);
    EXPECT_EQ(re(8), 0.0f);
    cu::opts.ieffp = 0;
    cu::effpbc(1, 1, 15, 4, 16, 10, 31, 3.0f);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(re(m), 0.0f);
}

}  // namespace
