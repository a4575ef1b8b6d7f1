#include "oprules/divrplr.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 -> N5 (the outlet), 30 cfs entering at N1, in
// January (61.4885 af a cfs).  Ditch D1 at N2 asks for 10 cfs, 50 percent
// efficient, without returns; reservoir R1 at N3, the exchange point,
// holds 1000 af in its account; plan PL (type 1) allows 20 cfs of it.
// Rule R1.33 (type 33) gives R1's water to D1 by exchange.  With
// carried(), the water goes through carrier C1 at N1 that loses 20 percent
// (back at N2 in the month), the rule losing 10 percent more, and D1's
// returns come back at N4 in the month.
class Divrplr : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::ditch;
    using ReleaseTest::lake;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5;
    Divrplr() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build(std::int32_t mon = 1) {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", ""}});
        b.month(mon);
        b.inflow("N1", 30).settle();
        d1 = ditch("D1", "N2", 50, 10);
        c1 = ditch("C1", "N1", 100, 0);
        r1 = lake("R1", "N3", {2000}, {1000});
        pl = b.plan("PL", "N5", 1);
        plancom.psuply(pl) = 20;
        k = releaseRule("R1.33", 33, r1, 1, d1, 1);
        opr2.iopsou(3, k) = pl;
        opr2.iExPoint(k) = N3;
        open();
    }
    void carried() {
        b.returns(d1, {{"N4", 100, b.delay({100})}});
        b.returns(c1, {{"N2", 100, b.delay({100})}});
        b.ruleCarriers(k, {{c1, 20}});
        opr2.OprLoss(k) = 10;
        open();
    }
    HandlerArgs serve() { return serveRule(&divrplr, k, {}); }
    // The reason of the last detail row.
    std::int32_t why() {
        std::string last;
        for (const std::string& l : logLines())
            if (l.starts_with(" DivRplR ")) last = l;
        return last.empty() ? -1 : std::int32_t(field(last, 1 + 12 + 5 + 5 + 35 + 80, 8));
    }
    std::int32_t r1 = 0, pl = 0, d1 = 0, c1 = 0, k = 0;
};

TEST_F(Divrplr, AFullExchangeMovesWaterOnlyAboveTheExchangePoint) {
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_NEAR(a.result, 10, 1e-4);
    EXPECT_NEAR(opr2.divo(k), 10, 1e-4);
    EXPECT_NEAR(rs1.cursto(r1), 1000 - 614.885, 1e-2);
    EXPECT_NEAR(sy3.qres(qrToDiversion, r1), 614.885, 1e-2);
    EXPECT_NEAR(rs1.relres(r1), 10, 1e-4);
    EXPECT_NEAR(plancom.psuply(pl), 10, 1e-4);
    // Reservoir water taken by exchange at the headgate.
    EXPECT_NEAR(sy3.qdiv(qdStorageExchange, N2), 10, 1e-4);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierStorage, N2), 0);
    // The headgate and the node below lose it; the reservoir's node, the
    // exchange point, and the nodes below are as they were.
    EXPECT_TRUE(near(avail(), {30, 20, 30, 30, 30}, 1e-4f));
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divrplr, TheLossesOfTheRuleAndItsCarrier) {
    carried();
    EXPECT_NEAR(serve().divact, 10, 1e-4);
    // 10 at the carrier's headgate and released; 7.2 arrive.
    EXPECT_NEAR(opr2.divo(k), 10, 1e-4);
    EXPECT_NEAR(effmaxc.cuacc(d1), 3.6, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdCarrierStorage, N2), 7.2, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdRiverLoss, N1), 2.8, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdReuseExchange, N1), 10, 1e-4);
    EXPECT_NEAR(dv1.divmon(c1), 9, 1e-4);
    EXPECT_NEAR(dv1.rtnstr(c1), 1.0, 1e-4);
    EXPECT_TRUE(near(avail(), {20, 21.8f, 31.8f, 35.4f, 35.4f}, 1e-4f));
    EXPECT_TRUE(closes());
}

TEST_F(Divrplr, AReservoirDestinationStoresWhatArrives) {
    carried();
    const std::int32_t rd = lake("RD", "N2", {1000}, {0});
    b.ruleDestination(k, -rd, 1);
    plancom.psuply(pl) = 10;
    open();
    EXPECT_NEAR(serve().divact, 10, 1e-4);
    EXPECT_NEAR(rs1.cursto(rd), 442.717, 1e-2);
    EXPECT_NEAR(sy3.qres(qrCarrierPriority, rd), 442.717, 1e-2);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divrplr, APlansStorageInAThirtyDayMonth) {
    rebuild();
    build(4);
    rs1.curown(1) = rs1.cursto(r1) = 100;
    plancom.psuply(pl) = 0;
    plancom.psto2(pl) = 50;
    open();
    // 50 / 59.505.
    EXPECT_NEAR(serve().divact, 0.8403, 1e-4);
    EXPECT_TRUE(closes());
}

struct RplrCase {
    const char* what;
    std::function<void(Divrplr&)> set;
    float taken, released;
    std::int32_t iwhy;
};

TEST_F(Divrplr, EveryLimit) {
    using D = Divrplr;
    const std::vector<RplrCase> cases = {
        {"the month off", [](D& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 0, 1},
        {"the reservoir off", [](D& t) { rs1.iressw(t.r1) = 0; }, 0, 0, 2},
        {"the reservoir at its minimum", [](D& t) { rs1.volmin(t.r1) = 1000; }, 0, 0, 3},
        {"no plan supply", [](D& t) { plancom.psuply(t.pl) = 0; }, 0, 0, 4},
        {"no demand", [](D&) { sy2b.divreq(1) = 0; }, 0, 0, 5},
        {"the ditch off", [](D& t) { dv1.idvon(t.d1) = 0; }, 0, 0, 6},
        {"nothing below the headgate", [](D&) { sy2b.avail(D::N2) = 0.0008f; }, 0, 0, 8},
        {"a depletion rule",
         [](D& t) {
             oprc.CdivTyp(t.k) = "Depletion";
             plancom.psuply(t.pl) = 5;
             sy2b.divreq(1) = 20;
         },
         10, 5, 0},
        {"a depletion rule in a month of no efficiency",
         [](D& t) {
             oprc.CdivTyp(t.k) = "Depletion";
             dv3.diveff(1, t.d1) = 0;
         },
         0, 0, 9},
    };
    for (const RplrCase& c : cases) {
        next();
        c.set(*this);
        watch(k, 133);
        open();
        EXPECT_NEAR(serve().divact, c.taken, 1e-4) << c.what;
        EXPECT_EQ(why(), c.iwhy) << c.what << "\n" << log();
        EXPECT_NEAR(opr2.divo(k), c.released, 1e-4) << c.what;
        EXPECT_FLOAT_EQ(dv1.divusr(d1), c.taken) << c.what;
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Divrplr, ADestinationReservoirOffIsLoggedWithoutDetail) {
    const std::int32_t rd = lake("RD", "N2", {1000}, {0});
    b.ruleDestination(k, -rd, 1);
    rs1.iressw(rd) = 0;
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_TRUE(logHas(" divRplR; ioff 3")) << log();
}

}  // namespace
}  // namespace tav
