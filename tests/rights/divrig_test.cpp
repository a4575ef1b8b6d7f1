#include "rights/divrig.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/downstream.h"
#include "rights/rights_fixture.h"

namespace tav {
namespace {

// U -> M -> L (the outlet); 100 cfs enter at U, in January.
class Divrig : public RightsTest {
public:
    using RightsTest::b;
    static constexpr std::int32_t U = 1, M = 2, L = 3;
    Divrig() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"U", "M"}, {"M", "L"}, {"L", ""}});
        b.inflow("U", 100).settle();
        callcom.icallo.fill(-1);
        open();
    }

    // A structure with its right: efficiency eff, demand and decree.
    std::int32_t right(std::string_view at, float eff, float demand, float decree = 9999) {
        const std::string id = std::string(at) + std::to_string(ind.numdiv + 1);
        return ditchRight(ditch(id, at, eff, demand), decree);
    }
    static std::int32_t structure(std::int32_t l) { return dv4.idivco(1, l); }

    struct Served {
        float divact = -1;
        std::int32_t ishort = -1;
    };
    Served serve(std::int32_t l) {
        const std::int32_t iw = l;
        listed(iw, 3, l);
        const HandlerArgs a = callHandler(&divrig, iw, l);
        return {a.divact, a.ishort};
    }
};

// Each case builds its structures, serves the rights senior to the one it
// returns, and gives what that right then diverts, whether it is short,
// the call location at its headgate (-1 none recorded) and the river at U,
// M and L, all worked out by hand.
struct DivCase {
    const char* what;
    std::function<std::int32_t(Divrig&)> set;
    float divact;
    std::int32_t ishort, call;
    std::vector<float> river;
};

TEST_F(Divrig, EveryLimitOnHandWorkedBasins) {
    using D = Divrig;
    const std::vector<DivCase> cases = {
        {"the demand", [](D& t) { return t.right("M", 100, 30, 50); }, 30, 0, -1, {100, 70, 70}},
        {"the decree", [](D& t) { return t.right("M", 100, 30, 20); }, 20, 0, -1, {100, 80, 80}},
        {"the decree partly used",
         [](D& t) {
             const std::int32_t l = t.right("M", 100, 30, 20);
             dv3.divd(l) = 5;
             return l;
         },
         15, 0, -1, {100, 85, 85}},
        {"the capacity left",
         [](D& t) {
             const std::int32_t l = t.right("M", 100, 30);
             dv1.divcap(D::structure(l)) = 25;
             dv1.divmon(D::structure(l)) = 10;
             return l;
         },
         15, 0, -1, {100, 85, 85}},
        {"a structure that is off",
         [](D& t) {
             const std::int32_t l = t.right("M", 100, 30);
             dv1.idvon(D::structure(l)) = 0;
             return l;
         },
         0, 0, -1, {100, 100, 100}},
        {"no demand", [](D& t) { return t.right("M", 100, 0); }, 0, 0, -1, {100, 100, 100}},
        {"a demand of 0.001 passes", [](D& t) { return t.right("M", 100, 0.001f); }, 0.001f, 0, -1,
         {100, 99.999f, 99.999f}},
        {"a remaining decree of 0.001 does not", [](D& t) { return t.right("M", 100, 30, 0.001f); }, 0, 0, -1,
         {100, 100, 100}},
        {"a remaining capacity of 0.001 does not",
         [](D& t) {
             const std::int32_t l = t.right("M", 100, 30);
             dv1.divcap(D::structure(l)) = 0.001f;
             return l;
         },
         0, 0, -1, {100, 100, 100}},
        {"a dry headgate",
         [](D& t) {
             sy2b.avail(D::M) = sy2b.avail(D::L) = 0;  // kept in the river for a senior below
             return t.right("M", 100, 30);
         },
         0, 1, D::M, {100, 100, 100}},
        {"a dry headgate of a transmountain structure",
         [](D& t) {
             sy2b.avail(D::M) = sy2b.avail(D::L) = 0;
             const std::int32_t l = t.right("M", 100, 30);
             dv2.irturn(D::structure(l)) = 4;
             sy2.qstern(D::structure(l)) = 100;
             return l;
         },
         0, 0, -1, {100, 100, 100}},
        {"a senior downstream limits a junior upstream",
         [](D& t) {
             t.serve(t.right("L", 100, 70));
             return t.right("U", 100, 50);
         },
         30, 1, D::L, {70, 70, 0}},
        // 60 percent efficient: of D diverted at U, 0.4 D comes back at M,
        // above L, where 30 - D + 0.4 D >= 0 allows D up to 50.
        {"its own returns above the limiting node raise the limit",
         [](D& t) {
             t.serve(t.right("L", 100, 70));
             const std::int32_t l = t.right("U", 60, 60);
             t.b.returns(D::structure(l), {{"M", 100, t.b.delay({100})}});
             return l;
         },
         50, 1, D::L, {50, 70, 0}},
        {"its own returns make room for the whole demand",
         [](D& t) {
             t.serve(t.right("L", 100, 70));
             const std::int32_t l = t.right("U", 60, 40);
             t.b.returns(D::structure(l), {{"M", 100, t.b.delay({100})}});
             return l;
         },
         40, 0, -1, {60, 76, 6}},
        // Variable efficiency: the first 50 consume only the 12 cfs still
        // required, so 38 come back and leave 18 at L; the second bite of 30
        // all comes back.
        {"variable efficiency takes a second bite",
         [](D& t) {
             t.serve(t.right("L", 100, 70));
             const std::int32_t l = t.right("U", 60, 80);
             t.b.returns(D::structure(l), {{"M", 100, t.b.delay({100})}});
             effmaxc.ieffmax = 1;
             effmaxc.diwrreq(D::structure(l)) = 12;
             return l;
         },
         80, 0, -1, {20, 88, 18}},
        {"a transmountain structure takes no more than the river it found",
         [](D& t) {
             const std::int32_t l = t.right("U", 100, 40);
             dv2.irturn(D::structure(l)) = 4;
             sy2.qstern(D::structure(l)) = 25;
             return l;
         },
         25, 1, 0, {75, 75, 75}},
        {"a return that lands above the next right serves it",
         [](D& t) {
             const std::int32_t l = t.right("U", 50, 40);
             t.b.returns(D::structure(l), {{"M", 100, t.b.delay({100})}});
             t.serve(l);
             return t.right("M", 100, 80);
         },
         80, 0, -1, {60, 0, 0}},
    };
    for (const DivCase& c : cases) {
        next();
        const std::int32_t l = c.set(*this);
        const std::int32_t iscd = dv1.idvsta(structure(l));
        const float used = dv3.divd(l);
        const Served s = serve(l);
        EXPECT_NEAR(s.divact, c.divact, 1e-4) << c.what;
        EXPECT_EQ(s.ishort, c.ishort) << c.what;
        EXPECT_EQ(callcom.icallo(iscd), c.call) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        // What was diverted is booked to the user, the structure and the right.
        if (s.divact > 0) {
            const std::int32_t nd = structure(l);
            EXPECT_NEAR(dv1.divusr(nd), s.divact, 1e-5) << c.what;
            EXPECT_NEAR(dv3.divd(l) - used, s.divact, 1e-5) << c.what;
            EXPECT_EQ(dv2.ireopr, s.divact > 0.001f ? 1 : 0) << c.what;
        }
    }
}

// A junior at U (60 % efficient, all returns at M at once) wants 60 while
// a senior below keeps L dry.  Its returns cannot wet L (0.4 of a unit),
// so it gets nothing and is short at L, at a second call too.  What it
// gets at its next call in the step, after the case's change, by hand;
// the same with the shortcuts checked and not.
TEST_F(Divrig, ARightShortAtADryNodeIsServedAgainAsTheRiverNowStands) {
    struct Case {
        const char* what;
        std::function<void(std::int32_t nd)> change;
        float divact;
        std::int32_t ishort;
        std::vector<float> river;
    };
    const std::vector<Case> cases = {
        {"the node stays dry", [](std::int32_t) {}, 0, 1, {100, 100, 100}},
        // 12 / (1 - 0.4) = 20 at L; 8 of it comes back at M.
        {"the node has 12 cfs again", [](std::int32_t) { sy2b.avail(L) = 12; }, 20, 1, {80, 88, 88}},
        {"the node has water but the one above it runs dry",
         [](std::int32_t) {
             sy2b.avail(L) = 12;
             sy2b.avail(M) = 0;
         },
         0, 1, {100, 100, 100}},
        // A trace of water at L bounds the right by the trace over
        // 1 - 0.4: 0.0005 / 0.6 is still below the tolerance of 0.001, so
        // nothing; 0.0009 / 0.6 = 0.0015 is not.
        {"the node has a trace of water", [](std::int32_t) { sy2b.avail(L) = 0.0005f; }, 0, 1, {100, 100, 100}},
        {"the node has a trace the returns make enough",
         [](std::int32_t) { sy2b.avail(L) = 0.0009f; }, 0.0015f, 1, {99.9985f, 99.9991f, 99.9991f}},
        // Consuming nothing, all 60 come back above L.
        {"the structure now consumes nothing",
         [](std::int32_t nd) { dv3.diveff(ind.mon, dv1.iusbeg(nd)) = 0; }, 60, 0, {40, 100, 100}},
    };
    const std::int32_t checked = sy2b.ichkcut;
    for (const std::int32_t check : {0, 1})
        for (const Case& c : cases) {
            next();
            sy2b.ichkcut = check;
            layChains(ind.numsta);
            sy2b.avail(L) = 0;  // kept in the river for a senior below
            const std::int32_t l = right("U", 60, 60);
            const std::int32_t nd = structure(l);
            b.returns(nd, {{"M", 100, b.delay({100})}});
            // Twice: the second call finds the node the first one left.
            for (std::int32_t k = 1; k <= 2; ++k) {
                const Served first = serve(l);
                EXPECT_EQ(first.divact, 0) << c.what << ", call " << k;
                EXPECT_EQ(first.ishort, 1) << c.what << ", call " << k;
            }
            c.change(nd);
            const Served s = serve(l);
            EXPECT_NEAR(s.divact, c.divact, 1e-4) << c.what << ", checked " << check;
            EXPECT_EQ(s.ishort, c.ishort) << c.what << ", checked " << check;
            EXPECT_EQ(callcom.icallo(U), L) << c.what << ", checked " << check;  // the first call's stands
            EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what << ", checked " << check;
            EXPECT_TRUE(balanced()) << c.what << ", checked " << check;
        }
    sy2b.ichkcut = checked;
}

TEST_F(Divrig, TheBookingOfADiversion) {
    const std::int32_t l = right("M", 100, 30, 50);
    const std::int32_t nd = structure(l);
    dv1.divmon(nd) = 4;
    const Served s = serve(l);
    EXPECT_FLOAT_EQ(s.divact, 30);
    EXPECT_FLOAT_EQ(sy2b.divreq(nd), 0);
    EXPECT_FLOAT_EQ(dv1.divmon(nd), 34);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdRiverPriority, M), 30);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdPriorityTmtn, M), 0);
    // The same right again in a later pass: its demand is met.
    EXPECT_FLOAT_EQ(serve(l).divact, 0);
}

// A call that ends for what cannot come back within a step without rules
// says the right is spent; one that found no water, or took some, does
// not.
TEST_F(Divrig, ARightIsSpentOnlyForWhatCannotComeBackInTheStep) {
    struct Case {
        const char* what;
        std::function<void(std::int32_t l)> set;
        std::int32_t spent;
    };
    const Case cases[] = {
        {"its structure off", [](std::int32_t l) { dv1.idvon(structure(l)) = 0; }, 1},
        {"no demand left", [](std::int32_t l) { sy2b.divreq(structure(l)) = 0; }, 1},
        {"its decree used", [](std::int32_t l) { dv3.divd(l) = 50; }, 1},
        {"its structure full", [](std::int32_t l) { dv1.divmon(structure(l)) = dv1.divcap(structure(l)); }, 1},
        {"a dry headgate", [](std::int32_t) { sy2b.avail(M) = 0; }, 0},
        {"a dry node below", [](std::int32_t) { sy2b.avail(L) = 0; }, 0},
        {"served", [](std::int32_t) {}, 0},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t l = right("M", 100, 30, 50);
        c.set(l);
        listed(1, 3, l);
        EXPECT_EQ(callHandler(&divrig, 1, l).spent, c.spent) << c.what;
    }
}

TEST_F(Divrig, ATransmountainStructureNeverTakesMoreThanItFoundOverItsRights) {
    const std::int32_t l1 = right("U", 100, 40);
    const std::int32_t nd = structure(l1);
    const std::int32_t l2 = ditchRight(nd, 9999);
    dv2.irturn(nd) = 4;
    sy2.qstern(nd) = 25;
    EXPECT_FLOAT_EQ(serve(l1).divact, 25);
    EXPECT_FLOAT_EQ(serve(l2).divact, 0);
    EXPECT_FLOAT_EQ(sy2.qstern(nd), 0);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdPriorityTmtn, U), 25);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdRiverPriority, U), 0);
    EXPECT_FLOAT_EQ(sy2b.river(L), 75);
    EXPECT_TRUE(balanced());
}

TEST_F(Divrig, AReturnAboveItsOwnHeadgateAsksForTheWalkAgain) {
    // Half of 30 diverted at M comes back at U, above it.
    const std::int32_t l = right("M", 50, 30);
    b.returns(structure(l), {{"U", 100, b.delay({100})}});
    serve(l);
    EXPECT_EQ(dv2.ireop, 1);
    EXPECT_TRUE(near(river(), {115, 85, 85}));
    EXPECT_TRUE(balanced());

    // Below it, it does not.
    next();
    const std::int32_t l2 = right("M", 50, 30);
    b.returns(structure(l2), {{"L", 100, b.delay({100})}});
    serve(l2);
    EXPECT_EQ(dv2.ireop, 0);
    EXPECT_TRUE(near(river(), {100, 70, 85}));
    EXPECT_TRUE(balanced());
}

TEST_F(Divrig, ReturnsLaterInTheRingKeepTheBalance) {
    // 60 cfs diverted at U at 50 percent: 30 return, 40 percent at M now
    // and 60 percent next month (18 cfs over January's 31 days, as a flow
    // over February's 28).
    const std::int32_t l = right("U", 50, 60);
    b.returns(structure(l), {{"M", 100, b.delay({40, 60})}});
    EXPECT_FLOAT_EQ(serve(l).divact, 60);
    EXPECT_TRUE(near(river(), {40, 52, 52}));
    EXPECT_NEAR(sy3.retur(2, sy2.iordnd(M), 2), 18 * jan / 28, 1e-4);
    EXPECT_TRUE(balanced());
}

TEST_F(Divrig, DemandTypesFourAndFiveLowerBothDemandsAndATiedWell) {
    struct Case {
        const char* what;
        std::int32_t idemtyp, ieffmax;
        float wellEff;  // percent, monthly and maximum
        float divreq, divreqx, diwrreqw;
    };
    // 30 diverted at 60 percent stand for 30 x 0.6 / 0.8 = 22.5 of pumping
    // at 80 percent.  Against a well that consumes nothing they stand for
    // ever more pumping as its efficiency falls to 0 (30 x 0.6 / 0.001 is
    // already 18000): nothing is left of its 40.
    const std::vector<Case> cases = {
        {"type 4", 4, 0, 80, 0, 0, 17.5f},
        {"type 5 with variable efficiency", 5, 1, 80, 0, 0, 17.5f},
        {"type 4, a well of no efficiency", 4, 0, 0, 0, 0, 0},
        {"type 5, a well of 0.05 percent", 5, 1, 0.05f, 0, 0, 0},
        {"type 2 leaves the other demand and the well", 2, 0, 80, 0, 30, 40},
    };
    for (const Case& c : cases) {
        next();
        wel.idemtyp = c.idemtyp;
        effmaxc.ieffmax = c.ieffmax;
        const std::int32_t l = right("M", 60, 0);
        const std::int32_t nd = structure(l);
        if (c.idemtyp >= 4) {
            sy2b.divreq(nd) = 20;
            sy2b.divreqx(nd) = 30;
        } else {
            sy2b.divreq(nd) = 30;
            sy2b.divreqx(nd) = 30;
        }
        const std::int32_t nw = b.well("W", "M", nd, c.wellEff);
        effmaxc.diwrreqw(nw) = 40;
        EXPECT_FLOAT_EQ(serve(l).divact, 30) << c.what;
        EXPECT_NEAR(sy2b.divreq(nd), c.divreq, 1e-4) << c.what;
        EXPECT_NEAR(sy2b.divreqx(nd), c.divreqx, 1e-4) << c.what;
        EXPECT_NEAR(effmaxc.diwrreqw(nw), c.diwrreqw, 1e-4) << c.what;
    }
}

TEST_F(Divrig, OwnersShareADiversionOfMoreThanATrace) {
    const std::int32_t l = right("M", 100, 30);
    b.owners(structure(l), {{"North", 0.25f}, {"South", 0.75f}});
    serve(l);
    EXPECT_FLOAT_EQ(divownc.divown(1), 7.5f);
    EXPECT_FLOAT_EQ(divownc.divown(2), 22.5f);

    // One owner: nothing to split.
    next();
    const std::int32_t l2 = right("M", 100, 30);
    b.owners(structure(l2), {{"Only", 1}});
    serve(l2);
    EXPECT_FLOAT_EQ(divownc.divown(1), 0);

    // A diversion of 0.001 is split over no one and asks for no restart.
    next();
    const std::int32_t l3 = right("M", 100, 0.001f);
    b.owners(structure(l3), {{"North", 0.25f}, {"South", 0.75f}});
    EXPECT_FLOAT_EQ(serve(l3).divact, 0.001f);
    EXPECT_FLOAT_EQ(divownc.divown(1), 0);
    EXPECT_EQ(dv2.ireopr, 0);
}

TEST_F(Divrig, ALimitTheReturnsCannotKeepStopsTheRunBeforeBooking) {
    // 999.5 of 1000 cfs are taken at L; a diversion at U consuming 0.09
    // percent returns all the rest at L.  Within the return limit's
    // tolerance it counts as returning everything, so it takes its whole
    // 1000 at U: L ends at 0.5 - 1000 + 999.1 = -0.4.
    b.inflow("U", 1000).settle();
    serve(right("L", 100, 999.5f));
    const std::int32_t l = right("U", 0.09f, 1000);
    b.returns(structure(l), {{"L", 100, b.delay({100})}});
    EXPECT_EQ(stopCode([&] { callHandler(&divrig, 2, l); }), 1);
    EXPECT_TRUE(logHas("  DivRig; Problem negative avail for Icase = 3\n")) << log();
    EXPECT_TRUE(logHas("  Divrig Out")) << log();
    EXPECT_TRUE(logHas("    0 Problem    ")) << log();
    EXPECT_TRUE(logHas("    Stopped in Divrig\n")) << log();
    EXPECT_NE(console.screen().find("    Stopped in Divrig\n    See the *.log file\n"), std::string::npos);
    EXPECT_FLOAT_EQ(sy2b.divreq(structure(l)), 1000);
    EXPECT_FLOAT_EQ(dv1.divmon(structure(l)), 0);
}

TEST_F(Divrig, ANegativeFlowOnEntryStops) {
    sy2b.avail(L) = -0.002f;
    const std::int32_t l = right("U", 100, 10);
    EXPECT_EQ(stopCode([&] { callHandler(&divrig, 1, l); }), 1);
    EXPECT_TRUE(logHas("Divrig")) << log();
    EXPECT_TRUE(logHas("Negative avail at node     3")) << log();
}

TEST_F(Divrig, TheDetailReportOfTheChosenRight) {
    const std::int32_t l = right("M", 100, 30);
    ind.ichk = 203;
    charx.ccall = cid.cridid(l);
    serve(l);
    serve(l);
    EXPECT_EQ(ncallx, 2);
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 5u) << log();
    EXPECT_EQ(ls[0],
              "  DivRig; Right ID = M1.R1        Destination Type = Diversion    Carrier (Y/N) = No  Reuse Plan "
              "(Y/N) = No  Release Type = Diversion    Called by Replace = No ");
    EXPECT_EQ(ls[1].substr(0, 46), "  Divrig_X    iyr  mon  Day Iter Source ID    ");
    EXPECT_EQ(ls[2].substr(0, 24), "____________ ____ ____ _");
    // 30 cfs over January: 1844.655 af.
    EXPECT_EQ(ls[3].substr(0, 12), "  Divrig Out");
    EXPECT_NE(ls[3].find("M1.R1"), std::string::npos);
    EXPECT_NE(ls[3].find("   6149.   1845.    0 NA   "), std::string::npos) << ls[3];
    EXPECT_NE(ls[4].find("     -1.      0.    2 Demand or capacity is zero"), std::string::npos) << ls[4];
    // Other rights write nothing.
    EXPECT_EQ(ls[3].size(), ls[4].size());
}

TEST_F(Divrig, TheTraceOfTheChosenNode) {
    ind.ichk = 4;
    ind.iopout = -M;
    serve(right("M", 100, 30));
    EXPECT_TRUE(logHas(" DivRig; Entering\n"));
    EXPECT_TRUE(logHas("  Divrig;     iyr     mon    iuse  iopout    iscd idemtyp  irturn\n"));
    EXPECT_TRUE(logHas(" Divrig; Step 4 divalo = 1844.655")) << log();
    EXPECT_TRUE(logHas(" Divrig_4;   l2  divalo  divact  ishort\n              1   30.00   30.00       0\n"))
        << log();
}

// U -> L (the outlet), 100 cfs entering at U in January.  A senior at L
// takes 85, leaving 15.  DTCH at U wants 80 under variable efficiency by
// land category: half its land flooded at 40 %, half under sprinklers at
// 60 % (no conveyance loss), so 50 % at most; half of what it does not
// consume comes back at L at once.  Its flooded land still needs 20 cfs,
// its sprinkled land 2.
class DivrigLand : public RightsTest {
protected:
    static constexpr std::int32_t U = 1, L = 2;
    std::int32_t nd = 0, l = 0;

    void build() {
        b.network({{"U", "L"}, {"L", ""}});
        b.inflow("U", 100).settle();
        callcom.icallo.fill(-1);
        open();
        const std::int32_t senior = ditchRight(ditch("SNR", "L", 100, 85), 9999);
        listed(1, 3, senior);
        callHandler(&divrig, 1, senior);
        nd = ditch("DTCH", "U", 50, 80);
        l = ditchRight(nd, 9999);
        listed(2, 3, l);
        b.returns(nd, {{"L", 50, b.delay({100})}});
        effmaxc.ieffmax = 1;
        newcu.icuapp = 1;
        tsfilec.effcon(nd) = 1;
        tsfilec.EffF(nd) = 0.4f;
        tsfilec.EffS(nd) = 0.6f;
        tsfilec.AreaSF(nd) = tsfilec.AreaSS(nd) = 0.5f;
        effmaxc.dIwrSF(nd) = 20;
        effmaxc.dIwrSS(nd) = 2;
        effmaxc.diwrreq(nd) = 22;
    }
};

// Sized by the 50 % at most, DTCH first takes D = 20 (15 - D + 0.25 D = 0
// at L).  Its flooded land consumes 20 x 0.5 x 0.4 = 4 of it; its
// sprinkled land would take 6 but needs 2, so 4 more return than counted
// and L keeps 15 - 20 + 0.5 x (20 - 6) = 2.  A second bite X counted as
// all coming back (2 - X + 0.5 X = 0: X = 4) would leave L at
// 2 - 4 + 0.5 x 0.8 x 4 = -0.4, as the flooded land consumes 0.2 X of it:
// the second bite is sized with that share kept, 2 - X + 0.5 x 0.8 X = 0,
// X = 10/3, and L ends dry.  With room in the soil the sprinkled land's
// excess of 4 goes there: the first bite returns what was counted and
// there is no second.
TEST_F(DivrigLand, TheSecondBiteCountsWhatTheLandStillConsumes) {
    struct Case {
        const char* what;
        std::int32_t isoil;
        float awcr, soils;
        float divact, cu, tosoil, iwrSF, iwrSS, riverU;
    } cases[] = {
        {"soil moisture off", 0, 0, 0, 20 + 10.0f / 3, 4 + 2 + 2.0f / 3, 0, 16 - 2.0f / 3, 0, 80 - 10.0f / 3},
        {"no soil capacity at the structure", 1, 0, 0, 20 + 10.0f / 3, 4 + 2 + 2.0f / 3, 0, 16 - 2.0f / 3, 0,
         80 - 10.0f / 3},
        {"room in the soil", 1, 1000, 0, 20, 6, 4, 16, 0, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rebuild();
        build();
        soilc.isoil = c.isoil;
        soilc.awcr(nd) = c.awcr;
        soilc.soils(nd) = c.soils;
        const HandlerArgs a = callHandler(&divrig, 2, l);
        EXPECT_NEAR(a.divact, c.divact, 1e-4);
        EXPECT_EQ(a.ishort, 1);
        EXPECT_NEAR(effmaxc.cuacc(nd), c.cu, 1e-4);
        EXPECT_NEAR(soilc.soils(nd), c.tosoil * fac, 1e-2);
        EXPECT_NEAR(effmaxc.dIwrSF(nd), c.iwrSF, 1e-4);
        EXPECT_NEAR(effmaxc.dIwrSS(nd), c.iwrSS, 1e-4);
        EXPECT_TRUE(near(river(), {c.riverU, 0}, 1e-3f));
        EXPECT_NEAR(sy2b.avail(L), 0, 1e-4);
        EXPECT_TRUE(balanced());
    }
}

}  // namespace
}  // namespace tav
