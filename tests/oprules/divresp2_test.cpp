#include "oprules/divresp2.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 -> N5 (the outlet), 20 cfs entering at N1, in
// January (61.4885 af a cfs).  Reuse plan PL (type 4) at N1 holds 10 cfs
// of supply; ditch D1 at N3 asks for 30 cfs, 50 percent efficient, its
// returns all back at N4 in the month.  Rule PL.27 (type 27) delivers the
// plan's water to D1 as a depletion release.
class Divresp2 : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::ditch;
    using ReleaseTest::lake;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5;
    Divresp2() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", ""}});
        b.inflow("N1", 20).settle();
        pl = b.plan("PL", "N1", 4);
        plancom.psuply(pl) = plancom.psuplyT(pl) = 10;
        d1 = ditch("D1", "N3", 50, 30);
        b.returns(d1, {{"N4", 100, b.delay({100})}});
        k = b.rule("PL.27", 27);
        b.ruleSource(k, pl, 0).ruleDestination(k, d1, 1);
        oprc.CdivTyp(k) = "Depletion";
        open();
    }
    HandlerArgs serve() { return serveRule(&divresp2, k, {}); }
    // The reason of the last detail row.
    std::int32_t why() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 12 + 5 + 5 + 5 + 14 + 35 + 13 * 8, 8));
    }
    // A reservoir at N1 holding af in its one account as the source.
    std::int32_t reservoirSource(float af) {
        const std::int32_t nr = lake("R1", "N1", {2000}, {af});
        b.ruleSource(k, -nr, 1);
        open();
        return nr;
    }
    std::int32_t pl = 0, d1 = 0, k = 0;
};

TEST_F(Divresp2, ADepletionReleaseGivesWhatTheDitchConsumes) {
    const HandlerArgs a = serve();
    // 10 cfs of depletion at 50 percent: 20 delivered, 10 released.
    EXPECT_NEAR(a.divact, 20, 1e-4);
    EXPECT_NEAR(opr2.divo(k), 10, 1e-4);
    EXPECT_NEAR(plancom.psuply(pl), 0, 1e-5);
    EXPECT_NEAR(dv1.divusr(d1), 20, 1e-4);
    EXPECT_NEAR(sy2b.divreq(d1), 10, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdImport, N3), 20, 1e-4);
    EXPECT_EQ(a.ishort, 1);
    // +10 below the plan, -20 at the ditch, +10 of returns at N4.
    EXPECT_TRUE(near(avail(), {30, 30, 10, 20, 20}, 1e-4f));
    EXPECT_TRUE(closes());
}

TEST_F(Divresp2, FromAReservoirAccountTheReleaseIsBooked) {
    const std::int32_t nr = reservoirSource(614.885f);
    EXPECT_NEAR(serve().divact, 20, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 0, 1e-2);
    EXPECT_NEAR(rs1.curown(1), 0, 1e-2);
    // The release, not the delivery: 10 cfs.
    EXPECT_NEAR(sy3.qres(qrToInstream, nr), 614.885, 1e-2);
    EXPECT_NEAR(account.accr(qrToInstream, 1), 614.885, 1e-2);
    EXPECT_NEAR(opr2.divo(k), 10, 1e-4);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divresp2, ThroughCarriersInSlotsOneAndThree) {
    oprc.CdivTyp(k) = "Diversion";
    const std::int32_t c1 = ditch("C1", "N2", 100, 0), c3 = ditch("C3", "N2", 100, 0);
    dv1.divcap(c1) = 12;
    dv1.divcap(c3) = 6;
    opr2.intern(k, 1) = c1;
    opr2.intern(k, 3) = c3;
    open();
    // The plan's 10 cfs, the smaller carrier 6.
    EXPECT_NEAR(serve().divact, 6, 1e-4);
    EXPECT_NEAR(dv1.divmon(c1), 6, 1e-4);
    EXPECT_NEAR(dv1.divmon(c3), 6, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdCarried, N2), 6, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdCarrierStorage, N3), 6, 1e-4);
    EXPECT_NEAR(plancom.psuply(pl), 4, 1e-4);
    // Taken at the carrier's node; the ditch's returns at N4.
    EXPECT_TRUE(near(avail(), {26, 20, 20, 23, 23}, 1e-4f));
    EXPECT_TRUE(closes());
    // A carrier with no room left stops the next call.
    dv1.divcap(c3) = 6;
    EXPECT_FLOAT_EQ(serve().divact, 0);
}

TEST_F(Divresp2, TheLimitRuleAndTheTermsAndConditionsPlanEachCall) {
    oprc.CdivTyp(k) = "Diversion";
    const std::int32_t lim = b.rule("LIM", 2);
    opr1.oprmax(lim, 1) = 120;
    opr1.oprmax(lim, 13) = 1000;
    opr2.oprmaxM(lim) = 50;
    opr2.oprmaxA(lim) = 500;
    opr2.iopsou(5, k) = lim;
    const std::int32_t tc = b.plan("TC", "N4", 1);
    plancom.peff(1, tc) = 60;
    opr2.iopsou(3, k) = tc;
    // 30 af a call.
    const float cfs = 30 / fac;
    plancom.psuply(pl) = cfs;
    open();
    EXPECT_NEAR(serve().divact, cfs, 1e-5);
    EXPECT_NEAR(opr2.oprmaxM(lim), 80, 1e-3);
    EXPECT_NEAR(opr2.oprmaxA(lim), 530, 1e-3);
    EXPECT_NEAR(plancom.pdivp(tc), cfs, 1e-5);
    // The obligation: 40 percent of the delivery, along the ditch's
    // returns, all in the step.
    EXPECT_NEAR(plancom.pdem(tc), 0.4 * cfs, 1e-5);
    EXPECT_TRUE(closes());
    plancom.psuply(pl) = cfs;
    EXPECT_NEAR(serve().divact, cfs, 1e-5);
    // 110, then held at 120.
    EXPECT_NEAR(opr2.oprmaxM(lim), 110, 1e-3);
    EXPECT_NEAR(plancom.pdivp(tc), 2 * cfs, 1e-5);
    plancom.psuply(pl) = cfs;
    serve();
    EXPECT_NEAR(opr2.oprmaxM(lim), 120, 1e-3);
    EXPECT_NEAR(opr2.oprmaxA(lim), 590, 1e-3);
}

TEST_F(Divresp2, ADepletionRuleUnderATermsAndConditionsPlanOfNoEfficiency) {
    const std::int32_t tc = b.plan("TC", "N4", 1);
    plancom.peff(1, tc) = 0;
    opr2.iopsou(3, k) = tc;
    EXPECT_NEAR(serve().divact, 20, 1e-4);
    // The divisor is 1: the whole delivery is owed, and taken back off
    // the step's obligation.
    EXPECT_NEAR(plancom.pdem(tc), 0, 1e-5);
    EXPECT_NEAR(plancom.pdivp(tc), 20, 1e-4);
    EXPECT_TRUE(closes());
}

TEST_F(Divresp2, AReuseReservoirDestinationCreditsThePlan) {
    oprc.CdivTyp(k) = "Diversion";
    const std::int32_t nr = lake("RD", "N3", {1000, 1000}, {0, 0});
    b.ruleDestination(k, -nr, -2);
    const std::int32_t rp = b.plan("RP", "N3", 3);
    opr1.ireuse(k) = rp;
    open();
    EXPECT_NEAR(serve().divact, 10, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 614.885, 1e-2);
    EXPECT_NEAR(rs1.curown(2), 307.4425, 1e-2);
    EXPECT_NEAR(sy3.qres(qrExchangeRight, nr), 614.885, 1e-2);
    EXPECT_NEAR(plancom.psuply(rp), 10, 1e-4);
    EXPECT_NEAR(plancom.psto2(rp), 614.885, 1e-2);
    EXPECT_NEAR(sy3.qdiv(qdPlanSupply, N3), 10, 1e-4);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divresp2, AReservoirSourceThroughACarrierBooksTheRelease) {
    oprc.CdivTyp(k) = "Diversion";
    const std::int32_t nr = reservoirSource(614.885f);
    const std::int32_t c1 = ditch("C1", "N2", 100, 0);
    opr2.intern(k, 1) = c1;
    open();
    EXPECT_NEAR(serve().divact, 10, 1e-4);
    // Carrier use and storage use, both the 10 cfs released.
    EXPECT_NEAR(sy3.qres(qrToCarrier, nr), 614.885, 1e-2);
    EXPECT_NEAR(sy3.qres(qrToDiversion, nr), 614.885, 1e-2);
    EXPECT_NEAR(account.accr(qrToCarrier, 1), 614.885, 1e-2);
    EXPECT_NEAR(account.accr(qrToDiversion, 1), 614.885, 1e-2);
    EXPECT_FLOAT_EQ(sy3.qres(qrToInstream, nr), 0);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divresp2, AReservoirDestinationOwesNothingWhereItHasNoReturns) {
    oprc.CdivTyp(k) = "Diversion";
    const std::int32_t nr = lake("RD", "N3", {1000}, {0});
    b.ruleDestination(k, -nr, 1);
    const std::int32_t tc = b.plan("TC", "N4", 1);
    plancom.peff(1, tc) = 60;
    opr2.iopsou(3, k) = tc;
    open();
    EXPECT_NEAR(serve().divact, 10, 1e-4);
    EXPECT_FLOAT_EQ(plancom.pdem(tc), 0);
    EXPECT_NEAR(plancom.pdivp(tc), 10, 1e-4);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

struct P2Case {
    const char* what;
    std::function<void(Divresp2&)> set;
    float delivered;
    std::int32_t iwhy;
};

TEST_F(Divresp2, EveryLimit) {
    using D = Divresp2;
    const std::vector<P2Case> cases = {
        {"the month off", [](D& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 1},
        {"a plan without supply", [](D& t) { plancom.psuply(t.pl) = -5; }, 0, 2},
        {"an empty account", [](D& t) { t.reservoirSource(0); }, 0, 3},
        {"the river at the outflow limit", [](D& t) { rs1.flomax(t.reservoirSource(600)) = 20; }, 0, 4},
        {"no demand", [](D&) { sy2b.divreq(1) = 0; }, 0, 5},
        {"no capacity", [](D& t) { dv1.divmon(t.d1) = dv1.divcap(t.d1); }, 0, 6},
        {"a month of no efficiency", [](D& t) { dv3.diveff(1, t.d1) = 0; }, 0, 14},
        {"a plan switch of 0.9 is on", [](D& t) { plancom.pon(t.pl) = 0.9f; }, 20, 0},
        {"a plan switch of 0.001 is off", [](D& t) { plancom.pon(t.pl) = 0.001f; }, 0, 10},
        {"the ditch off", [](D& t) { dv1.idvon(t.d1) = 0; }, 0, 10},
        {"no requirement", [](D& t) { opr2.iopsou(6, t.k) = 50; effmaxc.diwrreq(1) = 0; }, 0, 11},
        {"the requirement", [](D& t) { opr2.iopsou(6, t.k) = 50; effmaxc.diwrreq(1) = 6; }, 12, 0},
        {"an empty out-of-priority plan",
         [](D& t) { opr1.ireuse(t.k) = t.b.plan("OOP", "N3", 9); },
         0, 12},
        {"a full out-of-priority plan",
         [](D& t) {
             opr1.ireuse(t.k) = t.b.plan("OOP", "N3", 9);
             plancom.psto2(opr1.ireuse(t.k)) = 5 * fac;
         },
         5, 0},
    };
    for (const P2Case& c : cases) {
        next();
        c.set(*this);
        watch(k, 127);
        open();
        EXPECT_NEAR(serve().divact, c.delivered, 1e-3) << c.what;
        EXPECT_EQ(why(), c.iwhy) << c.what << "\n" << log();
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Divresp2, AStructureOffIsLoggedWithoutDetail) {
    plancom.pon(pl) = 0;
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_TRUE(logHas(" DivResP2; ioff = 1")) << log();
}

}  // namespace
}  // namespace tav
