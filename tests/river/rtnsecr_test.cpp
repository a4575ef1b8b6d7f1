// The return variants for reuse plans, plan obligations and seepage.
#include "river/rtnsecr.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "river/river_fixture.h"
#include "river/rtnsecp.h"
#include "river/rtnsecrp.h"

namespace tav {
namespace {

// Diversion D1 at B consumes 60 percent: 10 cfs diverted leave 4 to return.
class Variants : public RiverTest {
protected:
    // The threshold reopchk is 0.01, far below the returns of 2 to 4 cfs that reuse() produces, so
    // a cleared reopening flag in these tests is not explained by a small return.
    Variants() {
        dv2.reopchk = 0.01f;
        nd = b.diversion("D1", "B", 60);
    }
    std::int32_t nd = 0;
    std::int32_t ieff2 = 1;
    // Varies the plan alone; ipln 0 means no plan. The diversion number goes in twice, as the
    // water user and as the diversion, and the two are checked separately: the failing call
    // further down zeroes the first and keeps the second.
    void reuse(std::int32_t ipln) { rtnsecr(5, 10, 0, nd, 2, B, nd, ieff2, ipln); }
};

// The one entry sends all 4 cfs back at B in the current month, so the river rises by 4 at B, C
// and D, while A above and the tributary T stay as they were. The flag ireop ends at 1 because
// this water is in the river.
TEST_F(Variants, ReuseWithoutAPlanIsAnOrdinaryReturnThatCreditsTheDivertingNode) {
    newcu.icuapp = 1;  // ignored: one efficiency always
    b.returns(nd, {{"B", 100, b.delay({100})}});
    const Basin::Flows before = b.flows();
    reuse(0);
    EXPECT_TRUE(near(change(before.river, b.flows().river), {0, 4, 4, 4, 0}));
    EXPECT_NEAR(effmaxc.cuacc(nd), 6, 1e-5);
    EXPECT_NEAR(sy3.currtn(B), 4, 1e-5);
    EXPECT_NEAR(sy3.retur(1, sy2.iordnd(B), 2), 4, 1e-5);
    EXPECT_EQ(dv2.ireop, 1);
}

// Half of the 4 cfs is due now, so the plan gains a supply of 2 and the river arrays, retur and
// currtn stay untouched.
TEST_F(Variants, ReuseByAPlanGoesToThePlanNotTheRiver) {
    const std::int32_t np = b.plan("P1", "D", 4);
    b.returns(nd, {{"C", 100, b.delay({50, 50})}});
    const Basin::Flows before = b.flows();
    reuse(np);
    EXPECT_EQ(b.flows(), before);
    EXPECT_NEAR(plancom.psuply(np), 2, 1e-5);
    EXPECT_NEAR(plancom.psuplyT(np), 2, 1e-5);
    EXPECT_NEAR(plancom.pcredm(1, np), 2, 1e-5);
    // A later share keeps its volume, not its rate: 2 cfs over the 31 days of January becomes 2 *
    // 31 / 28, about 2.214 cfs, over February.
    EXPECT_NEAR(plancom.pcredm(2, np), 2 * 31.0f / 28.0f, 1e-5);
    EXPECT_NEAR(sy3.retur(1, sy2.iordnd(C), 2), 0, 1e-6);
    EXPECT_NEAR(sy3.currtn(B), 0, 1e-6);
    // The current return of 2 is well above reopchk, yet the flag stays 0, since water credited to
    // a plan adds nothing to the river. The amount is still recorded in reopret.
    EXPECT_EQ(dv2.ireop, 0);
    EXPECT_NEAR(dv2.reopret, 2, 1e-5);

    // In a daily step the shares go to pcredd without the 31/28 factor. On day 2 they fill slots 2
    // and 1 with 2 cfs each.
    b.day(1, 2);
    reuse(np);
    EXPECT_NEAR(plancom.pcredd(2, np), 2, 1e-5);
    EXPECT_NEAR(plancom.pcredd(1, np), 2, 1e-5);

    // A plan call with user number 0 must stop with code 1. The logged values are the diversion 1,
    // the user 0, month 1 and the calling routine 5.
    EXPECT_EQ(stopCode([&] { rtnsecr(5, 10, 0, 0, 2, B, nd, ieff2, np); }), 1);
    EXPECT_TRUE(logHas("  RtnsecR; nd, iuse, mon, icx 1 0 1 5\n  RtnsecR; Problem when called by routine #     5\n"))
        << log();
}

// The obligation added to pdem is the 5 cfs less what retmet already covers, and not below zero: 5
// - 2 gives 3, 5 - 8 gives 0, and an earlier demand of 1 plus 5 gives 6. Nothing reaches the
// river, so ireop is cleared from 1 to 0.
TEST_F(Variants, APlanOwesTheReturnsOfADiversion) {
    const std::int32_t np = b.plan("T1", "A", 1);
    b.returns(nd, {{"C", 100, b.delay({100})}});
    struct Case {
        float pdem, retmet, want;
    };
    for (const Case c : {Case{0, 2, 3}, Case{0, 8, 0}, Case{1, 0, 6}}) {
        plancom.pdem(np) = c.pdem;
        plancom.pdemT(np) = c.pdem;
        dv2.ireop = 1;
        const Basin::Flows before = b.flows();
        rtnsecp(9, np, nd, 0, 5, c.retmet);
        EXPECT_NEAR(plancom.pdem(np), c.want, 1e-5) << c.retmet;
        EXPECT_NEAR(plancom.pdemT(np), c.want, 1e-5) << c.retmet;
        EXPECT_EQ(b.flows(), before);
        EXPECT_EQ(dv2.ireop, 0);
    }
    // The retmet argument lowers the demand but not pobl, which books the full 5 cfs even in the
    // case where 8 were met.
    EXPECT_NEAR(plancom.pobl(1, np), 15, 1e-5);  // three calls of 5 cfs

    // Later shares: the current slot and the next.
    plancom.pobl.fill(0);
    // Resets the return entries before D1 gets a second set. Its 5 cfs then split 40/60 into 2 now
    // and 3 later, and the later part is scaled by 31/28 to about 3.32.
    dv2.nrtn.fill(1);
    ind.numrtn = 0;
    b.returns(nd, {{"C", 100, b.delay({40, 60})}});
    rtnsecp(9, np, nd, 0, 5, 0);
    EXPECT_NEAR(plancom.pobl(1, np), 2, 1e-5);
    EXPECT_NEAR(plancom.pobl(2, np), 3 * 31.0f / 28.0f, 1e-5);
}

// The three delay tables differ in timing so that the result shows which one was used. The
// diversion's table would put the water in the second month and the table of the plan's entry in
// the third; only the plan's own table puts it in the first.
TEST_F(Variants, APlanWithAReturnTableOwesAlongItsOwnEntries) {
    const std::int32_t own = b.delay({100});
    const std::int32_t np = b.plan("T1", "A", 1, own);
    b.returns(nd, {{"C", 100, b.delay({0, 100})}});
    b.planReturns(np, {{"D", 50, b.delay({0, 0, 100})}});
    rtnsecp(9, np, nd, 0, 5, 0);
    // 50 percent of 5 cfs, by the plan's table: all of it now.
    EXPECT_NEAR(plancom.pdem(np), 2.5f, 1e-5);
    EXPECT_NEAR(plancom.pobl(1, np), 2.5f, 1e-5);
    EXPECT_NEAR(plancom.pobl(2, np), 0, 1e-6);
}

// Calls rtnsecrp for one reservoir at B. The member acc is passed in to receive the seepage loss,
// so a test that makes several calls sets it back to 0 before each repeat.
class Seepage : public Variants {
protected:
    Seepage() { nr = b.reservoir("R1", "B", {1000}); }
    std::int32_t nr = 0;
    float acc = 0;
};

// With no entries the whole 2 cfs counts as loss, whatever the 10 percent argument says. The log
// gives it as a volume: 2 * 1.9835 * 31 = 122.977.
TEST_F(Seepage, AReservoirWithoutReturnEntriesLosesItsSeepage) {
    const Basin::Flows before = b.flows();
    rtnsecrp(0, nr, nr, 2, 10, acc);
    EXPECT_FLOAT_EQ(acc, 2);
    EXPECT_EQ(b.flows(), before);
    EXPECT_EQ(log(), " RtnSecRP; 0\n RtnSecRP; Reservoir Seepage Loss for reservoir nr of rettot 1 122.977 1 0\n");
}

// The loss is 10 percent of 5 cfs, or 0.5, and is not taken off the returns, which are still 3 now
// and 2 later. At C the 3 cfs enter as tributary inflow, so avinp rises only below it, at D.
TEST_F(Seepage, SeepageComesBackWithTheTributaryInflowInEveryOption) {
    b.reservoirReturns(nr, {{"C", 100, b.delay({60, 40})}});
    for (const std::int32_t option : {2, 1}) {
        ind.ioptio = option;
        // The later shares add up in retur, so it is emptied, and the flag set to 1 again, for
        // both options to be held to the same numbers.
        sy3.retur.fill(0);
        acc = 0;
        dv2.ireop = 1;
        const Basin::Flows before = b.flows();
        rtnsecrp(0, nr, nr, 5, 10, acc);
        const Basin::Flows now = b.flows();
        EXPECT_NEAR(acc, 0.5f, 1e-6);
        EXPECT_TRUE(near(change(before.river, now.river), {0, 0, 3, 3, 0}));
        EXPECT_TRUE(near(change(before.avail, now.avail), {0, 0, 3, 3, 0}));
        EXPECT_TRUE(near(change(before.avinp, now.avinp), {0, 0, 0, 3, 0}));
        EXPECT_TRUE(near(change(before.qtribu, now.qtribu), {0, 0, 3, 0, 0}));
        EXPECT_NEAR(sy3.retur(1, sy2.iordnd(C), 1), 3, 1e-5);
        EXPECT_NEAR(sy3.retur(2, sy2.iordnd(C), 1), 2 * 31.0f / 28.0f, 1e-5);
        EXPECT_EQ(dv2.ireop, 0);
    }
    const std::string l = log();
    EXPECT_NE(l.find(" RtnSecRP; Canal Seepage Loss for Canal nr of rettot 1 30.74425 1 1\n"), std::string::npos) << l;
    EXPECT_NE(l.find(" RtnsecRP; nr, irn, ircd, iord\n RtnsecRP; 1 1 3 1\n"), std::string::npos) << l;
    EXPECT_NE(l.find("\n  RtnSecRP; Recharge Plan Supply Summary\n"
                     "  RtnSecRP      #  iyr  mon  imo iord ipln   kk       Ret   Psuply1   Psuply2  PsuplyT1  PsuplyT2\n"),
              std::string::npos)
        << l;
    // Amounts in this table are monthly volumes: 3 cfs * 1.9835 * 31 = 184.47. The four supply
    // columns show -1.00 because no plan is given.
    EXPECT_NE(l.find("  RtnSecRP      1 2000    1    1    1    0    1    184.47     -1.00     -1.00     -1.00     -1.00\n"),
              std::string::npos)
        << l;
    // The closing row holds the whole seepage, 5 cfs or 307.44, the loss of 30.74, and the returns
    // of both months, 184.47 + 136.15 = 320.62.
    EXPECT_NE(l.find("  RtnSecRP      1 2000    1    1    1    0    2     -1.00    307.44     30.74    320.62 C           \n"),
              std::string::npos)
        << l;
}

// Unlike a reuse plan, a recharge plan is credited while the water also reaches the river: C rises
// by 3. The field prech takes the full 5 cfs of seepage, psuply only the share that is back this
// month.
TEST_F(Seepage, ARechargePlanIsCredited) {
    const std::int32_t np = b.plan("P8", "B", 8);
    b.reservoirReturns(nr, {{"C", 100, b.delay({60, 40})}});
    rtnsecrp(np, nr, nr, 5, 0, acc);
    EXPECT_NEAR(plancom.prech(np), 5, 1e-6);
    EXPECT_NEAR(plancom.psuply(np), 3, 1e-5);
    EXPECT_NEAR(plancom.psuplyT(np), 3, 1e-5);
    EXPECT_NEAR(plancom.pcredm(1, np), 3, 1e-5);
    EXPECT_NEAR(plancom.pcredm(2, np), 2 * 31.0f / 28.0f, 1e-5);
    EXPECT_NEAR(sy2b.river(C), 125 + 3, 1e-4);
    EXPECT_TRUE(logHas("  RtnSecRP      1 2000    1    1    1    1    1    184.47      0.00    184.47      0.00    184.47\n"))
        << log();

    // A plan with a table of its own but no entries: nothing comes back.
    const std::int32_t other = b.plan("P9", "B", 8, b.delay({100}));
    const Basin::Flows before = b.flows();
    acc = 0;
    // The plan's own table replaces the reservoir's entries, so C gets nothing although the
    // reservoir still lists it. The recharge and the 10 percent loss are booked all the same.
    rtnsecrp(other, nr, nr, 5, 10, acc);
    EXPECT_EQ(b.flows(), before);
    EXPECT_NEAR(plancom.prech(other), 5, 1e-6);
    EXPECT_NEAR(acc, 0.5f, 1e-6);
}

}  // namespace
}  // namespace tav
