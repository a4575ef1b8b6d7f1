#include "oprules/directex.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/exchange_fixture.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// The exchange on A1 -> A2 -> A3 -> A4 with a tributary T1 -> A3, January,
// 20 cfs at A1 and 3 at T1: a source right at A3 (decree 10) split half and
// half, a destination at T1 asking for 5, the exchange point at A3.  The
// bypass on N1 -> N2 -> N3 -> N4 with 20 cfs at N1: a source right at N1
// (decree 10), a destination at N3 asking for 5.
class Direct : public RuleTest {
public:
    std::int32_t src = 0, lr = 0, dest = 0;
    std::int32_t lake = 0;  // a destination reservoir, if any

    void exchangeBasin(float a1 = 20, float t1 = 3) {
        basin({{"A1", "A2"}, {"A2", "A3"}, {"T1", "A3"}, {"A3", "A4"}, {"A4", ""}}, {{"A1", a1}, {"T1", t1}});
    }
    void bypassBasin() { basin({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", ""}}, {{"N1", 20}}); }

    // A rule of type 24 or 25 on a source right of decree 10 at `from`
    // (its structure's demand srcDemand) to destination des (a diversion at
    // `to` asking for 5 when des is 0), exchanged percent pct, as the
    // reader leaves it: the shares' decrees and no volume limit.
    std::int32_t rule(std::int32_t type, float pct, float srcDemand, std::string_view from, std::string_view to,
                      std::int32_t des = 0) {
        src = structure(from, srcDemand);
        lr = ditchRight(src, 10);
        if (des == 0) des = dest = structure(to, 5);
        const std::int32_t k = b.rule("EX" + std::to_string(ind.numopr + 1), type);
        b.ruleSource(k, lr).ruleDestination(k, des, 1);
        opr1.OprPct(k) = pct;
        opr2.dcrdivS(k) = (1 - 0.01f * pct) * 10;
        opr2.dcrdivE(k) = 0.01f * pct * 10;
        opr2.iExPoint(k) = at(from);
        opr2.oprmaxM(k) = opr2.oprmaxA(k) = 99999;
        return k;
    }
    std::int32_t exchange(float pct = 50, float srcDemand = 10, std::int32_t des = 0) {
        return rule(24, pct, srcDemand, "A3", "T1", des);
    }
    std::int32_t bypass(float pct = 50, float srcDemand = 10, std::int32_t des = 0) {
        return rule(25, pct, srcDemand, "N1", "N3", des);
    }

    // The reason columns of the two detail rows.
    static constexpr std::size_t exWhy = 264, byWhy = 256;

    // After a call: the shares' use adds up to the right's, within its
    // decree.
    ::testing::AssertionResult sharesAdd(std::int32_t k) const {
        const float d = dv3.divd(lr), s = opr2.divdS(k) + opr2.divdE(k);
        if (std::abs(d - s) > 1e-4f) return ::testing::AssertionFailure() << "divd " << d << ", shares " << s;
        if (d > dv4.dcrdiv(lr) + 1e-4f) return ::testing::AssertionFailure() << "divd " << d << " past the decree";
        return ::testing::AssertionSuccess();
    }
    // The balance of the step, the soundness of the river and the shares.
    ::testing::AssertionResult closes(std::int32_t k, float tol = small) const {
        if (::testing::AssertionResult r = balanced(); !r) return r;
        if (::testing::AssertionResult r = sound(tol); !r) return r;
        return sharesAdd(k);
    }
};

struct ExCase {
    const char* what;
    std::function<std::int32_t(Direct&)> set;
    float divact, exchanged, divd;  // charged to the right, taken at the destination (divo), the right's use
    std::int32_t iwhy, ishort, ireopr;
    std::vector<float> river;  // A1, A2, T1, A3, A4
};

TEST_F(Direct, TheExchangeSplitsTheRightAndTheSourceUsesWhatTheExchangeLeft) {
    using D = Direct;
    const std::vector<ExCase> cases = {
        // The source share 5 at A3; 3 exchanged at T1, all T1 has; the
        // source uses 2 more of the exchanged share: 10 charged, A4 13.
        {"the exchange", [](D& t) { return t.exchange(); }, 10, 3, 10, 0, 1, 1, {20, 20, 0, 13, 13}},
        // A source asking for 4 takes no more than 4: 7 charged, A4 16.
        {"a source demand below its share",
         [](D& t) { return t.exchange(50, 4); }, 7, 3, 7, 0, 1, 1, {20, 20, 3 - 3, 16, 16}},
        // No exchange; the source takes its share and the exchanged one.
        {"the month's switch is off",
         [](D& t) {
             const std::int32_t k = t.exchange();
             opr1.imonsw(k, 1) = 0;
             return k;
         },
         10, 0, 10, 10, 0, 0, {20, 20, 3, 13, 13}},
        // A month's volume limit of 1 cfs: 1 exchanged, the source uses
        // the other 4 of the exchanged half.
        {"the month's volume limit",
         [](D& t) {
             const std::int32_t k = t.exchange();
             opr2.oprmaxM(k) = fac;
             return k;
         },
         10, 1, 10, 0, 1, 1, {20, 20, 2, 13, 13}},
        {"nothing exchanged", [](D& t) { return t.exchange(0); }, 10, 0, 10, 12, 0, 0, {20, 20, 3, 13, 13}},
        // Everything by exchange: 3 at T1, the source uses the other 7.
        {"everything exchanged", [](D& t) { return t.exchange(100); }, 10, 3, 10, 0, 1, 1, {20, 20, 0, 13, 13}},
        // An exchange point at T1 itself is a reach of one node.
        {"the exchange point at the destination",
         [](D& t) {
             const std::int32_t k = t.exchange();
             opr2.iExPoint(k) = t.at("T1");
             return k;
         },
         10, 3, 10, 0, 1, 1, {20, 20, 0, 13, 13}},
        {"a destination that wants nothing",
         [](D& t) {
             const std::int32_t k = t.exchange();
             sy2b.divreq(t.dest) = 0;
             return k;
         },
         10, 0, 10, 12, 1, 0, {20, 20, 3, 13, 13}},
        {"the source structure is off",
         [](D& t) {
             const std::int32_t k = t.exchange();
             dv1.idvon(t.src) = 0;
             return k;
         },
         0, 0, 0, 2, 0, 0, {20, 20, 3, 23, 23}},
        // The right used 8 earlier in the step, its source share all of its
        // 5: 2 left, half of them exchanged, the other 1 taken by the source.
        {"a right used earlier in the step",
         [](D& t) {
             const std::int32_t k = t.exchange();
             dv3.divd(t.lr) = 8;
             opr2.divdS(k) = 5;
             opr2.divdE(k) = 3;
             return k;
         },
         2, 1, 10, 0, 0, 1, {20, 20, 2, 21, 21}},
        // A reservoir at T1 stores the 3; it never asks for a restart and
        // is never short.
        {"a reservoir destination",
         [](D& t) { return t.exchange(50, 10, -t.reservoirAt("T1", 1000)); }, 10, 3, 10, 0, 0, 0,
         {20, 20, 0, 13, 13}},
    };
    for (const ExCase& c : cases) {
        exchangeBasin();
        const std::int32_t k = c.set(*this);
        const float before = dv3.divd(lr);
        const float sBefore = opr2.divdS(k) + opr2.divdE(k);
        dv2.ireopr = 0;
        const HandlerArgs a = serve(&directex, k, exWhy);
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.exchanged, 1e-4) << c.what;
        EXPECT_NEAR(dv3.divd(lr), c.divd, 1e-4) << c.what;
        EXPECT_NEAR(dv3.divd(lr) - before, opr2.divdS(k) + opr2.divdE(k) - sBefore, 1e-4) << c.what;
        EXPECT_EQ(iwhy, c.iwhy) << c.what;
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_EQ(dv2.ireopr, c.ireopr) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
        EXPECT_TRUE(sharesAdd(k)) << c.what;
        // Only the exchanged volume counts against the volume limits.
        EXPECT_NEAR(opr2.oprmaxA(k), 99999 - c.exchanged * fac, 0.05) << c.what;
    }
}

TEST_F(Direct, TheExchangedShareOfAReservoirDestinationIsStored) {
    exchangeBasin();
    const std::int32_t nr = reservoirAt("T1", 1000);
    const std::int32_t k = exchange(50, 10, -nr);
    serve(&directex, k, exWhy);
    EXPECT_NEAR(rs1.cursto(nr), 3 * fac, 1e-2);
    EXPECT_NEAR(rs1.curown(rs1.nowner(nr)), 3 * fac, 1e-2);
    EXPECT_NEAR(sy3.qres(qrExchangeRight, nr), 3 * fac, 1e-2);
    EXPECT_TRUE(balanced());
}

// "Depletion" at 60 percent: only the consumed part of the diversion is
// exchanged.  The source takes its share of 5 (its demand); half of the 10
// at 60 percent gives 3 exchanged, which stands for 5 diverted: 10 charged,
// within the decree.  The T&C plan is owed the 2 the 5 do not consume, all
// of them already left in the river.
TEST_F(Direct, ADepletionExchangeChargesTheDiversionItStandsForAndOwesItsReturnsToTheTCPlan) {
    exchangeBasin();
    const std::int32_t k = exchange(50, 5);
    dv3.diveff(1, src) = 60;
    oprc.CdivTyp(k) = "Depletion";
    const std::int32_t np = b.plan("TC", "A4", 1, b.delay({100}));
    b.planReturns(np, {{"A4", 100, plancom.iprf(np)}});
    opr2.iopsou(3, k) = np;
    const HandlerArgs a = serve(&directex, k, exWhy);
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_NEAR(dv3.divd(lr), 10, 1e-4);
    EXPECT_NEAR(opr2.divo(k), 3, 1e-4);
    EXPECT_NEAR(plancom.pdivp(np), 3, 1e-4);
    // The 2 owed are all met: nothing left to the plan's demand, 2 in its
    // ring of obligations.
    float owed = 0;
    for (std::int32_t s = 1; s <= maxdlm; ++s) owed += plancom.pobl(s, np);
    EXPECT_NEAR(owed, 2, 1e-4);
    EXPECT_NEAR(plancom.pdem(np), 0, 1e-4);
    EXPECT_TRUE(near(river(), {20, 20, 0, 15, 15}, 1e-3f));
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sound());
    EXPECT_TRUE(sharesAdd(k));
}

// A structure that consumes nothing exchanges nothing under "Depletion":
// no division by its efficiency of 0.
TEST_F(Direct, ADepletionExchangeOfAStructureThatConsumesNothingExchangesNothing) {
    exchangeBasin();
    const std::int32_t k = exchange(50, 10);
    dv3.diveff(1, src) = 0;
    oprc.CdivTyp(k) = "Depletion";
    const HandlerArgs a = serve(&directex, k, exWhy);
    EXPECT_EQ(iwhy, 14);
    EXPECT_NEAR(opr2.divo(k), 0, 1e-6);
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sharesAdd(k));
}

// A carrier that loses all it carries delivers nothing: the exchange limit
// is 0 (no division by what arrives), and the source takes its share and
// the exchanged one.
TEST_F(Direct, ACarrierLosingEverythingExchangesNothing) {
    exchangeBasin();
    const std::int32_t k = exchange();
    b.ruleCarriers(k, {{structure("T1"), 100}});
    const HandlerArgs a = serve(&directex, k, exWhy);
    EXPECT_EQ(iwhy, 12);
    EXPECT_NEAR(opr2.divo(k), 0, 1e-6);
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_TRUE(near(river(), {20, 20, 3, 13, 13}, 1e-3f));
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sharesAdd(k));
}

struct BiteCase {
    const char* what;
    std::int32_t ieffmax;
    float a1, t1, a4;          // inflows at A1 and T1, cfs; the flow A4 has left to give
    float source, exchanged;   // diverted at A3 (share and divAdd), taken at T1
    std::int32_t ishort, ireopr;
    std::vector<float> river;  // A1, A2, T1, A3, A4
};

// The source's own returns: all of them at A4 within the step, the
// structure at 50 percent, its consumptive demand met (with variable
// efficiency everything it diverts comes back).  The first pass credits
// half of the source share's half of each cfs, the second all of it; the
// second bound is a whole amount, so it lifts the first by what it adds.
TEST_F(Direct, TheSecondBiteOfVariableEfficiencyLiftsTheSourceToTheWholeBound) {
    const std::vector<BiteCase> cases = {
        // A4 gives 4: 4 / (1 - 0.5 x 0.5) = 5.3333, half of it at A3 and
        // half exchanged; each cfs at A3 consumes half.
        {"the average efficiency", 0, 20, 10, 4, 8 / 3.0f, 8 / 3.0f, 1, 1,
         {20, 20, 10 - 8 / 3.0f, 30 - 16 / 3.0f, 30 - 8 / 3.0f + 4 / 3.0f - 8 / 3.0f}},
        // The second bound 4 / (1 - 0.5) = 8: 4 at A3, all of it back at
        // A4, and 4 exchanged at T1.
        {"the second bite", 1, 20, 10, 4, 4, 4, 1, 1, {20, 20, 6, 22, 26}},
        // The headgate's own 6.5 bound both passes: the second adds nothing
        // (adding its whole 6.5 would divert 10 at A3 and leave it at
        // -3.5).  3.25 at A3, the 0.5 of T1 exchanged, and 1 of the
        // exchanged share taken by the source.
        {"the headgate bounds both passes", 1, 6, 0.5f, 6.5f, 4.25f, 0.5f, 1, 1, {6, 6, 0, 1.75f, 6}},
    };
    for (const BiteCase& c : cases) {
        exchangeBasin(c.a1, c.t1);
        const std::int32_t k = exchange();
        returnsAt(src, "A4");
        dv3.diveff(1, src) = 50;
        effmaxc.effmax(src) = 50;
        effmaxc.diwrreq(src) = 0;
        effmaxc.ieffmax = c.ieffmax;
        if (c.ieffmax == 1) effmaxc.effmax(dest) = 100;
        // What A4 has to give; the rest there is kept for a senior.
        sy2b.avail(at("A4")) = c.a4;
        dv2.ireopr = 0;
        const HandlerArgs a = serve(&directex, k, exWhy);
        EXPECT_NEAR(a.divact, c.source + c.exchanged, 1e-3) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.exchanged, 1e-3) << c.what;
        EXPECT_NEAR(dv1.divmon(src), c.source, 1e-3) << c.what;
        EXPECT_NEAR(dv3.divd(lr), c.source + c.exchanged, 1e-3) << c.what;
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_EQ(dv2.ireopr, c.ireopr) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(closes(k)) << c.what;
    }
}

struct GateCase {
    const char* what;
    std::int32_t ipfail;
    float pfail, exchanged;
    std::int32_t iwhy, ishort, ireopr;
};

// A T&C plan that has failed stops the exchange, not the source: the
// source takes its share and, by divAdd, the exchanged one.  A failure of
// 0.001 or less, or a plan whose failure stops nothing, lets the 3 of T1
// through, and the plan is charged with them.
TEST_F(Direct, AFailedTCPlanStopsTheExchangeButNotTheSource) {
    const std::vector<GateCase> cases = {
        {"the plan failed", 1, 0.5f, 0, 11, 1, 0},
        {"a failure of 0.0005", 1, 0.0005f, 3, 0, 1, 1},
        {"a failure that stops nothing", 0, 0.5f, 3, 0, 1, 1},
    };
    for (const GateCase& c : cases) {
        exchangeBasin();
        const std::int32_t k = exchange();
        const std::int32_t np = b.plan("TC", "A4", 1);
        opr2.iopsou(3, k) = np;
        plancom.ipfail(np) = c.ipfail;
        plancom.pfail(np) = c.pfail;
        dv2.ireopr = 0;
        const HandlerArgs a = serve(&directex, k, exWhy);
        EXPECT_NEAR(a.divact, 10, 1e-4) << c.what;
        EXPECT_NEAR(dv1.divmon(src), 10 - c.exchanged, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.exchanged, 1e-4) << c.what;
        EXPECT_NEAR(plancom.pdivp(np), c.exchanged, 1e-4) << c.what;
        EXPECT_EQ(iwhy, c.iwhy) << c.what;
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_EQ(dv2.ireopr, c.ireopr) << c.what;
        EXPECT_TRUE(near(river(), {20, 20, 3 - c.exchanged, 13, 13}, 1e-3f)) << c.what;
        EXPECT_TRUE(closes(k)) << c.what;
    }
}

struct PlanCase {
    const char* what;
    std::int32_t type;
    float pdem, exchanged, supply, pdemAfter;
};

// A plan at T1 as the destination: an accounting plan takes all T1 has,
// with no demand limit, into its supply; any other plan no more than its
// obligation, which falls by what it got.  The plan's node and the reuse
// plan's node (A4) show the delivery in their plan-supply column.  The
// water a plan holds is out of the river: the step's inflow is the outlet,
// what the source consumed and what the plan took.
TEST_F(Direct, APlanDestinationTakesWithinItsObligationAndShowsItsSupply) {
    const std::vector<PlanCase> cases = {
        {"an accounting plan", 11, 0, 3, 3, 0},
        {"a plan with an obligation of 2", 1, 2, 2, 0, 0},
    };
    for (const PlanCase& c : cases) {
        exchangeBasin();
        const std::int32_t np = b.plan("P", "T1", c.type);
        plancom.pdem(np) = c.pdem;
        const std::int32_t k = exchange(50, 10, 10000 + np);
        const std::int32_t ipUse = b.plan("USE", "A4", 4);
        opr1.ireuse(k) = ipUse;
        dv2.ireopr = 0;
        const HandlerArgs a = serve(&directex, k, exWhy);
        EXPECT_NEAR(a.divact, 10, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.exchanged, 1e-4) << c.what;
        EXPECT_NEAR(plancom.psuply(np), c.supply, 1e-4) << c.what;
        EXPECT_NEAR(plancom.pdem(np), c.pdemAfter, 1e-4) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdPlanSupply, at("T1")), c.exchanged, 1e-4) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdPlanSupply, at("A4")), c.exchanged, 1e-4) << c.what;
        EXPECT_EQ(iwhy, 0) << c.what;
        EXPECT_EQ(a.ishort, 1) << c.what;
        EXPECT_EQ(dv2.ireopr, 1) << c.what;
        EXPECT_TRUE(near(river(), {20, 20, 3 - c.exchanged, 13, 13}, 1e-3f)) << c.what;
        const Ledger e = Ledger::take();
        EXPECT_NEAR(start.outlet, e.outlet + (e.consumed - start.consumed) + c.exchanged * jan, 1e-2) << c.what;
        EXPECT_TRUE(sound()) << c.what;
        EXPECT_TRUE(sharesAdd(k)) << c.what;
    }
}

// A destination at T1 at 50 percent whose returns (all at A4) belong to a
// reuse plan there: of the 3 exchanged 1.5 come back, to the plan's supply
// and not to the river; the plan's node shows its supply.
TEST_F(Direct, TheDestinationsReturnsGoToTheReusePlan) {
    exchangeBasin();
    const std::int32_t k = exchange();
    dv3.diveff(1, dest) = 50;
    returnsAt(dest, "A4");
    const std::int32_t ipUse = b.plan("USE", "A4", 4);
    opr1.ireuse(k) = ipUse;
    const HandlerArgs a = serve(&directex, k, exWhy);
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_NEAR(opr2.divo(k), 3, 1e-4);
    EXPECT_NEAR(plancom.psuply(ipUse), 1.5, 1e-4);
    EXPECT_NEAR(plancom.psuplyT(ipUse), 1.5, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdPlanSupply, at("A4")), 1.5, 1e-4);
    EXPECT_TRUE(near(river(), {20, 20, 0, 13, 13}, 1e-3f));
    EXPECT_TRUE(closes(k));
}

// The detail row of the exchange of 3 at T1, in af for the step: the
// destination's 5, the 3 below it, the right's 10 left going in, no
// exchanged decree left once divAdd is charged to it, 5 that the river at
// the source would let the exchange take, 3 in the exchange reach, 23
// below the source, the two percents, no volume limit, no T&C plan, no
// carrier, 3 exchanged, no obligation, no source decree left, the source's
// 5 and 2 more, 7 in all, 10 in all.
TEST_F(Direct, TheDetailRowOfTheExchangeShowsEachAmountInItsColumn) {
    exchangeBasin();
    const std::int32_t k = exchange();
    serve(&directex, k, exWhy);
    const std::string row = lastLine();
    const auto value = [&](std::size_t at) { return std::stof(row.substr(at, 8)); };
    const std::vector<float> want = {5, 3, 10, 0, 5, 3, 23, 100 / fac, 100 / fac, 99999 / fac, 0, -1 / fac, 3, -1 / fac,
                                     0, 5, 2, 7, 10};
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_NEAR(value(112 + 8 * i), std::round(want[i] * fac), 0.5) << "real column " << i + 1;
    const std::vector<std::int32_t> ints = {k, lr, dest, dv1.iusbeg(dest), at("T1")};
    for (std::size_t i = 0; i < ints.size(); ++i)
        EXPECT_EQ(std::stoi(row.substr(40 + 8 * (3 + i), 8)), ints[i]) << "integer column " << i + 4;
    EXPECT_EQ(row.substr(exWhy + 8, 3), " NA");
}

struct CarrierCase {
    const char* what;
    std::function<std::int32_t(Direct&)> set;
    // qdiv at T1 (18, 26) and at A4 (20), cfs; qres of the destination
    // reservoir (4, 18), af.
    std::vector<float> qdiv, qres;
};

// The 3 of T1 exchanged: taken there by exchange, directly by a structure
// at T1 or by a carrier at T1 that carries them to A4 (the carrier's node
// books them as carried, no supply of its own, and a diversion at A4 as
// delivered by a carrier); a reservoir stores them as from a carrier or
// as by exchange.
TEST_F(Direct, TheExchangeIsBookedWhereItLeavesTheRiverAndWhereItArrives) {
    using D = Direct;
    const float v = 3 * fac;
    // The rule to des through a carrier at T1 that loses nothing.
    const auto carried = [](D& t, std::int32_t des) {
        const std::int32_t k = t.exchange(50, 10, des);
        t.b.ruleCarriers(k, {{t.structure("T1", 0, 100, 50), 0}});
        return k;
    };
    const std::vector<CarrierCase> cases = {
        {"a diversion at T1", [](D& t) { return t.exchange(); }, {0, 3, 0}, {0, 0}},
        {"a diversion at A4 through a carrier",
         [&](D& t) { return carried(t, t.structure("A4", 5)); }, {3, 3, 3}, {0, 0}},
        {"a reservoir at A4 through a carrier",
         [&](D& t) { return carried(t, -(t.lake = t.reservoirAt("A4", 1000))); }, {3, 3, 0}, {v, 0}},
        {"a reservoir at T1",
         [](D& t) { return t.exchange(50, 10, -(t.lake = t.reservoirAt("T1", 1000))); }, {0, 0, 0}, {0, v}},
    };
    for (const CarrierCase& c : cases) {
        exchangeBasin();
        lake = 0;
        const std::int32_t k = c.set(*this);
        const HandlerArgs a = serve(&directex, k, exWhy);
        EXPECT_NEAR(a.divact, 10, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), 3, 1e-4) << c.what;
        const std::int32_t t1 = at("T1");
        EXPECT_TRUE(near({sy3.qdiv(qdCarried, t1), sy3.qdiv(qdReuseExchange, t1),
                          sy3.qdiv(qdCarrierStorage, at("A4"))},
                         c.qdiv, 1e-4f))
            << c.what;
        const auto q = [&](std::int32_t col) { return lake > 0 ? sy3.qres(col, lake) : 0.0f; };
        EXPECT_TRUE(near({q(qrCarrierStorage), q(qrExchangeRight)}, c.qres, 1e-2f)) << c.what;
        if (lake > 0) EXPECT_NEAR(rs1.cursto(lake), v, 1e-2) << c.what;
        // The source's 5 and the 2 it took of the exchanged share.
        EXPECT_NEAR(sy3.qdiv(qdRiverPriority, at("A3")), 7, 1e-4) << c.what;
        EXPECT_TRUE(near(river(), {20, 20, 0, 13, 13}, 1e-3f)) << c.what;
        EXPECT_TRUE(closes(k)) << c.what;
    }
}

// A reservoir at T1 storing the 3 exchanged for a reuse plan there: the
// plan's supply and storage hold them, and its node shows its supply.
TEST_F(Direct, AReservoirDestinationCreditsItsStorageToTheReusePlan) {
    exchangeBasin();
    const std::int32_t nr = reservoirAt("T1", 1000);
    const std::int32_t k = exchange(50, 10, -nr);
    const std::int32_t ipUse = b.plan("USE", "T1", 3);
    opr1.ireuse(k) = ipUse;
    const HandlerArgs a = serve(&directex, k, exWhy);
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 3 * fac, 1e-2);
    EXPECT_NEAR(plancom.psuply(ipUse), 3, 1e-4);
    EXPECT_NEAR(plancom.psuplyT(ipUse), 3, 1e-4);
    EXPECT_NEAR(plancom.psto2(ipUse), 3 * fac, 1e-2);
    EXPECT_NEAR(sy3.qdiv(qdPlanSupply, at("T1")), 3, 1e-4);
    EXPECT_EQ(dv2.ireopr, 0);
    EXPECT_TRUE(near(river(), {20, 20, 0, 13, 13}, 1e-3f));
    EXPECT_TRUE(closes(k));
}

struct TiedCase {
    const char* what;
    float effW;       // both tied wells' efficiency, percent
    float src, dest;  // their consumptive demand left of 20
};

// Demand type 4: the source (7 diverted) and the destination (3
// delivered) lower their demands, never below 0, and their tied wells'
// consumptive demand by what the structure's diversion consumed over the
// well's efficiency; a well that consumes nothing is left nothing to do.
TEST_F(Direct, TheDemandsOfTiedWellsFallByWhatTheExchangeSupplied) {
    const std::vector<TiedCase> cases = {
        {"wells at 50 percent", 50, 20 - 7 / 0.5f, 20 - 3 / 0.5f},
        {"wells at 100 percent", 100, 13, 17},
        {"wells that consume nothing", 0, 0, 0},
    };
    for (const TiedCase& c : cases) {
        exchangeBasin();
        wel.idemtyp = 4;
        const std::int32_t k = exchange();
        sy2b.divreqx(src) = 10;
        sy2b.divreqx(dest) = 5;
        const std::int32_t w1 = b.well("W1", "A3", src, c.effW), w2 = b.well("W2", "T1", dest, c.effW);
        effmaxc.diwrreqw(w1) = effmaxc.diwrreqw(w2) = 20;
        const HandlerArgs a = serve(&directex, k, exWhy);
        EXPECT_NEAR(a.divact, 10, 1e-4) << c.what;
        EXPECT_NEAR(sy2b.divreq(src), 3, 1e-4) << c.what;
        EXPECT_NEAR(sy2b.divreqx(src), 3, 1e-4) << c.what;
        EXPECT_NEAR(sy2b.divreq(dest), 2, 1e-4) << c.what;
        EXPECT_NEAR(sy2b.divreqx(dest), 2, 1e-4) << c.what;
        EXPECT_NEAR(effmaxc.diwrreqw(w1), c.src, 1e-4) << c.what;
        EXPECT_NEAR(effmaxc.diwrreqw(w2), c.dest, 1e-4) << c.what;
        EXPECT_TRUE(closes(k)) << c.what;
    }
}

TEST_F(Direct, AnExchangePointAboveTheDestinationStopsTheRun) {
    exchangeBasin();
    const std::int32_t k = exchange();
    opr2.iExPoint(k) = at("A1");
    EXPECT_EQ(stopCode([&] { serve(&directex, k); }), 1);
    EXPECT_TRUE(logHas("  DirectEx; Problem with the exchange reach\n"));
    EXPECT_TRUE(logHas("    Stopped in DirectEx\n"));
}

struct ByCase {
    const char* what;
    std::function<std::int32_t(Direct&)> set;
    float divact, bypassed;
    std::int32_t iwhy, ishort;
    std::vector<float> river;  // N1 .. N4
};

TEST_F(Direct, TheBypassLeavesItsShareAtTheHeadgateForTheDestinationBelow) {
    using D = Direct;
    const std::vector<ByCase> cases = {
        {"the bypass", [](D& t) { return t.bypass(); }, 10, 5, 0, 0, {15, 15, 10, 10}},
        // Unlike the exchange nothing moves, not even the source share.
        {"the month's switch is off",
         [](D& t) {
             const std::int32_t k = t.bypass();
             opr1.imonsw(k, 1) = 0;
             return k;
         },
         0, 0, 1, 0, {20, 20, 20, 20}},
        // 0.0005 cfs counts for the bypass; the source uses the rest.
        {"a bypass of 0.0005 cfs",
         [](D& t) {
             const std::int32_t k = t.bypass();
             sy2b.divreq(t.dest) = 0.0005f;
             return k;
         },
         10, 0.0005f, 0, 1, {10.0005f, 10.0005f, 10, 10}},
        {"a reservoir destination that is off",
         [](D& t) {
             const std::int32_t nr = t.reservoirAt("N3", 1000);
             rs1.iressw(nr) = 0;
             return t.bypass(50, 10, -nr);
         },
         0, 0, 5, 0, {20, 20, 20, 20}},
    };
    for (const ByCase& c : cases) {
        bypassBasin();
        const std::int32_t k = c.set(*this);
        const HandlerArgs a = serve(&directby, k, byWhy);
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.bypassed, 1e-5) << c.what;
        EXPECT_EQ(iwhy, c.iwhy) << c.what;
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound(0.0001f)) << c.what;
        EXPECT_TRUE(sharesAdd(k)) << c.what;
    }
}

// An accounting plan at N3 as the bypass's destination: its node's plan
// column shows what this bypass delivered, set and not added to the 7 it
// held; the plan's supply grows by the 5.
TEST_F(Direct, TheBypassSetsThePlanColumnOfItsPlanDestination) {
    bypassBasin();
    const std::int32_t np = b.plan("P", "N3", 11);
    const std::int32_t k = bypass(50, 10, 10000 + np);
    sy3.qdiv(qdPlanSupply, at("N3")) = 7;
    const HandlerArgs a = serve(&directby, k, byWhy);
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_NEAR(opr2.divo(k), 5, 1e-4);
    EXPECT_NEAR(plancom.psuply(np), 5, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdPlanSupply, at("N3")), 5, 1e-4);
    EXPECT_TRUE(near(river(), {15, 15, 10, 10}, 1e-3f));
    // The plan holds the 5 out of the river.
    const Ledger e = Ledger::take();
    EXPECT_NEAR(start.outlet, e.outlet + (e.consumed - start.consumed) + 5 * jan, 1e-2);
    EXPECT_TRUE(sound(0.0001f));
    EXPECT_TRUE(sharesAdd(k));
}

// A source asking for 15 and a destination for nothing: the source takes
// its share and the bypassed one, 10 in all.  A second pass finds the
// right used up and adds nothing.
TEST_F(Direct, ASecondPassOfTheBypassNeverTakesTheRightPastItsDecree) {
    bypassBasin();
    const std::int32_t k = bypass(50, 15);
    sy2b.divreq(dest) = 0;
    const HandlerArgs first = serve(&directby, k, byWhy);
    EXPECT_NEAR(first.divact, 10, 1e-4);
    EXPECT_NEAR(dv3.divd(lr), 10, 1e-4);
    const HandlerArgs second = serve(&directby, k, byWhy);
    EXPECT_NEAR(second.divact, 0, 1e-6);
    EXPECT_EQ(iwhy, 8);
    EXPECT_NEAR(dv3.divd(lr), 10, 1e-4);
    EXPECT_TRUE(near(river(), {10, 10, 10, 10}, 1e-3f));
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sharesAdd(k));
}

TEST_F(Direct, TheDetailReportsOfTheExchangeAndTheBypass) {
    exchangeBasin();
    serve(&directex, exchange(), exWhy);
    EXPECT_TRUE(logHas(" ___________________________________________\n DirectEx; ID = EX1"));
    EXPECT_TRUE(logHas("  DirectEx (Type 24); Operation Right ID = EX1          Destination Type = Diversion   "));
    const std::string ex = lastLine();
    EXPECT_EQ(ex.substr(0, 12), "  DirectEx  ");
    EXPECT_EQ(ex.substr(exWhy + 8, 3), " NA");
    bypassBasin();
    serve(&directby, bypass(), byWhy);
    EXPECT_TRUE(logHas("  DirectBy (Type 25); Operation Right ID = EX1          Destination Type = Diversion   "));
    EXPECT_EQ(lastLine().substr(0, 12), "  DirectBy  ");
}

}  // namespace
}  // namespace tav
