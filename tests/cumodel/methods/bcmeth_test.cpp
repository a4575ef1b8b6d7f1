/*
 * Checks when a run of the method leaves a binary file behind, and how one structure's climate,
 * elevation factors and monthly totals come out of its stations and parcels. The first fixture
 * runs cu::bcmeth whole and looks only at the file. The second fills the shared tables by hand,
 * then calls the station and elevation functions directly or lets cu::bcstruc work through the
 * parcels. Missing data is -999 throughout, and most checks ask where that mark must spread and
 * where it must not.
 */
#include "cumodel/methods/bcmeth.h"

#include <filesystem>
#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/initcon.h"
#include "cumodel/methods/bcstruc.h"
#include "cumodel/methods/stwt.h"
#include "io/clock.h"
#include "io/units.h"

namespace {

using cutest::contains;
using cutest::readFile;

// The method alone, on the clock of the tests.
class Bcmeth : public cutest::CuTest {
protected:
    // The fixed clock is shared state, so the destructor releases it before another test can run
    // on it.
    Bcmeth() { io::fixClock({2024, 3, 5, 14, 3, 9, 7}); }
    ~Bcmeth() override { io::releaseClock(); }
};

TEST_F(Bcmeth, TheBinaryFileOnlyWithoutABudgetToFollow) {
    struct Case {
        int iacre, supply;
        // True only where supply is 0 and iacre is 0 or 1; a supply of 1 or 4, or an iacre of 2,
        // leaves no file.
        bool written;
    } cases[] = {{1, 0, true}, {0, 0, true}, {1, 1, false}, {1, 4, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.iacre) + " " + std::to_string(c.supply));
        // The cases share the global tables, so each starts again from reset data and the initial
        // constants.
        cu::resetData();
        cu::initcon();
        cu::files.basnam = "scen";
        cu::files.lbase = 5;
        cu::opts.ietmeth = 1;
        cu::opts.iacre = c.iacre;
        cu::opts.ISUPLY = c.supply;
        // A file left by the case before would make the check for existence pass or fail wrongly.
        std::filesystem::remove("scen.BD1");
        cu::bcmeth();
        EXPECT_EQ(std::filesystem::exists("scen.BD1"), c.written);
        // A 20-byte header, three structure descriptors of 93 bytes and six column descriptors of
        // 43 make 557 bytes; no structure is set up, so no list entries or records follow.
        if (c.written) EXPECT_EQ(readFile("scen.BD1").size(), 20u + 3 * 93 + 6 * 43);
    }
}

class Bcstruc : public cutest::CuTest {
protected:
    Bcstruc() {
        cu::initcon();
        cu::opts.nyr1 = 1990;
        cu::opts.nyr2 = 1990;
        cu::opts.nyrs = 1;
        cu::strs.nbasin = 1;
        cu::clim.nwsta = 3;
    }
};

TEST_F(Bcstruc, AStationWithWeightThatLacksAMonthMakesItMissing) {
    cu::strs.twt(1, 1) = 0.95f;
    cu::strs.twt(1, 2) = 0.05f;
    cu::strs.pwt(1, 1) = 1.0f;
    cu::strs.toro(1, 1) = -2.0f;
    cu::strs.poro(1, 1) = 1.1f;
    cu::strs.poro(1, 2) = 1.0f;
    cu::wsmon.wstmp(1, 1, 7) = 70;
    cu::wsmon.wstmp(2, 1, 7) = 60;
    cu::wsmon.wstmp(3, 1, 7) = -999;  // no weight
    cu::wsmon.wsppt(1, 1, 7) = 2;
    cu::wsmon.wsppt(2, 1, 7) = -999;  // no precipitation weight
    // The offset of -2 is added to station 1 before weighting: 68 x 0.95 + 60 x 0.05 = 67.6.
    EXPECT_FLOAT_EQ(cu::sttemp(1, 1, 7), (70 - 2) * 0.95f + 60 * 0.05f);
    // Precipitation is scaled, not shifted: 2 x 1.1 at full weight.
    EXPECT_FLOAT_EQ(cu::stprec(1, 1, 7), 2.2f);
    // -999 with a weight of 0.05 is not -49.95 plus the rest: missing.
    cu::wsmon.wstmp(2, 1, 7) = -999;
    EXPECT_EQ(cu::sttemp(1, 1, 7), -999.0f);
    cu::wsmon.wsppt(1, 1, 7) = -999;
    EXPECT_EQ(cu::stprec(1, 1, 7), -999.0f);
}

TEST_F(Bcstruc, ElevationFactors) {
    EXPECT_FLOAT_EQ(cu::elevfac(0, 7, 6000), 1);
    EXPECT_FLOAT_EQ(cu::elevfac(1, 7, 6000), 1);
    EXPECT_NEAR(cu::elevfac(2, 7, 6000), 1.182927f, 1e-6);  // 1 + 6000 x 0.304878 x 0.0001
    // Sub-method 3 shares the formula of 2, and 0 and 1 leave the coefficient alone.
    EXPECT_NEAR(cu::elevfac(3, 1, 6000), 1.182927f, 1e-6);
    EXPECT_NEAR(cu::elevfac(4, 4, 6000), 1.045559f, 1e-6);  // 1 + 1571 x 0.029 / 1000
    EXPECT_NEAR(cu::elevfac(4, 9, 6000), 1.045559f, 1e-6);
    EXPECT_NEAR(cu::elevfac(4, 6, 6000), 1.036133f, 1e-6);  // 1 + 1571 x 0.023 / 1000
    // No factor of its own before April or after September: the nearest.
    EXPECT_NEAR(cu::elevfac(4, 2, 6000), 1.045559f, 1e-6);
    EXPECT_NEAR(cu::elevfac(4, 12, 6000), 1.045559f, 1e-6);
}

TEST_F(Bcstruc, MissingSeasonsParcellessYearsAndSubirrigatedRecords) {
    // Year 1: a parcel of 30 acres of GRASS without a season, and one of 90
    // acres with no evapotranspiration all year.  Subirrigated GRASS and
    // CORN.
    cu::crops.ncrop = 2;
    cu::crops.cpname(1) = "GRASS_HAY";
    cu::crops.cpname(2) = "ALFALFA";
    cu::crops.ckind(1) = cu::crops.ckind(2) = 1;
    cu::acre.nparce(1, 1) = 2;
    cu::acre.icrop(1, 1, 1) = 1;
    cu::acre.parea(1, 1, 1) = 30;
    cu::acre.icrop(1, 2, 1) = 2;
    cu::acre.parea(1, 2, 1) = 90;
    // A season of -999 is missing, while equal begin and end days mean an empty one, which counts
    // as zero use.
    cu::season.jbeg(1, 1) = cu::season.jend(1, 1) = -999;
    cu::season.jbeg(2, 1) = cu::season.jend(2, 1) = 150;  // no season
    cu::opts.IFLOOD = 2;
    // The short name finds the crop GRASS_HAY, whose 30 acres appear in the records below.
    cu::opts.subcrp(1) = "GRASS";
    cu::opts.subcrp(2) = "CORN";
    ASSERT_TRUE(io::open(cu::nobc, "scen.obc", io::Open::replace));
    ASSERT_TRUE(io::open(cu::ngtemp, "scen.gtemp", io::Open::replace));
    cu::bcstruc(1);
    io::close(cu::nobc);
    io::close(cu::ngtemp);
    for (int m = 1; m <= 12; ++m) {
        // One missing parcel makes the structure's total missing, though the other parcel's use is
        // a known 0.
        EXPECT_EQ(cu::cures.iwrcu(1, 1, m), -999.0f) << m;
        EXPECT_EQ(cu::cures.iwrcpy(1, 1, m), -999.0f) << m;
    }
    EXPECT_EQ(cu::cures.etpot(1, 1, 1), -999.0f);
    EXPECT_EQ(cu::cures.etpot(1, 1, 7), 0.0f);
    // The missing season's block: a single row, month 1, its day "**".
    const std::string obc = readFile("scen.obc");
    EXPECT_TRUE(contains(obc, "\n Jan** "));
    EXPECT_FALSE(contains(obc, "\n Feb"));
    // Twelve records of the GRASS parcel, missing; twelve zero records of
    // CORN, which no parcel grows.
    const std::string gtemp = readFile("scen.gtemp");
    EXPECT_EQ(gtemp, [] {
        std::string s;
        for (int m = 1; m <= 12; ++m) s += "    1 -999.00   30.00\n";
        for (int m = 1; m <= 12; ++m) s += "    2    0.00    0.00\n";
        return s;
    }());

    // Without parcels: no block, 0 in every month.
    cu::acre.nparce(1, 1) = 0;
    cu::opts.IFLOOD = 0;
    // The first run left -999 in this table, which would otherwise still be there for the check of
    // July.
    cu::cures.iwrcu.fill(0);
    // Replacing the file drops the first run's block, so an empty file proves that this run wrote
    // nothing.
    ASSERT_TRUE(io::open(cu::nobc, "scen.obc", io::Open::replace));
    cu::bcstruc(1);
    io::close(cu::nobc);
    EXPECT_EQ(readFile("scen.obc"), "");
    EXPECT_EQ(cu::cures.iwrcu(1, 1, 7), 0.0f);
}

TEST_F(Bcstruc, ACropWithoutCoefficientsStops) {
    cu::crops.ncrop = 1;
    cu::crops.cpname(1) = "SORGHUM";
    cu::acre.nparce(1, 1) = 1;
    cu::acre.icrop(1, 1, 1) = 1;
    // A valid season, so that the run gets as far as looking for the coefficients.
    cu::season.jbeg(1, 1) = 120;
    cu::season.jend(1, 1) = 280;
    EXPECT_EQ(stops([] { cu::bcstruc(1); }), 1);
    // The name is padded to 30 characters: 7 of SORGHUM and 23 blanks.
    EXPECT_EQ(out(), " Stop.\n Crop coefficients not available for crop type SORGHUM" + std::string(23, ' ') + "\n");
}

}  // namespace
