#include "oprules/directfs.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/exchange_fixture.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 in January with 30 cfs at N1: a reservoir at N1
// stores the water of a diversion right whose structure is at N3, with 10
// cfs of its decree left and every other limit large.
class Storage : public RuleTest {
public:
    std::int32_t nr = 0, nd = 0, lr = 0;

    void next() { basin({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", ""}}, {{"N1", 30}}); }
    std::int32_t rule(std::int32_t pct) {
        nr = reservoirAt("N1", 100000);
        nd = structure("N3", 50);
        dv4.diver(1, nd) = 50;
        lr = ditchRight(nd, 20);
        dv3.divd(lr) = 10;
        const std::int32_t k = b.rule("DFS1", 16);
        b.ruleSource(k, lr).ruleDestination(k, nr, 1);
        opr2.iopsou(4, k) = pct;
        opr2.iopsou(5, k) = nd;
        return k;
    }

    static constexpr std::size_t why = 174;  // the reason column of the Out row
};

struct FsCase {
    const char* what;
    std::function<std::int32_t(Storage&)> set;
    float divact, charged;  // stored (cfs) and the rise of the right's use
    std::int32_t iwhy;
    std::vector<float> avail;  // N1 .. N4
};

TEST_F(Storage, TheReservoirStoresItsShareAndKeepsTheBypassInTheRiverDownToTheStructure) {
    using S = Storage;
    const std::vector<FsCase> cases = {
        // Half of the 10 left stored; 2.5 kept at N1 to N3 but not at N4;
        // the right is charged its whole 10, no more.
        {"half stored", [](S& t) { return t.rule(50); }, 5, 10, 0, {22.5f, 22.5f, 22.5f, 25}},
        {"all stored", [](S& t) { return t.rule(100); }, 10, 10, 0, {20, 20, 20, 20}},
        {"a percent of 0", [](S& t) { return t.rule(0); }, 0, 0, 1, {30, 30, 30, 30}},
        {"no demand this month",
         [](S& t) {
             const std::int32_t k = t.rule(50);
             dv4.diver(1, t.nd) = 0;
             return k;
         },
         0, 0, 3, {30, 30, 30, 30}},
        {"the decree is used up",
         [](S& t) {
             const std::int32_t k = t.rule(50);
             dv3.divd(t.lr) = 20;
             return k;
         },
         0, 0, 9, {30, 30, 30, 30}},
        // A switched-off reservoir stores nothing and gives no reason.
        {"the reservoir is off",
         [](S& t) {
             const std::int32_t k = t.rule(50);
             rs1.iressw(t.nr) = 0;
             return k;
         },
         0, 0, 0, {30, 30, 30, 30}},
    };
    for (const FsCase& c : cases) {
        next();
        const std::int32_t k = c.set(*this);
        const float used = dv3.divd(lr);
        const HandlerArgs a = serve(&directfs, k, why);
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_EQ(a.ishort, 0) << c.what;
        EXPECT_NEAR(dv3.divd(lr) - used, c.charged, 1e-4) << c.what;
        EXPECT_NEAR(rs1.cursto(nr), c.divact * fac, 1e-2) << c.what;
        EXPECT_NEAR(sy3.qres(qrExchangeReservoir, nr), c.divact * fac, 1e-2) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.divact, 1e-4) << c.what;
        EXPECT_EQ(iwhy, c.iwhy) << c.what;
        EXPECT_TRUE(near(avail(), c.avail, 1e-3f)) << c.what;
        EXPECT_NEAR(sy2b.river(at("N4")), 30 - c.divact, 1e-3) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
    }
}

}  // namespace
}  // namespace tav
