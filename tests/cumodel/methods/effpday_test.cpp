#include "cumodel/methods/effpday.h"

#include <cmath>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/methods/effpbc.h"

namespace {

using cutest::contains;

class Effpday : public cutest::CuTest {
protected:
    Effpday() { cu::initcon(); }
    static void cn(float c1, float c2, float c3) {
        cu::opts.ieffp = 5;
        cu::opts.effpar(1) = c1;
        cu::opts.effpar(2) = c2;
        cu::opts.effpar(3) = c3;
    }
};

TEST_F(Effpday, UpToAMaximumOrAFactor) {
    cu::opts.ieffp = 3;
    cu::opts.effpar(1) = 1.0f;
    cu::dlywork.prcpday(10) = 1.6f;
    cu::dlywork.prcpday(11) = 0.4f;
    EXPECT_FLOAT_EQ(cu::effpday(10), 1.0f);
    EXPECT_FLOAT_EQ(cu::effpday(11), 0.4f);
    cu::opts.ieffp = 4;
    cu::opts.effpar(1) = 0.6f;
    EXPECT_FLOAT_EQ(cu::effpday(10), 0.96f);
    for (const int m : {0, 1, 2}) {
        cu::opts.ieffp = m;
        EXPECT_EQ(cu::effpday(10), 0.0f) << m;
    }
    cu::opts.ieffp = 6;
    EXPECT_EQ(stops([] { cu::effpday(10); }), 1);
    EXPECT_TRUE(contains(out(), "Error 99. ->  Type of error not identified!")) << out();
}

TEST_F(Effpday, TheCurveNumberOfTheAntecedentClass) {
    // 2 inches on day 20 with curve numbers 65, 80 and 90.
    cn(65, 80, 90);
    struct Case {
        const char* what;
        float before[5];  // rain of days 15-19
        float et;         // crop evapotranspiration of day 17
        float re;
    } cases[] = {
        // Class 1: S = 5.3846, Q = 0.9231^2 / 6.3077 = 0.1351.
        {"dry", {0, 0, 0, 0, 0}, 0, 1.8649f},
        // Class 2 from 1.4 inches before: S = 2.5, Q = 1.5^2 / 4 = 0.5625.
        {"1.4 before", {0.4f, 0, 1.0f, 0, 0}, 0, 1.4375f},
        {"2.09 before", {0.5f, 0.5f, 0.5f, 0.5f, 0.09f}, 0, 1.4375f},
        // Class 3 from 2.1: S = 1.1111, Q = 1.7778^2 / 2.8889 = 1.0940.
        {"2.1 before", {0.5f, 0.5f, 0.5f, 0.5f, 0.1f}, 0, 0.9060f},
        {"a crop using water", {0, 0, 0, 0, 0}, 0.01f, 0.9060f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int d = 15; d <= 19; ++d) cu::dlywork.prcpday(d) = c.before[d - 15];
        cu::dlywork.prcpday(14) = 5;  // six days before: not counted
        cu::dlywork.etcday(15) = 1;   // five days before: not counted
        cu::dlywork.etcday(17) = c.et;
        cu::dlywork.prcpday(20) = 2;
        EXPECT_NEAR(cu::effpday(20), c.re, 1e-4);
    }
    // Only the days of the year before day 3 count on day 3; crop water on
    // the day itself makes class 3.
    cu::dlywork.prcpday(1) = 1.5f;
    cu::dlywork.prcpday(3) = 2;
    EXPECT_NEAR(cu::effpday(3), 1.4375f, 1e-4);
    cu::dlywork.etcday(3) = 0.2f;
    EXPECT_NEAR(cu::effpday(3), 0.9060f, 1e-4);

    // A curve number of 100 leaves nothing; a dry day gives nothing.
    cn(100, 100, 100);
    EXPECT_EQ(cu::effpday(20), 0.0f);
    cu::dlywork.prcpday(21) = 0;
    EXPECT_EQ(cu::effpday(21), 0.0f);
    EXPECT_TRUE(std::isfinite(cu::effpday(21)));
}

TEST_F(Effpday, CurveNumbersOutsideTheirRangeStop) {
    struct Case {
        float c1, c2, c3;
        bool stop;
    } cases[] = {{65, 80, 90, false}, {100, 100, 100, false}, {0, 80, 90, true},
                 {65, 0, 90, true},   {65, 80, 101, true},    {-5, 80, 90, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.c1) + " " + std::to_string(c.c2) + " " + std::to_string(c.c3));
        console.clear();
        cn(c.c1, c.c2, c.c3);
        EXPECT_EQ(stops([] { cu::cnchk(); }), c.stop ? 1 : -1);
        if (c.stop)
            EXPECT_TRUE(out().starts_with(" The curve numbers of the daily effective precipitation in the control "
                                          "file,"))
                << out();
    }
    // Only method 5 has curve numbers.
    cu::opts.ieffp = 3;
    cu::opts.effpar(1) = 0;
    EXPECT_EQ(stops([] { cu::cnchk(); }), -1);
}

TEST_F(Effpday, TheMonthlyMethods) {
    // USBR: the effective share of each inch falls with the depth of rain.
    cu::opts.ieffp = 2;
    struct Case {
        float p, re;
    } usbr[] = {{0.5f, 0.475f}, {1, 0.95f}, {1.5f, 1.4f},   {2.5f, 2.26f}, {3, 2.67f},
                {3.5f, 2.995f}, {4.5f, 3.545f}, {5.5f, 3.895f}, {6, 4.02f},  {7, 4.07f}};
    for (const Case& c : usbr) {
        cu::dlywork.strprc(7) = c.p;
        cu::effpmon(1, 7, 31, 5, 1, 9, 30, 3);  // July a whole month of the season
        EXPECT_NEAR(cu::dlywork.epmon(1, 7), c.re, 1e-5) << c.p;
    }
    // A season from the 5th to the 24th of one 31-day month: 20 / 31 of it.
    cu::dlywork.strprc(7) = 2.5f;
    cu::effpmon(2, 7, 27, 7, 5, 7, 24, 3);
    EXPECT_NEAR(cu::dlywork.epmon(2, 7), 2.26f * 20 / 31, 1e-5);
    // The first month from the 10th (22 days), the last to the 9th.
    cu::effpmon(2, 7, 22, 7, 10, 9, 9, 3);
    EXPECT_NEAR(cu::dlywork.epmon(2, 7), 2.26f * 22 / 31, 1e-5);
    cu::effpmon(2, 7, 22, 5, 10, 7, 9, 3);
    EXPECT_NEAR(cu::dlywork.epmon(2, 7), 2.26f * 9 / 31, 1e-5);
    cu::dlywork.strprc(7) = -999;
    cu::effpmon(2, 7, 22, 5, 10, 7, 9, 3);
    EXPECT_EQ(cu::dlywork.epmon(2, 7), -999.0f);

    // SCS: with 3 inches of depth f(D) = 0.531747 + 0.885492 - 0.519273 +
    // 0.102708 = 1.000674; 2 inches of rain and 5 inches of use in the 22
    // days from 10 July stand for 5 x 31 / 22 = 7.045455 in the month: R =
    // 1.000674 x (0.70917 x 2^0.82416 - 0.11556) x 10^(0.02426 x 7.045455)
    // = 1.000674 x 1.140028 x 1.482254 = 1.690951, at most the 2 inches, of
    // which 22 / 31 fall in season.
    cu::opts.ieffp = 1;
    cu::dlywork.strprc(7) = 2;
    cu::dlywork.cupm(3, 7) = 5;
    cu::effpmon(3, 7, 22, 7, 10, 9, 9, 3);
    const float r = cu::scsfd(3) * (0.70917f * std::pow(2.0f, 0.82416f) - 0.11556f) *
                    std::pow(10.0f, 0.02426f * 5 * 31 / 22);
    EXPECT_NEAR(r, 1.690951f, 1e-5);
    EXPECT_NEAR(cu::dlywork.epmon(3, 7), r * 22 / 31, 1e-5);
    // Negative rain counts as none; a missing requirement is missing.
    cu::dlywork.strprc(8) = -0.5f;
    cu::dlywork.cupm(3, 8) = 5;
    cu::effpmon(3, 8, 22, 7, 10, 9, 9, 3);
    EXPECT_EQ(cu::dlywork.epmon(3, 8), 0.0f);
    EXPECT_EQ(cu::dlywork.strprc(8), 0.0f);
    cu::dlywork.cupm(3, 8) = -999;
    cu::effpmon(3, 8, 22, 7, 10, 9, 9, 3);
    EXPECT_EQ(cu::dlywork.epmon(3, 8), -999.0f);
    // Another method has none.
    cu::opts.ieffp = 4;
    cu::effpmon(3, 8, 22, 7, 10, 9, 9, 3);
    EXPECT_EQ(cu::dlywork.epmon(3, 8), 0.0f);
}

}  // namespace
