#include "cumodel/budget/wsupsum.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include "cumodel/budget/dwb.h"
#include "cumodel/budget/wsmiss.h"
#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/wsfix.h"
#include "cumodel/readers/ddstore.h"
#include "io/format.h"
#include "io/units.h"

namespace {

using cutest::contains;
using cutest::tsheader;

constexpr float tol = 1e-3f;

// The budget of structures whose requirement, supply and farm are set
// directly; P1 and P2 in 1990-1991 unless a test says otherwise.
class Budget : public cutest::WsRead {
protected:
    Budget() { extra(); }
    void extra() override {
        cu::opts.ISUPLY = 1;
        cu::opts.ismshr = 1;
        cu::opts.imiss2 = 0;
        cu::wsmis.itime = 1;
        for (int i = 1; i <= 2; ++i) {
            farmland(i, 100, 100, 0, 0, 0);
            allsenior(i);
        }
    }
    // The structure's land in every year: its area, the four categories,
    // the efficiencies and the ground-water mode.
    static void farmland(int i, float t, float sf, float ss, float gf, float gs, float ce = 1, float fe = 0.5f,
                         float se = 0.8f, int gmode = 2) {
        for (int m = 1; m <= cu::opts.nyrs; ++m) {
            cu::acre.t_area(i, m) = t;
            cu::budin.swflac(i, m) = sf;
            cu::budin.swspac(i, m) = ss;
            cu::budin.swgwflac(i, m) = gf;
            cu::budin.swgwspac(i, m) = gs;
            cu::budin.ceff(i, m) = ce;
            cu::budin.fleff(i, m) = fe;
            cu::budin.seff(i, m) = se;
            cu::budin.GMODE(i, m) = gmode;
        }
    }
    // Diversions alone: every diversion is senior.
    static void allsenior(int i) {
        cu::wrdat.sentot(i) = 1e6f;
        cu::wrdat.juntot(i) = cu::wrdat.dectot(i) = 0;
        for (int m = 1; m <= cu::opts.nyrs; ++m)
            for (int l = 1; l <= 12; ++l) {
                cu::wrdat.senfrac(i, m, l) = 1;
                cu::wrdat.othfrac(i, m, l) = 0;
            }
    }
    static void soilcap(int i, float cap) {
        for (int m = 1; m <= cu::opts.nyrs; ++m) cu::cures.soilcap(i, m) = cap;
    }
};

// Diversions alone, July 1990 by hand.  60 acres of flood and 40 of
// sprinklers need 48 and 32 of the 80 acre-feet; 150 diverted reach the
// farm as 120 and split 72 / 48: flood uses 36 (at 0.5), sprinklers 32 of
// their 38.4 and leave 8 x 0.8 = 6.4 for the empty soil of 20; the flood
// land then draws 6.4 x 0.6 = 3.84 of its 12 short.
TEST_F(Budget, OneMonthOfDiversionsAlone) {
    farmland(1, 100, 60, 40, 0, 0, 0.8f, 0.5f, 0.8f);
    soilcap(1, 20);
    cu::cures.iwrcu(1, 1, 7) = 80;
    cu::cures.divsup(1, 1, 7) = 150;
    cu::wsstruc(1);
    const cu::Wsbud& b = cu::wsbud;
    EXPECT_FLOAT_EQ(b.iwrwp(1, 7), 80);
    EXPECT_FLOAT_EQ(b.sfreq(1, 7), 48);
    EXPECT_FLOAT_EQ(b.farmdel(1, 7), 120);
    EXPECT_FLOAT_EQ(b.convloss(1, 7), 30);
    EXPECT_FLOAT_EQ(b.divsen(1, 7), 120);
    EXPECT_EQ(b.divjun(1, 7) + b.divoth(1, 7), 0);
    EXPECT_NEAR(b.divcu(1, 7), 68, tol);
    EXPECT_NEAR(cu::soil.soil_cu(1, 7), 6.4f, tol);
    EXPECT_NEAR(cu::soil.cusoil(1, 7), 3.84f, tol);
    EXPECT_NEAR(cu::cures.wslcu(1, 1, 7), 71.84f, tol);
    EXPECT_NEAR(b.divnc(1, 7), 150 - 68 - 6.4f - 30, tol);
    EXPECT_NEAR(cu::soil.eomsmt(1, 7), 2.56f, tol);
    EXPECT_NEAR(b.divcusm(1, 7), 74.4f, tol);
    EXPECT_NEAR(b.effapp(1, 7), 62, tol);
    EXPECT_NEAR(b.effsys(1, 7), 49.6f, tol);
    // Nothing returns: the river loses the whole diversion.
    EXPECT_FLOAT_EQ(b.dept(1, 7), 150);
    EXPECT_EQ(b.rettot(1, 7), 0);
}

// Water rights, July 1990 by hand.  200 diverted, 40 % senior and 10 %
// above the decrees, reach the farm at 0.9 as 72, 90 and 18 on 100 acres
// of flood.  The 90 acre-feet needed take 43.2 of senior water (72 x 0.6),
// then 46.8 of junior; what the crops left at 0.6 is 7.2 of junior and 10.8
// of other water, and the soil of 10 takes 7.2 and 2.8.
TEST_F(Budget, OneMonthOfWaterRights) {
    cu::opts.ISUPLY = 2;
    cu::opts.idaily = 5;
    farmland(1, 100, 100, 0, 0, 0, 0.9f, 0.6f, 0.8f);
    soilcap(1, 10);
    cu::wrdat.sentot(1) = 10;
    cu::wrdat.juntot(1) = 15;
    cu::wrdat.dectot(1) = 25;
    cu::wrdat.senfrac(1, 1, 7) = 0.4f;
    cu::wrdat.othfrac(1, 1, 7) = 0.1f;
    cu::cures.iwrcu(1, 1, 7) = 90;
    cu::cures.divsup(1, 1, 7) = 200;
    cu::wsstruc(1);
    const cu::Wsbud& b = cu::wsbud;
    const float farm[] = {b.divsen(1, 7), b.divjun(1, 7), b.divoth(1, 7)};
    const float cu[] = {b.divcus(1, 7), b.divcuj(1, 7), b.divcuo(1, 7)};
    const float soil[] = {cu::soil.soil_cus(1, 7), cu::soil.soil_cuj(1, 7), cu::soil.soil_cuo(1, 7)};
    const float nc[] = {b.divncs(1, 7), b.divncj(1, 7), b.divnco(1, 7)};
    const float want[4][3] = {{72, 90, 18}, {43.2f, 46.8f, 0}, {0, 7.2f, 2.8f}, {36.8f, 46, 17.2f}};
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(farm[c], want[0][c], tol) << c;
        EXPECT_NEAR(cu[c], want[1][c], tol) << c;
        EXPECT_NEAR(soil[c], want[2][c], tol) << c;
        EXPECT_NEAR(nc[c], want[3][c], tol) << c;
    }
    // The classes keep their conveyance loss; the total does not.
    EXPECT_NEAR(b.divnc(1, 7), 80, tol);
    EXPECT_NEAR(b.convloss(1, 7), 20, tol);
    EXPECT_NEAR(b.cus(1, 7), 43.2f, tol);
    EXPECT_NEAR(b.cuj(1, 7), 46.8f, tol);
    EXPECT_NEAR(cu::cures.wslcu(1, 1, 7), 90, tol);
    EXPECT_NEAR(cu::soil.eomsmj(1, 7), 7.2f, tol);
    EXPECT_NEAR(cu::soil.eomsmo(1, 7), 2.8f, tol);
}

// Start fractions of 0.5 for each of the three classes ask for 1.5 times
// the soil of 60 acre-feet.  Taken as they stand, 30 + 30 + 30 = 90 would
// leave the January carry-over at min(0, 60 - 90) = -30: a requirement of
// 30 in a month of none, met from the soil, and 30 of other water pushed
// out as non-consumed.  The start is cut to the capacity instead, each
// class by 60 / 90: 20, 20, 20.
TEST_F(Budget, StartFractionsAboveTheCapacityFillItOnly) {
    cu::opts.ISUPLY = 2;
    cu::opts.idaily = 5;
    cu::opts.smsen = cu::opts.smjun = cu::opts.smoth = 0.5f;
    soilcap(1, 60);
    cu::cures.wco(1, 1, 2) = 4;     // February's winter water finds no room
    cu::cures.iwrcu(1, 1, 7) = 30;  // July's requirement, nothing diverted
    cu::wsstruc(1);
    const cu::Wsbud& b = cu::wsbud;
    EXPECT_FLOAT_EQ(cu::soil.sen0, 20);
    EXPECT_FLOAT_EQ(cu::soil.jun0, 20);
    EXPECT_FLOAT_EQ(cu::soil.oth0, 20);
    EXPECT_FLOAT_EQ(cu::soil.tot0, 60);
    for (int l = 1; l <= 2; ++l) {
        SCOPED_TRACE(l);
        EXPECT_EQ(cu::cures.wco(1, 1, l), 0);  // min(addition, 60 - 60)
        EXPECT_EQ(b.iwrwp(1, l), 0);
        EXPECT_EQ(cu::soil.cusoil(1, l), 0);
        EXPECT_EQ(cu::soil.pusho(1, l), 0);
        EXPECT_EQ(b.divnc(1, l), 0);
        EXPECT_FLOAT_EQ(cu::soil.eomsmt(1, l), 60);
    }
    // July draws its 30 senior first: 20 senior, then 10 junior.
    EXPECT_FLOAT_EQ(b.iwrwp(1, 7), 30);
    EXPECT_FLOAT_EQ(cu::soil.cusoil(1, 7), 30);
    EXPECT_FLOAT_EQ(cu::soil.cusoils(1, 7), 20);
    EXPECT_FLOAT_EQ(cu::soil.cusoilj(1, 7), 10);
    EXPECT_FLOAT_EQ(cu::soil.eomsms(1, 7), 0);
    EXPECT_FLOAT_EQ(cu::soil.eomsmj(1, 7), 10);
    EXPECT_FLOAT_EQ(cu::soil.eomsmo(1, 7), 20);
    // The year's requirement is July's alone; nothing was non-consumed.
    EXPECT_FLOAT_EQ(b.iwrwp(1, 13), 30);
    EXPECT_EQ(b.divnc(1, 13), 0);
}

// The senior and other parts of 400 acre-feet diverted in July by what
// the split left: a share, a code, nothing; with diversions alone all of
// it is senior, and tail water reaches the farm as other water.
TEST_F(Budget, TheSeniorPartByTheSplitsShareOrCode) {
    struct Case {
        const char* name;
        int idaily, gaps;
        float senfrac, othfrac, sentot, juntot, dectot;
        float sen, oth;
    } cases[] = {
        {"a share", 5, 0, 0.4f, 0.1f, 10, 15, 25, 160, 40},
        // 5 cfs x 1.9835 x 31 days; above 6 cfs of rights: 400 - 368.931
        {"minus the senior rate", 3, 0, -5, -999, 5, 1, 6, 307.4425f, 31.0690f},
        {"not computed", 5, 0, -999, -999, 2, 1, 3, 122.977f, 400 - 184.4655f},
        {"diversions alone", 0, 0, 1, 0, 1e6f, 0, 0, 400, 0},
        // with a missing year: the other part day by day above 6 cfs; a
        // code leaves the senior decree volume, 2 cfs x 1.9835 x 31 days,
        // not the coded rate, or the whole diversion below 10 cfs of them
        {"a code of a structure with gaps", 2, 1, -5, -999, 2, 0, 6, 122.977f, 31.0690f},
        {"a code below the senior decree", 3, 1, -5, -999, 10, 0, 6, 400, 0},
        {"a share of a structure with gaps", 4, 1, 0.4f, -999, 0, 0, 6, 160, 31.0690f},
        {"not computed with gaps", 5, 1, -999, -999, 2, 1, 3, 122.977f, 215.5345f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cu::opts.idaily = c.idaily;
        cu::wsmis.missst(1) = c.gaps;
        cu::wrdat.senfrac(1, 1, 7) = c.senfrac;
        cu::wrdat.othfrac(1, 1, 7) = c.othfrac;
        cu::wrdat.sentot(1) = c.sentot;
        cu::wrdat.juntot(1) = c.juntot;
        cu::wrdat.dectot(1) = c.dectot;
        cu::cures.divsup(1, 1, 7) = 400;
        cu::budin.ceff(1, 1) = 0.5f;
        cu::budin.drnsup(1, 1, 7) = 10;
        cu::wssplit(1, 1, 7);
        EXPECT_NEAR(cu::wsbud.sendiv, c.sen, 1e-3);
        EXPECT_NEAR(cu::wsbud.othdiv, c.oth, 1e-3);
        EXPECT_NEAR(cu::wsbud.jundiv, 400 - c.sen - c.oth, 1e-3);
        EXPECT_NEAR(cu::wsbud.fs, c.sen / 2, 1e-3);
        EXPECT_NEAR(cu::wsbud.fo, c.oth / 2 + (c.gaps ? 0 : 10), 1e-3);
    }
}

// A missing year under daily administration numbers takes its senior part
// from the days of the store, which hold minus the senior rate of each day
// (here 5 cfs) -- unless the split had the days and shared them out; days
// that hold diversions give no negative senior part.
TEST_F(Budget, TheSeniorPartOfAMissingYearByTheDays) {
    cu::opts.idaily = 1;
    cu::wsmis.missst(1) = 1;
    cu::wsmis.missyr(1, 1) = 1;
    cu::wrdat.dectot(1) = 100;
    cu::cures.divsup(1, 1, 7) = 620;
    cu::budin.ceff(1, 1) = 1;
    std::string ddd = "# days\n" + tsheader(1990, 1991);
    for (int y = 1990; y <= 1991; ++y)
        for (int m = 1; m <= 12; ++m) {
            ddd += cutest::dayrec(y, m, "P1", cutest::days(y == 1990 && m == 7 ? -5.0f : 10.0f));
            ddd += cutest::dayrec(y, m, "P2", cutest::days(10));
        }
    input("ddd", ddd);
    ASSERT_EQ(stops([] { cu::ddstore(); }), -1);

    struct Case {
        const char* name;
        int structure;
        float senfrac, sen;
    } cases[] = {
        {"the days' senior rate", 1, -999, 31 * 5 * 1.9835f},
        {"the split's share", 1, 0.4f, 248},
        {"days of diversions", 2, -999, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int i = c.structure;
        cu::wsmis.missst(i) = cu::wsmis.missyr(i, 1) = 1;
        cu::wrdat.dectot(i) = 100;
        cu::cures.divsup(i, 1, 7) = 620;
        cu::budin.ceff(i, 1) = 1;
        cu::wrdat.senfrac(i, 1, 7) = c.senfrac;
        cu::wssplit(i, 1, 7);
        EXPECT_NEAR(cu::wsbud.sendiv, c.sen, 1e-3);
        EXPECT_GE(cu::wsbud.jundiv, 0);
    }
}

// Surface water on the land categories by the ground-water mode: 100 acre-
// feet at the farm, 60 senior, 30 junior, 10 other, on 20 acres of each
// land without wells and 30 of each with wells; requirements 10, 10, 15
// and 15 acre-feet; flood 0.5, sprinklers 0.8.
TEST_F(Budget, GroundWaterModesPlaceTheSurfaceWater) {
    struct Case {
        const char* name;
        int gmode;
        float dl[4], cu[4], recharge, gsleft;
    } cases[] = {
        // Sprinklers without wells first (12.5 for their 10), then flood
        // land without wells (20 for its 10), the rest on flood land with
        // wells; sprinklers with wells none.
        {"ground water first", 1, {20, 12.5f, 67.5f, 0}, {10, 10, 15, 0}, 0, 15},
        // By acreage; the share of the sprinklers with wells is recharge.
        {"recharge", 3, {20, 20, 30, 0}, {10, 10, 15, 0}, 30, 15},
        {"surface water first", 2, {20, 20, 30, 30}, {10, 10, 15, 15}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        farmland(1, 100, 20, 20, 30, 30, 1, 0.5f, 0.8f, c.gmode);
        cu::Wsbud& b = cu::wsbud;
        b.fs = 60;
        b.fj = 30;
        b.fo = 10;
        b.sfreq(1, 7) = b.ssreq(1, 7) = 10;
        b.gfreq(1, 7) = b.gsreq(1, 7) = 15;
        cu::wsplace(1, 1, 7);
        for (int k = 1; k <= 4; ++k) {
            const float placed = b.dl(k, 1) + b.dl(k, 2) + b.dl(k, 3);
            EXPECT_NEAR(placed, c.dl[k - 1], tol) << k;
            EXPECT_NEAR(b.lcu(k), c.cu[k - 1], tol) << k;
            // Each part keeps the proportions of the classes.
            EXPECT_NEAR(b.dl(k, 1), placed * 0.6f, tol) << k;
            EXPECT_NEAR(b.dl(k, 3), placed * 0.1f, tol) << k;
        }
        EXPECT_NEAR(b.recharge(1, 7), c.recharge, tol);
        // The land with wells keeps what surface water left it.
        EXPECT_NEAR(b.gfreq(1, 7), 0, tol);
        EXPECT_NEAR(b.gsreq(1, 7), c.gsleft, tol);
        // Senior water is used first: the flood land without wells uses 10
        // of its 12 senior x 0.5 = 6, then 4 of junior.
        EXPECT_NEAR(b.lccu(1, 1), 6, tol);
        EXPECT_NEAR(b.lccu(1, 2), 3, tol);
        EXPECT_NEAR(b.lccu(1, 3), 1, tol);
    }
}

// A mode the budget does not know stops the run with exit status 1.
TEST_F(Budget, AnUnknownModeStops) {
    cu::budin.GMODE(1, 1) = 4;
    EXPECT_EQ(stops([] { cu::wsplace(1, 1, 7); }), 1);
    EXPECT_EQ(out(), " invalid value of gmode(i,m) 1 1 4\n");
    reset();
    cu::opts.ISUPLY = 5;
    EXPECT_EQ(stops([] { cu::wsplace(1, 1, 7); }), 1);
    EXPECT_EQ(out(), " invalid value of isuply, 5\n");
}

// Ground water on 30 acres of flood and 10 of sprinklers with wells, of a
// capacity of 100 acre-feet (75 and 25 by acreage): from the capacity the
// wells pump what the land still needs, historic pumping goes on the land
// in full.  Less than an acre-foot consumed counts as not consumed, so the
// pumping is all accounted for.
TEST_F(Budget, GroundWaterFromCapacityOrHistoricPumping) {
    struct Case {
        const char* name;
        int pvh;
        float gf, gs;
        float fld, spr, cu, nc;
    } cases[] = {
        {"40 short on flood at 0.5: 75 pumped, 37.5 used", 0, 40, 0, 75, 0, 37.5f, 37.5f},
        {"and sprinklers 8 short", 0, 40, 8, 75, 10, 45.5f, 39.5f},
        {"historic pumping, nothing needed", 1, 0, 0, 75, 25, 0, 100},
        {"0.6 acre-foot needed is not counted", 0, 0.6f, 0, 1.2f, 0, 0, 1.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        farmland(1, 40, 0, 0, 30, 10, 1, 0.5f, 0.8f);
        cu::budin.gwcap(1, 1, 7) = 100;
        cu::budin.pvhok(1) = c.pvh;
        cu::Wsbud& b = cu::wsbud;
        b.gfreq(1, 7) = c.gf;
        b.gsreq(1, 7) = c.gs;
        cu::gwmonth(1, 1, 7);
        EXPECT_NEAR(b.gwfld(1, 7), c.fld, tol);
        EXPECT_NEAR(b.gwspr(1, 7), c.spr, tol);
        EXPECT_NEAR(b.gwdiv(1, 7), c.fld + c.spr, tol);
        EXPECT_NEAR(b.gwcu(1, 7), c.cu, tol);
        EXPECT_NEAR(b.gwnc(1, 7), c.nc, tol);
        EXPECT_NEAR(b.gwfcu + b.gwscu + b.gwfnc + b.gwsnc, c.fld + c.spr, tol);
    }
}

// Returns of 1990 to 1992, 1991 missing: half returns in the month, 20 %
// the next, 10 % the one after and 20 % thirteen months later.  Nothing is
// consumed (no requirement, no soil).
TEST_F(Budget, LaggedReturnsOfEarlierMonths) {
    cutest::study(1990, 1992);
    cu::opts.ISUPLY = 3;
    cu::opts.idaily = 5;
    farmland(1, 100, 100, 0, 0, 0);
    allsenior(1);
    cu::wrdat.rettab(1, 1) = 0.5f;
    cu::wrdat.rettab(1, 2) = 0.2f;
    cu::wrdat.rettab(1, 3) = 0.1f;
    cu::wrdat.rettab(1, 14) = 0.2f;
    cu::cures.divsup(1, 1, 6) = 100;
    cu::cures.divsup(1, 1, 7) = 50;
    cu::cures.divsup(1, 1, 12) = 100;
    cu::cures.divsup(1, 2, 3) = -999;
    cu::wsmark(1);
    ASSERT_EQ(cu::wsmis.missyr(1, 2), 1);
    cu::wsmis.itime = 2;
    cu::wsstruc(1);
    const cu::Wsbud& b = cu::wsbud;
    EXPECT_FLOAT_EQ(b.rets(1, 6), 50);
    EXPECT_FLOAT_EQ(b.rets(1, 7), 25);
    EXPECT_FLOAT_EQ(b.rpvs(1, 7), 20);
    EXPECT_FLOAT_EQ(b.deps(1, 7), 5);  // 50 diverted, 45 returned
    EXPECT_FLOAT_EQ(b.rpvs(1, 8), 20);  // 50 x 0.2 + 100 x 0.1
    EXPECT_FLOAT_EQ(b.rpvt(1, 9), 5);
    EXPECT_FLOAT_EQ(b.rettot(1, 12), 50);
    EXPECT_FLOAT_EQ(b.rpvs(2, 1), -999);  // not budgeted
    // January 1992 gets December 1990's thirteen-month return alone; the
    // months of 1991 return nothing.
    EXPECT_FLOAT_EQ(b.rpvs(3, 1), 20);
    EXPECT_FLOAT_EQ(b.rpvt(3, 1), 20);
    EXPECT_FLOAT_EQ(b.dept(3, 1), -20);
    EXPECT_FLOAT_EQ(b.rpvs(3, 2), 0);
}

// A year with a month missing (here its requirement) is left out with
// imiss2 0: every amount of it missing, the soil as it was, and the study-
// period averages over the other year alone; a structure without any year
// has none.
TEST_F(Budget, StudyAveragesLeaveMissingYearsOut) {
    for (int i = 1; i <= 2; ++i) {
        farmland(i, 100, 60, 40, 0, 0, 0.8f, 0.5f, 0.8f);
        soilcap(i, 20);
        cu::cures.iwrcu(i, 1, 7) = 80;
        cu::cures.divsup(i, 1, 7) = 150;
        cu::cures.iwrcu(i, 2, 7) = 70;
        cu::cures.divsup(i, 2, 7) = 100;
        cu::cures.etpot(i, 2, 7) = 90;
    }
    cu::cures.iwrcu(1, 2, 3) = -999;
    cu::cures.iwrcu(2, 1, 3) = cu::cures.iwrcu(2, 2, 3) = -999;
    cu::wsmark(1);
    cu::wsmark(2);
    cu::wsmis.itime = 2;
    cu::wsstruc(1);
    const cu::Wsbud& b = cu::wsbud;
    EXPECT_EQ(b.nbud, 1);
    EXPECT_EQ(b.notbud(2), 1);
    EXPECT_FLOAT_EQ(b.divcu(2, 7), -999);
    EXPECT_FLOAT_EQ(b.divcu(2, 13), -999);
    EXPECT_FLOAT_EQ(b.iwrwp(2, 13), -999);
    EXPECT_FLOAT_EQ(cu::cures.divsup(1, 2, 7), -999);
    EXPECT_FLOAT_EQ(cu::cures.iwrcu(1, 2, 7), -999);
    EXPECT_FLOAT_EQ(cu::cures.etpot(1, 2, 7), -999);
    EXPECT_FLOAT_EQ(cu::cures.wslcu(1, 2, 7), -999);
    EXPECT_FLOAT_EQ(cu::cures.wslcu(1, 2, 13), -999);
    // 1990 as by hand above; the averages are 1990's.
    EXPECT_NEAR(b.divcu(1, 7), 68, tol);
    EXPECT_NEAR(b.divcu(3, 7), 68, tol);
    EXPECT_NEAR(b.divcu(3, 13), b.divcu(1, 13), tol);
    EXPECT_NEAR(b.iwrwp(3, 13), 80, tol);
    EXPECT_NEAR(b.divsup(3, 13), 150, tol);
    EXPECT_NEAR(b.effsys(3, 13), 49.6f, tol);
    EXPECT_NEAR(cu::cures.wslcu(1, 1, 13), 71.84f, tol);
    // The soil keeps its contents through the missing year; their monthly
    // average is over both years.
    EXPECT_NEAR(cu::soil.eomsmt(2, 7), cu::soil.eomsmt(1, 12), tol);
    EXPECT_NEAR(cu::soil.eomsmt(3, 7), (cu::soil.eomsmt(1, 7) + cu::soil.eomsmt(2, 7)) / 2, tol);

    cu::wsstruc(2);
    for (int l : {1, 7, 13}) {
        EXPECT_FLOAT_EQ(b.divcu(3, l), -999) << l;
        EXPECT_FLOAT_EQ(b.iwrwp(3, l), -999) << l;
    }
    EXPECT_FLOAT_EQ(b.effsys(3, 7), -999);
}

TEST(Wsmiss, TheWaterDistrictOfAnIdentifier) {
    const struct {
        const char* id;
        int d;
    } cases[] = {{"1234567", 12}, {"0912", 9}, {" 5A", 5}, {"ABC", 99}, {"A1", 99},
                 {"-1X", 99},     {"00X", 99}, {"99", 99},  {"5-", 99},  {"", 99}};
    for (const auto& c : cases) EXPECT_EQ(cu::idistr(c.id), c.d) << c.id;
}

// The budget whole, from its input files, over structures of district 12
// (a complete pair meeting 80 and 60 % of their July requirement, one with
// a missing year) and one whose identifier begins with letters.
class Passes : public Budget {
protected:
    Passes() { extra(); }
    void extra() override {
        Budget::extra();
        cutest::structures({"12A", "12B", "12C", "AB1"});
        for (int i = 1; i <= 4; ++i) {
            farmland(i, 100, 100, 0, 0, 0);
            allsenior(i);
            for (int m = 1; m <= 2; ++m) cu::cures.iwrcu(i, m, 7) = 100;
        }
        cu::cures.divsup(1, 1, 7) = 160;
        cu::cures.divsup(2, 1, 7) = 120;
        cu::cures.divsup(3, 1, 1) = -999;
        cu::cures.iwrcu(4, 1, 2) = -999;
        cu::opts.imiss2 = 1;
        std::string ipy = "# practice\n" + tsheader(1990, 1991);
        for (int y = 1990; y <= 1991; ++y)
            for (const char* id : {"12A", "12B", "12C", "AB1"})
                ipy += io::formatf("(i4,1x,a12,3a6,4f8.1,f12.1,i4)",
                                   {std::int32_t(y), io::Text<12>(id), id[2] == 'C' ? "0.80" : "1.00", "0.50",
                                    "0.80", 100.0f, 0.0f, 0.0f, 0.0f, 0.0f, std::int32_t(2)}) +
                       "\n";
        input("ipy", ipy);
    }
};

TEST_F(Passes, AMissingYearTakesItsDistrictsShare) {
    ASSERT_EQ(stops([] { cu::wsupsum(); }), -1) << out();
    EXPECT_NEAR(cu::wsmis.swmet(12, 1, 7), 0.7f, 1e-6);
    EXPECT_FLOAT_EQ(cu::wsmis.swmet(12, 1, 6), 1);  // no requirement in June
    EXPECT_FLOAT_EQ(cu::wsmis.swmet(99, 1, 7), 1);  // no complete structure
    EXPECT_EQ(cu::wsmis.missst(3), 1);
    EXPECT_EQ(cu::wsmis.missst(4), 1);
    // 70 of 100 acre-feet used at 0.5 on the farm and 0.8 in the canal:
    // 175 diverted.  The district of letters met all of its 100: 200.
    EXPECT_NEAR(cu::cures.divsup(3, 1, 7), 175, 1e-3);
    EXPECT_NEAR(cu::cures.divsup(4, 1, 7), 200, 1e-3);
    // The last structure budgeted is AB1 of the second pass; its estimate
    // is budgeted in full.
    EXPECT_NEAR(cu::wsbud.divcu(1, 7), 100, 1e-3);
    EXPECT_NEAR(cu::wsbud.divtot(1, 7), 200, 1e-3);
    EXPECT_FLOAT_EQ(cu::wsbud.iwrwp(1, 2), -999);  // its February stays missing
    // The scratch files of the structure tables are gone.
    EXPECT_FALSE(io::isOpen(cu::ntemp1));
    EXPECT_FALSE(io::isOpen(cu::ntemp2));
    EXPECT_FALSE(std::filesystem::exists("temp1"));
    EXPECT_FALSE(std::filesystem::exists("temp2"));
}

TEST_F(Passes, ADistrictShareAboveOneStops) {
    cu::wsmis.swmet(5, 2, 7) = 2.4f;
    cu::wsmis.swmetn(5, 2, 7) = 2;
    EXPECT_EQ(stops([] { cu::swmavg(); }), 1);
    EXPECT_TRUE(contains(out(), " swmet>1 1.2"));
    EXPECT_TRUE(out().ends_with(" 5 2 7\n")) << out();
}

// The two calls of a presimulation: the first ends with soil water that
// the second starts from, and each starts from the carry-over the method
// added (3 acre-feet in February, 5 in March), not from the balance the
// call before made of it.
TEST_F(Passes, APresimulationStartsTheFinalRunFromItsSoil) {
    for (int i = 1; i <= 4; ++i) soilcap(i, 200);
    cu::cures.wco(1, 1, 2) = 3;
    cu::cures.wco(1, 1, 3) = 5;
    cu::cures.divsup(1, 2, 11) = 200;  // 100 of it into the soil at the end
    cu::opts.ipresim = 1;
    ASSERT_EQ(stops([] { cu::wsupsum(); }), -1) << out();
    EXPECT_NEAR(cu::soil.smsave(1, 1), 100, tol);
    EXPECT_FLOAT_EQ(cu::cures.wco(1, 1, 3), 8);
    cu::opts.ipresim = 2;
    ASSERT_EQ(stops([] { cu::wsupsum(); }), -1) << out();
    cu::wsstruc(1);  // 12A again, as the final call budgeted it
    EXPECT_NEAR(cu::soil.tot0, 100, tol);
    EXPECT_FLOAT_EQ(cu::cures.wco(1, 1, 3), 8);
    // July: the carry-over of 8 leaves 92 to meet, 80 from the diversion
    // and 12 from the soil; nothing of the first call is added.
    EXPECT_FLOAT_EQ(cu::wsbud.iwrwp(1, 7), 92);
    EXPECT_NEAR(cu::wsbud.wslcu(1, 7), 92, tol);
    EXPECT_NEAR(cu::cures.wslcu(1, 1, 13), cu::wsbud.wslcu(1, 13), tol);
    EXPECT_NEAR(cu::soil.wcoann(1, 1), 3 + 4 * 8, tol);  // February 3, March to June 8
}

}  // namespace
