#include "oprules/powresp.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 -> N5 (the outlet), 20 cfs entering at N1, in
// January (61.4885 af a cfs).  Reservoir R1 at N1 holds 122.977 af (2 cfs
// over the month) in its first account and 500 in its second; plan OBL
// at N3 owes 5 cfs in the step.  Rule R1.26 (type 26) releases from R1's
// first account to OBL.
class Powresp : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::lake;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5;
    Powresp() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", ""}});
        b.inflow("N1", 20).settle();
        r1 = lake("R1", "N1", {200, 1000}, {122.977f, 500});
        obl = b.plan("OBL", "N3", 1);
        plancom.pdem(obl) = 5;
        k = releaseRule("R1.26", 26, r1, 1, -obl, 0);
        open();
    }
    HandlerArgs serve() { return serveRule(&powresp, k, {}); }
    // The reason of the last detail row of a reservoir or a plan source.
    std::int32_t why(bool fromReservoir) {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 45 + (fromReservoir ? 13 : 8) * 12, 5));
    }
    std::int32_t r1 = 0, obl = 0, k = 0;
};

TEST_F(Powresp, AnAccountMeetsWhatItHoldsOfAPlansObligation) {
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.divact, 2, 1e-4);
    EXPECT_NEAR(plancom.pdem(obl), 3, 1e-4);
    EXPECT_NEAR(plancom.relplan(k), 2, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdPowerRelease, N3), 2, 1e-4);
    EXPECT_NEAR(rs1.curown(1), 0, 1e-3);
    EXPECT_NEAR(rs1.cursto(r1), 500, 1e-3);
    EXPECT_NEAR(rs1.relres(r1), 2, 1e-4);
    EXPECT_NEAR(sy3.qres(qrToInstream, r1), 122.977, 1e-2);
    EXPECT_NEAR(account.accr(qrToInstream, 1), 122.977, 1e-2);
    // The reservoir's and the plan's nodes keep their avail; every other
    // node below the reservoir gains the release.
    EXPECT_TRUE(near(avail(), {20, 22, 20, 22, 22}, 1e-4f));
    EXPECT_TRUE(near(river(), {22, 22, 22, 22, 22}, 1e-4f));
    EXPECT_NEAR(opr2.divo(k), 2, 1e-4);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
    // A second call finds the account empty.
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_NEAR(plancom.relplan(k), 2, 1e-4);
    EXPECT_TRUE(closes());
}

TEST_F(Powresp, AReuseReservoirPlanGainsTheDeliveredVolume) {
    plancom.iplntyp(obl) = 3;
    plancom.psto2(obl) = 10;
    open();
    serve();
    EXPECT_NEAR(plancom.psto2(obl), 10 + 122.977, 1e-2);
    EXPECT_NEAR(plancom.pdem(obl), 3, 1e-4);
    // The plan's storage is on paper: the water went on down the river.
    plancom.psto2(obl) = 10;
    EXPECT_TRUE(closes());
}

TEST_F(Powresp, AnInstreamFlowIsMetBelowTheReservoir) {
    const std::int32_t nf = instreamStation("N4", 1, 1.5f);
    b.ruleDestination(k, nf, 0);
    open();
    EXPECT_NEAR(serve().divact, 1.5, 1e-4);
    EXPECT_NEAR(ifr.flowrq(nf), 0, 1e-5);
    EXPECT_NEAR(sy3.qdiv(qdPowerRelease, N4), 1.5, 1e-5);
    EXPECT_TRUE(near(avail(), {20, 21.5, 21.5, 20, 21.5}, 1e-4f));
    // Not a plan: nothing is kept for a re-diversion.
    EXPECT_FLOAT_EQ(plancom.relplan(k), 0);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

struct PlanSourceCase {
    const char* what;
    std::int32_t type;
    float supply;
    float delivered;
    bool river;  // the release goes down the river
};

TEST_F(Powresp, PlanSources) {
    const std::vector<PlanSourceCase> cases = {
        {"a special well-augmentation plan supplies what is asked", 10, 0, 5, false},
        {"a recharge plan within its supply, on paper", 8, 3, 3, false},
        {"a reuse plan releases down the river", 4, 4, 4, true},
    };
    for (const PlanSourceCase& c : cases) {
        next();
        const std::int32_t src = b.plan("SRC", "N2", c.type);
        plancom.psuply(src) = c.supply;
        b.ruleSource(k, -src, 0);
        open();
        const Basin::Flows before = b.flows();
        EXPECT_NEAR(serve().divact, c.delivered, 1e-4) << c.what;
        EXPECT_NEAR(plancom.pdem(obl), 5 - c.delivered, 1e-4) << c.what;
        EXPECT_NEAR(plancom.psuply(src), c.type == 10 ? 0 : c.supply - c.delivered, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(plancom.relplan(k), 0) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdPlanPower, N3), c.river ? c.delivered : 0, 1e-5) << c.what;
        EXPECT_FLOAT_EQ(sy3.qdiv(qdPowerRelease, N3), 0) << c.what;
        const float up = c.river ? c.delivered : 0;
        EXPECT_TRUE(near(avail(), {20, 20, 20, 20 + up, 20 + up}, 1e-4f)) << c.what;
        EXPECT_TRUE(near(river(), {20, 20 + up, 20 + up, 20 + up, 20 + up}, 1e-4f)) << c.what;
        EXPECT_EQ(sy2.qtribu(N2), before.qtribu[1]) << c.what;
        EXPECT_TRUE(closes()) << c.what;
    }
}

struct PowrespCase {
    const char* what;
    std::function<void(Powresp&)> set;
    float delivered;
    std::int32_t iwhy;
};

TEST_F(Powresp, EveryLimitOfAReservoirSource) {
    using P = Powresp;
    const std::vector<PowrespCase> cases = {
        {"the month off", [](P& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 1},
        {"the reservoir off", [](P& t) { rs1.iressw(t.r1) = 0; }, 0, 2},
        {"no obligation", [](P& t) { plancom.pdem(t.obl) = 0.001f; }, 0, 5},
        {"the river at the outflow limit", [](P& t) { rs1.flomax(t.r1) = 20.001f; }, 0, 6},
        {"the outflow limit", [](P& t) { rs1.flomax(t.r1) = 21; }, 1, 0},
        {"an empty account", [](P& t) { rs1.curown(1) = 0, rs1.cursto(t.r1) = 500; }, 0, 7},
        {"the reservoir at its minimum", [](P& t) { rs1.volmin(t.r1) = 622.977f; }, 0, 7},
        {"the obligation", [](P& t) { plancom.pdem(t.obl) = 1.25f; }, 1.25f, 0},
    };
    for (const PowrespCase& c : cases) {
        next();
        c.set(*this);
        watch(k, 126);
        open();
        EXPECT_NEAR(serve().divact, c.delivered, 1e-4) << c.what;
        EXPECT_EQ(why(true), c.iwhy) << c.what << "\n" << log();
        EXPECT_NEAR(opr2.divo(k), c.delivered, 1e-4) << c.what;
        EXPECT_NEAR(plancom.relplan(k), c.delivered, 1e-4) << c.what;
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Powresp, APlanSourceWritesARowOnlyWhenItDelivers) {
    const std::int32_t src = b.plan("SRC", "N2", 4);
    b.ruleSource(k, -src, 0);
    watch(k, 126);
    // Off at 0.001, on above it.
    plancom.pon(src) = 0.001f;
    plancom.psuply(src) = 4;
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_TRUE(logLines().empty()) << log();
    plancom.pon(src) = 0.002f;
    plancom.psuply(src) = 0;
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_TRUE(logLines().empty()) << log();
    plancom.psuply(src) = 4;
    open();
    EXPECT_NEAR(serve().divact, 4, 1e-5);
    EXPECT_TRUE(logHas("  PowResP (Type 26); Operation Right ID = R1.26        Source = Plan     Destination Type = "
                       "Plan         Carrier (Y/N) = No  Reuse Plan (Y/N) = No "))
        << log();
    EXPECT_EQ(why(false), 0);
    // Supply before, then what is left: 4 and 0 cfs.
    const std::string row = logLines().back();
    EXPECT_NEAR(field(row, 45, 12), 4, 1e-2);
    EXPECT_NEAR(field(row, 45 + 6 * 12, 12), 0, 1e-2);
    EXPECT_NEAR(field(row, 45 + 7 * 12, 12), 4 * fac, 1e-1);
    EXPECT_TRUE(closes());
}

}  // namespace
}  // namespace tav
