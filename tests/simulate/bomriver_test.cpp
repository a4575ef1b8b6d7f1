// The begin of a month, second half: the river built from the gages and
// the water that falls due, the demands of the month, the plans, the
// index-flow and interruptible-supply rules, the downstream call and the
// demand table.
#include "simulate/bomsec.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "simulate/bomsec_fixture.h"

namespace tav {
namespace {

class MonthRiver : public BomsecTest {};

// Base flows 100 at A, 20 at T and 7 at the outlet D; in slot 3 a return of
// 10 cfs and a depletion of 4 at B, and a return of 5 that enters the
// river only at C.  Other slots hold water that is not due.
TEST_F(MonthRiver, BaseFlowsAndTheReturnsAndDepletionsThatFallDue) {
    gage("A", 100);
    gage("T", 20);
    gage("D", 7);
    due(B, 3, 10, 0, 4);
    due(C, 3, 0, 5, 0);
    due(B, 2, 50, 50, 0);
    due(C, 4, 50, 50, 50);
    const std::int32_t nd = b.diversion("D1", "B", 50);
    // What the last month left.
    sy2b.river.fill(999);
    sy2b.avinp.fill(999);
    sy2b.avail.fill(999);
    sy2.qtribu.fill(999);
    sy2.qstern(nd) = 999;
    callcom.icallo.fill(5);
    sy3.currtn.fill(3);
    sy3.qdiv.fill(2);
    sy3.qres.fill(2);
    const std::int32_t nr = b.reservoir("R1", "T", {100});
    (void)nr;

    run(3, 3);
    //                    A    B    C    D    T
    EXPECT_TRUE(near(river(), {100, 106, 131, 138, 20}));
    EXPECT_TRUE(near(avail(), {100, 106, 131, 138, 20}));
    EXPECT_TRUE(near(column(sy2b.avinp), {0, 100, 126, 131, 0}));
    EXPECT_TRUE(near(column(sy2.qtribu), {100, 6, 0, 7, 20}));
    // The headgate before the return reached it.
    EXPECT_EQ(sy2.qstern(nd), 100);
    for (std::int32_t is = 1; is <= 5; ++is) {
        EXPECT_EQ(callcom.icallo(is), -1);
        EXPECT_EQ(sy3.currtn(is), 0);
        EXPECT_EQ(sy3.qdiv(1, is), 0);
        EXPECT_EQ(sy3.qdiv(maxacc, is), 0);
    }
    EXPECT_EQ(sy3.qres(1, 1), 0);
    EXPECT_EQ(sy3.qres(maxacc, 1), 0);
    // All that entered leaves at the outlet.
    EXPECT_FLOAT_EQ(sy2b.river(D), 100 + 20 + 7 + 10 - 4 + 5);
}

// Inflows that come to nothing pass nothing down: a base flow of -0 at A,
// a return of 2 against a depletion of 2 at B, -0 due in both planes at C.
// The 20 of T alone reaches C and D; no node holds -0.
TEST_F(MonthRiver, InflowsOfNothingLeaveTheRiverBelowAsItWas) {
    gage("A", -0.0f);
    gage("T", 20);
    due(B, 1, 2, 0, 2);
    due(C, 1, -0.0f, -0.0f, 0);
    run(3);
    //                    A  B   C   D   T
    EXPECT_TRUE(near(river(), {0, 0, 20, 20, 20}));
    EXPECT_TRUE(near(column(sy2b.avinp), {0, 0, 20, 20, 0}));
    for (std::int32_t is : {A, B, C, D, T}) {
        EXPECT_FALSE(std::signbit(sy2b.river(is))) << is;
        EXPECT_FALSE(std::signbit(sy2b.avinp(is))) << is;
    }
}

// A depletion 0.004 cfs larger than the flow at A: too little for ground
// water to make up (0.01), so the rounding clears it at A and below.
TEST_F(MonthRiver, ASmallNegativeLeftByADepletionIsRoundedToZero) {
    gage("A", 10);
    due(A, 1, 0, 0, 10.004f);
    run(3);
    for (std::int32_t is : {A, B, C, D}) {
        EXPECT_EQ(sy2b.river(is), 0) << is;
        EXPECT_EQ(sy2b.avail(is), 0) << is;
        EXPECT_EQ(sy2b.avinp(is), 0) << is;
    }
    EXPECT_EQ(sy2.qtribu(A), 0);
}

// A larger one is made up from ground water, at A and below.
TEST_F(MonthRiver, ALargerNegativeIsFedFromGroundWater) {
    gage("A", 10);
    due(A, 1, 0, 0, 12);
    run(3);
    EXPECT_TRUE(near(river(), {0, 0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(wel.gw2riv(A), 2);
}

TEST_F(MonthRiver, TheDemandsOfTheMonth) {
    const std::int32_t nd = b.diversion("D1", "B", 50);
    const std::int32_t nw = b.well("W1", "C", 0, 50);
    dv4.diver(3, nd) = 30;
    dv4.diverir(3, nd) = 12;
    effmaxc.diwr(3, nd) = 10;
    dv4.diver(4, nd) = 99;
    tsfilec.AreaSF(nd) = 0.4f;
    tsfilec.AreaSS(nd) = 0.1f;
    tsfilec.AreaGF(nd) = 0.3f;
    tsfilec.AreaGS(nd) = 0.2f;
    wel.diverw(3, nw) = 8;
    wel.diverirw(3, nw) = 4;
    run(3);
    EXPECT_EQ(sy2b.divreq(nd), 30);
    EXPECT_EQ(sy2b.divreqx(nd), 30);
    EXPECT_EQ(effmaxc.diwrreq(nd), 12);  // the consumptive demand, without variable efficiency
    EXPECT_FLOAT_EQ(effmaxc.dIwrSF(nd), 4);
    EXPECT_FLOAT_EQ(effmaxc.dIwrSS(nd), 1);
    EXPECT_FLOAT_EQ(effmaxc.dIwrGF(nd), 3);
    EXPECT_FLOAT_EQ(effmaxc.dIwrGS(nd), 2);
    EXPECT_EQ(wel.divreqw(nw), 8);
    EXPECT_EQ(effmaxc.diwrreqw(nw), 4);
    EXPECT_FLOAT_EQ(wel.divgw(nw), 8);  // 4 cfs at 50 percent
}

// ---- plans -----------------------------------------------------------------------------

class MonthPlans : public BomsecTest {};

TEST_F(MonthPlans, ObligationsCreditsAndTheSupplyCarriedOver) {
    const std::int32_t reuse = b.plan("P1", "B", 3);
    const std::int32_t tc = b.plan("P2", "C", 1);
    const std::int32_t other = b.plan("P3", "D", 8);
    // The end of January: 31 cfs of reuse water over 31 days.
    plancom.psuply(reuse) = 31;
    plancom.psto2(reuse) = 600;
    plancom.pcredm(2, tc) = 3;
    plancom.pcredm(2, other) = 2;
    plancom.pcredm(3, tc) = 77;  // not due
    const float feb = 1.9835f * 28;
    plancom.pfail(tc) = 2 * feb;
    plancom.pobl(2, tc) = 1.5f;
    plancom.pimpmon(2, tc) = 4;
    for (std::int32_t np = 1; np <= 3; ++np) {
        plancom.pevap(np) = plancom.pwellp(np) = plancom.pwelpr(np) = plancom.pplnuse(np) = 9;
        plancom.pimpdiv(np) = 9;
    }
    run(2, 2);
    // In February's 28 days the same volume is a larger flow.
    EXPECT_NEAR(plancom.psuply(reuse), 31.0 * 31 / 28, 1e-4);
    EXPECT_EQ(plancom.psuplyT(reuse), 0);
    EXPECT_EQ(plancom.psto1(reuse), 600);
    EXPECT_EQ(plancom.psuply(tc), 3);
    EXPECT_EQ(plancom.psuplyT(tc), 3);
    EXPECT_NEAR(plancom.pdem(tc), 3.5, 1e-5);
    EXPECT_NEAR(plancom.pdemT(tc), 3.5, 1e-5);
    EXPECT_EQ(plancom.pimport(tc), 4);
    EXPECT_EQ(plancom.psuply(other), 2);
    // The supply stands at the plan's node, but for a type 8 plan.
    EXPECT_EQ(sy3.qdiv(qdPlanSupply, B), 0);
    EXPECT_EQ(sy3.qdiv(qdPlanSupply, C), 3);
    EXPECT_EQ(sy3.qdiv(qdPlanSupply, D), 0);
    for (std::int32_t np = 1; np <= 3; ++np) {
        EXPECT_EQ(plancom.pevap(np), 0);
        EXPECT_EQ(plancom.pwellp(np), 0);
        EXPECT_EQ(plancom.pwelpr(np), 0);
        EXPECT_EQ(plancom.pplnuse(np), 0);
        EXPECT_EQ(plancom.pimpdiv(np), 0);
    }
}

// ---- special rules ---------------------------------------------------------------------

class SpecialRules : public BomsecTest {
protected:
    // An instream station at C with one reach entry and a type 13 rule on
    // it indexed to node A at pct percent.
    void indexRule(float asked, std::int32_t pct, std::int32_t on) {
        ind.numifr = 1;
        cid.cifsid(1) = "ISF1";
        setWords(sy1.ifrnam, 1, "Index Reach");
        ifr.ifrnod(1) = C;
        ifr.ifrbeg(1) = 1;
        ifr.ifrcnt(1) = 1;
        ifr.ifrdem(3, 1) = 70;
        ifr.ifrdma(3, 1) = asked;
        ind.numopr = 1;
        cid.corid(1) = "IDX1";
        opr2.iopty13(1) = 1;
        opr2.ityopr(1) = 13;
        opr2.ioprsw(1) = 1;
        opr2.iopdes(1, 1) = 1;
        opr2.iopsou(1, 1) = A;
        opr2.iopsou(2, 1) = pct;
        opr1.imonsw(1, 3) = on;
    }
};

TEST_F(SpecialRules, TheIndexFlowDemandIsAShareOfTheIndexNodeAtMostWhatTheStationAsks) {
    struct Case {
        const char* what;
        float index, asked;
        std::int32_t on;
        float demand;
    };
    const Case cases[] = {
        {"the station's demand is the smaller", 300, 50, 1, 50},
        {"the share is the smaller", 200, 50, 1, 40},
        {"switched off for the month", 300, 50, 0, 0},
    };
    for (const Case& c : cases) {
        next();
        gage("A", c.index);
        indexRule(c.asked, 20, c.on);
        run(3);
        EXPECT_FLOAT_EQ(ifr.flowrq(1), c.demand) << c.what;
        EXPECT_FLOAT_EQ(ifr.ifrdem(3, 1), c.demand) << c.what;
        // The reach keeps the month's demand as read.
        EXPECT_EQ(ifr.flowrr(1), 70) << c.what;
    }
}

TEST_F(SpecialRules, TheIndexFlowDetail) {
    for (std::int32_t on : {1, 0}) {
        next();
        fresh();
        openCompact();
        gage("A", 300);
        indexRule(50, 20, on);
        ind.ichk = 113;
        run(3);
        const std::string head = "\n" + std::string(72, '_') + "\n\n" +
                                 "  Bomsec; (Type 13); Operation Right ID = " + pad("IDX1", 12) +
                                 " Demand Calculations\n" + std::string(53, ' ') +
                                 "  IndexQ  Factor Max_Dem Ifa_Dem Com_Dem\n"
                                 "  BomSec   Yr   Mo  Day Iter   On   nf ifcd  isx iso2  riverx  cp (%)  demmax  "
                                 "demlim  avindx Name                     \n" +
                                 std::string(8, ' ') + testkit::repeat(" ____", 9) + testkit::repeat(" _______", 5) +
                                 " " + std::string(24, '_') + "\n";
        // 300, 60, 50 and 50 cfs over March's 61.4885 af per cfs.
        const std::string values = on == 1 ? "  18447.     20.   3689.   3074.   3074."
                                           : "  18447.      0.     -1.     -1.      0.";
        const std::string line = "  BomSec 2000 MAR     0    0    " + std::to_string(on) + "    1    3    1   20" +
                                 values + " " + pad("Index Reach", 24) + "\n";
        EXPECT_TRUE(logHas(head + line)) << log();
    }
}

TEST_F(SpecialRules, InterruptibleSupplyTheMonthItEndsAndTheDemandItKeeps) {
    const std::int32_t nd = ditch("D1", "B", 50, 0);
    const std::int32_t l = ditchRight(nd, 10);
    dv4.diver(3, nd) = 30;
    ind.numopr = 2;
    opr2.iopty13(3) = 1;
    for (std::int32_t k = 1; k <= 2; ++k) {
        opr2.ityopr(k) = 15;
        opr2.iopsou(2, k) = l;
    }
    opr2.ioprsw(1) = 2001;  // off until 2001, as the last decision left it
    opr1.imonsw(1, 3) = -1; // the month it ends
    dv4.idvron(l) = -999;
    opr2.ioprsw(2) = 0;     // off: not looked at
    opr1.imonsw(2, 3) = 2;
    run(3);
    EXPECT_EQ(opr2.ioprsw(1), 1);
    EXPECT_EQ(dv4.idvron(l), 1);
    EXPECT_EQ(sy2b.divreqi(nd), 30);

    // A right switched off for good stays off.
    next();
    const std::int32_t nd2 = ditch("D1", "B", 50, 0);
    const std::int32_t l2 = ditchRight(nd2, 10);
    ind.numopr = 1;
    opr2.iopty13(3) = 1;
    opr2.ityopr(1) = 15;
    opr2.iopsou(2, 1) = l2;
    opr2.ioprsw(1) = 1;
    opr1.imonsw(1, 3) = -1;
    dv4.idvron(l2) = 0;
    run(3);
    EXPECT_EQ(dv4.idvron(l2), 0);
}

TEST_F(SpecialRules, TheInterruptibleSupplyDecidesItsYearInTheTriggerMonth) {
    // The threshold 1000 af over March's 61.4885 af per cfs is 16.26 cfs at
    // A; the right's year switch and the rule's as the decision leaves them.
    struct Case {
        const char* what;
        float index;
        std::int32_t rule, right;
    };
    const Case cases[] = {
        {"low index flow: the right off, the rule on for the year", 10, 2000, -999},
        {"enough flow: the right diverts, the rule waits a year", 100, 2001, 2000},
        {"just at the threshold: no interruption", 1000 / (1.9835f * 31), 2001, 2000},
    };
    for (const Case& c : cases) {
        next();
        gage("A", c.index);
        const std::int32_t nd = ditch("D1", "B", 50, 0);
        const std::int32_t l = ditchRight(nd, 10);
        dv4.idvron(l) = 1;
        ind.numopr = 1;
        cid.corid(1) = "INT1";
        opr2.iopty13(3) = 1;
        opr2.ityopr(1) = 15;
        opr2.iopdes(1, 1) = 1;
        opr2.iopsou(1, 1) = A;
        opr2.iopsou(2, 1) = l;
        opr2.iopsou(3, 1) = 1000;
        opr2.ioprsw(1) = 1;
        opr1.imonsw(1, 3) = 2;
        ifr.ifrnod(1) = C;
        ind.numifr = 1;
        run(3);
        EXPECT_EQ(opr2.ioprsw(1), c.rule) << c.what;
        EXPECT_EQ(dv4.idvron(l), c.right) << c.what;
    }
}

TEST_F(SpecialRules, TheDownstreamCallOfTheMonth) {
    dcallc.dcallm(3) = 12345.5;
    dcallc.dcalnk = 1;
    run(3);
    EXPECT_EQ(dcallc.dcalnk, 1);  // no call rule
    dcallc.idcall = 1;
    run(3);
    EXPECT_EQ(dcallc.dcalnk, 12345.5);
}

// ---- the demand table ------------------------------------------------------------------

class DemandTable : public BomsecTest {
protected:
    void structures() {
        const std::int32_t d1 = b.diversion("D1", "B", 50);
        const std::int32_t w1 = b.well("W1", "C", d1, 60);
        const std::int32_t w2 = b.well("W2", "D", 0, 70);
        for (std::int32_t m = 1; m <= 12; ++m) {
            dv4.diver(m, d1) = 10;
            dv4.diverir(m, d1) = 5;
            dv4.divert(m, d1) = 12;
            dv4.diverirt(m, d1) = 6;
            effmaxc.diwr(m, d1) = 4;
            wel.diverw(m, w1) = 2;
            wel.diverirw(m, w1) = 1;
            wel.diverw(m, w2) = 3;
            wel.diverirw(m, w2) = 2;
        }
        dv1.area(d1) = 100;
        wel.areaw(w1) = 20;
    }
};

TEST_F(DemandTable, EveryMonthOfAYearWhoseFirstMonthAsksForIt) {
    structures();
    ind.ichk = 91;
    run(1);
    // January: 61.4885 af per cfs.
    const std::string table =
        "  Bomsec;  Year  2000 Mon   1\n" + std::string(22, ' ') +
        "  Tot_Dem      Eff   CU_Dem  Tot_Dem   Tot_CU      IWR  Tot_Dem   CU_Dem  Spr_Dem     Area  Area_SP  "
        "Area_GW\n" +
        std::string(22, ' ') +
        "    diver   diveff  diverir   divert diverirt     diwr   divreq  diwrreq   demspr     area      N/A      N/A"
        "   \n"
        "ID             Nd   Nw   diverw  diveffw diverirw   divert diverirt    diwrw  divreqw diwrreqw   demspr    "
        "areaw   areasp   areawa\n"
        "____________ ____ ____ ________ ________ ________ ________ ________ ________ ________ ________ ________ "
        "________ ________ ________\n"
        "\n" +
        pad("D1", 12) + "    1    1     615.      50.     307.     738.     369.     246.     615.     307.       0."
        "     100.\n" +
        // The well's own demands with its structure's totals.
        pad("W1", 12) + "    1    1     123.      60.      61.     738.     369.       0.     615.     307.       0."
        "      20.       0.       0.\n"
        "\n" +
        pad("W2", 12) + "    0    2     184.      70.     123.     184.     123.       0.     184.     123.       0."
        "       0.       0.       0.\n";
    EXPECT_TRUE(logHas(table)) << log();

    // The year's first month decides for the whole year.
    ind.ichk = 0;
    run(2);
    EXPECT_TRUE(logHas("  Bomsec;  Year  2000 Mon   2\n"));
}

TEST_F(DemandTable, NotInAYearWhoseFirstMonthDidNotAskForIt) {
    structures();
    run(1);
    ind.ichk = 91;
    run(2);
    EXPECT_FALSE(logHas("Bomsec;  Year"));
}

}  // namespace
}  // namespace tav
