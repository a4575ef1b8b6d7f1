/*
 * Runs the soil-water accounting routines one at a time on small hand-worked numbers. Inputs and
 * results pass mostly through shared globals (cu::soil, cu::budin, cu::opts, cu::acre): a test
 * sets them, calls one routine, then reads back the holdings and the tables. Water is held in
 * three classes, senior, junior and other, whose sum must equal the total. Several checks placed
 * after a loop read what its last case left behind, so the order of the cases matters there.
 */
#include "cumodel/budget/smacct.h"

#include <string>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/wsfix.h"

namespace {

using cutest::contains;

class Smacct : public cutest::WsRead {
protected:
    // Holdings of senior, junior and other water and the month's room.
    void hold(float sen, float jun, float oth, float room) {
        // The routines read soiltot as well as the three classes, so a test that sets a class
        // directly must keep the sum in step.
        cu::soil.soilsen = sen;
        cu::soil.soiljun = jun;
        cu::soil.soiloth = oth;
        cu::soil.soiltot = sen + jun + oth;
        cu::soil.spcapz = room;
    }
    void expectHold(float sen, float jun, float oth) {
        EXPECT_NEAR(cu::soil.soilsen, sen, 1e-5);
        EXPECT_NEAR(cu::soil.soiljun, jun, 1e-5);
        EXPECT_NEAR(cu::soil.soiloth, oth, 1e-5);
        EXPECT_NEAR(cu::soil.soiltot, sen + jun + oth, 1e-5);
    }
    // The fill goes to structure 1, year 1, month 7, which is why the checks read the tables at
    // (1, 7).
    static void fill(float as, float aj, float ao) {
        cu::Smat at;
        at.i = 1;
        at.m = 1;
        at.l = 7;
        cu::smfill(at, as, aj, ao);
    }
};

TEST_F(Smacct, TheFillWithPushOut) {
    // The first case adds 4 senior to a full 5 + 3 + 2: the 2 of other water leave first, then 2
    // of junior, ending at 9, 1, 0. Without sharing nothing is pushed out and the classes take the
    // empty room in turn: of 10 - 3 = 7, senior takes 4, junior 2, and other only 1 of its 3.
    struct Case {
        const char* name;
        int share;
        float hold[3], room, add[3];
        float end[3], pj, po;
    } cases[] = {
        {"senior water fills a full soil", 1, {5, 3, 2}, 10, {4, 0, 0}, {9, 1, 0}, 2, 2},
        {"junior water pushes out other water", 1, {2, 3, 5}, 10, {0, 3, 0}, {2, 6, 2}, 0, 3},
        {"without sharing a full soil takes nothing", 0, {5, 3, 2}, 10, {4, 3, 2}, {5, 3, 2}, 0, 0},
        {"without sharing each class takes empty room", 0, {1, 1, 1}, 10, {4, 2, 3}, {5, 3, 2}, 0, 0},
        {"0.08 af is not stored", 1, {0, 0, 0}, 10, {0.08f, 0.08f, 0.12f}, {0, 0, 0.12f}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        cu::opts.ismshr = c.share;
        hold(c.hold[0], c.hold[1], c.hold[2], c.room);
        fill(c.add[0], c.add[1], c.add[2]);
        expectHold(c.end[0], c.end[1], c.end[2]);
        EXPECT_FLOAT_EQ(cu::soil.pj, c.pj);
        // Other water pushed out is split over po and pjo; only their sum is fixed here, and pusho
        // must show that same sum.
        EXPECT_FLOAT_EQ(cu::soil.po + cu::soil.pjo, c.po);
        // The tables of July of the first year, its year and the sum row.
        const float stored = cu::soil.SS + cu::soil.JS + cu::soil.OS;
        for (auto [m, l] : {std::pair{1, 7}, std::pair{1, 13}, std::pair{3, 7}}) {
            EXPECT_FLOAT_EQ(cu::soil.soil_cu(m, l), stored);
            EXPECT_FLOAT_EQ(cu::soil.soil_cus(m, l), cu::soil.SS);
            EXPECT_FLOAT_EQ(cu::soil.pushj(m, l), c.pj);
            EXPECT_FLOAT_EQ(cu::soil.pusho(m, l), c.po);
        }
    }
    // Left by the last case: an addition of 0.12 is stored whole, while the 0.08 of the other
    // classes was dropped.
    EXPECT_FLOAT_EQ(cu::soil.OS, 0.12f);

    // A negative fill stops the run with what led to it.
    reset();
    hold(1, 0, 0, 10);
    // The message shows soil_cu already at -5 but soiltot still at 1, the holding before the fill.
    EXPECT_EQ(stops([] { fill(-5, 0, 0); }), 1);
    EXPECT_TRUE(out().starts_with("Stopping in WSUPSUM-soil moisture less than zero\n i= 1\n m= 1\n l= 7\n"))
        << out();
    EXPECT_TRUE(contains(out(), "\n soil_cu(m,l)= -5.0\n")) << out();
    EXPECT_TRUE(out().ends_with(" spcapz= 10.0\n soiltot= 1.0\n")) << out();
}

TEST_F(Smacct, TheStartOfAStructure) {
    cu::acre.t_area(1, 1) = 100;
    struct Case {
        const char* name;
        // With ipresim 2 the saved 40 + 30 + 30 = 100 is scaled to a capacity of 50, giving 20,
        // 15, 15. In the last case GMODE 1 takes the 20 acres with wells and sprinklers out of
        // 100, so the capacity is 80 and half of it, 40, is senior.
        int ipresim, isuply, gmode;
        float cap, sen, jun, oth;
    } cases[] = {
        {"the presimulation's end cut to the capacity", 2, 2, 2, 50, 20, 15, 15},
        {"the presimulation's end within the capacity", 2, 2, 2, 200, 40, 30, 30},
        {"the presimulation starts empty", 1, 2, 2, 50, 0, 0, 0},
        {"the control file's fractions", 0, 2, 2, 100, 50, 20, 10},
        {"all senior without rights", 0, 4, 2, 100, 50, 0, 0},
        {"no start water under sprinklers with wells first", 0, 4, 1, 100, 40, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cu::opts.ipresim = c.ipresim;
        cu::opts.ISUPLY = c.isuply;
        // Set again for each case because smstart itself changes the fractions: smjun is 0 after
        // the last one.
        cu::opts.smsen = 0.5f;
        cu::opts.smjun = 0.2f;
        cu::opts.smoth = 0.1f;
        cu::soil.smsave(1, 1) = 40;
        cu::soil.smsave(2, 1) = 30;
        cu::soil.smsave(3, 1) = 30;
        cu::budin.GMODE(1, 1) = c.gmode;
        cu::budin.swgwspac(1, 1) = 20;
        cu::smstart(1, c.cap);
        expectHold(c.sen, c.jun, c.oth);
        EXPECT_FLOAT_EQ(cu::soil.tot0, c.sen + c.jun + c.oth);
    }
    EXPECT_EQ(cu::opts.smjun, 0.0f);  // for the rest of the run
    EXPECT_FLOAT_EQ(cu::soil.spcapz, 80);

    // The end of a presimulation starts the final run.
    cu::opts.ipresim = 1;
    hold(7, 2, 1, 10);
    cu::smkeep(1);
    EXPECT_FLOAT_EQ(cu::soil.smsave(1, 1), 7);
    EXPECT_FLOAT_EQ(cu::soil.smsave(3, 1), 1);
    cu::opts.ipresim = 3;
    EXPECT_EQ(stops([] { cu::smstart(1, 10); }), 1);
    EXPECT_EQ(out(), " invalid ipresim value, 3\n");
}

TEST_F(Smacct, LessAcreageLessSoilWater) {
    hold(100, 60, 40, 200);
    // 150 of 200 acres keeps 75 % of each class. The later growth from 150 to 180 adds nothing and
    // writes no note.
    cu::smyear(2, 200, 150);
    expectHold(75, 45, 30);
    EXPECT_EQ(cu::soil.ynote(2).view(),
              "Note: Current Soil Moisture Contents was reduced by 25 % due to reduction in acreage");
    cu::smyear(3, 150, 180);
    expectHold(75, 45, 30);
    EXPECT_TRUE(cu::soil.ynote(3).blank());
}

TEST_F(Smacct, TheWinterCarryOverBalance) {
    hold(4, 0, 0, 10);
    // addition, requirement -> balance, requirement left, room
    struct Month {
        int m, l;
        float add, iwr, wco, iwrwp, room;
    } months[] = {
        {1, 1, 3, 5, 0, 5, 10},      // the study's first month starts without one
        {1, 2, 3, 2, 1, 0, 9},       // 3 carried, 2 of it used
        {1, 3, 8, 10, 0, 4, 10},     // 1 + 8 cut to the room 6 the holdings leave, then used
        {1, 4, 2, -999, 2, -999, 8}, // no requirement: the balance stays
        {2, 1, 2, 1, 1, 0, 9},       // a new year starts from its own addition
    };
    float prev = 0;
    for (const Month& c : months) {
        SCOPED_TRACE(c.m * 100 + c.l);
        // wco goes in as the month's addition and comes back as the balance left. It is then the
        // next month's prev, so the rows only work in this order.
        float wco = c.add;
        EXPECT_FLOAT_EQ(cu::smwco(1, c.m, c.l, wco, prev, 10, c.iwr), c.iwrwp);
        EXPECT_FLOAT_EQ(wco, c.wco);
        EXPECT_FLOAT_EQ(cu::soil.spcapz, c.room);
        prev = wco;
    }
    // wcoann adds up the month-end balances, 0 + 1 + 0 + 2 in the first year and 1 in the second,
    // not the water used.
    EXPECT_FLOAT_EQ(cu::soil.wcoann(1, 1), 3);
    EXPECT_FLOAT_EQ(cu::soil.wcoann(1, 2), 1);
    EXPECT_FLOAT_EQ(cu::soil.wcoann(1, 3), 4);  // the sum row of two years

    // Months without a budget keep the balance.
    float wco = 3;
    cu::smskip(1, 1, 1, wco, 0);
    EXPECT_FLOAT_EQ(wco, 3);
    cu::smskip(1, 1, 5, wco, 2);
    EXPECT_FLOAT_EQ(wco, 2);
    // The balance does not cross into a new year: the second January ends at 0 although 2 is
    // passed in.
    cu::smskip(1, 2, 1, wco, 2);
    EXPECT_FLOAT_EQ(wco, 0);
}

TEST_F(Smacct, TheCropsDrawOnTheSoilByLand) {
    cu::acre.t_area(1, 1) = 100;
    cu::budin.swflac(1, 1) = 40;
    cu::budin.swspac(1, 1) = 10;
    cu::budin.swgwflac(1, 1) = 30;
    cu::budin.swgwspac(1, 1) = 20;
    struct Case {
        const char* name;
        int gmode, share;
        cu::Smneed need;
        float cu, swhold, gf, gs;  // the draw, on the land without wells, what wells may still meet
        float end[3];
    } cases[] = {
        {"all of it, senior first", 2, 1, {5, 5, 5, 5}, 10, 5, 2, 3, {0, 0, 0}},
        {"part of it, senior first", 2, 1, {1, 0, 1, 0}, 2, 1, 0, 0, {4, 3, 1}},
        {"part of it, from every class", 2, 0, {1, 0, 1, 0}, 2, 1, 0, 0, {4.8f, 2.4f, 0.8f}},
        {"sprinklers with wells first draw nothing", 1, 1, {5, 5, 5, 5}, 10, 6.25f, 1.25f, 5, {0, 0, 0}},
    };
    // The 10 held are shared by acreage: with GMODE 2 the 40, 10, 30 and 20 acres get 4, 1, 3 and
    // 2, so wells may still meet 5 - 3 = 2 and 5 - 2 = 3. With GMODE 1 only 80 acres share, and
    // the land without wells gets 5 + 1.25. Without class sharing a draw of 2 is taken in
    // proportion, 1.2, 0.6 and 0.2.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cu::budin.GMODE(1, 1) = c.gmode;
        cu::opts.ismshr = c.share;
        hold(6, 3, 1, 10);
        cu::soil.cusoil.fill(0);
        // A copy, since smdraw lowers the needs in place.
        cu::Smneed need = c.need;
        cu::smdraw(1, 1, 2, 20, 0, need);
        EXPECT_NEAR(cu::soil.smcu, c.cu, 1e-5);
        EXPECT_NEAR(cu::soil.swhold, c.swhold, 1e-5);
        EXPECT_NEAR(need.gf, c.gf, 1e-5);
        EXPECT_NEAR(need.gs, c.gs, 1e-5);
        EXPECT_NEAR(cu::soil.smcus + cu::soil.smcuj + cu::soil.smcuo, c.cu, 1e-5);
        EXPECT_FLOAT_EQ(cu::soil.cusoil(1, 2), cu::soil.smcu);
        expectHold(c.end[0], c.end[1], c.end[2]);
    }
    // No draw when the diversion met the requirement.
    hold(6, 3, 1, 10);
    cu::Smneed need{5, 5, 5, 5};
    cu::smdraw(1, 1, 2, 20, 20, need);
    EXPECT_EQ(cu::soil.smcu, 0.0f);
    expectHold(6, 3, 1);
    cu::smeom(1, 2);
    EXPECT_FLOAT_EQ(cu::soil.eomsmt(1, 2), 10);
    EXPECT_FLOAT_EQ(cu::soil.eomsms(1, 13), 6);
    EXPECT_FLOAT_EQ(cu::soil.eomsmj(3, 2), 3);
    // Holding exactly the room, 10 of 10, is no warning.
    EXPECT_FALSE(cu::runid.lwarn);
}

TEST_F(Smacct, MoreInTheSoilThanItsRoomIsAWarningThatDoesNotWait) {
    cu::acre.t_area(1, 1) = 100;
    cu::budin.swflac(1, 1) = 100;
    cu::budin.GMODE(1, 1) = 2;
    cu::opts.ismshr = 1;
    // The excess is judged after the draw: 12 - 1 = 11 is still over 10.
    hold(12, 0, 0, 10);
    cu::Smneed need{1, 0, 0, 0};
    cu::smdraw(1, 1, 2, 20, 0, need);  // no keyboard input: a wait would end here
    EXPECT_EQ(out(), " error-soil>cap 11.0 0.0 10.0\n structure = P1          Pine Ditch  \n");
    EXPECT_TRUE(cu::runid.lwarn);
    EXPECT_TRUE(contains(log(), "error-soil>cap"));
}

}  // namespace
