#include "cumodel/methods/bcfact.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"

namespace {

class Bcfact : public cutest::CuTest {
protected:
    Bcfact() {
        // Crop 1 by date: days 100, 110, .. 340 with 0.40, 0.42, .. 0.88.
        // Crop 2 by season: 0, 5, .. 100 percent with 0.20, 0.24, .. 1.00;
        // crop 3 the same from 10 percent.
        for (int i = 1; i <= 25; ++i) {
            cu::kbc.kcday(i, 1) = 100 + 10 * (i - 1);
            cu::kbc.kcdat(i, 1) = 0.40f + 0.02f * float(i - 1);
        }
        for (int i = 1; i <= 21; ++i) {
            cu::kbc.kcpct(i, 2) = 5 * (i - 1);
            cu::kbc.kcper(i, 2) = 0.20f + 0.04f * float(i - 1);
            cu::kbc.kcpct(i, 3) = 10 + 5 * (i - 1);
            cu::kbc.kcper(i, 3) = 0.20f + 0.04f * float(i - 1);
        }
    }
};

TEST_F(Bcfact, TheClimaticCoefficientOfEachSubMethod) {
    struct Case {
        int sub;
        float t, kt;
    } cases[] = {
        {0, 35.9f, 0.3f},     {0, 36.0f, 0.3088f},   // 0.0173 x 36 - 0.314
        {2, 60.0f, 0.724f},   {1, 60.0f, 1.0f},     {3, 60.0f, 1.0f},
        {4, 60.0f, 0.84691f},  // 0.00328 x 60 + 0.65011
        {0, -999, -999},      {2, -999, -999},      {4, -999, -999},
        {1, -999, 1.0f},      {3, -999, 1.0f},
        {7, 60.0f, 0.5f},  // no formula: left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sub) + " at " + std::to_string(c.t));
        float kt = 0.5f;
        cu::ktcoef(c.sub, c.t, kt);
        EXPECT_NEAR(kt, c.kt, 1e-5);
    }
    EXPECT_STREQ(cu::bctitle(2), "TR21 Modified BC w/Elevation Adjustment");
    EXPECT_STREQ(cu::bctitle(4), "Pochop Bluegrass");
}

TEST_F(Bcfact, CropCoefficientsOnTheCurves) {
    EXPECT_NEAR(cu::kcdate(1, 105), 0.41f, 1e-6);  // halfway between 100 and 110
    EXPECT_NEAR(cu::kcdate(1, 200), 0.60f, 1e-6);  // on the eleventh point
    EXPECT_NEAR(cu::kcdate(1, 340), 0.88f, 1e-6);
    EXPECT_NEAR(cu::kcdate(1, 50), 0.40f, 1e-6);   // before the first point: the first coefficient
    EXPECT_NEAR(cu::kcdate(1, 350), 0.88f, 1e-6);  // after the last: the last
    EXPECT_NEAR(cu::kcpcnt(2, 12), 0.296f, 1e-6);  // 0.28 + 2 / 5 x 0.04
    EXPECT_NEAR(cu::kcpcnt(2, 100), 1.00f, 1e-6);
    EXPECT_EQ(cu::kcpcnt(2, 101), 0.0f);            // past the season
    EXPECT_NEAR(cu::kcpcnt(3, 5), 0.20f, 1e-6);     // before a curve that starts at 10
}

TEST_F(Bcfact, TheFactorsOfAnAnnualCropsMonth) {
    cu::kbc.ktsw(2) = 0;
    cu::bcwork.pct(7, 3) = 12;
    cu::bcfact(7, 70.0f, 10.0f, 2, 3);
    EXPECT_NEAR(cu::bcwork.kc(7, 3), 0.296f, 1e-6);
    EXPECT_NEAR(cu::bcwork.f(7, 3), 7.0f, 1e-6);      // 10 x 70 / 100
    EXPECT_NEAR(cu::bcwork.kt(7, 3), 0.897f, 1e-6);   // 0.0173 x 70 - 0.314
    cu::bcfact(7, -999, 10.0f, 2, 3);
    EXPECT_EQ(cu::bcwork.f(7, 3), -999.0f);
    EXPECT_EQ(cu::bcwork.kt(7, 3), -999.0f);
}

}  // namespace
