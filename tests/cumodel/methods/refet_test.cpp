#include "cumodel/methods/refet.h"

#include <cmath>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/frame/leapyr.h"

namespace {

using cutest::contains;

// One station at 40 degrees and 4000 feet (1219.5 m), its heights the
// defaults 1.5 and 2 m, in 1991; every day of the year 80 and 50 F, 0.2
// inch of rain, 650 langleys, 12 millibars and 180 miles of wind.
class Refet : public cutest::CuTest {
protected:
    Refet() {
        cu::initcon();
        cu::opts.nyr1 = cu::opts.nyr2 = 1991;
        cu::opts.nyrs = 1;
        cu::opts.ietmeth = 3;
        cu::clim.nwsta = 1;
        cu::clim.wsid(1) = "ST1";
        place(1, 40, 4000 * 0.304878f, 6.56f * 0.304878f, 4.92f * 0.304878f);
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) day(1, m, d, 80, 50, 0.2f, 650, 12, 180);
        cu::febset(1991);
    }
    static void place(int k, float lat, float z, float zw, float zh) {
        cu::clim.wslat(k) = lat;
        cu::clim.wselv(k) = z;
        cu::clim.wswht(k) = zw;
        cu::clim.wstht(k) = zh;
    }
    static void day(int k, int m, int d, float tx, float tn, float p, float sol, float vap, float wind) {
        cu::dlyclim.dtmax(k, 1, m, d) = tx;
        cu::dlyclim.dtmin(k, 1, m, d) = tn;
        cu::dlyclim.dprcp(k, 1, m, d) = p;
        cu::dlyclim.dsolr(k, 1, m, d) = sol;
        cu::dlyclim.dvapr(k, 1, m, d) = vap;
        cu::dlyclim.dwind(k, 1, m, d) = wind;
    }
};

TEST_F(Refet, ModifiedHargreavesByTheWindRun) {
    cu::opts.ietmeth = 4;
    // 86 and 50 F: 68 F; the coefficient steps up at 80 and at 120 miles a
    // day.  500 langleys at 68 F with 0.0085: 0.0085 x 500 x 68 / 1498.6.
    struct Case {
        int d;
        float wind, k;
    } cases[] = {{1, 79.9f, 0.008f}, {2, 80, 0.0085f}, {3, 119.9f, 0.0085f}, {4, 120, 0.009f}};
    for (const Case& c : cases) day(1, 1, c.d, 86, 50, 0, 500, -999, c.wind);
    // A day of my own: 91 and 55 F (73 F), 610 langleys, 95 miles:
    // 0.0085 x 610 x 73 / 1498.6 = 0.2525724 inches.
    day(1, 1, 5, 91, 55, 0.3f, 610, -999, 95);
    cu::refet(1);
    for (const Case& c : cases) EXPECT_NEAR(cu::dlyref.etref(1, c.d), c.k * 500 * 68 / 1498.6f, 1e-6) << c.wind;
    EXPECT_NEAR(cu::dlyref.etref(1, 2), 0.19285f, 1e-5);
    EXPECT_NEAR(cu::dlyref.etref(1, 5), 0.2525724f, 1e-6);
    // Without vapour pressure the method still has its days; the rain of
    // complete days is kept, and the month's mean temperature counts every
    // day: 26 days of 65 F, four of 68 and one of 73.
    EXPECT_FLOAT_EQ(cu::dlyref.stprcp(1, 5), 0.3f);
    EXPECT_FLOAT_EQ(cu::dlyref.stprcp(1, 6), 0.2f);
    EXPECT_NEAR(cu::dlyref.stmtmp(1, 1), (26 * 65 + 4 * 68 + 73) / 31.0f, 1e-4);
    EXPECT_FLOAT_EQ(cu::dlyref.stmtmp(1, 7), 65);
    EXPECT_EQ(cu::dlyref.etref(1, 366), -999.0f);  // no day 366 in 1991
}

TEST_F(Refet, AlfalfaPenmanMonteithOfADayByHand) {
    // 1-4 July 80/50, 84/52, 88/56 and 90/60 F: means 18.3348, 20.0016,
    // 22.224 and 23.8908 C (the factor 0.5556).  On 4 July (day 185) the
    // soil heat flux follows the three days before: G = 0.377 x (23.8908 -
    // 0.3333 x 60.5604) = 1.39717.  Rs = 650 / 23.892 = 27.2057, wind 180 x
    // 1.609 km a day, ea = 1.2 kPa.  At 1219.5 m: delta 0.178179, lambda
    // 2.444594, P 88.43415, gamma 0.0589159; albedo 0.231204, a1 0.358845,
    // Rbo 7.922396; a = 21.57122, b = 10.92, Rso 32.13913, r 0.846499
    // (above 0.7: 1.126, -0.07); Rn 13.91896; u 3.352083 m/s, ra 30.69759,
    // gamma* 0.1449748, deficit 2.093564: 10.68940 mm, 0.4208426 inches.
    const float t[][2] = {{80, 50}, {84, 52}, {88, 56}, {90, 60}};
    for (int d = 1; d <= 4; ++d) day(1, 7, d, t[d - 1][0], t[d - 1][1], 0.2f, 650, 12, 180);
    cu::refet(1);
    EXPECT_NEAR(cu::dlyref.etref(1, 185), 0.4208426f, 2e-6);

    // The equation alone, of a day given in metric units: 15 July, 33 and
    // 15 C, the three days before 23, 22 and 21 C, 1.2 kPa, 28 MJ, 200 km
    // of wind, at 40 degrees and 1500 m with heights 2 and 1.5 m.  G =
    // 0.377 x (24 - 21.9978) = 0.754829, Rso 31.75514, r 0.881747, Rn
    // 14.32605, ra 44.45319: 9.375908 mm, 0.3691303 inches.
    place(2, 40, 1500, 2, 1.5f);
    cu::Etday w;
    w.tmax = 33;
    w.tmin = 15;
    w.t = 24;
    w.t1 = 23;
    w.t2 = 22;
    w.t3 = 21;
    w.esmax = cu::esat(33);
    w.esmin = cu::esat(15);
    w.es = cu::esat(24);
    w.ea = 1.2f;
    w.rs = 28;
    w.u = 200;
    w.a = 31.54f - 0.273f * 40 + 0.00078f * 1500;
    w.b = -0.3f + 0.268f * 40 + 0.00041f * 1500;
    EXPECT_NEAR(cu::esat(33), 5.033574f, 1e-5);
    EXPECT_NEAR(cu::kpenman(2, 7, 15, w), 0.3691303f, 2e-6);
    // A wind run below 0.864 km a day counts as 0.01 m/s.
    w.u = 0.5f;
    const float calm = cu::kpenman(2, 7, 15, w);
    w.u = 0.864f;
    EXPECT_FLOAT_EQ(cu::kpenman(2, 7, 15, w), calm);
    w.u = 0.9f;
    EXPECT_NE(cu::kpenman(2, 7, 15, w), calm);
}

TEST_F(Refet, AsceTallReferenceOfAHotDryDayByHand) {
    // The test's own day (not a published data set): 1 July at 39.5
    // degrees, 3960 feet (1207.317 m) and wind measured at 2 m; 97 and 61 F
    // (36.114 and 16.1124 C), 10 millibars, 720 langleys (30.13561 MJ), 160
    // miles of wind (257.44 km).  P 87.81956, gamma 0.05840001, delta
    // 0.1999358, es 3.904820, u2 2.980292; J 182, dr 0.9670012, declination
    // 0.4029519, sunset 1.929857, Ra 41.64927, Rso 32.24263, Rnl 7.217326,
    // Rn 15.98709: 12.35400 mm, 0.4863778 inches a day.
    cu::opts.ietmeth = 5;
    place(1, 39.5f, 3960 * 0.304878f, 6.56f * 0.304878f, 4.92f * 0.304878f);
    day(1, 7, 1, 97, 61, 0, 720, 10, 160);
    cu::refet(1);
    const float et = cu::dlyref.etref(1, 182);
    EXPECT_NEAR(et, 0.4863778f, 2e-6);
    // The standardized equation with its own constants (pi, 2503 in the
    // slope of the saturation curve) gives 12.35543 mm for the same day:
    // within 0.05 percent.
    EXPECT_NEAR(et * 25.4f, 12.35543f, 12.35543f * 0.0005f);
}

TEST_F(Refet, MissingDays) {
    // A minimum temperature missing on 20 December: the whole year of the
    // station is missing, the days before it too.
    cu::opts.ietmeth = 5;
    cu::clim.nwsta = 2;
    place(2, 40, 1219.5f, 2, 1.5f);
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 31; ++d) day(2, m, d, 80, 50, 0.2f, 650, 12, 180);
    cu::dlyclim.dtmin(1, 1, 12, 20) = -999;
    // At the second station the wind of 10 March alone is missing: that
    // day only, and its rain is not kept.
    cu::dlyclim.dwind(2, 1, 3, 10) = -999;
    cu::refet(1);
    for (const int d : {1, 100, 353, 354, 365}) EXPECT_EQ(cu::dlyref.etref(1, d), -999.0f) << d;
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(cu::dlyref.stmtmp(1, m), -999.0f) << m;
    EXPECT_EQ(cu::dlyref.etref(2, 69), -999.0f);
    EXPECT_EQ(cu::dlyref.stprcp(2, 69), 0.0f);
    EXPECT_GT(cu::dlyref.etref(2, 68), 0.1f);
    EXPECT_GT(cu::dlyref.etref(2, 70), 0.1f);
    EXPECT_FLOAT_EQ(cu::dlyref.stprcp(2, 70), 0.2f);
    EXPECT_FLOAT_EQ(cu::dlyref.stmtmp(2, 3), 65);

    // Method 3 needs the vapour pressure too; method 4 does not.
    cu::dlyclim.dvapr(2, 1, 3, 11) = -999;
    cu::opts.ietmeth = 3;
    cu::refet(1);
    EXPECT_EQ(cu::dlyref.etref(2, 70), -999.0f);
    // The year before's rain moves aside for the next year's carry-over.
    EXPECT_FLOAT_EQ(cu::dlyref.stpprv(2, 71), 0.2f);
    EXPECT_EQ(cu::dlyref.stpprv(2, 70), 0.2f);  // complete in the first call (method 5)
    cu::opts.ietmeth = 4;
    cu::refet(1);
    EXPECT_GT(cu::dlyref.etref(2, 70), 0.1f);
}

TEST_F(Refet, StationsTheEquationsCannotTake) {
    struct Case {
        int method;
        float lat, z, zw, zh;
        const char* stop;  // what the message says, or "" to pass
    } cases[] = {
        {3, 40, 1200, 2, 1.5f, ""},
        {3, 40, 1200, 0.39f, 1.5f, "are not above the alfalfa reference"},   // wind at the crop
        {3, 40, 1200, 2, 0.3f, "are not above the alfalfa reference"},       // below its displacement
        {3, 60, 0, 2, 1.5f, "the clear-sky radiation of the Penman-Monteith method falls to 0"},
        {3, 58, 0, 2, 1.5f, ""},
        {5, 66.5f, 0, 2, 1.5f, ""},
        {5, 66.6f, 0, 2, 1.5f, "lies beyond a polar circle"},
        {5, -70, 0, 2, 1.5f, "lies beyond a polar circle"},
        {5, 40, 0, 0.09f, 1.5f, "is not above the 0.0947 m"},
        {5, 40, 0, 0.1f, 0.1f, ""},
        {4, 80, 0, 0, 0, ""},  // Modified Hargreaves needs neither
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + " " + std::to_string(c.lat) + " " + std::to_string(c.zw));
        console.clear();
        cu::opts.ietmeth = c.method;
        place(1, c.lat, c.z, c.zw, c.zh);
        const int status = stops([] { cu::etsite(); });
        if (*c.stop == 0) {
            EXPECT_EQ(status, -1) << out();
        } else {
            EXPECT_EQ(status, 1);
            EXPECT_TRUE(out().starts_with(" Climate station ST1         : ")) << out();
            EXPECT_TRUE(contains(out(), c.stop)) << out();
        }
    }
}

}  // namespace
