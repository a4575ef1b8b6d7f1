#include "cumodel/methods/kcdaily.h"

#include <cmath>
#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/readers/rdkpm.h"

namespace {

using cutest::contains;

class Kcdaily : public cutest::CuRead {
protected:
    Kcdaily() {
        cu::crops.ncrop = 3;
        cu::crops.cpname(1) = "ALFALFA";
        cu::crops.cpname(2) = "GRASS_PASTURE";
        cu::crops.cpname(3) = "CORN";
    }
    // Points from j0 of crop c: the abscissas x, the coefficients k.
    static void curve(int c, int j0, const std::vector<float>& x, const std::vector<float>& k) {
        for (std::size_t j = 0; j < x.size(); ++j) cu::kpm.kcpt(c, j0 + int(j)) = x[j];
        for (std::size_t j = 0; j < k.size(); ++j) cu::kpm.kcval(c, j0 + int(j)) = k[j];
    }
    static std::vector<float> tens() { return {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}; }
    // 0.1 + 0.1 j at point j, plus `add`.
    static std::vector<float> rising(float add = 0) {
        std::vector<float> k;
        for (int j = 0; j <= 10; ++j) k.push_back(0.1f + 0.1f * float(j) + add);
        return k;
    }
    static float kc(int d) { return cu::dlywork.kcday(d); }
};

TEST_F(Kcdaily, PercentSegmentsStepOnADay) {
    // A 60-day period on points every 10 percent: the first segment ends
    // on day 6, day 7 is on the second (from 6 to 12 days).
    curve(3, 1, tens(), rising());
    cu::kccut(3, 60, 1, 0, 100, 400);
    EXPECT_FLOAT_EQ(kc(100), 0.1f + 0.1f / 6);  // day 1 of the period
    EXPECT_FLOAT_EQ(kc(105), 0.2f);             // day 6: the second point
    EXPECT_FLOAT_EQ(kc(106), 0.2f + 0.1f / 6);  // day 7
    EXPECT_FLOAT_EQ(kc(159), 1.1f);             // day 60: the last point
    EXPECT_EQ(kc(160), 0.0f);
    // The season's end stops the period; nothing before its offset.
    cu::dlywork.kcday.fill(0);
    cu::kccut(3, 60, 1, 5, 100, 120);
    EXPECT_EQ(kc(104), 0.0f);
    EXPECT_FLOAT_EQ(kc(105), 0.1f + 0.1f / 6);
    EXPECT_GT(kc(120), 0.0f);
    EXPECT_EQ(kc(121), 0.0f);
    // Days after full cover: the points are days.
    cu::dlywork.kcday.fill(0);
    curve(3, 12, tens(), rising(0.05f));
    cu::kcdays(3, 30, 12, 40, 1, 365);
    EXPECT_FLOAT_EQ(kc(41), 0.15f + 0.01f);  // day 1 after full cover
    EXPECT_FLOAT_EQ(kc(50), 0.25f);
    EXPECT_FLOAT_EQ(kc(70), 0.45f);
}

TEST_F(Kcdaily, AnAlfalfaSeasonOfThreeCuttings) {
    // 100 days planted on day 121, cuttings of 40, 45 and 45 days: days
    // 1-40 and 41-85 on their own curves, 86-100 on the third over 15 days;
    // nothing after the third.
    cu::crops.cpcut1(1) = 40;
    cu::crops.cpcut2(1) = 45;
    cu::crops.cpcut3(1) = 45;
    curve(1, 1, tens(), rising());
    curve(1, 12, tens(), rising(1));
    curve(1, 23, tens(), rising(2));
    cu::kcdaily(1, 121, 220);
    EXPECT_FLOAT_EQ(kc(121), 0.1f + 0.1f / 4);  // day 1 of 40
    EXPECT_FLOAT_EQ(kc(160), 1.1f);             // day 40, the end of the first curve
    EXPECT_FLOAT_EQ(kc(161), 1.1f + 0.1f / 4.5f);  // day 1 of the second period's 45
    EXPECT_FLOAT_EQ(kc(205), 2.1f);             // day 45 of it
    EXPECT_FLOAT_EQ(kc(206), 2.1f + 0.1f / 1.5f);  // day 1 of the third curve over 15 days
    EXPECT_FLOAT_EQ(kc(220), 3.1f);
    EXPECT_EQ(kc(221), 0.0f);
    EXPECT_EQ(kc(120), 0.0f);

    // A season shorter than the first cutting ends inside it.
    cu::kcdaily(1, 121, 150);
    EXPECT_FLOAT_EQ(kc(150), 0.1f + 0.1f * 30 / 4);
    EXPECT_EQ(kc(151), 0.0f);
    // Grass pasture: one curve over the season; other crops to full cover,
    // then by days.
    curve(2, 1, tens(), rising());
    cu::kcdaily(2, 101, 150);
    EXPECT_FLOAT_EQ(kc(105), 0.2f);
    EXPECT_FLOAT_EQ(kc(150), 1.1f);
    cu::crops.cpcut1(3) = 20;
    curve(3, 1, tens(), rising());
    curve(3, 12, tens(), rising(1));
    cu::kcdaily(3, 101, 150);
    EXPECT_FLOAT_EQ(kc(120), 1.1f);
    EXPECT_FLOAT_EQ(kc(121), 1.11f);  // a day after full cover
    EXPECT_FLOAT_EQ(kc(130), 1.2f);   // 10 days after it
}

TEST_F(Kcdaily, CurvesWithoutAWidthOrAnEnd) {
    // Two equal percentages: the segment between them has no width and is
    // passed over, its curve jumping from 0.2 to 0.5.
    curve(3, 1, {0, 10, 10, 20, 30, 40, 50, 60, 70, 80, 100}, {0.1f, 0.2f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1, 1, 1});
    cu::kccut(3, 100, 1, 0, 1, 365);
    EXPECT_FLOAT_EQ(kc(10), 0.2f);
    EXPECT_FLOAT_EQ(kc(11), 0.51f);
    for (int d = 1; d <= 100; ++d) EXPECT_TRUE(std::isfinite(kc(d))) << d;
    // A curve that ends at 80 percent holds its last coefficient after it.
    cu::dlywork.kcday.fill(0);
    curve(3, 1, {0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80}, rising());
    cu::kccut(3, 100, 1, 0, 1, 365);
    EXPECT_FLOAT_EQ(kc(80), 1.1f);
    EXPECT_FLOAT_EQ(kc(81), 1.1f);
    EXPECT_FLOAT_EQ(kc(100), 1.1f);
    // Days after full cover beyond the last point: the last coefficient, and
    // no point of the table past its 33.
    cu::dlywork.kcday.fill(0);
    curve(1, 23, tens(), rising(2));
    cu::kcdays(1, 200, 23, 0, 1, 365);
    EXPECT_FLOAT_EQ(kc(100), 3.1f);
    EXPECT_FLOAT_EQ(kc(101), 3.1f);
    EXPECT_FLOAT_EQ(kc(200), 3.1f);
    EXPECT_EQ(kc(201), 0.0f);
}

TEST_F(Kcdaily, ACropWithoutCoefficientsStops) {
    // The first day has the curve's first point only; the second stops.
    cu::crops.cpcut1(3) = 30;
    EXPECT_EQ(stops([] { cu::kcdaily(3, 100, 200); }), 1);
    const std::string stop = " Stop:  Crop coefficients not available for crop type CORN" + std::string(26, ' ') + "\n";
    EXPECT_EQ(out(), stop);
    EXPECT_TRUE(log().ends_with(stop));
}

TEST_F(Kcdaily, TheModifiedHargreavesCurve) {
    // Corn on 10, 40, 90 and 120 days with 0.3, 1.1 and 0.5, planted on day
    // 121: 0.3 to day 131, up to 1.1 by day 161, 1.1 to day 211, down to
    // 0.5 by day 241, then 0.5.
    curve(3, 1, {10, 40, 90, 120}, {0.3f, 1.1f, 0.5f});
    struct Day {
        int k;
        float kc;
    } days[] = {{121, 0.3f}, {131, 0.3f}, {146, 0.7f}, {161, 1.1f}, {190, 1.1f},
                {211, 1.1f}, {226, 0.8f}, {241, 0.5f}, {300, 0.5f}};
    for (const Day& d : days) EXPECT_NEAR(cu::kcmh(3, d.k, 121), d.kc, 1e-6) << d.k;

    // Alfalfa: 10, 40, 60.5, 80, 100, 110 days; 0.4, 1.0, 0.8.  No day is
    // the first cutting's 60.5: day S + 60 still 1.0, day S + 61 already on
    // the recovery line, 0.4 + 0.6 x 0.5 / 14.
    curve(1, 1, {10, 40, 60.5f, 80, 100, 110}, {0.4f, 1.0f, 0.8f});
    const int s = 100;
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 10, s), 0.4f);
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 25, s), 0.7f);
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 60, s), 1.0f);
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 61, s), 0.4f + 0.6f * 0.5f / 14);
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 70, s), 0.4f + 0.6f * 9.5f / 14);
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 78, s), 1.0f);  // back at full cover
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 90, s), 1.0f + (0.8f - 1.0f) * 10 / 30);  // toward the end
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 100, s), 0.4f);  // the second cutting
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 107, s), 0.4f + (1.09333f - 0.4f) * 7 / 14);
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 120, s), 0.8f);
    // Equal days of the line to the end of the season: its end value, not a
    // division by zero.
    curve(1, 1, {10, 40, 60, 70, 100, 70}, {0.4f, 1.0f, 0.8f});
    EXPECT_FLOAT_EQ(cu::kcmh(1, s + 80, s), 0.8f);
    curve(3, 1, {10, 10, 90, 90}, {0.3f, 1.1f, 0.5f});
    for (const int k : {110, 111, 190, 191}) EXPECT_TRUE(std::isfinite(cu::kcmh(3, k, 100))) << k;
}

TEST_F(Kcdaily, TheCoefficientFile) {
    auto points = [](int n, float base) {
        std::string s;
        for (int j = 1; j <= n; ++j) s += std::to_string(j) + " " + std::to_string(base + 0.01f * float(j)) + "\n";
        return s;
    };
    cu::opts.ietmeth = 3;
    input("kpm", "# crop coefficients\nTitle\n3\n1 ALFALFA\n" + points(33, 0) + "2 CORN\n" + points(22, 1) +
                     "3 GRASS_PASTURE\n" + points(11, 2));
    cu::rdkpm();
    EXPECT_FLOAT_EQ(cu::kpm.kcpt(1, 33), 33);
    EXPECT_FLOAT_EQ(cu::kpm.kcval(1, 33), 0.33f);
    EXPECT_FLOAT_EQ(cu::kpm.kcval(3, 22), 1.22f);
    EXPECT_FLOAT_EQ(cu::kpm.kcval(2, 11), 2.11f);
    EXPECT_EQ(cu::kpm.kcval(2, 12), 0.0f);
    EXPECT_EQ(cu::kpm.kpmcrv(2), 1);

    // Method 4: one number a record, 6 days for alfalfa and 4 for the
    // others, then three coefficients.
    again();
    cu::crops.ncrop = 3;
    cu::crops.cpname(1) = "ALFALFA";
    cu::crops.cpname(3) = "CORN";
    cu::opts.ietmeth = 4;
    input("kpm", "Title\n2\n1 CORN\n10\n40\n90\n120\n0.3\n1.1\n0.5\n2 ALFALFA\n1\n2\n3\n4\n5\n6\n0.4\n1.0\n0.8\n");
    cu::rdkpm();
    EXPECT_FLOAT_EQ(cu::kpm.kcpt(3, 4), 120);
    EXPECT_FLOAT_EQ(cu::kpm.kcval(3, 3), 0.5f);
    EXPECT_FLOAT_EQ(cu::kpm.kcpt(1, 6), 6);
    EXPECT_FLOAT_EQ(cu::kpm.kcval(1, 1), 0.4f);
    EXPECT_EQ(cu::kpm.kpmcrv(2), 0);

    // A name that is no crop, and a file that ends inside a curve.
    EXPECT_EQ(stops([this] {
                  input("kpm", "Title\n1\n1 BEETS\n10\n");
                  cu::rdkpm();
              }),
              1);
    EXPECT_EQ(out(), " Crop name, BEETS" + std::string(25, ' ') + ", not found. Exiting.\n");
    console.clear();
    EXPECT_EQ(stops([this] {
                  input("kpm", "Title\n1\n1 CORN\n10\n40\n");
                  cu::rdkpm();
              }),
              1);
    EXPECT_EQ(out(), "Problem reading value 3 of the curve of CORN in file scen.kpm: the file ends after line 5\n"
                     " error encountered - program aborted\n Error 11. ->  File *.kpm does not have correct data "
                     "format!" + std::string(55, ' ') + "\n");
    console.clear();
    EXPECT_EQ(stops([this] {
                  input("kpm", "Title\nthree\n");
                  cu::rdkpm();
              }),
              1);
    EXPECT_TRUE(contains(out(), "Problem reading the number of curves in file scen.kpm: ")) << out();
    EXPECT_TRUE(contains(out(), "Error 11. ->  ")) << out();
}

}  // namespace
