// The bookover (type 6) and the reservoir-to-reservoir transfer (type 34):
// stored water moved between accounts on paper.
#include "oprules/rsrspu.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/release_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 (the outlet), 20 cfs entering at N1, in January (61.4885
// af a cfs).  Reservoir A at N1: accounts of 1000 and 200 af holding 300
// and 0; reservoir B at N2: one account of 5000 af holding 480, its target
// 500 (20 af of room).  Ditch C at N1, a carrier of 5 cfs that other rules
// have used 4 cfs of, its users asking for 10.  Rule A.06 books A's first
// account over to B.
class Bookover : public ReleaseTest {
public:
    using ReleaseTest::b;
    using ReleaseTest::lake;
    Bookover() { build(); }
    void next() {
        rebuild();
        fresh();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", ""}});
        b.inflow("N1", 20).settle();
        a = lake("A", "N1", {1000, 200}, {300, 0});
        bb = lake("B", "N2", {5000}, {480});
        rs1.tarmax(bb) = 500;
        c = ditch("C", "N1", 100, 10);
        dv1.divcap(c) = 5;
        dv1.divmon(c) = 4;
        k = releaseRule("A.06", 6, a, 1, bb, 1);
        open();
    }
    HandlerArgs serve() { return serveRule(&rsrspu, k); }
    // Source 2 of type 6: a carrier (kind 1) or an earlier rule (kind 2).
    void through(std::int32_t index, std::int32_t kind) { opr2.iopsou(3, k) = -(10 * index + kind); }
    // The reason of the last detail row.
    std::int32_t why() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 161, 8));
    }
    // The step closes and the basin's storage is what it was.
    ::testing::AssertionResult bookedOnPaper(float total) {
        if (auto r = closes(); !r) return r;
        if (auto r = accountsAddUp(); !r) return r;
        const float now = rs1.cursto(a) + rs1.cursto(bb);
        if (std::abs(now - total) > 0.01f) return ::testing::AssertionFailure() << "storage " << now << " of " << total;
        if (!near(river(), {20, 20, 20})) return ::testing::AssertionFailure() << "the river changed";
        return ::testing::AssertionSuccess();
    }
    std::int32_t a = 0, bb = 0, c = 0, k = 0;
};

TEST_F(Bookover, WithinOneReservoirNeitherMinimumNorTargetLimits) {
    // A holds 50 af in its first account at a minimum storage of 50 and a
    // target of 0: all 50 af go to the second account.
    b.contents(a, {50, 0});
    rs1.volmin(a) = 50;
    rs1.tarmax(a) = 0;
    b.ruleDestination(k, a, 2);
    open();
    serve();
    EXPECT_NEAR(rs1.curown(1), 0, 1e-3);
    EXPECT_NEAR(rs1.curown(2), 50, 1e-3);
    EXPECT_NEAR(rs1.cursto(a), 50, 1e-3);
    EXPECT_NEAR(sy3.qres(qrCarrierBooked, a), 50, 1e-3);
    EXPECT_NEAR(sy3.qres(qrBookedOut, a), 50, 1e-3);
    EXPECT_NEAR(sy3.qres(qrCarrierStorage, a), 50, 1e-3);
    EXPECT_NEAR(account.accr(qrBookedOut, 1), 50, 1e-3);
    EXPECT_NEAR(account.accr(qrCarrierStorage, 2), 50, 1e-3);
    EXPECT_NEAR(opr2.divo(k) * fac, 50, 1e-3);
    EXPECT_TRUE(bookedOnPaper(50 + 480));
}

TEST_F(Bookover, AnotherReservoirStopsAtItsTarget) {
    watch(k, 106);
    serve();
    EXPECT_NEAR(rs1.curown(1), 280, 1e-3);
    EXPECT_NEAR(rs1.cursto(a), 280, 1e-3);
    EXPECT_NEAR(rs1.cursto(bb), 500, 1e-3);
    EXPECT_NEAR(sy3.qres(qrCarrierStorage, bb), 20, 1e-3);
    EXPECT_NEAR(sy3.qres(qrBookedOut, a), 20, 1e-3);
    // Column 29 is booked only within one reservoir.
    EXPECT_FLOAT_EQ(sy3.qres(qrCarrierBooked, bb), 0);
    EXPECT_EQ(why(), 0);
    EXPECT_TRUE(bookedOnPaper(300 + 480));
    // A second call finds the target reached.
    serve();
    EXPECT_EQ(why(), 8);
    EXPECT_NE(logLines().back().find("Destination Available (ResAlo) is zero"), std::string::npos);
    EXPECT_NEAR(opr2.divo(k) * fac, 20, 1e-3);
}

TEST_F(Bookover, TheSecondSourceLimits) {
    using T = Bookover;
    struct Case {
        const char* what;
        std::function<void(T&)> set;
        float moved;  // af
        std::int32_t iwhy;
        float divmon;  // the carrier's use after the call, cfs
    };
    const std::vector<Case> cases = {
        // 5 cfs, 4 carried by other rules: 1 cfs more, charged to it.
        {"a carrier", [](T& t) { t.through(t.c, 1); }, fac, 0, 5},
        {"a full carrier", [](T& t) { t.through(t.c, 1); dv1.divmon(t.c) = 5; }, 0, 4, 5},
        // Its users' demand with iopsou(4) 99: 0.5 cfs.
        {"the carrier's demand",
         [](T& t) {
             t.through(t.c, 1);
             opr2.iopsou(4, t.k) = 99;
             sy2b.divreq(t.c) = 0.5f;
         },
         0.5f * fac, 0, 4.5f},
        {"no demand",
         [](T& t) {
             t.through(t.c, 1);
             opr2.iopsou(4, t.k) = 99;
             sy2b.divreq(t.c) = 0;
         },
         0, 5, 4},
        // Within one reservoir the carrier is not charged: only this rule's
        // own use counts against its 5 cfs.
        {"a carrier within one reservoir",
         [](T& t) {
             t.through(t.c, 1);
             t.b.ruleDestination(t.k, t.a, 2);
             dv1.divmon(t.c) = 5;
         },
         200, 0, 5},
        // An earlier rule moved 2 cfs and this one 0.5: 1.5 cfs more.
        {"an earlier rule",
         [](T& t) {
             const std::int32_t e = t.b.rule("E.01", 2);
             opr2.divo(e) = 2;
             opr2.divo(t.k) = 0.5f;
             t.through(e, 2);
             rs1.tarmax(t.bb) = 5000;
         },
         1.5f * fac, 0, 4},
        {"an earlier rule that moved no more",
         [](T& t) {
             const std::int32_t e = t.b.rule("E.01", 2);
             opr2.divo(e) = 0.5f;
             opr2.divo(t.k) = 0.5f;
             t.through(e, 2);
         },
         0, 6, 4},
        {"the month off", [](T& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 1, 4},
        {"the source off", [](T& t) { rs1.iressw(t.a) = 0; }, 0, 2, 4},
        {"the destination off", [](T& t) { rs1.iressw(t.bb) = 0; }, 0, 3, 4},
        {"the source at its minimum", [](T& t) { rs1.volmin(t.a) = 300; }, 0, 7, 4},
    };
    for (const Case& cs : cases) {
        next();
        rs1.tarmax(bb) = 5000;
        cs.set(*this);
        watch(k, 106);
        open();
        const float before = opr2.divo(k);
        serve();
        EXPECT_NEAR((opr2.divo(k) - before) * fac, cs.moved, 1e-2) << cs.what;
        EXPECT_EQ(why(), cs.iwhy) << cs.what << "\n" << log();
        EXPECT_NEAR(dv1.divmon(c), cs.divmon, 1e-5) << cs.what;
        EXPECT_TRUE(bookedOnPaper(300 + 480)) << cs.what;
    }
}

TEST_F(Bookover, AFullCarrierIsLogged) {
    through(c, 1);
    dv1.divmon(c) = 5;
    serve();
    EXPECT_TRUE(logHas(" Rsrspu; ")) << log();
}

TEST_F(Bookover, TheDetailRow) {
    watch(k, 106);
    serve();
    const std::vector<std::string> ls = logLines();
    ASSERT_EQ(ls.size(), 5u) << log();
    EXPECT_EQ(ls[1], " Rsrspu (Type 6); Operation Right ID = A.06         Destination Type = Reservoir    Carrier "
                     "(Y/N) = No  Reuse (Y/N) = No ");
    // 300 af held, 20 af of room, 20 moved; no second source (a million
    // acre-feet), no demand read.
    const std::string& row = ls[4];
    EXPECT_EQ(row.substr(0, 41), " RsrSpu      2000 JAN     0 A            ");
    EXPECT_EQ(field(row, 105, 8), 0);          // qres291
    EXPECT_EQ(field(row, 113, 8), -1);         // qres292: not within one reservoir
    EXPECT_EQ(field(row, 121, 8), 300);        // ResAvl
    EXPECT_EQ(field(row, 129, 8), -1);         // DivReq1
    EXPECT_NEAR(field(row, 137, 8), 1e6, 1);   // CapRem
    EXPECT_EQ(field(row, 145, 8), 20);         // ResAlo
    EXPECT_EQ(field(row, 153, 8), 20);         // Divact
}

// ---- the transfer (type 34) ---------------------------------------------------------------

// The basin of Bookover with B's target 5000 af; plan L at N2 (an
// accounting plan) holding 30 af, reuse plan P at N2 (a reuse reservoir
// plan); rule A.34 transfers A's first account to B.
class Transfer : public Bookover {
public:
    Transfer() { build(); }
    void next() {
        Bookover::next();
        build();
    }
    void build() {
        rs1.tarmax(bb) = 5000;
        l = b.plan("L", "N2", 11);
        plancom.psto2(l) = 30;
        p = b.plan("P", "N2", 3);
        k34 = releaseRule("A.34", 34, a, 1, bb, 1);
        open();
    }
    HandlerArgs serve34() { return serveRule(&rsrspup, k34); }
    void limitBy(std::int32_t index, std::int32_t kind) {
        opr2.iopsou(3, k34) = index;
        opr2.iopsou(4, k34) = kind;
    }
    std::int32_t why34() {
        const std::vector<std::string> ls = logLines();
        return ls.empty() ? -1 : std::int32_t(field(ls.back(), 12 + 5 + 5 + 5 + 13 + 72 + 64, 8));
    }
    std::int32_t l = 0, p = 0, k34 = 0;
};

TEST_F(Transfer, APlanLimitsAndAReusePlanIsCredited) {
    limitBy(l, 7);
    opr1.ireuse(k34) = p;
    open();
    serve34();
    // The plan's 30 af, taken from it.
    EXPECT_NEAR(opr2.divo(k34) * fac, 30, 1e-3);
    EXPECT_NEAR(plancom.psto2(l), 0, 1e-3);
    EXPECT_NEAR(rs1.curown(1), 270, 1e-3);
    EXPECT_NEAR(rs1.cursto(bb), 510, 1e-3);
    // The reuse plan gains the transfer, in its supply and its storage, and
    // its node shows its total supply.
    const float q = 30 / fac;
    EXPECT_NEAR(plancom.psuply(p), q, 1e-5);
    EXPECT_NEAR(plancom.psuplyT(p), q, 1e-5);
    EXPECT_NEAR(plancom.psto2(p), 30, 1e-3);
    EXPECT_NEAR(plancom.pdivp(p), q, 1e-5);
    EXPECT_NEAR(sy3.qdiv(qdPlanSupply, 2), q, 1e-5);
    // Column 29 is booked for any destination.
    EXPECT_NEAR(sy3.qres(qrCarrierBooked, bb), 30, 1e-3);
    EXPECT_NEAR(sy3.qres(qrBookedOut, a), 30, 1e-3);
    EXPECT_TRUE(bookedOnPaper(300 + 480));
}

TEST_F(Transfer, EveryLimitWithItsReason) {
    using T = Transfer;
    struct Case {
        const char* what;
        std::function<void(T&)> set;
        float moved;  // af
        std::int32_t iwhy;
    };
    const std::vector<Case> cases = {
        // No second source: A's 300 af.
        {"no limit", [](T&) {}, 300, 0},
        // The carrier is tested, not a limit: all 300 af with 1 cfs free.
        {"a carrier with room", [](T& t) { opr2.intern(t.k34, 1) = t.c; }, 300, 0},
        {"a full carrier", [](T& t) { opr2.intern(t.k34, 1) = t.c; dv1.divmon(t.c) = 5; }, 0, 4},
        // A diversion of 5 cfs carrying 4: 1 cfs.
        {"a diversion", [](T& t) { t.limitBy(t.c, 3); }, fac, 0},
        {"a diversion without room", [](T& t) { t.limitBy(t.c, 3); dv1.divmon(t.c) = 5; }, 0, 5},
        // An earlier rule (stored negative) that moved 2 cfs.
        {"an earlier rule",
         [](T& t) {
             const std::int32_t e = t.b.rule("E.01", 2);
             opr2.divo(e) = 2;
             t.limitBy(-e, 14);
         },
         2 * fac, 0},
        {"an earlier rule that moved nothing",
         [](T& t) { t.limitBy(-t.b.rule("E.01", 2), 14); }, 0, 6},
        {"an empty plan", [](T& t) { t.limitBy(t.l, 7); plancom.psto2(t.l) = 0; }, 0, 7},
        {"the source at its minimum", [](T& t) { rs1.volmin(t.a) = 300; }, 0, 8},
        {"the destination at its target", [](T& t) { rs1.tarmax(t.bb) = 480; }, 0, 9},
        {"the source off", [](T& t) { rs1.iressw(t.a) = 0; }, 0, 2},
        {"the destination off", [](T& t) { rs1.iressw(t.bb) = 0; }, 0, 3},
    };
    for (const Case& cs : cases) {
        next();
        cs.set(*this);
        watch(k34, 134);
        open();
        serve34();
        EXPECT_NEAR(opr2.divo(k34) * fac, cs.moved, 1e-2) << cs.what;
        EXPECT_EQ(why34(), cs.iwhy) << cs.what << "\n" << log();
        EXPECT_TRUE(bookedOnPaper(300 + 480)) << cs.what;
    }
}

TEST_F(Transfer, ADiversionLimitIsCharged) {
    limitBy(c, 3);
    serve34();
    EXPECT_NEAR(dv1.divmon(c), 5, 1e-5);
    // The diversion full, a second call moves nothing.
    watch(k34, 134);
    serve34();
    EXPECT_EQ(why34(), 5);
    EXPECT_NEAR(opr2.divo(k34), 1, 1e-5);
}

}  // namespace
}  // namespace tav
