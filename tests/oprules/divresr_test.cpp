#include "oprules/divresr.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 -> N5 (the outlet), 20 cfs entering at N1, in
// January (61.4885 af a cfs).  Reservoir R1 at N1 holds 1000 af in its one
// account; plan PL (type 1) allows 20 cfs of it.  Ditch D1 at N3 asks for
// 10 cfs, 50 percent efficient, its returns all back at N4 in the month.
// Rule R1.32 (type 32) releases from R1 to D1 within PL.  With carried(),
// the water goes through carrier C1 at N2 that loses 20 percent (its
// losses back at N3 in the month), the rule losing 10 percent more.
class Divresr : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::ditch;
    using ReleaseTest::lake;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5;
    Divresr() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build(std::int32_t mon = 1) {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", ""}});
        b.month(mon);
        b.inflow("N1", 20).settle();
        r1 = lake("R1", "N1", {2000}, {1000});
        pl = b.plan("PL", "N5", 1);
        plancom.psuply(pl) = 20;
        d1 = ditch("D1", "N3", 50, 10);
        b.returns(d1, {{"N4", 100, b.delay({100})}});
        c1 = ditch("C1", "N2", 100, 0);
        b.returns(c1, {{"N3", 100, b.delay({100})}});
        k = releaseRule("R1.32", 32, r1, 1, d1, 1);
        opr2.iopsou(3, k) = pl;
        open();
    }
    void carried() {
        b.ruleCarriers(k, {{c1, 20}});
        opr2.OprLoss(k) = 10;
    }
    HandlerArgs serve() { return serveRule(&divresr, k, {}); }
    // The reason of the last detail row.
    std::int32_t why() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 1 + 12 + 5 + 5 + 5 + 13 + 56 + 13 * 8, 8));
    }
    std::int32_t r1 = 0, pl = 0, d1 = 0, c1 = 0, k = 0;
};

TEST_F(Divresr, TheLossesOfTheRuleAndItsCarrier) {
    carried();
    open();
    const HandlerArgs a = serve();
    // 10 cfs at the carrier's headgate; 0.9 x 0.8 = 0.72 of it arrives.
    EXPECT_NEAR(a.divact, 10, 1e-4);
    EXPECT_NEAR(opr2.divo(k), 10, 1e-4);
    EXPECT_NEAR(rs1.cursto(r1), 1000 - 10 * fac, 1e-2);
    EXPECT_NEAR(sy3.qres(qrToDiversion, r1), 10 * fac, 1e-2);
    EXPECT_NEAR(plancom.psuply(pl), 10, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdCarrierStorage, N3), 7.2, 1e-4);
    // The returns of the 7.2 that arrive, the carrier's 1.8 back through
    // it, the rule's 1.0 lost.
    EXPECT_NEAR(effmaxc.cuacc(d1), 3.6, 1e-4);
    EXPECT_NEAR(dv1.divmon(c1), 9, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdCarrierLoss, N2), 1.8, 1e-4);
    EXPECT_NEAR(dv1.rtnstr(c1), 1.0, 1e-4);
    EXPECT_TRUE(near(avail(), {20, 20, 21.8f, 25.4f, 25.4f}, 1e-4f));
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divresr, AReservoirDestinationStoresWhatArrives) {
    carried();
    const std::int32_t rd = lake("RD", "N3", {1000}, {0});
    b.ruleDestination(k, -rd, 1);
    plancom.psuply(pl) = 10;
    open();
    EXPECT_NEAR(serve().divact, 10, 1e-4);
    EXPECT_NEAR(rs1.cursto(rd), 442.717, 1e-2);
    EXPECT_NEAR(sy3.qres(qrCarrierStorage, rd), 442.717, 1e-2);
    EXPECT_NEAR(rs1.cursto(r1), 1000 - 614.885, 1e-2);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divresr, AReusePlanTakesTheReturnsOfWhatArrives) {
    carried();
    const std::int32_t rp = b.plan("RP", "N4", 4);
    opr1.ireuse(k) = rp;
    open();
    EXPECT_NEAR(serve().divact, 10, 1e-4);
    EXPECT_NEAR(plancom.psuply(rp), 3.6, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdPlanSupply, N4), 3.6, 1e-4);
    EXPECT_TRUE(near(avail(), {20, 20, 21.8f, 21.8f, 21.8f}, 1e-4f));
    EXPECT_TRUE(closes());
}

TEST_F(Divresr, APlansStorageInAThirtyDayMonth) {
    rebuild();
    build(4);
    plancom.psuply(pl) = 0;
    plancom.psto2(pl) = 59.5f;
    open();
    // 59.5 / 59.505: just under 1 cfs.
    EXPECT_NEAR(serve().divact, 0.99992, 1e-5);
    EXPECT_NEAR(rs1.cursto(r1), 1000 - 59.5, 1e-2);
    EXPECT_TRUE(closes());
}

TEST_F(Divresr, AReuseReservoirPlansSupplyAndStorageAreOneWater) {
    // The begin of the month carried the plan's 1 cfs of storage over as
    // its supply: it allows 1 cfs, not 2.
    plancom.iplntyp(pl) = 3;
    plancom.psuply(pl) = 1;
    plancom.psto2(pl) = fac;
    open();
    EXPECT_NEAR(serve().divact, 1, 1e-5);
    EXPECT_NEAR(plancom.psuply(pl), 0, 1e-5);
    EXPECT_NEAR(plancom.psto2(pl), 0, 1e-2);
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_TRUE(closes());
}

struct ResrCase {
    const char* what;
    std::function<void(Divresr&)> set;
    float taken, released;
    std::int32_t iwhy;
};

TEST_F(Divresr, EveryLimit) {
    using D = Divresr;
    const std::vector<ResrCase> cases = {
        {"the month off", [](D& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 0, 1},
        {"the reservoir off", [](D& t) { rs1.iressw(t.r1) = 0; }, 0, 0, 2},
        {"the ditch off", [](D& t) { dv1.idvon(t.d1) = 0; }, 0, 0, 4},
        {"no demand", [](D&) { sy2b.divreq(1) = 0; }, 0, 0, 5},
        {"the river at the outflow limit", [](D& t) { rs1.flomax(t.r1) = 20; }, 0, 0, 7},
        {"no plan supply", [](D& t) { plancom.psuply(t.pl) = 0; }, 0, 0, 8},
        {"a depletion release within the river below",
         [](D& t) {
             oprc.CdivTyp(t.k) = "Depletion";
             plancom.psuply(t.pl) = 10;
             sy2b.divreq(1) = 20;
             sy2b.avail(D::N4) = 4;
         },
         4, 2, 0},
        {"a depletion release in a month of no efficiency",
         [](D& t) {
             oprc.CdivTyp(t.k) = "Depletion";
             dv3.diveff(1, t.d1) = 0;
         },
         0, 0, 10},
        {"a direct release", [](D& t) { oprc.CdivTyp(t.k) = "Direct"; }, 10, 10, 0},
    };
    for (const ResrCase& c : cases) {
        next();
        c.set(*this);
        watch(k, 132);
        open();
        EXPECT_NEAR(serve().divact, c.taken, 1e-4) << c.what;
        EXPECT_EQ(why(), c.iwhy) << c.what << "\n" << log();
        EXPECT_NEAR(opr2.divo(k), c.released, 1e-4) << c.what;
        EXPECT_NEAR(rs1.cursto(r1), 1000 - c.released * fac, 1e-2) << c.what;
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

}  // namespace
}  // namespace tav
