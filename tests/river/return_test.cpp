/*
 * The water a user diverts must split exactly into use, soil intake and return; these tests pin
 * that split for return_ with one kind of land, for return2 with four, and for soilin alone. Use
 * and Use2 hold a call's inputs and results: run() writes them into the model's global arrays,
 * calls the routine and reads the results back, so a test sets just the fields it is about. Flows
 * are in cfs, the soil pool and the listed volumes in af.
 */
#include "river/return.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "river/river_fixture.h"
#include "river/soilin.h"

namespace tav {
namespace {

using Return = RiverTest;

constexpr float fac = 10;  // af per cfs over the step, round for the listings
const io::Text<12> id("D1");

// The step of the listings: a day of fac af per cfs, in January 2000, and
// the control switches.
void step(std::int32_t ieffmax, std::int32_t isoil, std::int32_t ichk) {
    daycom.iday = 1;
    // cfs times this factor are af: a diversion of 10 cfs is listed as 100.00, and 3 cfs add 30 af
    // to the soil.
    ind.factor = fac;
    ind.iyr = 2000;
    ind.mon = 1;
    effmaxc.ieffmax = ieffmax;
    soilc.isoil = isoil;
    ind.ichk = ichk;
}

// One call of return_ and what it left.
struct Use {
    std::int32_t ieffmax = 0, ieff2 = 1, isoil = 0, ichk = 0;
    // The defaults keep the rules apart: 10 cfs give a use of 6 at the average 60 percent and of 8
    // at the maximum 80, and the requirement of 5 is below both.
    float divact = 10, effave = 60, effmax = 80;
    float diwrreq = 5, cuacc = 1, cuacc2 = 2, soils = 0, awcr = 0;
    // The start of -1 shows whether the call wrote a result: the tosoil of 0 expected below means
    // that return_ sets it even with the soil switched off.
    float ret = -1, cuact = -1, tosoil = -1;

    // Diversion 1 of user 1, without a well.
    Use& run() {
        // step() has to come first: it sets ind.mon, and the average efficiency below is stored by
        // month.
        step(ieffmax, isoil, ichk);
        cid.cdivid(1) = id;
        dv3.diveff(ind.mon, 1) = effave;
        effmaxc.effmax(1) = effmax;
        effmaxc.diwrreq(1) = diwrreq, effmaxc.cuacc(1) = cuacc, effmaxc.cuacc2(1) = cuacc2;
        soilc.soils(1) = soils, soilc.awcr(1) = awcr, soilc.soilx(1) = tosoil;
        return_(WaterUser::diversion(1, 1), divact, ieff2, ret, cuact);
        diwrreq = effmaxc.diwrreq(1), cuacc = effmaxc.cuacc(1), cuacc2 = effmaxc.cuacc2(1);
        soils = soilc.soils(1), tosoil = soilc.soilx(1);
        return *this;
    }
};

// With 8 cfs usable at 80 percent and 5 required, 3 cfs are left over. They return when isoil is
// 0; otherwise they go into the soil as far as it has space: all 30 af fit into 1000, but a space
// of 20 af takes 2 cfs and the last 1 cfs returns.
TEST_F(Return, SingleCategoryRule) {
    struct Case {
        const char* what;
        Use in;
        float cuact, ret, tosoil, diwrreq, soils;
    };
    const auto use = [](std::int32_t ieffmax, std::int32_t ieff2, std::int32_t isoil, float diwrreq, float soils,
                        float awcr) {
        Use u;
        u.ieffmax = ieffmax, u.ieff2 = ieff2, u.isoil = isoil, u.diwrreq = diwrreq, u.soils = soils, u.awcr = awcr;
        return u;
    };
    const float free = 0.001f / fac;  // the least soil space that counts
    // A requirement of -1 / fac is -0.1 cfs, not the difference 5 - 6 = -1: the average rule puts
    // this value in place of the requirement. ieffmax 2 uses the same 6 cfs but does subtract
    // them, 10 - 6 = 4.
    const Case cases[] = {
        {"average efficiency: no limit by the requirement", use(0, 1, 0, 5, 0, 0), 6, 4, 0, -1 / fac, 0},
        {"maximum efficiency limited by the requirement", use(1, 1, 0, 5, 0, 0), 5, 5, 0, 0, 0},
        {"the unmet use goes into the soil", use(1, 1, 1, 5, 0, 1000), 5, 2, 3, 0, 30},
        {"the soil takes no more than its space", use(1, 1, 1, 5, 0, 20), 5, 3, 2, 0, 20},
        {"a space of 0.001 cfs over the step takes nothing", use(1, 1, 1, 5, 20 - free, 20), 5, 5, 0, 0, 20 - free},
        {"ieffmax 2: the average, still lowering the requirement", use(2, 1, 0, 10, 0, 0), 6, 4, 0, 4, 0},
        {"ieff2 0: the average, the requirement plays no part", use(1, 0, 0, 5, 0, 0), 6, 4, 0, -1 / fac, 0},
    };
    for (const Case& c : cases) {
        Use u = c.in;
        u.run();
        EXPECT_NEAR(u.cuact, c.cuact, 1e-5) << c.what;
        EXPECT_NEAR(u.ret, c.ret, 1e-5) << c.what;
        EXPECT_NEAR(u.tosoil, c.tosoil, 1e-5) << c.what;
        EXPECT_NEAR(u.diwrreq, c.diwrreq, 1e-5) << c.what;
        EXPECT_NEAR(u.soils, c.soils, 1e-4) << c.what;
        EXPECT_NEAR(u.cuacc, 1 + c.cuact, 1e-5) << c.what;
        EXPECT_NEAR(u.cuacc2, 2 + c.cuact, 1e-5) << c.what;
        // Nothing diverted may vanish: with 20 af of space, 5 used + 2 to the soil + 3 returned =
        // 10.
        EXPECT_NEAR(u.divact, u.cuact + u.tosoil + u.ret, 1e-5) << c.what;
    }
    EXPECT_EQ(log(), "");
}

TEST_F(Return, DetailListing) {
    Use u;
    u.ieffmax = 1, u.ichk = 95, u.cuacc = 0, u.cuacc2 = 0;
    u.run();
    const std::vector<std::string> l = testkit::lines(log());
    ASSERT_EQ(l.size(), 7u) << log();
    EXPECT_EQ(l[1], "  Return; Detailed outut because iout > 0 or delta > 0");
    EXPECT_EQ(l[2], "          ID = D1           Div# =     1 Well# =     0");
    EXPECT_EQ(l[3], "          Note ieffmax =     1 and ieff2 =     1");
    EXPECT_EQ(l[4].substr(0, 24), "  Return  Divert  EffAve");
    EXPECT_EQ(l[5].size(), 17u * 8);
    EXPECT_EQ(l[6], "  Return  100.00   60.00   80.00   80.00   50.00   80.00   50.00   50.00   50.00   50.00   50.00"
                    "    0.00    0.00    0.00    0.00    0.00");
}

TEST_F(Return, AnEfficiencyAbove100PercentStops) {
    Use u;
    // At 120 percent the use would be 12 of 10 cfs. The 2 cfs too many are reported as 20 af, the
    // listing appears although ichk is 0, and ret is left at 0 rather than -2.
    u.effave = 120;
    EXPECT_EQ(stopCode([&] { u.run(); }), 1);
    EXPECT_FLOAT_EQ(u.ret, 0);
    EXPECT_TRUE(logHas("  Return; Detailed outut because iout > 0 or delta > 0\n")) << log();
    EXPECT_TRUE(logHas("  Return  100.00  120.00   80.00  120.00")) << log();
    EXPECT_TRUE(logHas("  Return; Problem delta see above =    20.0000\n    Stopped in Return\n")) << log();
    EXPECT_EQ(console.screen(), "    Stopped in Return\n    See the *.log file\nStop 1\n");
}

TEST_F(Return, NothingDivertedListsNoNaN) {
    Use u;
    // A use given as a percentage of the diversion would be 0 / 0 here. A star would be the
    // Fortran-style fill for a number too wide for its field.
    u.divact = 0;
    u.ichk = 95;
    u.run();
    EXPECT_FLOAT_EQ(u.ret, 0);
    EXPECT_EQ(log().find("nan"), std::string::npos) << log();
    EXPECT_EQ(log().find("*"), std::string::npos) << log();
}

// One call of return2.
struct Use2 {
    std::int32_t ieffmax = 1, ieff2 = 1, itype = 1, ispr = -1, isoil = 0, ichk = 0;
    float divact = 10, effcon = 0.8f, effF = 0.5f, effS = 0.9f;
    float areaSF = 1, areaSS = 0, areaGF = 0, areaGS = 0;
    float iwrSF = 3, iwrSS = 0, iwrGF = 0, iwrGS = 0;
    float effave = 60, effmax = 40;
    float diwrreq = 10, cuacc = 0, cuacc2 = 0, soils = 0, awcr = 0;
    io::Text<12> ccall;
    float ret = -1, cuact = -1, tosoil = -1;

    // itype 1: diversion 1 of user 1; 2: well 1 tied to it; 3: well 1
    // alone.  The values go into the diversion's and the well's arrays
    // alike and come back from those of the itype.
    Use2& run() {
        step(ieffmax, isoil, ichk);
        charx.ccall = ccall;
        // Diversion and well get equal inputs, so a result stored in the wrong one of the two
        // leaves the value read below at its input.
        cid.cdivid(1) = wel.cdividw(1) = id;
        dv3.diveff(ind.mon, 1) = wel.diveffw(ind.mon, 1) = effave;
        effmaxc.effmax(1) = effmaxc.effmaxw(1) = effmaxc.effmaxs(1) = effmax;
        tsfilec.effcon(1) = tsfilec.effconw(1) = effcon;
        tsfilec.EffF(1) = tsfilec.effflw(1) = effF;
        tsfilec.EffS(1) = tsfilec.effsprw(1) = effS;
        tsfilec.AreaSF(1) = areaSF, tsfilec.AreaSS(1) = areaSS;
        tsfilec.AreaGF(1) = tsfilec.AreaGFw(1) = areaGF;
        tsfilec.AreaGS(1) = tsfilec.AreaGSw(1) = areaGS;
        effmaxc.dIwrSF(1) = iwrSF, effmaxc.dIwrSS(1) = iwrSS;
        effmaxc.dIwrGF(1) = effmaxc.dIwrGFw(1) = iwrGF;
        effmaxc.dIwrGS(1) = effmaxc.dIwrGSw(1) = iwrGS;
        effmaxc.diwrreq(1) = effmaxc.diwrreqw(1) = diwrreq;
        effmaxc.cuacc(1) = effmaxc.cuaccw(1) = cuacc;
        effmaxc.cuacc2(1) = effmaxc.cuacc2w(1) = cuacc2;
        soilc.soils(1) = soilc.soilsw(1) = soils;
        soilc.awcr(1) = soilc.awcrw(1) = awcr;
        soilc.soilx(1) = soilc.soilxw(1) = tosoil;

        const bool well = itype != 1, alone = itype == 3;
        // A 0 in place of the diversion's number makes the well stand alone; ispr says how it
        // applies water, 1 by sprinkler and 0 by flood.
        const WaterUser user = well ? WaterUser::well(1, alone ? 0 : 1, ispr) : WaterUser::diversion(1, 1);
        return2(user, divact, ieff2, ret, cuact);

        // A tied well works on the diversion's requirements, soil pool and cuacc2, so these are
        // read from the diversion's arrays; its cuacc and tosoil are its own. A well alone has
        // everything in the well's arrays.
        if (!well) iwrSF = effmaxc.dIwrSF(1), iwrSS = effmaxc.dIwrSS(1);
        iwrGF = alone ? effmaxc.dIwrGFw(1) : effmaxc.dIwrGF(1);
        iwrGS = alone ? effmaxc.dIwrGSw(1) : effmaxc.dIwrGS(1);
        diwrreq = alone ? effmaxc.diwrreqw(1) : effmaxc.diwrreq(1);
        cuacc = well ? effmaxc.cuaccw(1) : effmaxc.cuacc(1);
        cuacc2 = alone ? effmaxc.cuacc2w(1) : effmaxc.cuacc2(1);
        soils = alone ? soilc.soilsw(1) : soilc.soils(1);
        tosoil = well ? soilc.soilxw(1) : soilc.soilx(1);
        return *this;
    }
};

TEST_F(Return, LandCategoryRule) {
    struct Case {
        const char* what;
        std::function<void(Use2&)> set;
        float cuact, ret, tosoil, diwrreq;
        float Use2::*iwr;  // a category requirement after the call
        float iwrAfter;
    };
    // The well alone has half its land in GS, yet its use is not held to 8 x 0.5 x 0.9 = 3.6: all
    // 8 cfs go to that land, 7.2 are usable and the requirement of 4 is the limit. The wells'
    // category requirements stay as they were, while the diversion's falls, 3 - 3 = 0.
    const Case cases[] = {
        {"a diversion: the farm gets effcon x divact, the category its requirement", [](Use2&) {}, 3, 7, 0, 7,
         &Use2::iwrSF, 0},
        {"the same with soil moisture: the unmet 1 cfs goes into the soil",
         [](Use2& u) { u.isoil = 1, u.awcr = 1000; }, 3, 6, 1, 7, &Use2::iwrSF, 0},
        // SF, GF: 10 x 0.25 x 0.5 = 1.25, SS, GS: 2.25, each limited to 1.
        {"four categories, flood and sprinkler",
         [](Use2& u) {
             u.effcon = 1, u.areaSF = u.areaSS = u.areaGF = u.areaGS = 0.25f;
             u.iwrSF = u.iwrSS = u.iwrGF = u.iwrGS = 1;
         },
         4, 6, 0, 6, &Use2::iwrSS, 0},
        {"a well alone by sprinkler: only the GS land, its requirement kept",
         [](Use2& u) { u.itype = 3, u.ispr = 1, u.areaSF = 0, u.areaGF = u.areaGS = 0.5f, u.iwrGS = 4; }, 4, 6, 0, 6,
         &Use2::iwrGS, 4},
        {"a diversion with a well by flood: only the GF land",
         [](Use2& u) { u.itype = 2, u.ispr = 0, u.areaSF = 0, u.areaGF = 1, u.iwrGF = 3; }, 3, 7, 0, 7, &Use2::iwrGF,
         3},
        {"a well that applies no water", [](Use2& u) { u.itype = 3, u.ispr = 5, u.areaGF = 1; }, 0, 10, 0, 10,
         &Use2::iwrGF, 0},
        {"a diversion without land (never fails its balance)", [](Use2& u) { u.areaSF = 0; }, 0, 10, 0, 10,
         &Use2::iwrSF, 3},
        {"the average rule", [](Use2& u) { u.ieffmax = 0; }, 6, 4, 0, -1 / fac, &Use2::iwrSF, 3},
    };
    for (const Case& c : cases) {
        Use2 u;
        c.set(u);
        u.run();
        EXPECT_NEAR(u.cuact, c.cuact, 1e-5) << c.what;
        EXPECT_NEAR(u.ret, c.ret, 1e-5) << c.what;
        EXPECT_NEAR(u.tosoil, c.tosoil, 1e-5) << c.what;
        EXPECT_NEAR(u.soils, c.tosoil * fac, 1e-4) << c.what;
        EXPECT_NEAR(u.diwrreq, c.diwrreq, 1e-5) << c.what;
        EXPECT_NEAR(u.*c.iwr, c.iwrAfter, 1e-5) << c.what;
        EXPECT_NEAR(u.cuacc, c.cuact, 1e-5) << c.what;
    }
    EXPECT_EQ(log(), "");
}

TEST_F(Return, LandCategoryListings) {
    {
        SCOPED_TRACE("the structure chosen for detail, but ichk 90..100: only the sprinkler line");
        Use2 u;
        // Both ccall and ichk ask for output, and ichk in 90..100 prevails: the full listing stays
        // away. The 0.9 is effS, the 90.0 the same in percent.
        u.itype = 3, u.ispr = 1, u.areaSF = 0, u.areaGS = 1, u.iwrGS = 4, u.ichk = 95, u.ccall = id;
        u.run();
        EXPECT_EQ(log(), " Return2; 40.0 0.9 90.0\n");
    }
    fresh();
    {
        SCOPED_TRACE("the structure chosen for detail");
        Use2 u;
        u.ccall = id;
        u.run();
        const std::vector<std::string> l = testkit::lines(log());
        ASSERT_EQ(l.size(), 5u) << log();
        EXPECT_EQ(l[1], "  Return2; for ID = D1           Type = Diversion        Div # =     1 Well # =     0 ieffmax = "
                        "    1 and ieff2 =     1");
        EXPECT_EQ(l[2].substr(0, 40), " Year  Mon ID              ispr  Divert ");
        EXPECT_EQ(l[3].size(), 23u + 29 * 8);
        // 10 cfs are listed as 100 af diverted, of which effcon 0.8 leaves 80 af.
        EXPECT_EQ(l[4].substr(0, 103),
                  " 2000    1 D1                -1    100.     80.   60.00    0.80    0.50    0.90   1.000   0.000"
                  "   0.000");
    }
}

TEST_F(Return, LandCategoryAverageAbove100PercentStops) {
    Use2 u;
    u.ieffmax = 0, u.effave = 120;
    EXPECT_EQ(stopCode([&] { u.run(); }), 1);
    EXPECT_TRUE(logHas("  Return2; Problem delta see above =    20.0000\n    Stopped in Return2\n")) << log();
    EXPECT_EQ(console.screen(), "    Stopped in Return2\n    See the *.log file\nStop 1\n");
}

// The intake is the smaller of the excess, cupot - cuact, and the space, 100 - soils, turned into
// cfs. With 60 af held and a quarter of the land, the space is 40 x 1/4 = 10 af: 1 cfs goes in and
// the pool rises to 70.
TEST_F(Return, SoilIntakeOfOneCategory) {
    struct Case {
        const char* what;
        std::int32_t ishare;
        float soils, area, areaT, cupot, cuact;
        float tosoil, soilsAfter;  // tosoil -1: not written
    };
    const Case cases[] = {
        {"the excess, up to the space", 0, 0, 0, 0, 5, 2, 3, 30},
        {"the space, when smaller", 0, 80, 0, 0, 5, 2, 2, 100},
        {"a full pool takes nothing", 0, 100, 0, 0, 5, 2, -1, 100},
        {"no excess takes nothing", 0, 0, 0, 0, 2, 2, -1, 0},
        {"the category's share of the space", 1, 60, 1, 4, 5, 0, 1, 70},
        {"a share of no land has no space", 1, 0, 1, 0, 5, 0, -1, 0},
    };
    for (const Case& c : cases) {
        // soilin leaves tosoil alone when nothing goes in, so a caller that reads it afterwards
        // must set it to 0 first.
        float soils = c.soils, tosoil = -1;
        soilin(c.ishare, 100, soils, c.area, c.areaT, c.cupot, c.cuact, tosoil, fac);
        EXPECT_NEAR(tosoil, c.tosoil, 1e-5) << c.what;
        EXPECT_NEAR(soils, c.soilsAfter, 1e-4) << c.what;
    }
}

}  // namespace
}  // namespace tav
