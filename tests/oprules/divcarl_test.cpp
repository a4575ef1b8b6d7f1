#include "oprules/divcarl.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/carrier_fixture.h"

namespace tav {
namespace {

class Divcarl : public CarrierTest {
public:
    // A carrier with losses from source to dest, not sharing its water.
    std::int32_t lossRule(std::int32_t source, std::int32_t dest, float loss = 0) {
        const std::int32_t k = carrierRule(45, source, dest);
        opr2.OprLoss(k) = loss;
        return k;
    }
    // The rule served with its detail report on; the reason it reports.
    std::int32_t iwhy = -1;
    float run(std::int32_t k) {
        ind.ichk = 145;
        charx.ccall = cid.corid(k);
        const float divact = serve(&divcarl, k).divact;
        iwhy = std::stoi(lastLine().substr(288, 8));
        return divact;
    }
};

TEST_F(Divcarl, LossesScaleTheDestinationsNeedBackToTheSource) {
    // 10 percent lost on the way and 20 in the carrier at N2: of each cfs
    // taken at N1, 0.72 arrive.  The destination at N3 wants 36: the source
    // takes 50, the carrier gets 45 and loses 9, 36 arrive.  The source's
    // loss of 5 comes back at N2, the carrier's 9 at N3, within the month.
    const std::int32_t s = structure("N1"), c = structure("N2"), d = structure("N3", 36, 100, 40);
    returnsAt(s, "N2");
    returnsAt(c, "N3");
    const std::int32_t k = lossRule(s, d, 10);
    b.ruleCarriers(k, {{c, 20}});
    EXPECT_FLOAT_EQ(run(k), 50);
    EXPECT_EQ(iwhy, 0);
    EXPECT_FLOAT_EQ(dv1.divmon(s), 50);
    EXPECT_FLOAT_EQ(dv1.divmon(c), 45);
    // The destination's capacity of 40 holds the 36 it received.
    EXPECT_FLOAT_EQ(dv1.divmon(d), 36);
    EXPECT_FLOAT_EQ(dv1.divusr(d), 36);
    EXPECT_NEAR(sy2b.divreq(d), 0, 1e-5);
    EXPECT_TRUE(near(river(), {50, 55, 64, 64}));
    // The bookings: 45 carried past N1 after the operating loss, which N1
    // also shows as lost in the river; the carrier's flow, what it passes
    // on and what it loses at N2; what arrives at N3.
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarried, N1), 45);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdRiverLoss, N1), 5);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdRiverPriority, N1), 50);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierPriority, N2), 45);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarried, N2), 36);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierLoss, N2), 9);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierPriority, N3), 36);
    EXPECT_EQ(dv2.ireopr, 1);
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sound());
}

struct LossCase {
    const char* what;
    std::function<std::int32_t(Divcarl&)> set;
    float divact;
    std::int32_t iwhy;
    std::vector<float> river;
};

TEST_F(Divcarl, LimitsLossesAndOwnership) {
    using D = Divcarl;
    const std::vector<LossCase> cases = {
        // Without losses and owning all of its source it carries as the
        // carrier does: the carrier at N2 has 8 free.
        {"no losses, like a carrier",
         [](D& t) {
             const std::int32_t k = t.lossRule(t.structure("N1", 0, 100, 20), t.structure("N3", 10));
             t.b.ruleCarriers(k, {{t.structure("N2", 0, 100, 8), 0}});
             return k;
         },
         8, 0, {92, 92, 92, 92}},
        // Below 1 percent, or negative, a loss is none.
        {"a loss of half a percent",
         [](D& t) { return t.lossRule(t.structure("N1"), t.structure("N3", 10), 0.5f); }, 10, 0,
         {90, 90, 90, 90}},
        {"a loss of -1", [](D& t) { return t.lossRule(t.structure("N1"), t.structure("N3", 10), -1); }, 10, 0,
         {90, 90, 90, 90}},
        // Losses of all of it deliver nothing: no capacity at the source.
        {"all of it lost to a diversion",
         [](D& t) { return t.lossRule(t.structure("N1"), t.structure("N3", 10), 100); }, 0, 7,
         {100, 100, 100, 100}},
        {"all of it lost in the carrier to a reservoir",
         [](D& t) {
             const std::int32_t k = t.lossRule(t.structure("N1"), -t.reservoirAt("N3", 1000));
             t.b.ruleCarriers(k, {{t.structure("N2"), 100}});
             return k;
         },
         0, 9, {100, 100, 100, 100}},
        // A diversion right of 10 with 4 used, owned half: to a diversion
        // 0.5 x 10 - 4 = 1.
        {"a right owned half, to a diversion",
         [](D& t) {
             const std::int32_t l = t.ditchRight(t.structure("N1"), 10);
             dv3.divd(l) = 4;
             const std::int32_t k = t.lossRule(-l, t.structure("N3", 10));
             repx.iopdesr(k) = 1;
             opr1.OprPct(k) = 50;
             return k;
         },
         1, 0, {99, 99, 99, 99}},
        // To a reservoir min(0.5 x 10, 10 - 4) = 5.
        {"a right owned half, to a reservoir",
         [](D& t) {
             const std::int32_t l = t.ditchRight(t.structure("N1"), 10);
             dv3.divd(l) = 4;
             const std::int32_t k = t.lossRule(-l, -t.reservoirAt("N3", 1000));
             repx.iopdesr(k) = 1;
             opr1.OprPct(k) = 50;
             return k;
         },
         5, 0, {95, 95, 95, 95}},
        // 0.001 cfs moves, and asks no restart (below).
        {"a thousandth of a cfs",
         [](D& t) { return t.lossRule(t.structure("N1"), t.structure("N3", 0.001f)); }, 0.001f, 0,
         {99.999f, 99.999f, 99.999f, 99.999f}},
        // A right operated at a reservoir's node takes its water there.
        {"a right administered at a reservoir",
         [](D& t) {
             const std::int32_t l = t.ditchRight(t.structure("N1"), 10);
             const std::int32_t k = t.lossRule(-l, -t.reservoirAt("N3", 1000));
             repx.iopdesr(k) = 1;
             t.b.ruleSource2(k, t.reservoirAt("N2", 10));
             return k;
         },
         10, 0, {100, 90, 90, 90}},
    };
    for (const LossCase& c : cases) {
        next();
        const std::int32_t k = c.set(*this);
        EXPECT_NEAR(run(k), c.divact, 1e-4) << c.what;
        EXPECT_EQ(iwhy, c.iwhy) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_EQ(dv2.ireopr, c.divact > 0.001f ? 1 : 0) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
    }
}

TEST_F(Divcarl, AReservoirStoresWhatArrivesAndTheLossesComeBack) {
    // January (61.4885 af a cfs): 10 percent lost on the way, 20 in the
    // carrier at N2, a reservoir at N3 with 720 af of room: 720 / f / 0.72
    // = 16.2632 cfs taken, 720 af stored; 1.6263 come back at N2 (the
    // source's returns), 2.9274 at N3 (the carrier's).
    const float f = 1.9835f * 31;
    const std::int32_t s = structure("N1"), c = structure("N2");
    returnsAt(s, "N2");
    returnsAt(c, "N3");
    const std::int32_t nr = reservoirAt("N3", 720);
    const std::int32_t k = lossRule(s, -nr, 10);
    b.ruleCarriers(k, {{c, 20}});
    const float x = 720 / f / 0.72f;
    EXPECT_NEAR(serve(&divcarl, k).divact, x, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 720, 0.05);
    EXPECT_NEAR(sy3.qres(qrCarrierPriority, nr), 720, 0.05);
    EXPECT_NEAR(account.accr(qrCarrierPriority, 1), 720, 0.05);
    EXPECT_FLOAT_EQ(sy3.qres(qrCarrierLoss, nr), 0);
    EXPECT_NEAR(sy3.qdiv(qdRiverLoss, N1), 0.1f * x, 1e-4);
    EXPECT_TRUE(near(river(), {100 - x, 100 - 0.9f * x, 100 - 0.72f * x, 100 - 0.72f * x}, 1e-3f));
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sound());
}

TEST_F(Divcarl, ARechargePlanWithNoEntriesOfItsOwnAndNoReservoir) {
    // The plan returns along a reservoir's entries, but a diversion
    // destination has none: the loss comes back by the source's entries, at
    // N2.  10 asked with a tenth lost: 11.111 taken, 1.111 back.
    const std::int32_t s = structure("N1");
    returnsAt(s, "N2");
    const std::int32_t k = lossRule(s, structure("N3", 10), 10);
    opr1.ireuse(k) = b.plan("RECH", "N3", 8);
    EXPECT_NEAR(serve(&divcarl, k).divact, 10 / 0.9f, 1e-4);
    EXPECT_FLOAT_EQ(plancom.prech(1), 0);
    EXPECT_TRUE(near(river(), {100 - 10 / 0.9f, 90, 90, 90}, 1e-3f));
    EXPECT_TRUE(balanced());
}

TEST_F(Divcarl, RulesSharingASourceDivideWhatTheLeadFound) {
    // A lead owning 60 percent and a rule owning 40 share the structure at
    // N1, with 100 cfs there when the lead first turns; a senior at N2
    // takes 30 between them.
    struct Case {
        const char* what;
        bool followerFirst;
        float lead, follower;
    };
    const Case cases[] = {
        // The lead takes its 60; the other would have 40 but the river now
        // gives 10.
        {"the lead first", false, 60, 10},
        // Before its lead the other finds nothing remembered (-1) and takes
        // nothing.
        {"the other first", true, 60, 0},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t s = structure("N1");
        const std::int32_t lead = lossRule(s, structure("N3", 100));
        const std::int32_t other = lossRule(s, structure("N4", 100));
        opr1.OprPct(lead) = 60;
        opr1.OprPct(other) = 40;
        opr2.iopsou(5, lead) = lead;
        opr2.iopsou(5, other) = lead;
        divcarlReset();
        float got = -1;
        if (c.followerFirst) got = serve(&divcarl, other).divact;
        EXPECT_FLOAT_EQ(serve(&divcarl, lead).divact, c.lead) << c.what;
        EXPECT_FLOAT_EQ(opr1.oprmax(lead, 1), 100) << c.what;
        senior("N2", 30);
        if (!c.followerFirst) got = serve(&divcarl, other).divact;
        EXPECT_FLOAT_EQ(got, c.follower) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
    }
}

TEST_F(Divcarl, DataItCannotServeStopTheRun) {
    struct Case {
        const char* what;
        std::function<std::int32_t(Divcarl&)> set;
        const char* line;
    };
    using D = Divcarl;
    const std::vector<Case> cases = {
        {"a recharge plan of another type",
         [](D& t) {
             const std::int32_t k = t.lossRule(t.structure("N1"), t.structure("N3", 10));
             opr1.ireuse(k) = t.b.plan("P", "N3", 4);
             return k;
         },
         "  DivcarL; Problem the plan type must be an 8\n"
         "         for recharge, not the value specified = 4\n"},
        {"a storage right to a diversion",
         [](D& t) {
             const std::int32_t l = storageRightOf(t.b.reservoir("RS", "N1", {100}), 500);
             const std::int32_t k = t.lossRule(-l, t.structure("N3", 10));
             repx.iopdesr(k) = -1;
             return k;
         },
         "  DivCarL (Type 45); Problem with Operation Right ID = CAR1        \n"
         "         The source is a reservoir right and the destination\n"},
    };
    for (const Case& c : cases) {
        next();
        fresh();
        const std::int32_t k = c.set(*this);
        EXPECT_EQ(stopCode([&] { serve(&divcarl, k); }), 1) << c.what;
        EXPECT_TRUE(logHas(c.line)) << c.what << "\n" << log();
        EXPECT_TRUE(logHas("    Stopped in DivcarL\n")) << c.what;
    }
}

}  // namespace
}  // namespace tav
