#include "cumodel/methods/grwseas.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/methods/sprcut.h"

namespace {

using cutest::contains;

// Monthly means of a year, Jan to Dec.
constexpr float year[12] = {20, 25, 35, 45, 55, 65, 70, 68, 60, 48, 35, 25};

class Seasons : public cutest::CuTest {
protected:
    Seasons() {
        cu::initcon();
        cu::opts.nyr1 = 1990;
        cu::opts.nyrs = 2;
        cu::opts.nyr2 = 1991;
        for (int y = 1; y <= 2; ++y) temps(y, year);
    }
    static void temps(int y, const float* t) {
        for (int m = 1; m <= 12; ++m) cu::stclim.tmean(y, m) = t[m - 1];
    }
    // Crop c: its name, earliest planting and latest harvest, longest
    // season, thresholds and methods.
    static void crop(int c, const char* name, int pm, int pd, int hm, int hd, int longest, float spt, float fat,
                     int sfm, int ffm) {
        cu::crops.ncrop = std::max(cu::crops.ncrop, c);
        cu::crops.cpname(c) = name;
        cu::crops.cpplm(c) = pm;
        cu::crops.cppld(c) = pd;
        cu::crops.cphvm(c) = hm;
        cu::crops.cphvd(c) = hd;
        cu::crops.cpmxln(c) = longest;
        cu::crops.cpspt(c) = spt;
        cu::crops.cpfat(c) = fat;
        cu::crops.cpsfm(c) = sfm;
        cu::crops.cpffm(c) = ffm;
    }
    // Structure 1 grows crop c alone in year y; its season.
    std::pair<int, int> season(int c, int y = 1) {
        cu::acre.nparce(1, y) = 1;
        cu::acre.icrop(1, 1, y) = c;
        cu::grwseas(1, y);
        return {cu::season.jbeg(1, y), cu::season.jend(1, y)};
    }
};

TEST_F(Seasons, TheSpringCutBetweenTwoMiddles) {
    struct Case {
        float thr;
        int day;
        const char* why;
    } cases[] = {
        // April 45 at or below, May 55 above: 30.5 x 5 / 10 = 15.25 days
        // after 15 April, rounded to 15: 30 April.
        {50, 120, "April to May"},
        {48, 114, "30.5 x 3 / 10 = 9.15: 9 days, 24 April"},
        {53, 129, "30.5 x 8 / 10 = 24.4: 24 days, 9 May"},
        {30, 61, "30.5 x 5 / 10 = 15.25 after 15 February: day 30 of February, 1 March"},
        {22, 27, "30.5 x 2 / 5 = 12.2: 27 January"},
        {75, 196, "colder July: 15 July"},
        {70, 196, "July at the threshold: 15 July"},
        {15, 1, "every month up to July warmer: 1 January"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(cu::sprcut(1, c.thr), c.day);
    }
}

TEST_F(Seasons, TheFallCutBetweenTwoMiddles) {
    struct Case {
        float thr;
        int day;
        const char* why;
    } cases[] = {
        // October 48, November 35 below 45: 30.5 x 3 / 13 = 7.04 days after
        // 15 October.
        {45, 295, "22 October"},
        {40, 308, "30.5 x 8 / 13 = 18.77: 19 days, 4 November"},
        {69, 213, "after July 31 days: 31 x 1 / 2 = 15.5, 16 days, 1 August"},
        {62, 251, "30.5 x 6 / 8 = 22.9: 23 days, 8 September"},
        {20, 365, "never below after July: 31 December"},
        {70, 196, "July at the threshold, August below it: 15 July"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(cu::fallcut(1, c.thr), c.day);
    }
}

TEST_F(Seasons, CutsWithoutAWidthOrAMonth) {
    // July at the threshold and August no warmer: no width to divide by,
    // the middle of July.
    const float flat[12] = {20, 25, 35, 45, 55, 65, 70, 70, 60, 48, 35, 25};
    temps(2, flat);
    EXPECT_EQ(cu::sprcut(2, 70), 196);
    // July already below the fall threshold (and August colder still): the
    // season ends in the middle of July, not before it or after August.
    EXPECT_EQ(cu::fallcut(1, 75), 196);
    const float rising[12] = {20, 25, 35, 45, 55, 65, 70, 69, 60, 48, 35, 25};
    temps(2, rising);
    EXPECT_EQ(cu::fallcut(2, 80), 196);
    // A missing month makes either cut missing.
    cu::stclim.tmean(2, 12) = -999;
    EXPECT_EQ(cu::sprcut(2, 50), -999);
    EXPECT_EQ(cu::fallcut(2, 45), -999);
    EXPECT_EQ(out(), "");
}

TEST_F(Seasons, HeldBetweenTheCropsDatesAndItsLongestSeason) {
    cu::frost.fdspr1(1, 1) = 100.9f;
    cu::frost.fdfal1(1, 1) = 250.7f;
    cu::frost.fdspr2(1, 1) = 130.6f;
    cu::frost.fdfal2(1, 1) = 280.2f;
    crop(1, "GRASS_PASTURE.TR21", 4, 1, 10, 31, 250, 50, 45, 0, 0);
    crop(2, "GRASS_SHORT", 4, 1, 10, 31, 100, 50, 45, 0, 0);
    crop(3, "WHEAT_SPRING.TR21", 3, 1, 7, 31, 100, 40, 0, 0, 0);
    crop(4, "WHEAT_FALL.TR21", 3, 15, 7, 15, 200, 0, 0, 0, 1);
    crop(5, "WHEAT_FALL_SHORT", 3, 15, 7, 15, 100, 0, 0, 0, 1);
    crop(6, "CORN_GRAIN", 5, 1, 10, 15, 200, 0, 0, 2, 2);
    crop(7, "EARLY", 4, 1, 10, 31, 250, 0, 0, 1, 1);
    crop(8, "LATE_PLANTING", 5, 15, 10, 31, 250, 50, 28, 0, 0);
    struct Case {
        int crop, start, end;
        const char* why;
    } cases[] = {
        {1, 120, 295, "by temperature: 30 April and 22 October"},
        {2, 120, 219, "cut at its end to 100 days"},
        // 30 March by temperature, 124 days to 31 July: cut at its start.
        {3, 113, 212, "spring wheat"},
        // Winter wheat greens up at its earliest date, 15 March; frost on
        // day 250 after its latest harvest, 15 July.
        {4, 74, 196, "winter wheat"},
        {5, 74, 173, "winter wheat cut at its end"},
        // Frost-date set 2, whole days: 130 and 280, within 1 May and 15
        // October.
        {6, 130, 280, "frost-date set 2"},
        {7, 100, 250, "frost-date set 1"},
        // 30 April by temperature, before the earliest planting; below 28
        // between November 35 and December 25: 21 days, 6 December, after
        // the latest harvest.
        {8, 135, 304, "raised to 15 May, lowered to 31 October"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(season(c.crop), std::make_pair(c.start, c.end));
    }

    // A missing month: the temperature crops lose their seasons, the
    // frost-date crops keep theirs.  A missing frost date loses its season.
    cu::stclim.tmean(1, 3) = -999;
    EXPECT_EQ(season(1), std::make_pair(-999, -999));
    EXPECT_EQ(season(3), std::make_pair(-999, -999));
    EXPECT_EQ(season(6), std::make_pair(130, 280));
    cu::frost.fdfal1(1, 1) = -999;
    EXPECT_EQ(season(4), std::make_pair(-999, -999));
    EXPECT_EQ(season(7), std::make_pair(-999, -999));
    EXPECT_EQ(out(), "");
}

TEST_F(Seasons, AWrongMethodStopsWithItsError) {
    crop(1, "WHEAT_FALL", 3, 15, 7, 15, 200, 0, 0, 0, 3);
    crop(2, "WHEAT_SPRING", 3, 1, 7, 31, 100, 40, 0, 3, 0);
    crop(3, "CORN", 5, 1, 9, 30, 200, 50, 40, 4, 0);
    crop(4, "CORN_LATE", 5, 1, 9, 30, 200, 50, 40, 0, 9);
    for (const auto& [c, code] : {std::pair{1, 32}, {2, 33}, {3, 34}, {4, 35}}) {
        console.clear();
        EXPECT_EQ(stops([&] { season(c); }), 1);
        EXPECT_TRUE(contains(out(), " Error " + std::to_string(code) + ". ->  Crop Characteristic File wrong"))
            << out();
    }
}

TEST_F(Seasons, EveryYearOfAStructureOnAClearedTable) {
    crop(1, "GRASS", 4, 1, 10, 31, 250, 50, 45, 0, 0);
    const float warmer[12] = {22, 27, 37, 47, 57, 67, 72, 70, 62, 50, 37, 27};
    temps(2, warmer);
    cu::acre.nparce(1, 1) = 1;
    cu::acre.icrop(1, 1, 1) = 1;
    cu::acre.nparce(1, 2) = 1;
    cu::acre.icrop(1, 1, 2) = 1;
    cu::season.jbeg(2, 2) = 77;  // left by another structure
    cu::season.jend(2, 2) = 277;
    cu::seasyrs(1);
    EXPECT_EQ(cu::season.jbeg(1, 1), 120);
    EXPECT_EQ(cu::season.jend(1, 1), 295);
    // Two degrees warmer: 47 at or below 50, 57 above: 9.15 days, 24
    // April; 50 and 37 around 45: 30.5 x 5 / 13 = 11.7 days, 27 October.
    EXPECT_EQ(cu::season.jbeg(1, 2), 114);
    EXPECT_EQ(cu::season.jend(1, 2), 300);
    EXPECT_EQ(cu::season.jbeg(2, 2), 0);
    EXPECT_EQ(cu::season.jend(2, 2), 0);
}

}  // namespace
