/*
 * Return flow is followed to where it ends up: in the river now, in a ring of slots for later
 * steps, or lost. The tests lay returns on the basin, pass a diversion through rtnsec, rtnxcu or
 * rtnsec2, and read the flows, the ring and dv2.ireop, the request to walk the network again that
 * a return not below the diverter raises. The rest checks the ring lengths and the stops on bad
 * input.
 */
#include "river/rtnsec.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "river/lagring.h"
#include "river/river_fixture.h"

namespace tav {
namespace {

// Diversion D1 at B uses 60 percent of what it takes (the average rule):
// 10 cfs diverted leave 4 cfs to return.
class Rtnsec : public RiverTest {
protected:
    Rtnsec() {
        dv2.reopchk = 0.01f;
        nd = b.diversion("D1", "B", 60);
    }
    std::int32_t nd = 0;
    std::int32_t ieff2 = 1;

    // nd is passed twice, first as the user and last as the diversion. The leading 5 is the
    // caller's number that the stop messages repeat.
    void run(float divact = 10, std::int32_t ipv = 2) { rtnsec(5, divact, 0, nd, ipv, B, nd, ieff2); }
    static float ring(std::int32_t slot, std::int32_t node, std::int32_t plane = 2) {
        // The ring's columns go by sy2.iordnd, not by the node's number.
        return sy3.retur(slot, sy2.iordnd(node), plane);
    }
    static float dayRing(std::int32_t slot, std::int32_t node) { return sy3.retd(slot, sy2.iordnd(node)); }
    // The ring slots 1..n of a node's column.
    static std::vector<float> slots(std::int32_t node, std::int32_t n, std::int32_t plane = 2) {
        std::vector<float> v;
        for (std::int32_t s = 1; s <= n; ++s) v.push_back(ring(s, node, plane));
        return v;
    }
};

TEST_F(Rtnsec, AUserWithoutReturnEntriesLosesItsReturn) {
    // The 7 is a marker: without return entries reopret is not touched. Of the 10 cfs 6 are used,
    // and the other 4 count as lost in rtnstr.
    dv2.reopret = 7;
    const Basin::Flows before = b.flows();
    run();
    EXPECT_EQ(b.flows(), before);
    EXPECT_NEAR(effmaxc.cuacc(nd), 6, 1e-5);
    EXPECT_NEAR(dv1.rtnstr(nd), 4, 1e-5);
    EXPECT_EQ(dv2.ireop, 0);
    EXPECT_FLOAT_EQ(dv2.reopret, 7);
}

TEST_F(Rtnsec, AReturnBelowComesBackNowAndIntoTheCurrentSlot) {
    b.returns(nd, {{"C", 100, b.delay({100})}});
    dv2.ireop = 1;
    const Basin::Flows before = b.flows();
    run();
    const Basin::Flows now = b.flows();
    EXPECT_TRUE(near(change(before.river, now.river), {0, 0, 4, 4, 0}));
    EXPECT_TRUE(near(change(before.avail, now.avail), {0, 0, 4, 4, 0}));
    // The return enters at C itself, so in avinp only D, the node after it, gains the 4 cfs.
    EXPECT_TRUE(near(change(before.avinp, now.avinp), {0, 0, 0, 4, 0}));
    EXPECT_EQ(now.qtribu, before.qtribu);
    EXPECT_NEAR(ring(1, C), 4, 1e-5);
    EXPECT_NEAR(ring(2, C), 0, 1e-6);
    EXPECT_NEAR(ring(1, C, 1), 0, 1e-6);  // plane 2 asked for
    EXPECT_NEAR(dv1.rtnstr(nd), 0, 1e-5);
    EXPECT_EQ(dv2.ireop, 0);
    EXPECT_NEAR(dv2.reopret, 4, 1e-5);
}

TEST_F(Rtnsec, AReturnThatIsNotBelowTheDiverterAsksForTheWalkAgain) {
    struct Case {
        const char* what;
        const char* node;
        std::vector<float> table;
        std::int32_t ireop;
    };
    // T is not below B although both lead to C, so it raises the request as A does. In the last
    // row 0.1 percent of 4 cfs is 0.004 now, under the reopchk of 0.01.
    const Case cases[] = {
        {"below", "D", {100}, 0},
        {"at the diverting node", "B", {100}, 1},
        {"above it", "A", {100}, 1},
        {"on a tributary joining below it", "T", {100}, 1},
        {"above it, but a current share within the threshold", "A", {0.1f, 99.9f}, 0},
    };
    for (const Case& c : cases) {
        rebuild();
        // rebuild() starts a fresh model, so the threshold and the diversion have to be set again.
        dv2.reopchk = 0.01f;
        nd = b.diversion("D1", "B", 60);
        b.returns(nd, {{c.node, 100, b.delay(c.table)}});
        run();
        EXPECT_EQ(dv2.ireop, c.ireop) << c.what;
    }
}

TEST_F(Rtnsec, TheLastEntryDecidesTheRequest) {
    // The first entry lands above and raises the request; the second,
    // below, brings nothing back in this step.
    b.returns(nd, {{"A", 50, b.delay({100})}, {"D", 50, b.delay({0, 100})}});
    run();
    // Each entry has 2 of the 4 cfs. A gets its 2 now, D gets 0 now, and D's outcome replaces A's
    // in ireop and reopret.
    EXPECT_EQ(dv2.ireop, 0);
    EXPECT_FLOAT_EQ(dv2.reopret, 0);
    EXPECT_NEAR(sy2b.river(A), 100 + 2, 1e-4);
    EXPECT_NEAR(ring(2, D), 2 * 31.0f / 28.0f, 1e-5);  // January's water spread over February
}

TEST_F(Rtnsec, LaterSharesKeepTheirVolume) {
    struct Case {
        const char* what;
        std::int32_t mon, imo;
        std::vector<float> table;
        std::vector<float> slots;  // of the ring, 1..ndlymx
    };
    // The ring holds cfs, so a later share is scaled by the days of this month over those of the
    // month it falls in. From June in slot 3 of 3, the 0.8 stays in slot 3, July's 1.2 wraps to
    // slot 1 and August's 2.0 to slot 2, both times 30 / 31.
    const Case cases[] = {
        {"December into January", 12, 1, {50, 50}, {2, 2}},
        {"January into February", 1, 1, {50, 50}, {2, 2 * 31.0f / 28.0f}},
        {"round the end of the ring", 6, 3, {20, 30, 50}, {1.2f * 30 / 31, 2.0f * 30 / 31, 0.8f}},
    };
    for (const Case& c : cases) {
        rebuild();
        b.month(c.mon, c.imo);
        nd = b.diversion("D1", "B", 60);
        b.returns(nd, {{"C", 100, b.delay(c.table)}});
        run();
        EXPECT_TRUE(near(slots(C, ind.ndlymx), c.slots, 1e-5)) << c.what;
        EXPECT_NEAR(sy2b.river(C), 125 + 4 * c.table[0] / 100, 1e-4) << c.what;
    }
}

TEST_F(Rtnsec, DailySharesRoundTheDailyRing) {
    b.day(3, 2);
    b.returns(nd, {{"C", 100, b.delay({20, 30, 50})}});
    run();
    // The current day is slot 2 of 3, so the 50 percent two days ahead wraps to slot 1. Days are
    // equally long and no share is scaled.
    EXPECT_NEAR(dayRing(2, C), 0.8f, 1e-5);
    EXPECT_NEAR(dayRing(3, C), 1.2f, 1e-5);
    EXPECT_NEAR(dayRing(1, C), 2.0f, 1e-5);
    EXPECT_NEAR(sy2b.river(D), 125 + 0.8f, 1e-4);
    EXPECT_NEAR(ring(1, C), 0, 1e-6);  // the monthly ring is not the daily model's
}

TEST_F(Rtnsec, BaseFlowOptionsFillTheRingOnly) {
    for (const std::int32_t option : {1, 9}) {
        rebuild();
        nd = b.diversion("D1", "B", 60);
        ind.ioptio = option;
        b.returns(nd, {{"A", 100, b.delay({60, 40})}});
        const Basin::Flows before = b.flows();
        run();
        EXPECT_EQ(b.flows(), before);
        // A return at A would otherwise raise the request; here just the ring gets its 60 percent
        // of 4 cfs and, for February, 40 percent times 31 / 28.
        EXPECT_TRUE(near(slots(A, 2), {2.4f, 1.6f * 31 / 28}));
        EXPECT_EQ(dv2.ireop, 0);
        EXPECT_FLOAT_EQ(dv2.reopret, 0);
    }
}

TEST_F(Rtnsec, TheUseRuleFollowsTheApproach) {
    b.returns(nd, {{"C", 100, b.delay({100})}});
    // A carrier uses the average efficiency whatever the switches.
    effmaxc.ieffmax = 1;
    // At 80 percent the use would be 8; the 6 expected below shows that irturn 3 overrides this
    // and sets ieff2 to 0.
    effmaxc.effmax(nd) = 80;
    effmaxc.diwrreq(nd) = 100;
    dv2.irturn(nd) = 3;
    run();
    EXPECT_EQ(ieff2, 0);
    EXPECT_NEAR(effmaxc.cuacc(nd), 6, 1e-5);

    // The land categories: 80 percent reaches the farm, half of it used.
    dv2.irturn(nd) = 0;
    // The carrier's run left ieff2 at 0, which would keep the average rule in force.
    ieff2 = 1;
    newcu.icuapp = 1;
    tsfilec.effcon(nd) = 0.8f, tsfilec.EffF(nd) = 0.5f, tsfilec.AreaSF(nd) = 1;
    effmaxc.dIwrSF(nd) = 100;
    effmaxc.cuacc(nd) = 0;
    run();
    EXPECT_NEAR(effmaxc.cuacc(nd), 4, 1e-5);
    EXPECT_NEAR(effmaxc.dIwrSF(nd), 96, 1e-4);
}

TEST_F(Rtnsec, GivenReturnsAndTheEarlierFormCreditTheDivertingNode) {
    b.returns(nd, {{"B", 100, b.delay({100})}});
    const Basin::Flows before = b.flows();
    // rtnxcu is handed the return itself, 5 cfs, and works out no use. Coming back at B, the water
    // is credited in currtn(B) and still asks for the walk again.
    rtnxcu(7, 5, 0, nd, 2, B, nd);
    EXPECT_NEAR(sy3.currtn(B), 5, 1e-5);
    EXPECT_NEAR(sy2b.river(B) - before.river[B - 1], 5, 1e-5);
    EXPECT_NEAR(dv1.rtnstr(nd), 0, 1e-5);
    EXPECT_EQ(dv2.ireop, 1);

    // Plane 1, or a user of return type 5, is not credited.
    rtnxcu(7, 5, 0, nd, 1, B, nd);
    dv2.irturn(nd) = 5;
    rtnxcu(7, 5, 0, nd, 2, B, nd);
    EXPECT_NEAR(sy3.currtn(B), 5, 1e-5);

    // rtnsec itself does not credit; rtnsec2 does, by the land categories.
    dv2.irturn(nd) = 0;
    sy3.currtn.fill(0);
    run();
    EXPECT_NEAR(sy3.currtn(B), 0, 1e-6);
    effmaxc.ieffmax = 1;
    tsfilec.effcon(nd) = 1, tsfilec.EffF(nd) = 0.5f, tsfilec.AreaSF(nd) = 1;
    effmaxc.dIwrSF(nd) = 100;
    // Half of the 10 cfs is used on the SF land; the other 5 return and are credited.
    rtnsec2(5, 10, 0, nd, 2, B, nd, ieff2);
    EXPECT_NEAR(sy3.currtn(B), 5, 1e-5);
}

TEST_F(Rtnsec, ACallForNoStructureStops) {
    // With nd 0 the name stays blank; with a valid nd and user 0 it reads D1. Past maxdiv the name
    // line is absent and just the number is listed.
    EXPECT_EQ(stopCode([&] { rtnsec(5, 10, 0, 1, 2, B, 0, ieff2); }), 1);
    EXPECT_EQ(log(),
              "  Rtnsec;            \n"
              "  Rtnsec; nd, iuse, mon, icx 0 1 1 5\n"
              "  Rtnsec; Problem when called by routine #     5\n"
              " nd =               0\n");
    EXPECT_EQ(console.screen(), "Stop 1\n");

    fresh();
    EXPECT_EQ(stopCode([&] { rtnsec(5, 10, 0, 0, 2, B, nd, ieff2); }), 1);
    EXPECT_TRUE(logHas("  Rtnsec;D1          \n  Rtnsec; nd, iuse, mon, icx 1 0 1 5\n")) << log();

    fresh();
    EXPECT_EQ(stopCode([&] { rtnsec(5, 10, 0, 1, 2, B, maxdiv + 1, ieff2); }), 1);
    EXPECT_EQ(log(), "  Rtnsec; Problem when called by routine #     5\n nd =            2289\n");

    fresh();
    EXPECT_EQ(stopCode([&] { rtnxcu(9, 10, 0, 0, 2, B, nd); }), 1);
    EXPECT_EQ(log(),
              "  RtnXcu;D1          \n"
              "  RtnXcu; nd, iuse, mon, icx 1 0 1 9\n"
              "  RtnXcu; Problem when called by routine #     9\n"
              "          nd =     1 iuse =     0\n");
}

TEST_F(Rtnsec, ABrokenChainBelowTheDiverterStops) {
    b.returns(nd, {{"A", 100, b.delay({100})}});
    // The count claims 5 nodes where there are 2. A is not below B, so the search for it finds no
    // early end and runs past the outlet.
    sy2.ndnnod(C) = 5;  // C reaches the outlet after 2 nodes
    EXPECT_EQ(stopCode([&] { run(); }), 1);
    EXPECT_TRUE(logHas("  Rtnsec; Problem the river network below node     3 C")) << log();
}

TEST(LaggedRings, EachRingWrapsAtItsOwnLength) {
    resetModel();
    struct Case {
        std::int32_t iday, ndlymx, ndlymxd, month, day;
    };
    // The monthly rings wrap at the longest monthly table, never past their
    // 240 slots; the daily rings of a daily run at the longest daily table,
    // while in the monthly model idcyc counts months with imo.  A daily run
    // whose monthly tables run 12 months keeps its monthly rings at 12.
    const Case cases[] = {{0, 6, 0, 6, 6},        {0, 240, 0, 240, 240}, {0, 3650, 0, 240, 3650},
                          {0, 7320, 0, 240, 7320}, {0, 0, 0, 1, 1},       {1, 12, 3650, 12, 3650},
                          {1, 300, 7320, 240, 7320}, {1, 0, 0, 1, 1},     {1, 24, 5, 24, 5}};
    // A length is at least 1, so that a model without tables still has a slot to wrap to.
    for (const Case& c : cases) {
        daycom.iday = c.iday;
        ind.ndlymx = c.ndlymx;
        daycom.ndlymxd = c.ndlymxd;
        EXPECT_EQ(monthRingLength(), c.month) << c.iday << " " << c.ndlymx << " " << c.ndlymxd;
        EXPECT_EQ(dayRingLength(), c.day) << c.iday << " " << c.ndlymx << " " << c.ndlymxd;
    }
    // Slots count from 1: two steps on from slot 3 of 3 is 5, which wraps to 2.
    EXPECT_EQ(ringSlot(240, 1, 240), 1);
    EXPECT_EQ(ringSlot(3, 2, 3), 2);
    EXPECT_EQ(ringSlot(1, 0, 3), 1);
    resetModel();
}

TEST_F(Rtnsec, TheLongestDailyTableFillsTheWholeDailyRing) {
    // The current day is the last slot, so the second share already wraps to slot 1 and the maxdld
    // equal shares fill each slot once; a share dropped or doubled would move the sum off 4.
    b.day(1, maxdld);
    b.returns(nd, {{"C", 100, b.delay(maxdld, 100.0f / float(maxdld))}});
    run();
    float sum = 0;
    for (std::int32_t s = 1; s <= maxdld; ++s) sum += dayRing(s, C);
    EXPECT_NEAR(sum, 4, 1e-3);
    EXPECT_NEAR(dayRing(1, C), 4.0f / float(maxdld), 1e-7);
}

}  // namespace
}  // namespace tav
