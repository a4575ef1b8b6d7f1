/*
 * Checks how pumped water that a well does not consume returns to the river, now and in later
 * steps. The fixture pumps 10 cfs through rtnsecw, or through rtnsecwp when a plan is involved,
 * and the tests compare the river arrays before and after. The output arguments, the reopening
 * flag and the running totals in the shared state are checked too. Several tests pump more than
 * once without a rebuild, so their later expectations build on the earlier calls.
 */
#include "river/rtnsecw.h"

#include <vector>

#include <gtest/gtest.h>

#include "river/river_fixture.h"

namespace tav {
namespace {

// Well W1 at A, alone, uses 50 percent of what it pumps: 10 cfs pumped
// leave 5 to return.
class WellReturns : public RiverTest {
protected:
    WellReturns() {
        dv2.reopchk = 0.01f;
        nw = b.well("W1", "A", 0, 50);
    }
    std::int32_t nw = 0;
    std::int32_t ieff2 = 1;
    // Starting at -1 makes visible which outputs a call writes. Without return entries cur becomes
    // 0, while tot and cuact keep their -1.
    float cur = -1, tot = -1, cuact = -1;

    void pump(std::int32_t ispr = 0, std::int32_t nd = 0) { rtnsecw(10, cur, tot, cuact, 0, 1, 0, nw, nd, ieff2, ispr); }
    void pumpForPlan(std::int32_t np) { rtnsecwp(10, cur, tot, cuact, 0, 1, 0, nw, 0, ieff2, 0, np); }
};

TEST_F(WellReturns, AWellWithoutReturnEntriesChangesNothing) {
    dv2.ireop = 1;
    const Basin::Flows before = b.flows();
    pump();
    EXPECT_EQ(b.flows(), before);
    EXPECT_EQ(dv2.ireop, 0);
    EXPECT_FLOAT_EQ(cur, 0);
    EXPECT_FLOAT_EQ(tot, -1);
    EXPECT_FLOAT_EQ(cuact, -1);
    EXPECT_FLOAT_EQ(effmaxc.cuaccw(nw), 0);
}

// The entry at B returns 2 cfs in each case, yet cur, reopret and ireop follow the second entry.
// In the third case that is 5 * 0.6 * 0.001 = 0.003, below the threshold of 0.01, so the flag
// stays 0.
TEST_F(WellReturns, EveryReturnAsksForTheWalkAgain) {
    struct Case {
        const char* what;
        const char* node;
        std::vector<float> table;
        std::int32_t ireop;
        float cur;
    };
    const Case cases[] = {
        {"below the well", "C", {100}, 1, 5},
        {"at the well", "A", {100}, 1, 5},
        {"a current share within the threshold", "C", {0.1f, 99.9f}, 0, 0.005f},
    };
    for (const Case& c : cases) {
        rebuild();
        dv2.reopchk = 0.01f;
        nw = b.well("W1", "A", 0, 50);
        // The last entry decides.
        b.wellReturns(nw, {{"B", 40, b.delay({100})}, {c.node, 60, b.delay(c.table)}});
        pump();
        EXPECT_EQ(dv2.ireop, c.ireop) << c.what;
        EXPECT_NEAR(cur, c.cur * 0.6f, 1e-5) << c.what;
        EXPECT_NEAR(dv2.reopret, cur, 1e-7) << c.what;
        EXPECT_NEAR(cuact, 5, 1e-5) << c.what;
        EXPECT_NEAR(effmaxc.cuaccw(nw), 5, 1e-5) << c.what;
    }
}

TEST_F(WellReturns, ReturnsComeBackNowAndLater) {
    b.wellReturns(nw, {{"C", 80, b.delay({50, 50})}});
    const Basin::Flows before = b.flows();
    pump();
    // 5 cfs return, 80 percent to C, half of it now: 2 now, 2 next month.
    EXPECT_TRUE(near(change(before.river, b.flows().river), {0, 0, 2, 2, 0}));
    EXPECT_NEAR(sy3.retur(1, sy2.iordnd(C), 1), 2, 1e-5);
    EXPECT_NEAR(sy3.retur(2, sy2.iordnd(C), 1), 2 * 31.0f / 28.0f, 1e-5);
    // The incoming -1 is overwritten, not added to. The daily call below raises the value to 2, so
    // the loss itself runs on from call to call.
    EXPECT_NEAR(tot, 1, 1e-5);  // 20 percent never comes back
    EXPECT_NEAR(wel.rtnstrw(nw), 1, 1e-5);

    b.day(1, 1);
    // Empties the daily returns so that the two slots show this call alone: 2 cfs each, with no
    // month-length factor.
    sy3.retd.fill(0);
    pump();
    EXPECT_NEAR(sy3.retd(1, sy2.iordnd(C)), 2, 1e-5);
    EXPECT_NEAR(sy3.retd(2, sy2.iordnd(C)), 2, 1e-5);
    EXPECT_NEAR(tot, 2, 1e-5);

    // Under this option the call leaves the river and the flag alone but still books the returns,
    // so the first daily slot grows from 2 to 4.
    ind.ioptio = 9;
    const Basin::Flows quiet = b.flows();
    pump();
    EXPECT_EQ(b.flows(), quiet);
    EXPECT_EQ(dv2.ireop, 0);
    EXPECT_NEAR(sy3.retd(1, sy2.iordnd(C)), 4, 1e-5);
}

// With ieffmax at 1, use is the pumping times the maximum efficiency, up to the requirement still
// open. Flood use is 10 * 0.8 = 8 and leaves 12 of 20; sprinkler use is 10 * 0.9 = 9 and leaves 3;
// together they make 17.
TEST_F(WellReturns, TheUseRuleOfTheWellOrOfItsDiversion) {
    b.wellReturns(nw, {{"C", 100, b.delay({100})}});
    effmaxc.ieffmax = 1;
    effmaxc.effmaxw(nw) = 80;
    effmaxc.effmaxs(nw) = 90;
    effmaxc.diwrreqw(nw) = 20;
    pump(0);
    EXPECT_NEAR(cuact, 8, 1e-5);
    pump(1);
    EXPECT_NEAR(cuact, 9, 1e-5);
    EXPECT_NEAR(effmaxc.diwrreqw(nw), 3, 1e-5);
    EXPECT_NEAR(effmaxc.cuacc2w(nw), 17, 1e-5);

    // Tied to a diversion: the diversion's requirement.
    const std::int32_t nd = b.diversion("D1", "A", 60);
    // The requirement of 3 caps the use, and the diversion's counters record it. The well's own
    // cuaccw still grows, from 17 to 20.
    effmaxc.diwrreq(nd) = 3;
    pump(0, nd);
    EXPECT_NEAR(cuact, 3, 1e-5);
    EXPECT_NEAR(effmaxc.diwrreq(nd), 0, 1e-5);
    EXPECT_NEAR(effmaxc.cuacc2(nd), 3, 1e-5);
    EXPECT_NEAR(effmaxc.cuaccw(nw), 20, 1e-5);

    // The land categories of a well alone: its sprinkler land.
    newcu.icuapp = 1;
    tsfilec.effsprw(nw) = 0.9f;
    tsfilec.AreaGSw(nw) = 1;
    // The sprinklers could use 10 * 0.9 = 9, but the land needs only 4.
    effmaxc.dIwrGSw(nw) = 4;
    pump(1);
    EXPECT_NEAR(cuact, 4, 1e-5);
}

// Only the later return lowers an obligation: slot 2 falls from 10 by 2 * 31 / 28 to about 7.79,
// while the 3 cfs back now leave slot 1 at 0. They also show in avtemp from C down. As everything
// returns, tot goes from 99 to 0.
TEST_F(WellReturns, APlanWellLowersThePlansFutureObligations) {
    const std::int32_t np = b.plan("AUG", "D", 2);
    b.wellReturns(nw, {{"C", 100, b.delay({60, 40})}});
    plancom.pobl(2, np) = 10;
    newcu.icuapp = 1;  // ignored: one efficiency always
    tot = 99;
    pumpForPlan(np);
    EXPECT_NEAR(sy2b.river(C), 125 + 3, 1e-4);
    EXPECT_NEAR(sy4.avtemp(C), 3, 1e-5);
    EXPECT_NEAR(sy4.avtemp(D), 3, 1e-5);
    EXPECT_NEAR(sy4.avtemp(B), 0, 1e-6);
    EXPECT_NEAR(sy3.retur(1, sy2.iordnd(C), 1), 3, 1e-5);
    const float later = 2 * 31.0f / 28.0f;
    EXPECT_NEAR(sy3.retur(2, sy2.iordnd(C), 1), later, 1e-5);
    EXPECT_NEAR(plancom.pobl(1, np), 0, 1e-6);
    EXPECT_NEAR(plancom.pobl(2, np), 10 - later, 1e-5);
    EXPECT_NEAR(tot, 0, 1e-6);
    EXPECT_NEAR(cuact, 5, 1e-5);
}

}  // namespace
}  // namespace tav
