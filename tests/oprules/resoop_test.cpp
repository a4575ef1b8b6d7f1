// The earlier out-of-priority bookover (resoop), reached from the tests.
#include "oprules/resoop.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 (the outlet), 20 cfs entering at N1, in January (61.4885
// af a cfs).  Reservoir J at N1 holds 120 af stored out of priority in its
// second account, under junior storage right JR, which may still store
// 1000 af; the senior right SR fills reservoir S at N2, 58.5115 af short
// of full; reservoir D at N3 has 200 af of room in its account.  Rule J.08
// books J's second account over to D.
class Resoop : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::lake;
    Resoop() { build(); }
    void next() {
        rebuild();
        fresh();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", ""}});
        b.inflow("N1", 20).settle();
        j = lake("J", "N1", {500, 500}, {0, 120});
        s = lake("S", "N2", {100}, {41.4885f});
        d = lake("D", "N3", {1000}, {800});
        jr = storageRightOf(j, 1000);
        sr = storageRightOf(s, 100);
        k = releaseRule("J.08", 8, j, 2, d, 1);
        opr2.iopsou(3, k) = sr;
        opr2.intern(k, 1) = jr;
        open();
    }
    HandlerArgs serve() { return serveRule(&resoop, k); }
    std::int32_t j = 0, s = 0, d = 0, jr = 0, sr = 0, k = 0;
};

TEST_F(Resoop, StorageTheSeniorHasNoRoomForIsBookedOver) {
    // 120 - 58.5115 = 61.4885 af the senior cannot take: 1 cfs, within the
    // source's 120 af and the destination's 200.
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.divact, 1, 1e-5);
    EXPECT_NEAR(opr2.divo(k), 1, 1e-5);
    EXPECT_NEAR(rs1.curown(2), 120 - fac, 1e-3);
    EXPECT_NEAR(rs1.cursto(d), 800 + fac, 1e-3);
    EXPECT_NEAR(sy3.qres(qrCarrierStorage, d), fac, 1e-3);
    EXPECT_NEAR(sy3.qres(qrBookedOut, j), fac, 1e-3);
    EXPECT_NEAR(rs1.ritrem(jr), 1000 - fac, 1e-2);
    EXPECT_TRUE(near(river(), {20, 20, 20}));
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Resoop, EveryLimit) {
    using T = Resoop;
    struct Case {
        const char* what;
        std::function<void(T&)> set;
        float moved, spilled;  // af
        std::int32_t iwhy;
    };
    const std::vector<Case> cases = {
        // 30 af more than the junior right may still store: spilled, nothing
        // moved.
        {"the account over its junior right", [](T& t) { rs1.ritrem(t.jr) = 90; }, 0, 30, 4},
        // The senior has room for all 120 af.
        {"room in the senior", [](T& t) { t.b.contents(t.s, {0}); rs1.volmax(t.s) = 200; }, 0, 0, 5},
        {"no room at the destination", [](T& t) { t.b.contents(t.d, {1000}); }, 0, 0, 6},
        {"the destination at its target", [](T& t) { rs1.tarmax(t.d) = 800; }, 0, 0, 6},
        {"the source at its minimum", [](T& t) { rs1.volmin(t.j) = 120; }, 0, 0, 7},
        // 40 af of room: the least, compared as flows.
        {"40 af of room", [](T& t) { t.b.contents(t.d, {960}); }, 40, 0, 0},
        {"the month off", [](T& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 0, 1},
        {"the source off", [](T& t) { rs1.iressw(t.j) = 0; }, 0, 0, 2},
        {"the destination off", [](T& t) { rs1.iressw(t.d) = 0; }, 0, 0, 3},
    };
    for (const Case& c : cases) {
        next();
        c.set(*this);
        watch(k, 108);
        open();
        const float held = rs1.cursto(j) + rs1.cursto(d);
        serve();
        EXPECT_NEAR(opr2.divo(k) * fac, c.moved, 1e-2) << c.what;
        EXPECT_NEAR(held - rs1.cursto(j) - rs1.cursto(d), c.spilled, 1e-2) << c.what;
        EXPECT_NEAR(opr1.tarrel(j) * fac, c.spilled, 1e-2) << c.what;
        EXPECT_NEAR(account.accr(qrSpill, 2), c.spilled, 1e-2) << c.what;
        EXPECT_NEAR(sy2b.river(3), 20 + c.spilled / fac, 1e-4) << c.what;
        const std::string row = logLines().back();
        EXPECT_EQ(row.substr(4, 4), "Out ") << c.what;
        EXPECT_EQ(std::stoi(row.substr(row.size() - 54, 5)), c.iwhy) << c.what << "\n" << log();
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

}  // namespace
}  // namespace tav
