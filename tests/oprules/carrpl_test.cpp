#include "oprules/carrpl.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/exchange_fixture.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// N1 -> ... -> N5 in January with 4 cfs at N1: a reservoir at N4 with 500
// af in its account releases what a carrier rule diverts at N1 for a
// destination at N3 asking for 6, the exchange point at N4.
class Carrpl : public RuleTest {
public:
    std::int32_t nr = 0, dest = 0, l2opr = 0;
    std::int32_t toLake = 0;  // a destination reservoir of the carrier rule, if any

    void next() {
        basin({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", ""}}, {{"N1", 4}});
    }
    std::int32_t rule(float account = 500) {
        nr = reservoirAt("N4", 1000);
        b.contents(nr, {account});
        rs1.flomax(nr) = 9999;
        dest = structure("N3", 6);
        l2opr = b.rule("CAR1", 11);
        b.ruleSource(l2opr, structure("N1")).ruleDestination(l2opr, dest, 1);
        const std::int32_t k = b.rule("EXC1", 7);
        b.ruleSource(k, nr, 1).ruleDestination(k, l2opr);
        opr2.iExPoint(k) = at("N4");
        return k;
    }

    static constexpr std::size_t why = 168;  // the reason column of the detail row
};

struct CarrplCase {
    const char* what;
    std::function<std::int32_t(Carrpl&)> set;
    float divact, released;  // cfs diverted at N1, af released
    std::int32_t iwhy;
    std::vector<float> river;  // N1 .. N5
    float availN4;
};

TEST_F(Carrpl, TheReservoirReleasesWhatTheCarrierDivertsUpstream) {
    using C = Carrpl;
    const std::vector<CarrplCase> cases = {
        // 4 diverted, 4 x 61.4885 released; the reservoir's node keeps the
        // 4 it had.
        {"the exchange", [](C& t) { return t.rule(); }, 4, 4 * fac, 0, {0, 0, 0, 4, 4}, 4},
        // The destination consumes half and returns the other half at N2,
        // above the exchange point: only the depletion, 2 cfs, is
        // released.
        {"a release of the depletion only",
         [](C& t) {
             const std::int32_t k = t.rule();
             opr2.iopsou(4, k) = -1;
             dv3.diveff(1, t.dest) = 50;
             t.returnsAt(t.dest, "N2");
             return k;
         },
         4, 2 * fac, 0, {0, 2, 2, 4, 4}, 2},
        // A carrier rule with a diversion limit of 2 cfs left (122.977 af)
        // on a right of the structure at N1: 2, and its limit is used up.
        {"a carrier rule's diversion limit",
         [](C& t) {
             const std::int32_t k = t.rule();
             opr2.ityopr(t.l2opr) = 14;
             opr2.iopsou(1, t.l2opr) = -t.ditchRight(opr2.iopsou(1, t.l2opr), 99);
             repx.iopdesr(t.l2opr) = 1;
             opr2.divopr(t.l2opr) = 2 * fac;
             return k;
         },
         2, 2 * fac, 0, {2, 2, 2, 4, 4}, 4},
        // The river below the reservoir may carry 0.0005 cfs more: so
        // little moves nothing and counts for nothing.
        {"a release limit of 0.0005 cfs",
         [](C& t) {
             const std::int32_t k = t.rule();
             rs1.flomax(t.nr) = 4.0005f;
             return k;
         },
         0, 0, 9, {4, 4, 4, 4, 4}, 4},
        {"an account under 1 af", [](C& t) { return t.rule(0.5f); }, 0, 0, 8, {4, 4, 4, 4, 4}, 4},
        {"the month's switch is off",
         [](C& t) {
             const std::int32_t k = t.rule();
             opr1.imonsw(k, 1) = 0;
             return k;
         },
         0, 0, -1, {4, 4, 4, 4, 4}, 4},
        {"the destination wants nothing",
         [](C& t) {
             const std::int32_t k = t.rule();
             sy2b.divreq(t.dest) = 0;
             return k;
         },
         0, 0, 4, {4, 4, 4, 4, 4}, 4},
    };
    for (const CarrplCase& c : cases) {
        next();
        const std::int32_t k = c.set(*this);
        open();
        const float content = rs1.cursto(nr);
        const HandlerArgs a = serve(&carrpl, k, c.iwhy >= 0 ? why : 0);
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_NEAR(content - rs1.cursto(nr), c.released, 1e-2) << c.what;
        if (c.iwhy >= 0) EXPECT_EQ(iwhy, c.iwhy) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.divact, 1e-4) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_NEAR(sy2b.avail(at("N4")), c.availN4, 1e-3) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
        if (opr2.ityopr(l2opr) == 14) EXPECT_NEAR(opr2.divopr(l2opr), 0, 1e-2) << c.what;
    }
}

struct BookingCase {
    const char* what;
    std::function<void(Carrpl&)> set;
    // qdiv at N1 (7, 10, 18, 21), at N2 (18) and at N3 (20), cfs; qres of
    // the source (8, 9) and of a destination reservoir (4, 29), af.
    std::vector<float> qdiv, qres;
};

// The 4 cfs diverted at N1 and released at N4, booked by where they go:
// a destination that returns to this river, a transmountain one (no
// carrier booking, the release to column 9, its return obligation
// lowered) and a reservoir at N3 reached through a carrier at N2.
TEST_F(Carrpl, TheExchangeIsBookedByItsDestination) {
    using C = Carrpl;
    const float v = 4 * fac;
    const std::vector<BookingCase> cases = {
        {"a diversion", [](C&) {}, {4, 0, 4, 4, 0, 4}, {v, 0, 0, 0}},
        {"a transmountain diversion", [](C& t) { dv2.irturn(dv1.iusbeg(t.dest)) = 4; }, {0, 4, 0, 4, 0, 4},
         {0, v, 0, 0}},
        {"a reservoir through a carrier",
         [](C& t) {
             t.toLake = t.reservoirAt("N3", 1000);
             t.b.ruleDestination(t.l2opr, -t.toLake, 1).ruleCarriers(t.l2opr, {{t.structure("N2", 0, 100, 50), 0}});
         },
         {0, 0, 4, 4, 4, 0},
         {v, 0, v, v}},
    };
    for (const BookingCase& c : cases) {
        next();
        toLake = 0;
        const std::int32_t k = rule();
        c.set(*this);
        open();
        const float content = rs1.cursto(nr);
        const HandlerArgs a = serve(&carrpl, k, why);
        EXPECT_NEAR(a.divact, 4, 1e-4) << c.what;
        EXPECT_EQ(iwhy, 0) << c.what;
        EXPECT_NEAR(content - rs1.cursto(nr), v, 1e-2) << c.what;
        const std::int32_t n1 = at("N1");
        EXPECT_TRUE(near({sy3.qdiv(qdRiverStorage, n1), sy3.qdiv(qdStorageTmtn, n1), sy3.qdiv(qdCarried, n1),
                          sy3.qdiv(qdStorageExchange, n1), sy3.qdiv(qdCarried, at("N2")),
                          sy3.qdiv(qdCarrierStorage, at("N3"))},
                         c.qdiv, 1e-4f))
            << c.what;
        const auto dq = [&](std::int32_t col) { return toLake > 0 ? sy3.qres(col, toLake) : 0.0f; };
        EXPECT_TRUE(near({sy3.qres(qrToDiversion, nr), sy3.qres(qrToElsewhere, nr), dq(qrCarrierStorage),
                          dq(qrCarrierBooked)},
                         c.qres, 1e-2f))
            << c.what;
        // The release to a diversion that returns to the river is the
        // account's storage use.
        EXPECT_NEAR(account.accr(qrToDiversion, rs1.nowner(nr)), c.qres[0], 1e-2) << c.what;
        if (toLake > 0) {
            EXPECT_NEAR(rs1.cursto(toLake), v, 1e-2) << c.what;
            EXPECT_NEAR(rs1.curown(rs1.nowner(toLake)), v, 1e-2) << c.what;
        } else {
            EXPECT_NEAR(dv1.divmon(dest), 4, 1e-4) << c.what;
            EXPECT_NEAR(sy2b.divreq(dest), 2, 1e-4) << c.what;
            EXPECT_NEAR(sy2.qstern(dest), dv2.irturn(dv1.iusbeg(dest)) == 4 ? -4.0f : 0.0f, 1e-4) << c.what;
        }
        EXPECT_TRUE(near(river(), {0, 0, 0, 4, 4}, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
    }
}

TEST_F(Carrpl, ALimitedCarrierRuleWhoseSourceIsNoRightStops) {
    next();
    const std::int32_t k = rule();
    opr2.ityopr(l2opr) = 14;
    EXPECT_EQ(stopCode([&] { serve(&carrpl, k); }), 1);
    EXPECT_TRUE(logHas(" Carrpl; problem source is not a water right\n"));
    EXPECT_TRUE(logHas("    Stopped in Carrpl\n"));
    EXPECT_TRUE(near(river(), {4, 4, 4, 4, 4}, 1e-3f));
}

// A carrier rule that carries a reservoir's storage right has no headgate
// to divert at by exchange: the run stops rather than read the storage
// right as a diversion right.
TEST_F(Carrpl, ACarrierRuleOfAStorageRightStops) {
    next();
    const std::int32_t k = rule();
    opr2.iopsou(1, l2opr) = -storageRightOf(nr, 100);
    repx.iopdesr(l2opr) = -1;
    EXPECT_EQ(stopCode([&] { serve(&carrpl, k); }), 1);
    EXPECT_TRUE(logHas("          its carrier rule CAR1         carries a reservoir right"));
    EXPECT_TRUE(logHas("    Stopped in Carrpl\n"));
}

}  // namespace
}  // namespace tav
