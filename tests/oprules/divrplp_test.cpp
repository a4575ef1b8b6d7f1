/*
 * Runs the divrplp handler on a small five-node river and checks what it moves, what it books and
 * which reason it reports. The fixture lays out a fresh basin, each test alters one or more of its
 * values, and the handler is then called through serve(). The results are read from the shared
 * model arrays and, for the reason, from the log. Where a test checks closes(), open() comes after
 * the last change to the basin, so that the balance starts from the altered state.
 */
#include "oprules/divrplp.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 -> N5 (the outlet), 20 cfs entering at N1, in
// January (61.4885 af a cfs).  Ditch D1 at N1 asks for 10 cfs, 40 percent
// efficient, without returns; reuse plan PL (type 4) at N3, the exchange
// point, holds 5 cfs of supply.  Rule PL.28 (type 28) gives the plan's
// water to D1 by exchange.
class Divrplp : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::ditch;
    using ReleaseTest::lake;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5;
    Divrplp() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", ""}});
        b.inflow("N1", 20).settle();
        pl = b.plan("PL", "N3", 4);
        plancom.psuply(pl) = 5;
        d1 = ditch("D1", "N1", 40, 10);
        k = b.rule("PL.28", 28);
        b.ruleSource(k, pl, 0).ruleDestination(k, d1, 1);
        opr2.iExPoint(k) = N3;
        open();
    }
    HandlerArgs serve() { return serveRule(&divrplp, k, {}); }
    // The reason of the last detail row.
    std::int32_t why() {
        // The scan keeps the last matching row in a member, so an earlier call's row survives if
        // the log holds none; a loop over cases has to clear it first. With no row at all the
        // answer is -1.
        for (const std::string& l : logLines())
            if (l.starts_with("DivrplP_Out")) last = l;
        return last.empty() ? -1 : std::int32_t(field(last, 12 + 5 + 5 + 35 + 88, 5));
    }
    std::string last;
    std::int32_t pl = 0, d1 = 0, k = 0;
};

TEST_F(Divrplp, AFullExchangeMovesWaterOnlyAboveTheExchangePoint) {
    const HandlerArgs a = serve();
    // The plan's supply of 5 limits, below the demand of 10 and the 20 in the river.
    EXPECT_NEAR(a.divact, 5, 1e-5);
    EXPECT_NEAR(a.result, 5, 1e-5);
    EXPECT_NEAR(opr2.divo(k), 5, 1e-5);
    EXPECT_NEAR(plancom.psuply(pl), 0, 1e-5);
    EXPECT_NEAR(sy3.qdiv(qdPlanExchange, N1), 5, 1e-5);
    EXPECT_EQ(a.ishort, 1);
    // The headgate and the node below lose it; the plan's node, the
    // exchange point, and the nodes below are as they were.
    EXPECT_TRUE(near(avail(), {15, 15, 20, 20, 20}, 1e-4f));
    EXPECT_TRUE(near(river(), {15, 15, 20, 20, 20}, 1e-4f));
    EXPECT_TRUE(closes());
}

// The inflow at N1, what the ditch takes, and what the plan gives up for it, all in cfs.
struct DepletionCase {
    float inflow, taken, given;
};

TEST_F(Divrplp, ADepletionExchangeGivesTheConsumedShare) {
    // 40 percent, a supply of 4 and a demand of 20: up to 10 taken.
    const std::vector<DepletionCase> cases = {{25, 10, 4}, {6, 6, 2.4f}};
    // With 25 in the river the supply limits: 4 / 0.4 = 10 taken, 4 given. With 6 the river
    // limits: 6 x 0.4 = 2.4 given, and 1.6 stays in the plan.
    for (const DepletionCase& c : cases) {
        rebuild();
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", ""}});
        b.inflow("N1", c.inflow).settle();
        pl = b.plan("PL", "N3", 4);
        plancom.psuply(pl) = 4;
        d1 = ditch("D1", "N1", 40, 20);
        // All returns enter at N4, below the exchange point, so they add nothing to the reach
        // between headgate and exchange.
        b.returns(d1, {{"N4", 100, b.delay({100})}});
        k = b.rule("PL.28", 28);
        b.ruleSource(k, pl, 0).ruleDestination(k, d1, 1);
        opr2.iExPoint(k) = N3;
        oprc.CdivTyp(k) = "Depletion";
        open();
        EXPECT_NEAR(serve().divact, c.taken, 1e-4) << c.inflow;
        EXPECT_NEAR(opr2.divo(k), c.given, 1e-4) << c.inflow;
        EXPECT_NEAR(plancom.psuply(pl), 4 - c.given, 1e-4) << c.inflow;
        EXPECT_TRUE(closes()) << c.inflow;
    }
}

TEST_F(Divrplp, AnAmountAtOrBelowTheThresholdMovesAndBooksNothing) {
    // A limiting rule, a second plan and a carrier are tied to the rule so that a stray booking on
    // one of them would show.
    const std::int32_t lim = b.rule("LIM", 2);
    opr1.oprmax(lim, 1) = 120;
    opr2.oprmaxM(lim) = 100;
    opr2.iopsou(5, k) = lim;
    const std::int32_t tc = b.plan("TC", "N5", 1);
    opr2.iopsou(3, k) = tc;
    const std::int32_t c1 = ditch("C1", "N1", 100, 0);
    opr2.intern(k, 1) = c1;
    // N2 lies between the headgate and the exchange point, so its 0.0008 caps the exchange.
    sy2b.avail(N2) = 0.0008f;
    const Basin::Flows before = b.flows();
    // 128 is 100 plus the rule type; it turns on the detail rows that why() reads.
    watch(k, 128);
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_EQ(why(), 5);
    EXPECT_FLOAT_EQ(opr2.divo(k), 0);
    EXPECT_FLOAT_EQ(dv1.divmon(c1), 0);
    EXPECT_FLOAT_EQ(dv1.divusr(d1), 0);
    EXPECT_FLOAT_EQ(opr2.oprmaxM(lim), 100);
    EXPECT_FLOAT_EQ(plancom.pdivp(tc), 0);
    EXPECT_FLOAT_EQ(plancom.psuply(pl), 5);
    // The saved flows count from 0 and the model's nodes from 1, so river[0] is N1.
    EXPECT_FLOAT_EQ(sy2b.river(N1), before.river[0]);
}

// A reason of 0 goes with the cases where water moves.
struct RplpCase {
    const char* what;
    std::function<void(Divrplp&)> set;
    float taken;
    std::int32_t iwhy;
};

TEST_F(Divrplp, EveryLimit) {
    using D = Divrplp;
    const std::vector<RplpCase> cases = {
        {"the month off", [](D& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 1},
        {"no plan supply", [](D& t) { plancom.psuply(t.pl) = 0; }, 0, 2},
        {"the plan off", [](D& t) { plancom.pon(t.pl) = 0.001f; }, 0, 3},
        {"the ditch off", [](D& t) { dv1.idvon(t.d1) = 0; }, 0, 3},
        {"no demand", [](D&) { sy2b.divreq(1) = 0; }, 0, 4},
        {"the river below the headgate", [](D&) { sy2b.avail(D::N2) = 3; }, 3, 0},
        {"the exchange point at the node below the headgate", [](D& t) { opr2.iExPoint(t.k) = D::N2; }, 5, 0},
        {"a depletion rule in a month of no efficiency",
         [](D& t) {
             // Without an efficiency the consumed share is zero, so supply / efficiency gives no
             // amount to take; the rule stops with reason 6.
             oprc.CdivTyp(t.k) = "Depletion";
             dv3.diveff(1, t.d1) = 0;
         },
         0, 6},
    };
    for (const RplpCase& c : cases) {
        next();
        last.clear();
        c.set(*this);
        watch(k, 128);
        open();
        EXPECT_NEAR(serve().divact, c.taken, 1e-4) << c.what;
        EXPECT_EQ(why(), c.iwhy) << c.what << "\n" << log();
        EXPECT_NEAR(opr2.divo(k), c.taken, 1e-4) << c.what;
        EXPECT_TRUE(closes()) << c.what;
    }
}

// No watch() here: the message has to appear even with the detail rows off.
TEST_F(Divrplp, APlanOffIsLoggedWithoutDetail) {
    plancom.pon(pl) = 0;
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_TRUE(logHas(" DivrplP; ioff 1")) << log();
}

}  // namespace
}  // namespace tav
