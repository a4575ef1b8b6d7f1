// What every release handler shares: the switches, the detail row, the
// exit's increments of divo; and the two helpers the exchanges and the
// all-accounts releases share.
#include "oprules/relframe.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/accall.h"
#include "oprules/divres.h"
#include "oprules/expot.h"
#include "oprules/release_fixture.h"
#include "oprules/resrpl.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 (the outlet), 20 cfs entering at N1; reservoir R1 at N1
// holding 1000 af; ditch D1 at N3 asking for 4 cfs, all of it consumed;
// rule R1.01 (type 2) releasing to it.
class Frame : public ReleaseTest {
public:
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3;
    Frame() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", ""}});
        b.inflow("N1", 20).settle();
        r1 = lake("R1", "N1", {1000}, {1000});
        d1 = ditch("D1", "N3", 100, 4);
        k = releaseRule("R1.01", 2, r1, 1, d1, 1);
        open();
    }
    HandlerArgs serve() { return serveRule(&divres, k, {}); }
    std::int32_t r1 = 0, d1 = 0, k = 0;
};

TEST_F(Frame, AMonthOffMovesNothingAndSaysSo) {
    opr1.imonsw(k, 1) = 0;
    watch(k, 102);
    const HandlerArgs a = serve();
    EXPECT_FLOAT_EQ(a.divact, 0);
    EXPECT_FLOAT_EQ(opr2.divo(k), 0);
    EXPECT_EQ(a.ishort, 0);
    EXPECT_EQ(ncallx, 1);
    const std::vector<std::string> ls = logLines();
    ASSERT_EQ(ls.size(), 5u);
    const std::string& row = ls[4];
    // Cursto1, the requirement's demand, Pavail and the four columns that
    // always hold -1 print -1: the call never reached them.
    for (int v : {3, 8, 9, 10, 11, 12, 13, 17}) EXPECT_EQ(field(row, 89 + 12 * std::size_t(v - 1), 12), -1) << v;
    EXPECT_EQ(field(row, 305, 5), 1);
    EXPECT_NE(row.find(" Monthly switch is off"), std::string::npos);
    EXPECT_TRUE(near(avail(), {20, 20, 20}));
}

TEST_F(Frame, TheDailyWindowOfTheMonthlySwitch) {
    // 10: off before day 10; -10: off after day 10.  resrpl knows no daily
    // window: its rule is on every day.
    struct Case {
        std::int32_t sw, day;
        bool on;
    };
    const std::vector<Case> cases = {{10, 9, false}, {10, 10, true}, {10, 11, true},
                                     {-10, 9, true}, {-10, 10, true}, {-10, 11, false}};
    for (const Case& c : cases) {
        next();
        b.day(1, 1);
        daycom.idy = c.day;
        opr1.imonsw(k, 1) = c.sw;
        watch(k, 102);
        open();
        const HandlerArgs a = serve();
        EXPECT_FLOAT_EQ(a.divact, c.on ? 4.0f : 0.0f) << c.sw << " day " << c.day;
        const std::string last = logLines().back();
        EXPECT_EQ(last.find("Daily switch Off") != std::string::npos, !c.on) << c.sw << " day " << c.day;
        // A day's factor: 1.9835 af a cfs.
        EXPECT_NEAR(rs1.cursto(r1), c.on ? 1000 - 4 * 1.9835f : 1000, 1e-3);
    }

    next();
    b.day(1, 1);
    daycom.idy = 5;
    const std::int32_t up = lake("UP", "N1", {100}, {0});
    const std::int32_t r2 = lake("LOW", "N2", {100}, {100});
    const std::int32_t x = releaseRule("X.05", 5, r2, 1, up, 1);
    opr1.imonsw(x, 1) = 10;
    EXPECT_GT(serveRule(&resrpl, x, {}).divact, 0);
}

TEST_F(Frame, TheDetailRowIsOnlyForTheRuleNamedAtItsSwitch) {
    // ichk 102 and 103 serve types 2 and 3, for the rule ccall names.
    struct Case {
        std::int32_t ichk;
        const char* ccall;
        bool rows;
    };
    for (const Case& c : std::vector<Case>{{102, "R1.01", true}, {103, "R1.01", true}, {104, "R1.01", false},
                                           {102, "OTHER", false}, {4, "R1.01", false}}) {
        next();
        fresh();
        ncallx = 0;
        ind.ichk = c.ichk;
        charx.ccall = c.ccall;
        serve();
        EXPECT_EQ(log().find("DivRes (Type 2 &3)") != std::string::npos, c.rows) << c.ichk << " " << c.ccall;
        EXPECT_EQ(ncallx, c.rows ? 1 : 0) << c.ichk << " " << c.ccall;
    }
}

TEST_F(Frame, CallsAgainInTheStepAddToWhatTheRuleMoved) {
    EXPECT_FLOAT_EQ(serve().divact, 4);
    // A restart of the walk finds more demand: 3 more.
    sy2b.divreq(d1) = 3;
    EXPECT_FLOAT_EQ(serve().divact, 3);
    EXPECT_FLOAT_EQ(opr2.divo(k), 7);
    EXPECT_TRUE(closes());
}

TEST_F(Frame, TheExchangeReachsLeastFlow) {
    // N1 -> N2 -> N3: the walk stops before the exchange point.
    struct Case {
        const char* what;
        std::vector<float> flows;
        std::int32_t iexp, imcd;
    };
    const std::vector<Case> cases = {
        {"the least above the exchange point", {9, 5, 1}, 3, 2},
        {"a tie: the upper node", {5, 5, 1}, 3, 1},
        {"the exchange point right below", {9, 5, 1}, 2, 1},
        {"no exchange point: to the outlet", {9, 5, 1}, 0, 3},
        {"the exchange point at the start: nothing visited", {9, 5, 1}, 1, 1},
    };
    for (const Case& c : cases) {
        Arr1<float> flows(maxsta);
        for (std::size_t i = 0; i < c.flows.size(); ++i) flows(std::int32_t(i) + 1) = c.flows[i];
        EXPECT_EQ(expot("Test", flows, N1, 3, c.iexp), c.imcd) << c.what;
    }
}

TEST_F(Frame, AReleaseSharedOverAllAccounts) {
    next();
    const std::int32_t nr = lake("R2", "N2", {500, 500}, {300, 100});
    EXPECT_FLOAT_EQ(accountsHeld(nr), 400);
    // 40 af from 300 and 100: 30 and 10.
    EXPECT_FLOAT_EQ(accall(nr, 40, 400, {qrToDiversion, qrStorageExchange}), 40);
    EXPECT_FLOAT_EQ(rs1.curown(2), 270);
    EXPECT_FLOAT_EQ(rs1.curown(3), 90);
    EXPECT_FLOAT_EQ(account.accr(qrToDiversion, 2), 30);
    EXPECT_FLOAT_EQ(account.accr(qrStorageExchange, 3), 10);
    // Shares of a storage the accounts do not hold miss the volume; nothing
    // held charges nothing.
    EXPECT_FLOAT_EQ(accall(nr, 36, 400, {qrToDiversion}), 32.4f);
    EXPECT_FLOAT_EQ(accall(nr, 36, 0, {qrToDiversion}), 0);
}

}  // namespace
}  // namespace tav
