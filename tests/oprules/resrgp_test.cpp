#include "oprules/resrgp.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rights/rights_fixture.h"

namespace tav {
namespace {

// U -> R -> L (the outlet), 10 cfs entering at U in April (30 days, 59.505
// af a cfs).  At R a reservoir of two accounts of 1000 af holding 600 and
// 400: 1000 af of capacity left, and 500 below its target of 1500.  The
// rule LIM exercises the reservoir's right (300 af left this year) into
// account 1 (400 af of room), within what its two out-of-priority plans
// allow: 50 and 30 af.
class Resrgp : public RightsTest {
public:
    using RightsTest::b;
    static constexpr std::int32_t U = 1, R = 2, L = 3;
    static constexpr float april = 1.9835f * 30;
    Resrgp() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"U", "R"}, {"R", "L"}, {"L", ""}});
        b.inflow("U", 10).settle();
        b.month(4);
        callcom.icallo.fill(-1);
        nr = b.reservoir("RES", "R", {1000, 1000});
        b.contents(nr, {600, 400});
        rs1.tarmax(nr) = 1500;
        l = storageRightOf(nr, 300);
        p1 = b.plan("OOP1", "R", 9);
        p2 = b.plan("OOP2", "R", 9);
        plancom.psto2(p1) = 50;
        plancom.psto2(p2) = 30;
        k = b.rule("LIM", 41);
        b.ruleDestination(k, nr, 1).ruleSource(k, l, 1);
        opr2.intern(k, 1) = p1;
        opr2.intern(k, 2) = p2;
        listed(1, 5, k);
        open();
    }
    void serve() { callHandler(&resrgp, 1, k); }

    std::int32_t nr = 0, l = 0, p1 = 0, p2 = 0, k = 0;
};

// Each case sets the data and gives the volume stored, the right's volume
// left, the plans and the two accounts after, and the call location at R.
struct LimCase {
    const char* what;
    std::function<void(Resrgp&)> set;
    float stored, ritrem, plan1, plan2, own1, own2;
    std::int32_t call;
};

TEST_F(Resrgp, TheLeastOfTheLimitsAndThePlansShares) {
    using T = Resrgp;
    constexpr float a = T::april;
    // 1 cfs in the river: 59.505 af, of which plan 1 gives up 5/8 and plan
    // 2 3/8: 50 - 37.1906 and 30 - 22.3144.
    const std::vector<LimCase> cases = {
        {"the plans", [](T&) {}, 80, 220, 0, 0, 680, 400, -1},
        {"1 cfs in the river", [](T& t) { t.b.inflow("U", 1).settle(); }, a, 300 - a, 50 - a * 5 / 8,
         30 - a * 3 / 8, 600 + a, 400, T::R},
        {"the right", [](T& t) { rs1.ritrem(t.l) = 40; }, 40, 0, 25, 15, 640, 400, -1},
        {"the target", [](T&) { rs1.tarmax(1) = 1020; }, 20, 280, 37.5f, 22.5f, 620, 400, -1},
        // Above its target, charged no paper fill.
        {"a paper-fill reservoir",
         [](T&) {
             rs1.tarmax(1) = 1020;
             rs1.iressw(1) = 3;
         },
         80, 220, 0, 0, 680, 400, -1},
        {"the account", [](T& t) { t.b.contents(t.nr, {990, 400}); }, 10, 290, 43.75f, 26.25f, 1000, 400, -1},
        {"the capacity",
         [](T& t) {
             rs1.volmax(t.nr) = 1010;
             rs1.tarmax(t.nr) = 1010;
         },
         10, 290, 43.75f, 26.25f, 610, 400, -1},
        // The first two accounts, by their capacities: half each.
        {"two accounts by ownership", [](T& t) { opr2.iopdes(2, t.k) = -2; }, 80, 220, 0, 0, 640, 440, -1},
        {"April off", [](T& t) { opr1.imonsw(t.k, 4) = 0; }, 0, 300, 50, 30, 600, 400, -1},
        {"a day before its switch",
         [](T& t) {
             t.b.day(4);
             daycom.idy = 5;
             opr1.imonsw(t.k, 4) = 10;
         },
         0, 300, 50, 30, 600, 400, -1},
        {"the right used up", [](T& t) { rs1.ritrem(t.l) = 0; }, 0, 0, 50, 30, 600, 400, -1},
        {"the reservoir off", [](T&) { rs1.iressw(1) = 0; }, 0, 300, 50, 30, 600, 400, -1},
        {"a dry node", [](T&) { sy2b.avail(T::R) = 0; }, 0, 300, 50, 30, 600, 400, -1},
        {"empty plans",
         [](T& t) {
             plancom.psto2(t.p1) = 0;
             plancom.psto2(t.p2) = 0.001f;
         },
         0, 300, 0, 0.001f, 600, 400, -1},
        {"a full reservoir", [](T& t) { rs1.volmax(t.nr) = 1000; }, 0, 300, 50, 30, 600, 400, -1},
        {"a full account", [](T& t) { t.b.contents(t.nr, {1000, 400}); }, 0, 300, 50, 30, 1000, 400, -1},
        {"at its target", [](T&) { rs1.tarmax(1) = 1000; }, 0, 300, 50, 30, 600, 400, -1},
        {"nothing downstream", [](T&) { sy2b.avail(T::L) = 0; }, 0, 300, 50, 30, 600, 400, T::L},
    };
    for (const LimCase& c : cases) {
        next();
        c.set(*this);
        open();
        const float river = sy2b.river(R), cursto = rs1.cursto(nr);
        serve();
        EXPECT_NEAR(rs1.cursto(nr) - cursto, c.stored, 1e-2) << c.what;
        EXPECT_NEAR(sy3.qres(qrRiverPriority, nr), c.stored, 1e-2) << c.what;
        EXPECT_NEAR(account.accr(qrRiverPriority, 1) + account.accr(qrRiverPriority, 2), c.stored, 1e-2) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.stored / stepFac(), 1e-4) << c.what;
        EXPECT_NEAR(rs1.ritrem(l), c.ritrem, 1e-2) << c.what;
        EXPECT_NEAR(plancom.psto2(p1), c.plan1, 1e-2) << c.what;
        EXPECT_NEAR(plancom.psto2(p2), c.plan2, 1e-2) << c.what;
        EXPECT_NEAR(rs1.curown(1), c.own1, 1e-2) << c.what;
        EXPECT_NEAR(rs1.curown(2), c.own2, 1e-2) << c.what;
        EXPECT_NEAR(rs1.cursto(nr), rs1.curown(1) + rs1.curown(2), 1e-2) << c.what;
        EXPECT_EQ(callcom.icallo(R), c.call) << c.what;
        EXPECT_NEAR(sy2b.river(R), river - c.stored / stepFac(), 1e-4) << c.what;
        EXPECT_NEAR(sy2b.river(L), sy2b.river(R), 1e-4) << c.what;
        EXPECT_GE(rs1.ritrem(l), 0) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
    }
}

TEST_F(Resrgp, EightyAcreFeetWorkedByHand) {
    serve();
    // 80 af in April's 59.505 af a cfs: 1.34442 cfs out of the river.
    EXPECT_NEAR(opr2.divo(k), 1.34442f, 1e-5);
    EXPECT_TRUE(near(river(), {10, 8.65558f, 8.65558f}, 1e-4f));
    EXPECT_NEAR(rs1.ritrem(l), 220, 1e-3);
    EXPECT_FLOAT_EQ(plancom.psto2(p1), 0);
    EXPECT_FLOAT_EQ(plancom.psto2(p2), 0);
}

TEST_F(Resrgp, APlanThatIsNotOutOfPriorityStops) {
    plancom.iplntyp(p2) = 3;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("  ResRgP; Problem a Type 41 Operating Rule requires\n          Out-of-Priority Plan data\n"
                       "          Reconmend you revise the operating rule (*.opr) file\n"))
        << log();
    EXPECT_TRUE(logHas("    Stopped in ResRgP\n")) << log();
    EXPECT_NE(console.screen().find("    Stopped in ResRgP\n    See the *.log file\n"), std::string::npos);
    // A special well-augmentation plan may limit it.
    next();
    fresh();
    plancom.iplntyp(p2) = 10;
    serve();
    EXPECT_NEAR(sy3.qres(qrRiverPriority, nr), 80, 1e-2);
}

TEST_F(Resrgp, TheDetailReportOfTheChosenRule) {
    ind.ichk = 141;
    charx.ccall = "LIM";
    serve();
    serve();
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 9u) << log();
    EXPECT_EQ(ls[0], std::string(72, '_'));
    EXPECT_EQ(ls[1], "  ResRgP; Standard Reservoir Storage ");
    EXPECT_EQ(ls[4].substr(0, 33), " ResRgP;   In  iyr  mon  idy iter");
    // In: capacity 1000, target 500, the right 300, the account 400, the
    // plans 80, allowed 80.  Out: 80 stored, the right at 220.
    EXPECT_EQ(ls[6].substr(0, 13), "           In");
    EXPECT_NE(ls[6].find("   1000.    500.    300.    400.     80.     80.      0.       0 NA"), std::string::npos)
        << ls[6];
    EXPECT_EQ(ls[7].substr(0, 13), "          Out");
    EXPECT_NE(ls[7].find("   1000.    500.    220.    400.     80.     80.     80.       0 NA"), std::string::npos)
        << ls[7];
    // The second call: the plans are spent.
    EXPECT_NE(ls[8].find("       3 Storage Plan Limit = 0"), std::string::npos) << ls[8];
    EXPECT_EQ(ncallx, 2);
}

}  // namespace
}  // namespace tav
