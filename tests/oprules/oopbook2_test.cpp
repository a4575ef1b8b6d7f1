#include "oprules/oopbook2.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rights/rights_fixture.h"

namespace tav {
namespace {

// U -> L, 10 cfs, in January (61.4885 af a cfs).  The senior reservoir SEN
// holds 800 af in two accounts of 1000 (400 each); its storage right's
// decree is 1000 af, so it still has 200 af of room.  The out-of-priority
// plan OOP holds 300 af, 100 above that room.  The rule BOOK books the
// excess over from SEN's account 1 to the junior reservoir JUN (one
// account of 1000 holding 500) and charges JUN's right (1000 af left).
class Oopbook2 : public RightsTest {
public:
    using RightsTest::b;
    static constexpr std::int32_t U = 1, L = 2;
    Oopbook2() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"U", "L"}, {"L", ""}});
        b.inflow("U", 10).settle();
        sen = b.reservoir("SEN", "U", {1000, 1000});
        b.contents(sen, {400, 400});
        senior = storageRightOf(sen, 200);
        rs1.dcrres(senior) = 1000;
        jun = b.reservoir("JUN", "L", {1000});
        b.contents(jun, {500});
        junior = storageRightOf(jun, 1000);
        plan = b.plan("OOP", "U", 9);
        plancom.psto2(plan) = 300;
        k = b.rule("BOOK", 8);
        b.ruleDestination(k, jun, 1).ruleSource(k, sen, 1).ruleSource2(k, senior);
        opr2.intern(k, 1) = junior;
        opr1.ireuse(k) = plan;
        listed(1, 5, k);
        ind.ichk = 108;
        charx.ccall = "BOOK";
        open();
    }
    HandlerArgs serve() { return callHandler(&oopbook2, 1, k); }
    // The reason of the last call's Out line.
    std::string reason() {
        const std::vector<std::string> ls = testkit::lines(log());
        for (auto l = ls.rbegin(); l != ls.rend(); ++l)
            if (l->starts_with("    Out ")) return l->substr(l->size() - 48);
        return "no line";
    }

    std::int32_t sen = 0, senior = 0, jun = 0, junior = 0, plan = 0, k = 0;
};

// Each case sets the data and gives the volume booked over, the plan, the
// right charged (the junior one; SEN's own within SEN) and the contents of
// SEN's two accounts and of JUN after, and the reason.
struct BookCase {
    const char* what;
    std::function<void(Oopbook2&)> set;
    float v, plan, ritrem, sen1, sen2, jun;
    const char* why;
};

TEST_F(Oopbook2, TheExcessMovesOnPaperWithinTheAccounts) {
    using B = Oopbook2;
    const std::vector<BookCase> cases = {
        {"the excess", [](B&) {}, 100, 200, 900, 300, 400, 600, "NA"},
        // 150 of room: 300 - 150 = 150 booked.
        {"a senior with more room", [](B& t) { rs1.dcrres(t.senior) = 950; }, 150, 150, 850, 250, 400, 650, "NA"},
        {"the source account", [](B& t) { t.b.contents(t.sen, {40, 760}); }, 40, 260, 960, 0, 760, 540, "NA"},
        {"the destination's room", [](B& t) { t.b.contents(t.jun, {970}); }, 30, 270, 970, 370, 400, 1000, "NA"},
        {"the junior right charged to 0", [](B& t) { rs1.ritrem(t.junior) = 60; }, 100, 200, 0, 300, 400, 600, "NA"},
        // Within the same reservoir: account 1 to account 2.
        {"the same reservoir",
         [](B& t) {
             t.b.ruleDestination(t.k, t.sen, 2);
             opr2.intern(t.k, 1) = t.senior;
         },
         100, 200, 100, 300, 500, 500, "NA"},
        {"the plan at the senior's room", [](B& t) { plancom.psto2(t.plan) = 200; }, 0, 200, 1000, 400, 400, 500,
         "OOP plan is less than the available Seniors stor"},
        {"a full destination", [](B& t) { t.b.contents(t.jun, {1000}); }, 0, 300, 1000, 400, 400, 1000,
         "Destination capacity is zero"},
        {"an empty source account", [](B& t) { t.b.contents(t.sen, {0, 800}); }, 0, 300, 1000, 0, 800, 500,
         "Source capacity is zero"},
        {"the source off", [](B&) { rs1.iressw(1) = 0; }, 0, 300, 1000, 400, 400, 500, "Source Reservoir is Off"},
        {"the destination off", [](B&) { rs1.iressw(2) = 0; }, 0, 300, 1000, 400, 400, 500,
         "Destination Resrvoir is Off"},
        {"January off", [](B& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 300, 1000, 400, 400, 500, "Month Off"},
        {"after its last day",
         [](B& t) {
             t.b.day(1);
             daycom.idy = 20;
             opr1.imonsw(t.k, 1) = -15;
         },
         0, 300, 1000, 400, 400, 500, "Daily switch Off"},
    };
    for (const BookCase& c : cases) {
        next();
        fresh();
        c.set(*this);
        open();
        const Basin::Flows river = b.flows();
        const float f = stepFac();
        const HandlerArgs a = serve();
        EXPECT_NEAR(a.divact, c.v / f, 1e-5) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.v / f, 1e-5) << c.what;
        EXPECT_NEAR(plancom.psto2(plan), c.plan, 1e-2) << c.what;
        // The right the rule names as the junior one.
        EXPECT_NEAR(rs1.ritrem(opr2.intern(k, 1)), c.ritrem, 1e-2) << c.what;
        EXPECT_NEAR(rs1.curown(1), c.sen1, 1e-2) << c.what;
        EXPECT_NEAR(rs1.curown(2), c.sen2, 1e-2) << c.what;
        EXPECT_NEAR(rs1.curown(3), c.jun, 1e-2) << c.what;
        EXPECT_NEAR(sy3.qres(qrBookedOut, sen), c.v, 1e-2) << c.what;
        EXPECT_NEAR(account.accr(qrBookedOut, 1), c.v, 1e-2) << c.what;
        // The accounts hold what the reservoirs hold.
        EXPECT_NEAR(rs1.cursto(sen), rs1.curown(1) + rs1.curown(2), 1e-2) << c.what;
        EXPECT_NEAR(rs1.cursto(jun), rs1.curown(3), 1e-2) << c.what;
        EXPECT_EQ(reason().substr(0, std::string(c.why).size()), c.why) << c.what << "\n" << log();
        // No water moves in the river.
        EXPECT_TRUE(b.flows() == river) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
    }
}

TEST_F(Oopbook2, TheBookingsWorkedByHand) {
    const HandlerArgs a = serve();
    // 100 af over January: 1.62632 cfs.
    EXPECT_NEAR(a.divact, 1.62632f, 1e-5);
    EXPECT_FLOAT_EQ(rs1.cursto(sen), 700);
    EXPECT_FLOAT_EQ(rs1.cursto(jun), 600);
    EXPECT_FLOAT_EQ(sy3.qres(qrCarrierStorage, jun), 100);
    EXPECT_FLOAT_EQ(account.accr(qrCarrierStorage, 3), 100);
    EXPECT_FLOAT_EQ(sy3.qres(qrCarrierBooked, jun), 0);

    // Within one reservoir the storage stays and column 29 shows the move.
    next();
    b.ruleDestination(k, sen, 2);
    opr2.intern(k, 1) = senior;
    serve();
    EXPECT_FLOAT_EQ(rs1.cursto(sen), 800);
    EXPECT_FLOAT_EQ(sy3.qres(qrCarrierBooked, sen), 100);
    EXPECT_FLOAT_EQ(sy3.qres(qrCarrierStorage, sen), 100);
    EXPECT_FLOAT_EQ(sy3.qres(qrBookedOut, sen), 100);
}

TEST_F(Oopbook2, IntoThePlanWithoutASourceOnlyTheExcessLimits) {
    struct Case {
        const char* what;
        float pon;
        float v;
    };
    // A plan is on above 0.001.
    const std::vector<Case> cases = {{"on", 1, 100}, {"a switch of 0.9 is on", 0.9f, 100},
                                     {"a switch of 0.001 is off", 0.001f, 0}};
    for (const Case& c : cases) {
        next();
        fresh();
        b.ruleDestination(k, -plan, 0).ruleSource(k, 0, 0);
        opr2.intern(k, 1) = -1;
        plancom.pon(plan) = c.pon;
        open();
        serve();
        EXPECT_NEAR(plancom.psto2(plan), 300 - c.v, 1e-2) << c.what;
        EXPECT_FLOAT_EQ(rs1.cursto(sen), 800) << c.what;
        EXPECT_FLOAT_EQ(rs1.cursto(jun), 500) << c.what;
        EXPECT_FLOAT_EQ(rs1.ritrem(junior), 1000) << c.what;
        if (c.v == 0) EXPECT_EQ(reason().substr(0, 23), "Destination Plan is Off") << c.what;
        EXPECT_TRUE(balanced()) << c.what;
    }
}

TEST_F(Oopbook2, AReservoirDestinationWithoutASourceTakesNoMoreThanItsSpace) {
    // The junior reservoir has 50 af of room: the excess of 100 would not
    // fit its account.
    b.ruleSource(k, 0, 0);
    b.contents(jun, {950});
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.divact * fac, 50, 1e-2);
    EXPECT_NEAR(rs1.curown(3), 1000, 1e-2);
    EXPECT_NEAR(rs1.cursto(jun), 1000, 1e-2);
    EXPECT_NEAR(plancom.psto2(plan), 250, 1e-2);
    EXPECT_NEAR(rs1.ritrem(junior), 950, 1e-2);
}

TEST_F(Oopbook2, ARuleThatCannotWorkStops) {
    struct Case {
        const char* what;
        std::function<void(Oopbook2&)> set;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"no plan", [](Oopbook2& t) { opr1.ireuse(t.k) = 0; },
         "  OopBook2; Problem a Type 8 Operating Rule must be tied to\n            an Out-of-Priority Plan\n"
         "            Recommend you revise the operating rule (*.opr) file\n"},
        {"another plan as the destination",
         [](Oopbook2& t) {
             const std::int32_t other = t.b.plan("OTHER", "U", 9);
             t.b.ruleDestination(t.k, -other, 0).ruleSource(t.k, 0, 0);
         },
         "  OopBook2; Problem destination plan ID does not equal the plan ID"},
        // Found at the first call, whatever the month: the volume would
        // leave the account and arrive nowhere.
        {"a plan destination with a source reservoir",
         [](Oopbook2& t) {
             t.b.ruleDestination(t.k, -t.plan, 0);
             opr1.imonsw(t.k, 1) = 0;
         },
         "  OopBook2; Problem with Operating right ID = BOOK        \n"
         "            A bookover into a plan cannot take water from a source\n"},
    };
    for (const Case& c : cases) {
        next();
        fresh();
        c.set(*this);
        EXPECT_EQ(stopCode([&] { serve(); }), 1) << c.what;
        EXPECT_TRUE(logHas(c.line)) << c.what << "\n" << log();
        EXPECT_TRUE(logHas("    Stopped in OopBook2\n")) << c.what;
        EXPECT_FLOAT_EQ(plancom.psto2(plan), 300) << c.what;
        EXPECT_FLOAT_EQ(rs1.cursto(sen), 800) << c.what;
    }
}

TEST_F(Oopbook2, TheDetailReportOfTheChosenRule) {
    serve();
    serve();
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 10u) << log();
    EXPECT_EQ(ls[0], std::string(72, '_'));
    EXPECT_EQ(ls[1], "  OopBook2; Out-of-Priority Storage (Type 8)");
    EXPECT_EQ(ls[2].substr(0, 46), "          Operation Right ID = BOOK         De");
    EXPECT_EQ(ls[3].find("Source"), ls[4].find("CurSto"));
    EXPECT_TRUE(ls[3].ends_with("       OOP    Senior    Senior       Opr    Junior  OOP Plan"
                                "  Transfer    Target Available Available Available"));
    // In: SEN 800 and its account 400, JUN 500, the plan 300, the senior's
    // room 200 of 1000, the junior's 1000; Out: 100 over, JUN 600 against
    // its target of 0, the source 400, the destination 500, the excess 100.
    EXPECT_EQ(ls[6].substr(0, 31), "    In   2000  JAN BOOK        ");
    EXPECT_NE(ls[6].find("      800.      400.      500.      300.      200.     1000.       -1.     1000."),
              std::string::npos)
        << ls[6];
    EXPECT_EQ(ls[7].substr(0, 8), "    Out ");
    EXPECT_NE(ls[7].find("      700.      300.      600.      200.      200.     1000.      100.      900."
                         "        0.      100.     -600.      400.      500.      100.    0 NA"),
              std::string::npos)
        << ls[7];
    // The second call: the plan at the senior's room; the header once.
    EXPECT_NE(ls[9].find("    6 OOP plan is less than the available Seniors stor"), std::string::npos) << ls[9];
    EXPECT_EQ(ncallx, 1);
}

}  // namespace
}  // namespace tav
