#include "oprules/oopdiv.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/exchange_fixture.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 in January: a reservoir at N1 whose storage right
// has paper fill left, a destination at N3 with its own right of 10 cfs.
class Oop : public RuleTest {
public:
    std::int32_t lrS = 0, dest = 0, lrD = 0;

    void next(float inflow = 20) { basin({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", ""}}, {{"N1", inflow}}); }

    // The rule on paper fill `fill` (af) to a destination at N3 asking for
    // `demand`, or to reservoir -des of storage right lrDes.
    std::int32_t rule(float fill, float demand = 5, std::int32_t des = 0, std::int32_t lrDes = 0) {
        const std::int32_t nr = reservoirAt("N1", 5000);
        lrS = storageRightOf(nr, fill);
        const std::int32_t k = b.rule("OOP" + std::to_string(ind.numopr + 1), 38);
        if (des == 0) {
            dest = structure("N3", demand);
            lrD = ditchRight(dest, 10);
            dv4.idvron(lrD) = 1;
            b.ruleDestination(k, dest, 1).ruleSource(k, lrS).ruleSource2(k, lrD);
        } else {
            b.ruleDestination(k, des, 1).ruleSource(k, lrS).ruleSource2(k, -lrDes);
        }
        return k;
    }

    // The rule to a reservoir at N3 whose own storage right, switched on,
    // may still store 30 af.
    std::int32_t nr = 0, lrR = 0;
    std::int32_t toReservoir() {
        nr = reservoirAt("N3", 5000);
        lrR = storageRightOf(nr, 30);
        rs1.irsrsw(lrR) = 1;
        return rule(1000, 0, -nr, lrR);
    }

    static constexpr std::size_t why = 256;  // the reason column of the detail row
};

struct OopCase {
    const char* what;
    float inflow;
    std::function<std::int32_t(Oop&)> set;
    float divact, ritrem;  // cfs taken, af of paper fill left
    std::int32_t iwhy, ireopr;
};

TEST_F(Oop, TheDestinationTakesWaterAgainstThePaperFillAndItsOwnRight) {
    using O = Oop;
    const std::vector<OopCase> cases = {
        // 100 af over January's 61.4885 af a cfs: 1.6263 cfs, all of it.
        {"the paper fill limits", 20, [](O& t) { return t.rule(100); }, 100 / fac, 0, 0, 1},
        {"the demand limits", 20, [](O& t) { return t.rule(1000); }, 5, 1000 - 5 * fac, 0, 1},
        // Two carriers at N2 with 5 and 3 free: 3.
        {"two carriers",
         20,
         [](O& t) {
             const std::int32_t k = t.rule(1000);
             t.b.ruleCarriers(k, {{t.structure("N2", 0, 100, 5), 0}, {t.structure("N2", 0, 100, 3), 0}});
             return k;
         },
         3, 1000 - 3 * fac, 0, 1},
        // None of the returns credited: the river's 1 cfs, and still no
        // more than the demand of 0.5.
        {"all of the own returns owed",
         1,
         [](O& t) {
             const std::int32_t k = t.rule(1000, 0.5f);
             opr1.OprPct(k) = 100;
             return k;
         },
         0.5f, 1000 - 0.5f * fac, 0, 1},
        {"the paper fill is used up", 20, [](O& t) { return t.rule(0); }, 0, 0, 9, 0},
        {"no demand", 20, [](O& t) { return t.rule(1000, 0); }, 0, 1000, 7, 0},
        {"the month's switch is off",
         20,
         [](O& t) {
             const std::int32_t k = t.rule(1000);
             opr1.imonsw(k, 1) = 0;
             return k;
         },
         0, 1000, 1, 0},
        {"the destination's right is used up",
         20,
         [](O& t) {
             const std::int32_t k = t.rule(1000);
             dv3.divd(t.lrD) = 10;
             return k;
         },
         0, 1000, 11, 0},
    };
    for (const OopCase& c : cases) {
        next(c.inflow);
        const std::int32_t k = c.set(*this);
        dv2.ireopr = 0;
        const float divd0 = dv3.divd(lrD);
        const HandlerArgs a = serve(&oopdiv, k, why);
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_NEAR(rs1.ritrem(lrS), c.ritrem, 1e-2) << c.what;
        EXPECT_NEAR(dv3.divd(lrD) - divd0, c.divact, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.divact, 1e-4) << c.what;
        EXPECT_EQ(iwhy, c.iwhy) << c.what;
        EXPECT_EQ(dv2.ireopr, c.ireopr) << c.what;
        EXPECT_NEAR(sy2b.river(at("N4")), c.inflow - c.divact, 1e-3) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound(0.0001f)) << c.what;
    }
}

struct OwnReturnCase {
    const char* what;
    std::int32_t ieffmax;
    float divact;
    std::vector<float> river;  // N1 .. N4
};

// A destination at N3 asking for 10, at 50 percent, its returns all at N4
// within the step; N4 has 4 to give (the rest kept for a senior).  Its own
// returns lift the 4 to 4 / (1 - 0.5) = 8; with variable efficiency and
// its consumptive demand met, all it diverts comes back, and a second
// bound lets it take the whole of its right's 10.
TEST_F(Oop, TheDestinationsOwnReturnsLetItTakeMoreThanTheRiverBelowGives) {
    const std::vector<OwnReturnCase> cases = {
        {"the average efficiency", 0, 8, {20, 20, 12, 16}},
        {"the second bite", 1, 10, {20, 20, 10, 20}},
    };
    for (const OwnReturnCase& c : cases) {
        next();
        const std::int32_t k = rule(1000, 10);
        returnsAt(dest, "N4");
        dv3.diveff(1, dest) = 50;
        effmaxc.effmax(dest) = 50;
        effmaxc.diwrreq(dest) = 0;
        effmaxc.ieffmax = c.ieffmax;
        sy2b.avail(at("N4")) = 4;
        dv2.ireopr = 0;
        const HandlerArgs a = serve(&oopdiv, k, why);
        EXPECT_NEAR(a.divact, c.divact, 1e-3) << c.what;
        EXPECT_NEAR(dv3.divd(lrD), c.divact, 1e-3) << c.what;
        EXPECT_NEAR(rs1.ritrem(lrS), 1000 - c.divact * fac, 1e-1) << c.what;
        EXPECT_EQ(a.ishort, 0) << c.what;
        EXPECT_EQ(dv2.ireopr, 1) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound(0.0001f)) << c.what;
    }
}

struct BookCase {
    const char* what;
    bool carrier;
    std::vector<float> q34, q18, q20;  // N1 .. N4
};

// 5 cfs taken for the destination at N3, directly or through a carrier at
// N2: the node where the water leaves the river books it as taken out of
// priority; through a carrier that node also books it as carried (no
// supply of its own) and the destination as delivered by the carrier, so
// the 5 are one supply, at N3.  The reuse plan is credited the 5 as its
// supply and storage.
TEST_F(Oop, TheDiversionIsBookedWhereItLeavesTheRiverAndWhereItArrives) {
    const std::vector<BookCase> cases = {
        {"at the destination", false, {0, 0, 5, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"through a carrier", true, {0, 5, 0, 0}, {0, 5, 0, 0}, {0, 0, 5, 0}},
    };
    for (const BookCase& c : cases) {
        next();
        const std::int32_t k = rule(1000);
        const std::int32_t ip = b.plan("OOP", "N3", 9);
        opr1.ireuse(k) = ip;
        std::int32_t car = 0;
        if (c.carrier) b.ruleCarriers(k, {{car = structure("N2", 0, 100, 50), 0}});
        const HandlerArgs a = serve(&oopdiv, k, why);
        ASSERT_NEAR(a.divact, 5, 1e-4) << c.what;
        std::vector<float> q34, q18, q20;
        for (std::int32_t is = 1; is <= ind.numsta; ++is) {
            q34.push_back(sy3.qdiv(qdOutOfPriority, is));
            q18.push_back(sy3.qdiv(qdCarried, is));
            q20.push_back(sy3.qdiv(qdCarrierStorage, is));
        }
        EXPECT_TRUE(near(q34, c.q34, 1e-4f)) << c.what;
        EXPECT_TRUE(near(q18, c.q18, 1e-4f)) << c.what;
        EXPECT_TRUE(near(q20, c.q20, 1e-4f)) << c.what;
        if (c.carrier) EXPECT_NEAR(dv1.divmon(car), 5, 1e-4) << c.what;
        EXPECT_NEAR(dv1.divmon(dest), 5, 1e-4) << c.what;
        EXPECT_NEAR(plancom.pdivp(ip), 5, 1e-4) << c.what;
        EXPECT_NEAR(plancom.psuply(ip), 5, 1e-4) << c.what;
        EXPECT_NEAR(plancom.psuplyT(ip), 5, 1e-4) << c.what;
        EXPECT_NEAR(plancom.psto2(ip), 5 * fac, 1e-2) << c.what;
        EXPECT_TRUE(near(river(), {20, c.carrier ? 15.0f : 20.0f, 15, 15}, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound(0.0001f)) << c.what;
    }
}

// A reservoir at N3 filled through a carrier at N2: stored as from a
// carrier, and the carrier's node books the water it took as taken out of
// priority and carried.
TEST_F(Oop, AReservoirFilledThroughACarrierBooksTheCarrierNode) {
    next();
    const std::int32_t k = toReservoir();
    const std::int32_t car = structure("N2", 0, 100, 50);
    b.ruleCarriers(k, {{car, 0}});
    const HandlerArgs a = serve(&oopdiv, k, why);
    EXPECT_NEAR(a.divact, 30 / fac, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 30, 1e-3);
    EXPECT_NEAR(sy3.qres(qrCarrierStorage, nr), 30, 1e-3);
    EXPECT_NEAR(sy3.qres(qrOutOfPriority, nr), 0, 1e-6);
    EXPECT_NEAR(rs1.curown(rs1.nowner(nr)), 30, 1e-3);
    EXPECT_NEAR(sy3.qdiv(qdOutOfPriority, at("N2")), 30 / fac, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdCarried, at("N2")), 30 / fac, 1e-4);
    EXPECT_NEAR(dv1.divmon(car), 30 / fac, 1e-4);
    EXPECT_TRUE(near(river(), {20, 20 - 30 / fac, 20 - 30 / fac, 20 - 30 / fac}, 1e-3f));
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sound(0.0001f));
}

// A reservoir destination takes no more than its own storage right has
// left, and that right fills by what it stored: a second call stores
// nothing.
TEST_F(Oop, AReservoirDestinationFillsItsOwnRightOnce) {
    next();
    const std::int32_t k = toReservoir();
    const HandlerArgs a = serve(&oopdiv, k, why);
    EXPECT_NEAR(a.divact, 30 / fac, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 30, 1e-3);
    EXPECT_NEAR(rs1.ritrem(lrR), 0, 1e-3);
    EXPECT_NEAR(rs1.ritrem(lrS), 970, 1e-2);
    EXPECT_NEAR(sy3.qres(qrOutOfPriority, nr), 30, 1e-3);
    EXPECT_EQ(dv2.ireopr, 0);
    const HandlerArgs again = serve(&oopdiv, k, why);
    EXPECT_NEAR(again.divact, 0, 1e-6);
    EXPECT_EQ(iwhy, 12);
    EXPECT_NEAR(rs1.cursto(nr), 30, 1e-3);
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sound(0.0001f));
}

}  // namespace
}  // namespace tav
