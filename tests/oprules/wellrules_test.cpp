#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"
#include "oprules/welaugp.h"
#include "oprules/welprity.h"
#include "oprules/welrech.h"
#include "river/lagring.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 (the outlet).  A well W at N1 (efficiency 50 percent,
// capacity 10 cfs) with a right of decree 10 and a demand of its own of 10
// that the rules leave alone; plan P at N2.
class WellRules : public ReleaseTest {
protected:
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3;

    void build(float inflow, std::int32_t mon = 1) {
        rebuild();
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", ""}});
        b.inflow("N1", inflow).settle();
        b.month(mon, 1);
        nw = b.well("W", "N1", 0, 50);
        wel.divcapw(nw) = 10;
        wel.divreqw(nw) = 10;
        now = b.delay({100});
        l = wellRightOf(nw, 10);
        welr.idvrsww(l) = 1;
        p = b.plan("P", "N2", 2);
    }
    std::int32_t nw = 0, l = 0, p = 0, now = 0;
};

// ---- type 37 ----

TEST_F(WellRules, TheAugmentationWellPumpsThePlansDemand) {
    struct Case {
        const char* what;
        float pdem;              // the plan's demand before
        float decree;            // the right's
        bool charged;            // the depletion is charged to the same plan
        std::int32_t yearSwitch; // the right's year value
        float divact;            // pumped
        float pdemAfter, pobl, pdemT, pdrive;
    };
    // 20 cfs at N1; the pumping depletes N2 in the step, the river carries it.
    const std::vector<Case> cases = {
        // 6 pumped: the plan's demand is met; nothing charged.
        {"no charged plan", 6, 10, false, 1, 6, 0, 1, 1, 0},
        // The plan owes the 6 depleted at N2 and is met by the 6 pumped.
        {"charged to its own plan", 6, 10, true, 1, 6, 6, 1 + 6, 1 + 6, 6},
        // The test is strictly below 0.001.
        {"a demand of exactly 0.001", 0.001f, 10, false, 1, 0.001f, 0, 1, 1, 0},
        {"a remaining decree of exactly 0.001", 6, 0.001f, false, 1, 0, 6, 1, 1, 0},
        // Off this year by its year value (from 2001 on), still pumped.
        {"a right off this year", 6, 10, false, 2001, 6, 0, 1, 1, 0},
        {"a right switched off", 6, 10, false, 0, 0, 6, 1, 1, 0},
    };
    for (const Case& c : cases) {
        build(20);
        b.wellDepletions(nw, {{"N2", 100, now}});
        welr.dcrdivw(l) = c.decree;
        welr.idvrsww(l) = c.yearSwitch;
        plancom.pdem(p) = c.pdem;
        plancom.pdemT(p) = plancom.pobl(1, p) = 1;
        const std::int32_t k = b.rule("AUG", 37);
        b.ruleSource(k, l).ruleDestination(k, p);
        if (c.charged) b.ruleSource2(k, p);
        open();
        const HandlerArgs a = serveRule(&welaugp, k);
        EXPECT_NEAR(a.divact, c.divact, 1e-6) << c.what;
        EXPECT_FLOAT_EQ(a.result, 0) << c.what;
        EXPECT_NEAR(plancom.pdem(p), c.pdemAfter, 1e-5) << c.what;
        EXPECT_NEAR(plancom.pobl(1, p), c.pobl, 1e-5) << c.what;
        EXPECT_NEAR(plancom.pdemT(p), c.pdemT, 1e-5) << c.what;
        EXPECT_NEAR(plancom.pdrive(p), c.pdrive, 1e-5) << c.what;
        EXPECT_NEAR(wel.pumpw(nw), c.divact, 1e-6) << c.what;
        EXPECT_NEAR(welr.divdw(l), c.divact, 1e-6) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.divact, 1e-6) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdWell, N1), c.divact, 1e-6) << c.what;
        // The well's own demands stay.
        EXPECT_FLOAT_EQ(wel.divreqw(nw), 10) << c.what;
        EXPECT_FLOAT_EQ(wel.gw2riv(N2), 0) << c.what;
        EXPECT_NEAR(sy2b.river(N3), 20 - c.divact, 1e-5) << c.what;
        EXPECT_TRUE(welr.divdw(l) <= welr.dcrdivw(l) && wel.divmonw(nw) <= wel.divcapw(nw)) << c.what;
        EXPECT_TRUE(riverBalanced(0.01 / 1.9835)) << c.what;
    }
}

TEST_F(WellRules, TheAugmentationWellReturnsAtItsFloodEfficiency) {
    // 6 pumped at 50 percent: 3 consumed, 3 back at N3 now; the depletion of
    // N2 (6) is charged to the plan less the 3 returned below it: the
    // critical node is N2, which lost 6 and got nothing back.
    build(20);
    b.wellReturns(nw, {{"N3", 100, now}});
    b.wellDepletions(nw, {{"N2", 100, now}});
    plancom.pdem(p) = 6;
    const std::int32_t k = b.rule("AUG", 37);
    b.ruleSource(k, l).ruleDestination(k, p).ruleSource2(k, p);
    open();
    EXPECT_FLOAT_EQ(serveRule(&welaugp, k).divact, 6);
    EXPECT_TRUE(near(river(), {20, 14, 17}, 1e-5f));
    EXPECT_NEAR(plancom.pobl(1, p), 6, 1e-5);
    EXPECT_NEAR(plancom.pdem(p), 6, 1e-5);
    // Pumped = consumed + returned: the whole ledger closes.
    EXPECT_TRUE(closes());
}

TEST_F(WellRules, TheAugmentationWellOnADryRiverIsMadeUpFromGroundWater) {
    // No river: the 6 taken at N2 come from ground water, N2 and N3 stay
    // at 0, and the pumping is booked.
    build(0);
    b.wellDepletions(nw, {{"N2", 100, now}});
    plancom.pdem(p) = 6;
    const std::int32_t k = b.rule("AUG", 37);
    b.ruleSource(k, l).ruleDestination(k, p);
    open();
    EXPECT_FLOAT_EQ(serveRule(&welaugp, k).divact, 6);
    EXPECT_NEAR(wel.gw2riv(N2), 6, 1e-5);
    EXPECT_TRUE(near(avail(), {0, 0, 0}, 1e-5f));
    EXPECT_TRUE(riverBalanced(0.01 / 1.9835));
}

TEST_F(WellRules, TheAugmentationWellStopsOnANodeLeftNegative) {
    build(0);
    plancom.pdem(p) = 6;
    const std::int32_t k = b.rule("AUG", 37);
    b.ruleSource(k, l).ruleDestination(k, p);
    // A node at the tolerance itself, which the make-up leaves alone.
    sy2b.avail(N3) = -0.001f;
    fresh();
    EXPECT_EQ(stopCode([&] { serveRule(&welaugp, k); }), 1);
    EXPECT_TRUE(logHas("    Stopped in WelAugP\n")) << log();
    EXPECT_NE(console.screen().find("    Stopped in WelAugP\n    See the *.log file\n"), std::string::npos);
    EXPECT_FLOAT_EQ(wel.pumpw(nw), 0);
}

// ---- type 43 ----

TEST_F(WellRules, TheInPriorityDepletionMeetsThePlanFromTheRiverBelowIt) {
    struct Case {
        const char* what;
        float pon, pdem;
        float pdemAfter, pwellP;
    };
    // 5 cfs at N2 and 7 at N3 (2 enter at N3).
    const std::vector<Case> cases = {
        {"a demand above the flow", 1, 8, 3, 5},
        {"a demand below it", 1, 4, 0, 4},
        {"a plan switch of 0.4", 0.4f, 8, 3, 5},
        {"a plan switched off", 0, 8, 8, 0},
        {"no demand", 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        build(0);
        b.inflow("N2", 5).inflow("N3", 2).settle();
        plancom.pon(p) = c.pon;
        plancom.pdem(p) = c.pdem;
        const std::int32_t k = b.rule("PRI", 43);
        b.ruleDestination(k, p);
        const std::vector<float> riv = river(), av = avail(), inp = column(sy2b.avinp);
        serveRule(&welprity, k);
        EXPECT_NEAR(plancom.pdem(p), c.pdemAfter, 1e-5) << c.what;
        EXPECT_NEAR(plancom.pwelpr(p), c.pwellP, 1e-5) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.pwellP, 1e-5) << c.what;
        // No water moves.
        EXPECT_EQ(river(), riv) << c.what;
        EXPECT_EQ(avail(), av) << c.what;
        EXPECT_EQ(column(sy2b.avinp), inp) << c.what;
    }
}

TEST_F(WellRules, TheInPriorityDepletionStops) {
    struct Case {
        const char* what;
        std::int32_t plan;
        float avail3;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"without a plan", 0, 0, "  WelPrity; Problem with plan ID (ip)\n"},
        {"on a negative river", 1, -0.001f, "  WelPrity; Problem Avail1 is negative\n"},
    };
    for (const Case& c : cases) {
        build(5);
        plancom.pdem(p) = 8;
        const std::int32_t k = b.rule("PRI", 43);
        b.ruleDestination(k, c.plan);
        sy2b.avail(N3) = c.avail3;
        fresh();
        EXPECT_EQ(stopCode([&] { serveRule(&welprity, k); }), 1) << c.what;
        EXPECT_TRUE(logHas(c.line)) << log();
        EXPECT_TRUE(logHas("    Stopped in WelPrity\n")) << log();
        EXPECT_FLOAT_EQ(plancom.pdem(p), 8) << c.what;
    }
}

// ---- type 44 ----

// Reservoir R at N3 with one account of 100 af holding 20 (80 af of
// space), its target its capacity; a rule pumping W into it with a loss of
// 20 percent.  April: 30 days, 59.505 af per cfs.
class RechargeWell : public WellRules {
protected:
    static constexpr float april = 1.9835f * 30;
    void lakeAndRule(float inflow) {
        build(inflow, 4);
        nr = lake("R", "N3", {100}, {20});
        k = b.rule("RCH", 44);
        b.ruleSource(k, l).ruleDestination(k, nr, 1);
        opr2.OprLoss(k) = 20;
    }
    // The ledger with the water lost on the way to the reservoir.
    ::testing::AssertionResult closesWithLoss() const {
        const Ledger e = Ledger::take();
        const double loss = sy3.qres(qrCarrierLoss, nr) / april * 30;
        const double in = start.outlet + (e.pumped - start.pumped) + (e.ground - start.ground);
        const double out = e.outlet + (e.stored - start.stored) + (e.depleted - start.depleted) + loss +
                           (e.consumed - start.consumed) + (e.lost - start.lost) + (e.waiting - start.waiting);
        if (std::abs(in - out) <= 0.01 / 1.9835) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "in " << in << ", out " << out;
    }
    std::int32_t nr = 0, k = 0;
};

TEST_F(RechargeWell, ARechargeWellFillsTheAccountsLessTheLoss) {
    struct Case {
        const char* what;
        float inflow;
        std::function<void()> set;
        float divact;
        float stored;  // the reservoir's gain, af
        std::int32_t call;  // the call location recorded at N1
    };
    const float fill = 80 / april / 0.8f;  // 1.6805 cfs
    const std::vector<Case> cases = {
        {"space of 80 af", 5, [] {}, fill, 80, 0},
        // At its target: only a switch of 3 lets it take water.
        {"at its target, switch 3", 5,
         [this] {
             rs1.tarmax(nr) = 20;
             rs1.iressw(nr) = 3;
         },
         fill, 80, 0},
        {"at its target", 5, [this] { rs1.tarmax(nr) = 20; }, 0, 0, 0},
        // The river at and below the well limits the pumping, and is the call.
        {"1 cfs in the river", 1, [] {}, 1, 0.8f * april, N2},
        {"a dry river", 0, [] {}, 0, 0, 0},
        {"the reservoir off", 5, [this] { rs1.iressw(nr) = 0; }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        lakeAndRule(c.inflow);
        b.wellDepletions(nw, {{"N2", 100, now}});
        c.set();
        open();
        const HandlerArgs a = serveRule(&welrech, k);
        EXPECT_NEAR(a.divact, c.divact, 1e-5) << c.what;
        EXPECT_NEAR(rs1.cursto(nr) - 20, c.stored, 1e-3) << c.what;
        EXPECT_NEAR(rs1.curown(rs1.nowner(nr)) - 20, c.stored, 1e-3) << c.what;
        EXPECT_NEAR(sy3.qres(qrCarrierPriority, nr), c.divact * april, 1e-3) << c.what;
        EXPECT_NEAR(account.accr(qrCarrierPriority, rs1.nowner(nr)), c.stored, 1e-3) << c.what;
        EXPECT_NEAR(wel.carryw(nw), c.divact, 1e-6) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdCarried, N1), c.divact, 1e-6) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdWell, N1), c.divact, 1e-6) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.divact, 1e-6) << c.what;
        EXPECT_EQ(callcom.icallo(N1), c.call) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
        EXPECT_TRUE(closesWithLoss()) << c.what;
    }
}

TEST_F(RechargeWell, TheWorkedAprilCase) {
    // 80 af of space at 20 percent loss: 80 / 59.505 / 0.8 = 1.6805 cfs
    // pumped, 100.0 af gross, 80.0 af stored.
    lakeAndRule(5);
    open();
    EXPECT_NEAR(serveRule(&welrech, k).divact, 1.6805f, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 100.0f, 1e-3);
    EXPECT_NEAR(sy3.qres(qrCarrierPriority, nr), 100.0f, 1e-3);
    EXPECT_NEAR(sy3.qres(qrCarrierLoss, nr), 20.0f, 1e-3);
    // No depletion entries: the river keeps its water.
    EXPECT_TRUE(near(river(), {5, 5, 5}, 1e-5f));
    EXPECT_TRUE(closesWithLoss());
}

TEST_F(RechargeWell, ARechargeWellChargesItsPlan) {
    // The depletion of N2 (all of the 1.6805 pumped, now) is owed by plan P.
    lakeAndRule(5);
    b.wellDepletions(nw, {{"N2", 100, now}});
    opr1.ireuse(k) = p;
    plancom.pdem(p) = 0;
    open();
    const float divact = serveRule(&welrech, k).divact;
    EXPECT_NEAR(divact, 1.6805f, 1e-4);
    EXPECT_NEAR(plancom.pobl(1, p), divact, 1e-5);
    EXPECT_NEAR(plancom.pdem(p), divact, 1e-5);
    EXPECT_NEAR(plancom.pdemT(p), divact, 1e-5);
    EXPECT_NEAR(plancom.pdrive(p), divact, 1e-5);
    EXPECT_TRUE(closesWithLoss());
}

TEST_F(RechargeWell, ADryRiverAtTheWellIsReasonEight) {
    // The pond has room, the river at N1 nothing: reason 8, written in the
    // detail line with the reservoir's demand (80 af / 0.8 = 100 af).
    lakeAndRule(0);
    b.inflow("N2", 5).settle();
    watch(k, 144);
    EXPECT_FLOAT_EQ(serveRule(&welrech, k).divact, 0);
    const std::vector<std::string> ls = logLines();
    ASSERT_FALSE(ls.empty()) << log();
    EXPECT_NE(ls.back().find("   100.0     0.0"), std::string::npos) << ls.back();
    EXPECT_NE(ls.back().find("    8 Available flow (AvailX) equals zero"), std::string::npos) << ls.back();
    EXPECT_FLOAT_EQ(rs1.cursto(nr), 20);
}

TEST_F(RechargeWell, WhatTheRuleReaderRefusesNeverPumps) {
    // An account field of 0 names no account: the run stops.
    lakeAndRule(5);
    opr2.iopdes(2, k) = 0;
    fresh();
    EXPECT_EQ(stopCode([&] { serveRule(&welrech, k); }), 1);
    EXPECT_FLOAT_EQ(wel.pumpw(nw), 0);
#ifdef TAVI_CHECKED
    // A loss of 100 percent (the reader refuses it) is a fault of ours.
    for (float loss : {100.0f, -5.0f}) {
        lakeAndRule(5);
        opr2.OprLoss(k) = loss;
        EXPECT_THROW(serveRule(&welrech, k), std::logic_error) << loss;
        EXPECT_FLOAT_EQ(wel.pumpw(nw), 0) << loss;
    }
#endif
}

}  // namespace
}  // namespace tav
