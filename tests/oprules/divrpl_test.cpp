#include "oprules/divrpl.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"
#include "oprules/shortrel.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

// A Y in January (61.4885 af a cfs):
//
//   D -> M1 -> EX -> OUT (the outlet)
//              ^
//   T ---------'
//
// 30 cfs enter at D, 20 at T; a senior below M1 leaves 10 available there.
// Ditch D at D asks for 20 cfs, 60 percent efficient, half its returns
// coming back at M1 and half at OUT within the month.  Reservoir R2 at T
// holds 2000 af in its one account; rule X.01 (type 4) releases from it to
// D by exchange at EX.
class Divrpl : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::ditch;
    using ReleaseTest::lake;
    static constexpr std::int32_t D = 1, M1 = 2, T = 3, EX = 4, OUT = 5;
    Divrpl() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"D", "M1"}, {"M1", "EX"}, {"T", "EX"}, {"EX", "OUT"}, {"OUT", ""}});
        b.inflow("D", 30).inflow("T", 20).settle();
        sy2b.avail(M1) = 10;
        r2 = lake("R2", "T", {2000}, {2000});
        d = ditch("D", "D", 60, 20);
        k = releaseRule("X.01", 4, r2, 1, d, 1);
        opr2.iExPoint(k) = EX;
        open();
    }
    void halfBack() { b.returns(d, {{"M1", 50, b.delay({100})}, {"OUT", 50, b.delay({100})}}); }
    HandlerArgs serve(HandlerArgs in = {}) { return serveRule(&divrpl, k, in); }
    // The reason of the last detail row.
    std::int32_t why() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 12 + 5 + 1 + 4 + 5 + 1 + 12 + 1 + 12 + 1 + 25 + 168, 5));
    }
    std::int32_t r2 = 0, d = 0, k = 0;
};

TEST_F(Divrpl, TheStructuresOwnReturnsLetItTakeMoreThanTheReachCarries) {
    halfBack();
    open();
    const HandlerArgs a = serve();
    // M1 limits: of D taken at D, 0.4 x 0.5 D comes back at M1 in the
    // step, so M1 passes 10 / (1 - 0.2) = 12.5.
    EXPECT_NEAR(a.result, 12.5f, 1e-4);
    EXPECT_NEAR(a.divact, 12.5f, 1e-4);
    EXPECT_EQ(a.ishort, 1);
    // D 30 - 12.5; M1 10 - 12.5 + 2.5; EX gains the return at M1, OUT
    // both; the release keeps T's avail.
    EXPECT_TRUE(near(avail(), {17.5f, 0, 20, 52.5f, 55}, 1e-3f));
    EXPECT_TRUE(near(river(), {17.5f, 20, 32.5f, 52.5f, 55}, 1e-3f));
    const float raf = 12.5f * fac;
    EXPECT_NEAR(rs1.cursto(r2), 2000 - raf, 1e-2);
    EXPECT_NEAR(rs1.curown(1), 2000 - raf, 1e-2);
    EXPECT_NEAR(sy3.qres(qrStorageExchange, r2), raf, 1e-2);
    EXPECT_NEAR(sy3.qres(qrToDiversion, r2), raf, 1e-2);
    EXPECT_NEAR(account.accr(qrStorageExchange, 1), raf, 1e-2);
    EXPECT_NEAR(account.accr(qrToDiversion, 1), raf, 1e-2);
    EXPECT_NEAR(rs1.relexc(r2), 12.5f, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdRiverStorage, D), 12.5f, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdStorageExchange, D), 12.5f, 1e-4);
    EXPECT_NEAR(opr2.divo(k), 12.5f, 1e-4);
    EXPECT_NEAR(sy2b.divreq(d), 7.5f, 1e-4);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

// The same exchange releasing only the depletion: with room below EX the
// reservoir releases the 7.5 cfs consumed; with none the whole 12.5.
TEST_F(Divrpl, ADepletionExchangeReleasesWhatTheRiverBelowCannotSpare) {
    halfBack();
    b.ruleSource2(k, 0, -1);
    open();
    HandlerArgs a = serve();
    EXPECT_NEAR(a.result, 12.5f, 1e-4);
    EXPECT_NEAR(a.divact, 7.5f, 1e-4);
    EXPECT_NEAR(opr2.divo(k), 7.5f, 1e-4);
    // The 5 not released leave EX and OUT again; T keeps its avail.
    EXPECT_TRUE(near(avail(), {17.5f, 0, 20, 47.5f, 50}, 1e-3f));
    EXPECT_NEAR(rs1.cursto(r2), 2000 - 7.5f * fac, 1e-2);
    EXPECT_TRUE(closes());

    // No returns within the step (all of them next month), 12.5 at M1 and
    // nothing below EX: the reach lets 12.5 pass and the release stays
    // whole.
    next();
    b.returns(d, {{"M1", 50, b.delay({0, 100})}, {"OUT", 50, b.delay({0, 100})}});
    b.ruleSource2(k, 0, -1);
    sy2b.avail(M1) = 12.5f;
    sy2b.avail(EX) = sy2b.avail(OUT) = 0;
    open();
    a = serve();
    EXPECT_NEAR(a.result, 12.5f, 1e-4);
    EXPECT_NEAR(a.divact, 12.5f, 1e-4);
    EXPECT_TRUE(near(avail(), {17.5f, 0, 20, 0, 0}, 1e-3f));
    EXPECT_TRUE(closes());
}

// The reach the exchange can use, and the limits before it: what the
// structure takes and the reason of the detail row.
struct ExchangeCase {
    const char* what;
    std::function<void(Divrpl&)> set;
    float taken;
    std::int32_t iwhy;
};

TEST_F(Divrpl, TheExchangeReachAndTheLimitsBeforeIt) {
    using X = Divrpl;
    const std::vector<ExchangeCase> cases = {
        {"no returns: the least flow above EX", [](X&) {}, 10, 0},
        {"M1 not limiting", [](X&) { sy2b.avail(X::M1) = 25; }, 20, 0},
        // EX itself is not on the reach: its 3 do not limit.
        {"the exchange point is not visited", [](X&) { sy2b.avail(X::EX) = 3; }, 10, 0},
        {"an exchange point right below the headgate",
         [](X& t) {
             opr2.iExPoint(t.k) = X::M1;
             sy2b.avail(X::D) = 8;
         },
         8, 0},
        {"a dry reach", [](X&) { sy2b.avail(X::M1) = 0; }, 0, 11},
        {"a dry headgate", [](X&) { sy2b.avail(X::D) = 0.001f; }, 0, 4},
        {"no demand", [](X&) { sy2b.divreq(1) = 0.001f; }, 0, 7},
        {"no capacity", [](X&) { dv1.divcap(1) = 0; }, 0, 8},
        {"an empty account", [](X&) { rs1.curown(1) = rs1.cursto(1) = 0; }, 0, 9},
        {"no room below the reservoir", [](X&) { rs1.flomax(1) = 20; }, 0, 10},
        {"the room below the reservoir", [](X&) { rs1.flomax(1) = 24; }, 4, 0},
        {"the account above the minimum",
         [](X&) { rs1.volmin(1) = 2000 - 5 * 61.4885f; },
         5, 0},
        {"the reservoir off", [](X&) { rs1.iressw(1) = 0; }, 0, 2},
        {"the diversion off", [](X&) { dv1.idvon(1) = 0; }, 0, 3},
        {"the month off", [](X& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 1},
        // A type 4 rule read from the file carries no efficiency: the
        // requirement does not limit.
        {"no requirement limit for type 4", [](X&) { effmaxc.diwrreq(1) = 1; }, 10, 0},
    };
    for (const ExchangeCase& c : cases) {
        next();
        c.set(*this);
        watch(k, 104);
        open();
        const HandlerArgs a = serve();
        EXPECT_NEAR(a.result, c.taken, 1e-3) << c.what;
        EXPECT_NEAR(a.divact, c.taken, 1e-3) << c.what;
        EXPECT_EQ(why(), c.iwhy) << c.what << "\n" << log();
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Divrpl, ARightAsTheDestination) {
    // The destination named by its right: its remaining decree limits.
    const std::int32_t l = ditchRight(d, 15);
    dv3.divd(l) = 9;
    repx.iopdesr(k) = l;
    sy2b.avail(M1) = 25;
    open();
    HandlerArgs in;
    in.dcrdivx = 99;  // the caller's values are not used, nor changed
    const HandlerArgs a = serve(in);
    EXPECT_NEAR(a.result, 6, 1e-4);
    EXPECT_FLOAT_EQ(a.dcrdivx, 99);
    EXPECT_TRUE(closes());

    // A decree of 0.001: reason 5, even with demand.
    next();
    const std::int32_t l2 = ditchRight(d, 0.001f);
    repx.iopdesr(k) = l2;
    watch(k, 104);
    EXPECT_FLOAT_EQ(serve().result, 0);
    EXPECT_EQ(why(), 5);
}

TEST_F(Divrpl, TheReplacementsExchange) {
    // Type 10 with the rule's efficiency: 50 percent of a requirement of 8
    // asks for 16, within the decree's 20 - 4 left and the reach's 25.
    opr2.ityopr(k) = 10;
    opr2.iopsou(6, k) = 50;
    effmaxc.diwrreq(d) = 8;
    sy2b.avail(M1) = 25;
    watch(k, 104);
    std::int32_t ncallx = 0;
    ShortRelease r = divrplFor(1, k, 2, -1, 20, 4, ncallx);
    EXPECT_NEAR(r.delivery, 16, 1e-4);
    EXPECT_NEAR(r.release, 16, 1e-4);
    EXPECT_EQ(r.ishort, 0);
    EXPECT_EQ(ncallx, 1);  // its rows are written too
    EXPECT_NE(log().find("Called by Replace = Yes"), std::string::npos);
    EXPECT_TRUE(closes());

    // The decree used up but for 3: 3, and the IWR limit above it.
    next();
    opr2.ityopr(k) = 10;
    sy2b.avail(M1) = 25;
    r = divrplFor(1, k, 2, -1, 20, 17, ncallx);
    EXPECT_NEAR(r.delivery, 3, 1e-4);
    EXPECT_EQ(r.ishort, 0);

    // All accounts of a reservoir of 300 and 100 af, a volume limit of
    // 4 cfs' worth: charged 3 : 1.
    next();
    const std::int32_t r3 = lake("R3", "T", {300, 100}, {300, 100});
    opr2.ityopr(k) = 10;
    b.ruleSource(k, r3, 0);
    sy2b.avail(M1) = 25;
    open();
    r = divrplFor(1, k, 2, 4 * fac, 20, 0, ncallx);
    EXPECT_NEAR(r.release, 4, 1e-4);
    EXPECT_EQ(r.ishort, 1);
    EXPECT_NEAR(rs1.curown(2), 300 - 184.4655, 1e-2);
    EXPECT_NEAR(rs1.curown(3), 100 - 61.4885, 1e-2);
    EXPECT_NEAR(account.accr(qrStorageExchange, 2), 184.4655, 1e-2);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(accountsAddUp());
}

TEST_F(Divrpl, AStructureWhoseWaterLeavesTheRiver) {
    // No return entries and return type 4: its water leaves the basin, so
    // the source books it as released elsewhere, in the accounts as well.
    dv2.irturn(d) = 4;
    sy2.qstern(d) = 100;
    dv2.pctrtn(d) = 100;
    open();
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.result, 10, 1e-4);
    EXPECT_NEAR(sy2.qstern(d), 90, 1e-4);
    EXPECT_NEAR(sy3.qdiv(qdStorageTmtn, D), 10, 1e-4);
    EXPECT_NEAR(sy3.qres(qrToElsewhere, r2), 10 * fac, 1e-2);
    EXPECT_NEAR(account.accr(qrToElsewhere, 1), 10 * fac, 1e-2);
    EXPECT_FLOAT_EQ(account.accr(qrToDiversion, 1), 0);
    EXPECT_TRUE(closes());
}

TEST_F(Divrpl, StructureCodesOtherThanOneOrTwoStop) {
    dv1.idvcod(d) = 30100;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("  Divrpl; Problem with operating rule X.01")) << log();
    EXPECT_TRUE(logHas("its destination D            has the structure code 30100, whose class 3 is neither 1 nor 2"))
        << log();
    EXPECT_TRUE(logHas("    Stopped in Divrpl\n"));
}

TEST_F(Divrpl, ASourceAccountOfZeroStopsForTypeFour) {
    // Type 10 takes account 0 as all accounts (above); type 4 names none.
    b.ruleSource(k, r2, 0);
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("          its source account iopsou(2) = 0 names no account of reservoir R2")) << log();
    EXPECT_TRUE(logHas("    Stopped in Divrpl\n"));
    EXPECT_FLOAT_EQ(rs1.cursto(r2), 2000);
}

TEST_F(Divrpl, AHeadgateReachShortOnEntryStopsWithTheDetail) {
    // -0.001 at M1 passes the check of the river but not the exchange's.
    sy2b.avail(M1) = -0.001f;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    const std::string l = log();
    EXPECT_NE(l.find("  Divrpl; Print 1\n"), std::string::npos) << l;
    EXPECT_NE(l.find("           2000    1    1    1    1    1    1    2   1229.77     -1.00     -0.06\n"),
              std::string::npos)
        << l;
    // Title and row whatever the detail switch.
    EXPECT_NE(l.find(" DivRpl (Type 4); Operation Right ID = X.01"), std::string::npos);
    EXPECT_NE(l.find(" Source Location     3 Destination Location     1 Exchange Location     4\n"),
              std::string::npos);
    EXPECT_NE(l.find("    Stopped in Divrpl\n"), std::string::npos);
}

TEST_F(Divrpl, TheDetailTable) {
    halfBack();
    watch(k, 104);
    serve();
    opr1.imonsw(k, 1) = 0;
    serve();
    EXPECT_EQ(ncallx, 2);
    EXPECT_EQ(log(), testkit::readFile(testkit::dataFile("oprules/divrpl.detail")));
    const std::vector<std::string> ls = logLines();
    ASSERT_EQ(ls.size(), 7u);
    // The values start at column 79, 12 each.
    auto value = [&](std::size_t row, int v) { return field(ls[row], 79 + 12 * std::size_t(v - 1), 12); };
    // 12.5 cfs diverted: 768.61 af; the reach's 10 cfs at M1: 614.89; the
    // decree 0 (neither the replacement's nor a right's); the demand 20:
    // 1229.77.
    EXPECT_NEAR(value(5, 14), 768.61, 1e-6);
    EXPECT_NEAR(value(5, 11), 768.61, 1e-6);
    EXPECT_NEAR(value(5, 2), 0, 1e-6);
    EXPECT_NEAR(value(5, 3), 1229.77, 1e-6);
    EXPECT_EQ(field(ls[5], 79 + 168, 5), 0);
    // The month off: -1 where the call never reached, reason 1.
    EXPECT_NEAR(value(6, 3), -1, 1e-6);
    EXPECT_NEAR(value(6, 5), -1, 1e-6);
    EXPECT_NEAR(value(6, 14), 0, 1e-6);
    EXPECT_EQ(field(ls[6], 79 + 168, 5), 1);
    EXPECT_NE(ls[6].find("NA           NA          "), std::string::npos) << ls[6];
}

}  // namespace
}  // namespace tav
