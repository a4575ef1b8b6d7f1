#include "oprules/powsea.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/console.h"
#include "oprules/release_fixture.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 (the outlet), 20 cfs entering at N1, in January (61.4885
// af a cfs).  Reservoir R at N1 holds 300 af and 100 af in its two
// accounts of 500 af, its target 360 af, its outflow limit 100 cfs.  Rule
// R.09 (type 9) spills R above its target from all its accounts.
class Powsea : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::lake;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3;
    Powsea() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", ""}});
        b.inflow("N1", 20).settle();
        r = lake("R", "N1", {500, 500}, {300, 100}, 0, 100);
        rs1.tarmax(r) = 360;
        k = releaseRule("R.09", 9, r, 0, 0, 0);
        open();
    }
    HandlerArgs serve() { return serveRule(&powsea, k); }
    // The reason of the last detail row.
    std::int32_t why() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 12 + 5 + 5 + 5 + 13 + 24 + 70, 8));
    }
    std::int32_t r = 0, k = 0;
};

TEST_F(Powsea, TheStorageAboveTheTargetSpillsFromEveryAccountByWhatItHolds) {
    const HandlerArgs a = serve();
    // 400 - 360 = 40 af, 0.6505 cfs: 30 af of the 300 and 10 of the 100.
    const float q = 40 / fac;
    EXPECT_NEAR(a.divact, q, 1e-5);
    EXPECT_NEAR(rs1.cursto(r), 360, 1e-3);
    EXPECT_NEAR(rs1.curown(1), 270, 1e-3);
    EXPECT_NEAR(rs1.curown(2), 90, 1e-3);
    EXPECT_NEAR(account.accr(qrSpill, 1), 30, 1e-3);
    EXPECT_NEAR(account.accr(qrSpill, 2), 10, 1e-3);
    EXPECT_NEAR(opr1.tarrel(r), q, 1e-6);
    EXPECT_NEAR(rs1.relres(r), q, 1e-6);
    EXPECT_NEAR(opr2.divo(k), q, 1e-6);
    // The spill runs down from R, whose node keeps its avail; it counts as
    // the node's own inflow.
    EXPECT_TRUE(near(avail(), {20, 20 + q, 20 + q}));
    EXPECT_TRUE(near(river(), {20 + q, 20 + q, 20 + q}));
    EXPECT_NEAR(sy2.qtribu(N1), 20 + q, 1e-5);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
    // At its target a second call spills nothing, with no reason.
    watch(k, 109);
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_EQ(why(), 0);
    EXPECT_NEAR(opr2.divo(k), q, 1e-6);
}

struct PowseaCase {
    const char* what;
    std::function<void(Powsea&)> set;
    float spilled;  // af
    std::int32_t iwhy;
};

TEST_F(Powsea, EveryLimit) {
    using P = Powsea;
    const std::vector<PowseaCase> cases = {
        // 6.2 af is 0.1008 cfs: spilled; 6.0 af, 0.0976 cfs, is not.
        {"6.2 af above the target", [](P& t) { rs1.tarmax(t.r) = 393.8f; }, 6.2f, 0},
        {"6.0 af above the target", [](P& t) { rs1.tarmax(t.r) = 394; }, 0, 0},
        {"at the target", [](P& t) { rs1.tarmax(t.r) = 400; }, 0, 0},
        {"above the target", [](P& t) { rs1.tarmax(t.r) = 500; }, 0, 0},
        // One account gives no more than it holds: 100 af of the 400 above
        // a target of 0.
        {"one account", [](P& t) {
             t.b.ruleSource(t.k, t.r, 2);
             rs1.tarmax(t.r) = 0;
         }, 100, 0},
        // The river at R is 20: 0.3 cfs of room, 18.4466 af.
        {"the outlet room", [](P& t) { rs1.flomax(t.r) = 20.3f; }, 0.3f * 61.4885f, 0},
        {"room for less than 0.1 cfs", [](P& t) { rs1.flomax(t.r) = 20.05f; }, 0, 0},
        {"no room", [](P& t) { rs1.flomax(t.r) = 20; }, 0, 0},
        // A negative target is taken as 0: an empty reservoir spills nothing.
        {"an empty reservoir under a negative target",
         [](P& t) {
             t.b.contents(t.r, {0, 0});
             rs1.tarmax(t.r) = -100;
         },
         0, 0},
        {"a reservoir that is off", [](P& t) { rs1.iressw(t.r) = 0; }, 0, 2},
        {"the month off", [](P& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 1},
    };
    for (const PowseaCase& c : cases) {
        next();
        c.set(*this);
        watch(k, 109);
        open();
        const float before = rs1.cursto(r);
        EXPECT_NEAR(serve().divact * fac, c.spilled, 1e-2) << c.what;
        EXPECT_EQ(why(), c.iwhy) << c.what << "\n" << log();
        EXPECT_NEAR(rs1.cursto(r), before - c.spilled, 1e-2) << c.what;
        EXPECT_NEAR(opr1.tarrel(r) * fac, c.spilled, 1e-2) << c.what;
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Powsea, ANegativeAccountStopsBeforeAnyWaterMoves) {
    const Basin::Flows before = b.flows();
    b.ruleSource(k, r, -1);
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("  Powsea; Can only make a target release\nto 1 or all accounts. iopsou(2,l2) =    -1\n"))
        << log();
    EXPECT_TRUE(logHas("  Stopped in Powsea\n"));
    EXPECT_EQ(b.flows(), before);
    EXPECT_FLOAT_EQ(rs1.cursto(r), 400);
    EXPECT_FLOAT_EQ(opr1.tarrel(r), 0);
}

TEST_F(Powsea, SharesThatMissTheSpillStop) {
    // The storage says 500 af, the accounts hold 400: 140 af above the
    // target shared by 500 give 84 + 28 = 112 af.
    rs1.cursto(r) = 500;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("Powsea; Problem in allocating target release \n"
                       "        to accounts ct, relaf, ct-relaf, small2\n 112.0 140.0 -28.0 0.1\n"))
        << log();
    EXPECT_NE(console.screen().find("Powsea; Problem in allocating target release "), std::string::npos);
    EXPECT_TRUE(logHas("  Stopped in Powsea\n"));
}

TEST_F(Powsea, TheDetailRowsKeepTheLastVolumesAndRoom) {
    watch(k, 109);
    serve();
    opr1.imonsw(k, 1) = 0;
    serve();
    const std::vector<std::string> ls = logLines();
    ASSERT_EQ(ls.size(), 6u) << log();
    EXPECT_EQ(ls[1], "  PowSea (Type 9); Operation Right ID = R.09         Destination Type = NA           Carrier "
                     "(Y/N) = No  T&C Plan (Y/N) = No  Reuse Plan (Y/N) = No  Diversion Type = Diversion   ");
    EXPECT_EQ(ls[2], "    PowSea    iyr mon   day ID               Iter     Iw      l2   cursto1   tarmax1   curonw1"
                     "   resval1    floavl   curown2    DIVACT    iwhy Comment");
    // 400 af held, the target 360, all accounts, 40 above it, 80 cfs of
    // room (4919.08 af), 40 af spilled.
    EXPECT_EQ(ls[4], "  Powsea     2000 JAN     0 R                  0       1       1      400.      360.       -1."
                     "       40.     4919.       -1.   40.0000       0 NA                      ");
    // A call that ends at its switch shows the last call's volumes.
    EXPECT_EQ(ls[5], "  Powsea     2000 JAN     0 NA                 0       1       1      400.      360.       -1."
                     "       40.     4919.       -1.    0.0000       1 Monthly switch Off      ");
}

// ---- the plan and reservoir spill (type 29) --------------------------------------------

// The basin of Powsea; plan P at N1 of type 3 (a reuse reservoir plan)
// with a supply of 2 cfs and 61.4885 af stored.  Rule P.29 (type 29)
// spills the plan.
class Powseap : public Powsea {
public:
    Powseap() { build(); }
    void next() {
        rebuild();
        Powsea::build();
        build();
    }
    void build() {
        p = b.plan("P", "N1", 3);
        plancom.psuply(p) = 2;
        plancom.psto2(p) = fac;
        k29 = b.rule("P.29", 29);
        b.ruleSource(k29, -p, 0);
        open();
    }
    HandlerArgs serve29() { return serveRule(&powseap, k29); }
    // A reservoir source: R's accounts (0 all of them).
    void fromLake(std::int32_t account) { b.ruleSource(k29, r, account); }
    // A limit rule of 120 af a month and 1000 a year, with these left.
    std::int32_t limitRule(float month, float year) {
        const std::int32_t lim = b.rule("LIM", 27);
        opr1.oprmax(lim, 1) = 120;
        opr1.oprmax(lim, 13) = 1000;
        opr2.oprmaxM(lim) = month;
        opr2.oprmaxA(lim) = year;
        opr2.iopsou(5, k29) = lim;
        return lim;
    }
    std::int32_t why29() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 12 + 5 + 5 + 5 + 13 + 30 + 56, 8));
    }
    std::int32_t p = 0, k29 = 0;
};

TEST_F(Powseap, APlanSpillsItsSupplyAndItsStorage) {
    const Basin::Flows before = b.flows();
    const HandlerArgs a = serve29();
    // 2 cfs of supply and 61.4885 af (1 cfs) stored: 3 cfs.
    EXPECT_NEAR(a.divact, 3, 1e-5);
    EXPECT_FLOAT_EQ(plancom.psuply(p), 0);
    EXPECT_FLOAT_EQ(plancom.psto2(p), 0);
    EXPECT_NEAR(opr2.divo(k29), 3, 1e-5);
    // The river gains exactly the spill below the plan's node, which keeps
    // its avail; the node's own inflow does not change.
    EXPECT_TRUE(near(avail(), {20, 23, 23}));
    EXPECT_TRUE(near(river(), {23, 23, 23}));
    EXPECT_FLOAT_EQ(sy2.qtribu(N1), before.qtribu[0]);
    // The reservoir is not touched.
    EXPECT_FLOAT_EQ(rs1.cursto(r), 400);
    EXPECT_FLOAT_EQ(opr1.tarrel(r), 0);
}

TEST_F(Powseap, ADiversionReusePlanSpillsItsSupplyAndTheRiverGainsIt) {
    // A plan of type 4 at N1 with 2 cfs of supply (the reader takes no
    // reservoir plan as source 1): 2 cfs spilled, the river gaining exactly
    // them below the plan's node.
    const std::int32_t p4 = b.plan("P4", "N1", 4);
    plancom.psuply(p4) = 2;
    b.ruleSource(k29, -p4, 0);
    open();
    EXPECT_NEAR(serve29().divact, 2, 1e-5);
    EXPECT_FLOAT_EQ(plancom.psuply(p4), 0);
    EXPECT_TRUE(near(river(), {22, 22, 22}));
    EXPECT_TRUE(closes());
}

TEST_F(Powseap, TheSpillGoesBackToTheLimitRulesAllowanceWithinItsLimits) {
    struct Case {
        float month, year, monthAfter, yearAfter;
    };
    // 184.4655 af spilled: 100 + 184.4655 is held to the month's 120; 500
    // of the year's 1000 becomes 684.4655; an allowance at its limit stays.
    const Case cases[] = {{100, 500, 120, 684.4655f}, {120, 1000, 120, 1000}, {0, 0, 120, 184.4655f}};
    for (const Case& c : cases) {
        next();
        const std::int32_t lim = limitRule(c.month, c.year);
        watch(k29, 129);
        EXPECT_NEAR(serve29().divact, 3, 1e-5);
        EXPECT_NEAR(opr2.oprmaxM(lim), c.monthAfter, 1e-3) << c.month;
        EXPECT_NEAR(opr2.oprmaxA(lim), c.yearAfter, 1e-3) << c.month;
        // The row shows the monthly allowance before and after.
        const std::string row = logLines().back();
        EXPECT_NEAR(field(row, 12 + 5 + 5 + 5 + 13 + 30 + 32, 8), c.month, 0.05) << row;
        EXPECT_NEAR(field(row, 12 + 5 + 5 + 5 + 13 + 30 + 40, 8), c.monthAfter, 0.05) << row;
    }
}

TEST_F(Powseap, AllAccountsShareTheSpillByWhatTheyHeldBeforeIt) {
    fromLake(0);
    rs1.flomax(r) = 23;  // 3 cfs of room: 184.4655 af
    const HandlerArgs a = serve29();
    EXPECT_NEAR(a.divact, 3, 1e-5);
    // 300 : 100 of 184.4655 af: 138.349 and 46.116, which add up to it.
    EXPECT_NEAR(account.accr(qrSpill, 1), 138.349, 1e-2);
    EXPECT_NEAR(account.accr(qrSpill, 2), 46.116, 1e-2);
    EXPECT_NEAR(account.accr(qrSpill, 1) + account.accr(qrSpill, 2), 184.4655, 1e-2);
    EXPECT_NEAR(rs1.cursto(r), 400 - 184.4655, 1e-2);
    EXPECT_NEAR(opr1.tarrel(r), 3, 1e-5);
    EXPECT_NEAR(rs1.relres(r), 3, 1e-5);
    EXPECT_TRUE(near(avail(), {20, 23, 23}));
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
    // No target holds it back: a second call takes the rest of the room.
    EXPECT_FLOAT_EQ(serve29().divact, 0);
}

TEST_F(Powseap, AReservoirSpillsNoMoreThanItsSecondPlanSupplies) {
    // An accounting plan at N1 with 1 cfs of supply.
    const std::int32_t p2 = b.plan("ACC", "N1", 11);
    plancom.psuply(p2) = 1;
    fromLake(1);
    b.ruleSource2(k29, p2, 0);
    open();
    const HandlerArgs a = serve29();
    EXPECT_NEAR(a.divact, 1, 1e-5);
    EXPECT_FLOAT_EQ(plancom.psuply(p2), 0);
    EXPECT_FLOAT_EQ(plancom.psuply(p), 2);
    EXPECT_NEAR(rs1.curown(1), 300 - fac, 1e-3);
    EXPECT_NEAR(account.accr(qrSpill, 1), fac, 1e-3);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Powseap, EveryReason) {
    using P = Powseap;
    struct Case {
        const char* what;
        std::function<void(P&)> set;
        float spilled;
        std::int32_t iwhy;
    };
    const std::vector<Case> cases = {
        {"the month off", [](P& t) { opr1.imonsw(t.k29, 1) = 0; }, 0, 1},
        {"the reservoir off", [](P& t) { t.fromLake(1); rs1.iressw(t.r) = 0; }, 0, 2},
        // A plan is on above 0.001.
        {"the plan off", [](P& t) { plancom.pon(t.p) = 0.001f; }, 0, 3},
        {"the plan on", [](P& t) { plancom.pon(t.p) = 0.9f; }, 3, 0},
        {"the second plan off",
         [](P& t) {
             t.fromLake(1);
             t.b.ruleSource2(t.k29, t.p, 0);
             plancom.pon(t.p) = 0;
         },
         0, 4},
        {"an empty reservoir", [](P& t) { t.fromLake(1); t.b.contents(t.r, {0, 100}); }, 0, 5},
        {"no room below the reservoir", [](P& t) { t.fromLake(1); rs1.flomax(t.r) = 20; }, 0, 6},
        // One account: all it holds, 300 af.
        {"one account", [](P& t) { t.fromLake(1); }, 300 / 61.4885f, 0},
        {"a plan without supply",
         [](P& t) {
             plancom.psuply(t.p) = 0;
             plancom.psto2(t.p) = 0;
         },
         0, 7},
        {"a second plan without supply",
         [](P& t) {
             t.fromLake(1);
             t.b.ruleSource2(t.k29, t.p, 0);
             plancom.psuply(t.p) = plancom.psto2(t.p) = 0;
         },
         0, 8},
    };
    for (const Case& c : cases) {
        next();
        c.set(*this);
        watch(k29, 129);
        EXPECT_NEAR(serve29().divact, c.spilled, 1e-4) << c.what;
        EXPECT_EQ(why29(), c.iwhy) << c.what << "\n" << log();
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Powseap, TheRowIsWrittenForTheRuleNamedWhateverTheSwitchAndForEveryCallWithTrace) {
    charx.ccall = cid.corid(k29);
    ind.ichk = 0;
    serve29();
    std::vector<std::string> ls = logLines();
    ASSERT_EQ(ls.size(), 6u) << log();
    EXPECT_EQ(ls[1], "  PowSeaP (Type 29); Reservoir and or Plan Spill");
    EXPECT_EQ(ls[2], "          Operation Right ID = P.29         Destination Type = NA           Carrier (Y/N) = No "
                     " T&C Plan (Y/N) = No  Reuse Plan (Y/N) = No  Diversion Type = Diversion   ");
    EXPECT_EQ(ls[3], "  PowSeaP     iyr mon   day ID           Iter   Iw   l2   nr  npS  np2 RavCfs1 RavCfs2 RavCfs3"
                     " RavCfs4 OprMax1 OprMax2  DIVACT    iwhy Comment");
    // Source 1 is the plan (-1), its supply 184.5 af; no limit rule.
    EXPECT_EQ(ls[5], "  PowseaP    2000 JAN     0 P               0    2    2   -1    1    0    -1.0    -1.0   184.5"
                     "    -1.0    -1.0    -1.0   184.5       0 NA" + std::string(43, ' '));
    // Another rule named and no trace: nothing.
    fresh();
    charx.ccall = "OTHER";
    serve29();
    EXPECT_EQ(log(), "");
    // With the trace every call writes its row, and the header once.
    ind.ichk = 4;
    ncallx = 0;
    serve29();
    serve29();
    ls = logLines();
    EXPECT_EQ(std::count_if(ls.begin(), ls.end(), [](const std::string& l) { return l.starts_with("  PowseaP   "); }),
              2)
        << log();
    EXPECT_TRUE(logHas(" PowseaP; Type 29\n"));
}

TEST_F(Powseap, ANegativeAccountStops) {
    b.ruleSource(k29, r, -2);
    EXPECT_EQ(stopCode([&] { serve29(); }), 1);
    EXPECT_TRUE(logHas("  PowseaP; Can only make a target release\nto 1 or all accounts. iopsou(2,l2) =    -2\n"))
        << log();
    EXPECT_TRUE(logHas("  Stopped in PowseaP\n"));
}

// ---- the plan reset (type 42) ----------------------------------------------------------

// In April (30 days, 59.505 af a cfs), plan Q at N2 (type 4) holds 59.505
// af with a supply of 3 cfs; rule Q.42 (type 42) resets it.
class Powsear : public ReleaseTest {
public:
    using ReleaseTest::b;
    Powsear() { build(); }
    void next() {
        rebuild();
        fresh();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", ""}});
        b.inflow("N1", 20).settle();
        b.month(4, 1);
        sy1.iyrmo(4) = 2000;
        q = b.plan("Q", "N2", 4);
        plancom.psto2(q) = 59.505f;
        plancom.psuply(q) = 3;
        k = b.rule("Q.42", 42);
        b.ruleSource(k, -q, 0);
    }
    HandlerArgs serve() { return serveRule(&powsear, k); }
    std::int32_t q = 0, k = 0;
};

TEST_F(Powsear, APlanResetTakesItsStorageOffItsBooksOnPaper) {
    const Basin::Flows before = b.flows();
    charx.ccall = cid.corid(k);
    const HandlerArgs a = serve();
    EXPECT_FLOAT_EQ(plancom.psto2(q), 0);
    EXPECT_NEAR(plancom.psuply(q), 2, 1e-5);
    EXPECT_NEAR(opr2.divo(k), 1, 1e-5);
    // Nothing is handed to the walk, and no river flow changes.
    EXPECT_FLOAT_EQ(a.divact, 0);
    EXPECT_EQ(b.flows(), before);
    const std::vector<std::string> ls = logLines();
    ASSERT_EQ(ls.size(), 6u) << log();
    EXPECT_EQ(ls[1], "  PowSeaR (Type 42); Plan Reset");
    EXPECT_EQ(ls[5], "  PowSeaR    2000 APR     0 Q               0    1    1   -1    1    0     0.0     0.0     0.0"
                     "     0.0    59.5       0 NA" + std::string(43, ' '));
}

TEST_F(Powsear, EveryReason) {
    struct Case {
        const char* what;
        std::function<void(Powsear&)> set;
        std::int32_t iwhy;
    };
    const std::vector<Case> cases = {
        {"the month off", [](Powsear& t) { opr1.imonsw(t.k, 4) = 0; }, 1},
        {"the plan off", [](Powsear&) { plancom.pon(1) = 0; }, 2},
        {"nothing stored", [](Powsear&) { plancom.psto2(1) = 0; }, 3},
        {"a reservoir source", [](Powsear& t) { opr2.iopsou(1, t.k) = 1; }, 0},
    };
    for (const Case& c : cases) {
        next();
        c.set(*this);
        charx.ccall = cid.corid(k);
        serve();
        EXPECT_FLOAT_EQ(opr2.divo(k), 0) << c.what;
        EXPECT_NEAR(plancom.psuply(q), 3, 1e-6) << c.what;
        const std::vector<std::string> ls = logLines();
        ASSERT_FALSE(ls.empty()) << c.what;
        EXPECT_EQ(std::int32_t(field(ls.back(), 12 + 5 + 5 + 5 + 13 + 30 + 40, 8)), c.iwhy) << c.what;
    }
}

}  // namespace
}  // namespace tav
