#include "oprules/resrg1p.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rights/rights_fixture.h"

namespace tav {
namespace {

// U -> R -> L (the outlet), 10 cfs entering at U in January (61.4885 af a
// cfs).  At R a reservoir of two accounts of 2000 af, holding 500 and
// 1000 af: account 2 has 1000 af of space.  The earlier rule REL released
// 2 cfs from it to the plan TC in the step; the re-diversion REDIV stores
// what is left of that release in account 2.
class Resrg1p : public RightsTest {
public:
    using RightsTest::b;
    static constexpr std::int32_t U = 1, R = 2, L = 3;
    Resrg1p() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"U", "R"}, {"R", "L"}, {"L", ""}});
        b.inflow("U", 10).settle();
        nr = b.reservoir("RES", "R", {2000, 2000});
        b.contents(nr, {500, 1000});
        rs1.tarmax(nr) = 4000;
        p = b.plan("TC", "L", 1);
        j = b.rule("REL", 26);
        b.ruleDestination(j, -p).ruleSource(j, nr, 2);
        k = b.rule("REDIV", 30);
        b.ruleDestination(k, nr, 2).ruleSource(k, j).ruleSource2(k, p);
        plancom.relplan(j) = 2;
        listed(1, 5, j);
        listed(2, 5, k);
        open();
    }
    void serve() { callHandler(&resrg1p, 2, k); }

    std::int32_t nr = 0, p = 0, j = 0, k = 0;
};

// Each case sets the data and gives the flow stored (cfs) and the release
// left to store.
struct ReCase {
    const char* what;
    std::function<void(Resrg1p&)> set;
    float stored, left;
};

TEST_F(Resrg1p, ItStoresTheReleaseLeftWithinTheRiverAndTheSpace) {
    using T = Resrg1p;
    const std::vector<ReCase> cases = {
        // 2 cfs, 122.977 af, all of the release.
        {"the release", [](T&) {}, 2, 0},
        {"1.5 cfs below the reservoir", [](T& t) { t.b.inflow("U", 1.5f).settle(); }, 1.5f, 0.5f},
        {"the least flow lower down", [](T&) { sy2b.avail(T::L) = 0.5f; }, 0.5f, 1.5f},
        // Neither the target nor a storage right limits it.
        {"above its target", [](T&) { rs1.tarmax(1) = 100; }, 2, 0},
        // 61.4885 af of the reservoir's capacity left: 1 cfs.
        {"the capacity", [](T&) { rs1.volmax(1) = 1500 + fac; }, 1, 1},
        // The account holds 1000 - 30.74425 af: 0.5 cfs of space.
        {"the account's space",
         [](T& t) {
             rs1.curown(2) = 2000 - fac / 2;
             rs1.cursto(t.nr) = 500 + rs1.curown(2);
         },
         0.5f, 1.5f},
        {"a full account", [](T& t) { t.b.contents(t.nr, {500, 2000}); }, 0, 2},
        {"no release left", [](T& t) { plancom.relplan(t.j) = 0; }, 0, 0},
        {"a dry node", [](T&) { sy2b.avail(T::R) = 0; }, 0, 2},
        {"the reservoir off", [](T&) { rs1.iressw(1) = 0; }, 0, 2},
        // An account field of 0 names no account: nothing to store in.
        {"no account", [](T& t) { opr2.iopdes(2, t.k) = 0; }, 0, 2},
    };
    for (const ReCase& c : cases) {
        next();
        c.set(*this);
        open();
        const float river = sy2b.river(R), cursto = rs1.cursto(nr), own1 = rs1.curown(1), own2 = rs1.curown(2);
        serve();
        const float af = c.stored * fac;
        EXPECT_NEAR(plancom.relplan(j), c.left, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.stored, 1e-4) << c.what;
        EXPECT_NEAR(rs1.cursto(nr) - cursto, af, 1e-2) << c.what;
        EXPECT_NEAR(sy3.qres(qrRiverPriority, nr), af, 1e-2) << c.what;
        // Into account 2 alone.
        EXPECT_FLOAT_EQ(rs1.curown(1), own1) << c.what;
        EXPECT_NEAR(rs1.curown(2) - own2, af, 1e-2) << c.what;
        EXPECT_NEAR(account.accr(qrRiverPriority, 2), af, 1e-2) << c.what;
        EXPECT_NEAR(rs1.ownmon(2), af, 1e-2) << c.what;
        EXPECT_NEAR(rs1.cursto(nr), rs1.curown(1) + rs1.curown(2), 1e-2) << c.what;
        // Out of the river at R and below.
        EXPECT_NEAR(sy2b.river(R), river - c.stored, 1e-4) << c.what;
        EXPECT_NEAR(sy2b.river(L), sy2b.river(R), 1e-4) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
    }
}

TEST_F(Resrg1p, TheFirstCaseByHand) {
    serve();
    EXPECT_NEAR(rs1.curown(2), 1122.977f, 1e-2);
    EXPECT_NEAR(rs1.cursto(nr), 1622.977f, 1e-2);
    EXPECT_FLOAT_EQ(plancom.relplan(j), 0);
    EXPECT_TRUE(near(river(), {10, 8, 8}));
    EXPECT_TRUE(balanced());
}

TEST_F(Resrg1p, EveryCallIsReportedUnderTheDetailSwitch) {
    ind.ichk = 130;
    serve();
    serve();
    const std::vector<std::string> ls = testkit::lines(log());
    // Header, rule, a line before the search below and one at the end; the
    // second call stops at its empty release.
    ASSERT_EQ(ls.size(), 7u) << log();
    EXPECT_EQ(ls[0].substr(0, 46), " Resrg1P;   In  iyr  mon cstaid        iressw ");
    EXPECT_EQ(ls[1].substr(0, 24), "______________ ____ ____");
    // Capacity room 2500 af, the account's space 1000, the release 122.977
    // af; the least flow below 10 cfs (614.885 af); stored 122.977.
    EXPECT_EQ(ls[2].substr(0, 45), "             0 2000    1 R                  1");
    EXPECT_NE(ls[2].find("   4000.   1500.   2500.   4000.   2500.     -1.   1000.    123.      0.    123.      0. "
                         "      0 NA"),
              std::string::npos)
        << ls[2];
    EXPECT_NE(ls[3].find("   4000.   1623.   2500.   4000.   2377.     -1.   1000.    123.    615.    123.    123. "
                         "      0 NA"),
              std::string::npos)
        << ls[3];
    EXPECT_EQ(ls[4], ls[0]);
    EXPECT_NE(ls[6].find("       2 Release to T&C =0"), std::string::npos) << ls[6];

    // The chosen node alone: the lines, no header.
    next();
    fresh();
    ind.iopout = -R;
    serve();
    const std::vector<std::string> node = testkit::lines(log());
    ASSERT_EQ(node.size(), 2u) << log();
    EXPECT_EQ(node[0].substr(0, 14), "             0");
    EXPECT_EQ(node[1].substr(0, 14), "             1");
}

}  // namespace
}  // namespace tav
