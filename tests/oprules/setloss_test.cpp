#include "oprules/setloss.h"

#include <vector>

#include <gtest/gtest.h>

#include "oprules/carrier_fixture.h"

namespace tav {
namespace {

using Helpers = CarrierTest;

struct LossCase {
    const char* what;
    float oprLoss;
    std::vector<std::pair<std::int32_t, float>> slots;  // slot, loss percent
    std::int32_t ncar1, ncarry;
    float OprLost, OprEff1, OprEffT;
};

TEST_F(Helpers, TheLossFactorsOfARule) {
    const std::vector<LossCase> cases = {
        // Below 1 percent the operating loss counts as none.
        {"half a percent, no carrier", 0.5f, {}, 0, 0, 0, 1, 1},
        {"a negative loss is none", -1, {}, 0, 0, 0, 1, 1},
        // 0.9 x 0.9 x 0.8 = 0.648.
        {"ten percent and carriers of 10 and 20", 10, {{1, 10}, {2, 20}}, 1, 2, 0.1f, 0.9f, 0.648f},
        {"all of it lost", 100, {}, 0, 0, 1, 0, 0},
        // A rule whose first slot is empty has no carriers.
        {"slot 1 empty", 0, {{2, 10}, {3, 20}}, 0, 0, 0, 1, 1},
        // The list ends at the first empty slot: slot 3 is no carrier.
        {"slots 1 and 3", 0, {{1, 10}, {3, 20}}, 1, 1, 0, 1, 0.9f},
    };
    for (const LossCase& c : cases) {
        next();
        const std::int32_t k = b.rule("R", 45);
        opr2.OprLoss(k) = c.oprLoss;
        for (const auto& [slot, loss] : c.slots) {
            opr2.intern(k, slot) = structure("N2");
            opr2.OprLossC(k, slot) = loss;
        }
        CarrierLoss l;
        setloss(45, k, l);
        EXPECT_EQ(l.ncar1 > 0 ? 1 : 0, c.ncar1) << c.what;
        EXPECT_EQ(l.ncarry, c.ncarry) << c.what;
        EXPECT_FLOAT_EQ(l.OprLost, c.OprLost) << c.what;
        EXPECT_FLOAT_EQ(l.OprEff1, c.OprEff1) << c.what;
        EXPECT_FLOAT_EQ(l.OprEffT, c.OprEffT) << c.what;
        EXPECT_FLOAT_EQ(l.DemAdj, c.OprEffT) << c.what;
        EXPECT_EQ(carrierCount(k), c.ncarry) << c.what;
    }
}

struct CapacityCase {
    const char* what;
    float oprLoss;
    std::vector<std::pair<float, float>> carriers;  // free capacity, loss percent
    float limit;                                     // the source's limit after setcarl, from 1000
};

TEST_F(Helpers, TheCarriersLimitTheSourceByTheFlowThatReachesThem) {
    const std::vector<CapacityCase> cases = {
        // min(50, 30 / 0.9) = 33.333.
        {"50 and 30 free at 10 percent each", 0, {{50, 10}, {30, 10}}, 33.3333f},
        {"a carrier used up", 0, {{50, 10}, {0, 10}}, 0},
        // With 100 percent lost in the first no water reaches the second,
        // which sets no limit.
        {"no water reaches the second", 0, {{50, 100}, {0, 0}}, 50},
        // Half the source is lost before the first carrier: 20 / 0.5.
        {"an operating loss before the first", 50, {{20, 0}}, 40},
        {"no carriers", 0, {}, 1000},
    };
    for (const CapacityCase& c : cases) {
        next();
        const std::int32_t k = b.rule("R", 45);
        opr2.OprLoss(k) = c.oprLoss;
        std::int32_t i = 0;
        for (const auto& [room, loss] : c.carriers) {
            opr2.intern(k, ++i) = structure("N2", 0, 100, 100);
            dv1.divmon(opr2.intern(k, i)) = 100 - room;
            opr2.OprLossC(k, i) = loss;
        }
        CarrierLoss l;
        setloss(45, k, l);
        float divalo = 1000;
        setcarl(45, k, l, divalo);
        EXPECT_NEAR(divalo, c.limit, 1e-3) << c.what;
    }
}

TEST_F(Helpers, EachCarrierTakesUpItsCapacityBooksItsFlowAndReturnsItsLoss) {
    // 100 cfs taken at N1 go into a carrier at N2 losing 10 percent, whose
    // loss comes back at N3, then into one at N3 losing 20 percent, whose
    // loss comes back at N4: 100 in the first and 90 in the second, losses
    // 10 and 18, 72 passed on.
    const std::int32_t k = b.rule("R", 45);
    const std::int32_t c1 = structure("N2"), c2 = structure("N3");
    returnsAt(c1, "N3");
    returnsAt(c2, "N4");
    b.ruleCarriers(k, {{c1, 10}, {c2, 20}});
    CarrierLoss l;
    setloss(45, k, l);
    setqdivc(45, k, l, N1, 0, 100, 2);
    EXPECT_FLOAT_EQ(dv1.divmon(c1), 100);
    EXPECT_FLOAT_EQ(dv1.divmon(c2), 90);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierPriority, N2), 100);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierPriority, N3), 90);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarried, N2), 90);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarried, N3), 72);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierLoss, N2), 10);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierLoss, N3), 18);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierStorage, N2), 0);
    // The river gets the losses back: 10 at N3, 10 + 18 at N4.
    EXPECT_TRUE(near(river(), {100, 100, 110, 128}));
}

TEST_F(Helpers, CarrierBookingsByCallerAndWhereTheCarrierSits) {
    struct Case {
        const char* what;
        std::int32_t icx;
        const char* at;  // the carrier's node
        float delivered, carried, lost;  // its qdiv columns 19 or 20, 18 and 32
        NodeColumn column;
    };
    const Case cases[] = {
        // Other callers than type 45 book the flow as storage water.
        {"a release with reuse", 33, "N2", 100, 80, 20, qdCarrierStorage},
        // An exchange leaves out the carrier node it names.
        {"an exchange leaves its carrier node out", 24, "N2", 0, 0, 0, qdCarrierStorage},
        // A carrier at the source node moves capacity, books nothing.
        {"a carrier at the source node", 45, "N1", 0, 0, 0, qdCarrierPriority},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t k = b.rule("R", 45);
        const std::int32_t c1 = structure(c.at);
        returnsAt(c1, "N4");
        b.ruleCarriers(k, {{c1, 20}});
        CarrierLoss l;
        setloss(c.icx, k, l);
        setqdivc(c.icx, k, l, N1, dv1.idvsta(c1), 100, 2);
        const std::int32_t n = dv1.idvsta(c1);
        EXPECT_FLOAT_EQ(dv1.divmon(c1), 100) << c.what;
        EXPECT_FLOAT_EQ(sy3.qdiv(c.column, n), c.delivered) << c.what;
        EXPECT_FLOAT_EQ(sy3.qdiv(qdCarried, n), c.carried) << c.what;
        EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierLoss, n), c.lost) << c.what;
        // The loss of 20 comes back in every case.
        EXPECT_NEAR(sy2b.river(N4), 120, 1e-4) << c.what;
    }
}

TEST_F(Helpers, CarriersInSlotsOneAndThreeReturnEveryLossTheyTake) {
    // Slot 3 lies after a gap: no carrier.  What the rule delivers (OprEffT
    // of the source flow) is what is left after the losses it returns.
    const std::int32_t k = b.rule("R", 45);
    const std::int32_t c1 = structure("N2"), c3 = structure("N3");
    returnsAt(c1, "N4");
    returnsAt(c3, "N4");
    opr2.intern(k, 1) = c1;
    opr2.OprLossC(k, 1) = 10;
    opr2.intern(k, 3) = c3;
    opr2.OprLossC(k, 3) = 20;
    CarrierLoss l;
    setloss(45, k, l);
    float divalo = 1000;
    dv1.divcap(c3) = 1;  // would limit the source were it a carrier
    setcarl(45, k, l, divalo);
    EXPECT_FLOAT_EQ(divalo, 1000);
    setqdivc(45, k, l, N1, 0, 100, 2);
    EXPECT_FLOAT_EQ(dv1.divmon(c3), 0);
    const float returned = sy2b.river(N4) - 100;
    EXPECT_NEAR(returned, 10, 1e-4);
    EXPECT_NEAR(100 * l.OprEffT + returned, 100, 1e-4);
}

TEST_F(Helpers, TheBookingsOfAnExchange) {
    // 100 cfs taken at N1, 10 percent operating loss, a first carrier at N2
    // losing 20 percent of the 90 it gets (18), 72 delivered to a diversion
    // at N3.  The operating loss is lost to the source structure.
    struct Case {
        const char* what;
        std::int32_t ncnode, nrD;
        float carried, exchanged, riverLoss, toDest;  // at the carrier node: 18, 26, 33; at N3: 20
        float lost;                                     // rtnstr of the source structure
    };
    const Case cases[] = {
        {"a carrier below the source", N2, 0, 72, 100, 18, 72, 10},
        {"a carrier at the source node", N1, 0, 72, 100, 28, 72, 10},
        // Without a carrier the destination takes the water from the river:
        // by exchange at N3, the operating loss of 10 lost on the way.
        {"no carrier", 0, 0, 0, 100, 10, 0, 10},
        {"a reservoir destination", N2, 1, 72, 100, 18, 0, 10},
        // A reservoir books its intake itself: nothing at its node.
        {"no carrier to a reservoir", 0, 1, 0, 0, 0, 0, 10},
    };
    for (const Case& c : cases) {
        next();
        // The source structure's number is not its node's.
        const std::int32_t other = structure("N4");
        structure("N4");
        const std::int32_t nd = structure("N1");
        const float before = dv1.rtnstr(nd);
        setqdiv(24, nd, c.nrD, N1, N3, c.ncnode, 100, 0.1f, 0.8f, 0.72f);
        EXPECT_FLOAT_EQ(dv1.rtnstr(other), 0) << c.what;
        const std::int32_t n = c.ncnode == 0 ? N3 : c.ncnode;
        EXPECT_NEAR(sy3.qdiv(qdCarried, n), c.carried, 1e-4) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdReuseExchange, n), c.exchanged, 1e-4) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdRiverLoss, n), c.riverLoss, 1e-4) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdCarrierStorage, N3), c.toDest, 1e-4) << c.what;
        EXPECT_NEAR(dv1.rtnstr(nd) - before, c.lost, 1e-4) << c.what;
    }
}

}  // namespace
}  // namespace tav
