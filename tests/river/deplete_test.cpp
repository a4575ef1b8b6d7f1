/*
 * Checks how pumping at a well is charged to the river, now and in later steps. Each test gives
 * the well its return nodes, percents and delay pattern, runs deplete or depletep once or more,
 * and compares flows, the ring of depletions by slot and node, and the well's totals. The calls
 * work on shared global state, so flows are copied beforehand and compared as differences.
 */
#include "river/deplete.h"

#include <gtest/gtest.h>

#include "river/river_fixture.h"

namespace tav {
namespace {

// Well W1 at A depletes the river at B.
class Deplete : public RiverTest {
protected:
    Deplete() { nw = b.well("W1", "A", 0, 50); }
    std::int32_t nw = 0;
    float dcur = -1;
    // The ring is indexed by the node's order number from iordnd, not by the node itself.
    float depl(std::int32_t slot, std::int32_t node) const { return sy3.depl(slot, sy2.iordnd(node)); }
};

TEST_F(Deplete, AWellWithoutDepletionEntriesChangesNothing) {
    // Set to 1 beforehand so that the 0 expected below proves deplete clears it; dcur likewise
    // starts at -1.
    dv2.ireop = 1;
    const Basin::Flows before = b.flows();
    deplete(10, dcur, 0, nw);
    EXPECT_EQ(b.flows(), before);
    EXPECT_EQ(dv2.ireop, 0);
    EXPECT_FLOAT_EQ(dcur, 0);
    EXPECT_FLOAT_EQ(wel.deptotw(nw), 0);
}

TEST_F(Deplete, TheCurrentDepletionLeavesTheRiverNow) {
    b.wellDepletions(nw, {{"B", 100, b.delay({100})}});
    const Basin::Flows before = b.flows();
    deplete(10, dcur, 0, nw);
    const Basin::Flows now = b.flows();
    EXPECT_TRUE(near(change(before.river, now.river), {0, -10, -10, -10, 0}));
    EXPECT_TRUE(near(change(before.avail, now.avail), {0, -10, -10, -10, 0}));
    // Unlike river and avail, avinp is unchanged at B itself and drops only from C down.
    EXPECT_TRUE(near(change(before.avinp, now.avinp), {0, 0, -10, -10, 0}));
    EXPECT_EQ(now.qtribu, before.qtribu);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdDepletion, B), 10);
    EXPECT_FLOAT_EQ(wel.depcurw(nw), 10);
    EXPECT_FLOAT_EQ(depl(1, B), 10);
    EXPECT_FLOAT_EQ(depl(2, B), 0);
    EXPECT_FLOAT_EQ(dcur, 10);
    EXPECT_EQ(dv2.ireop, 1);
    EXPECT_FLOAT_EQ(wel.deptotw(nw), 0);

    // A depletion may drive avail negative; it is not held at zero.
    deplete(200, dcur, 0, nw);
    EXPECT_LT(sy2b.avail(B), 0);
}

TEST_F(Deplete, SalvageAndLaterDepletions) {
    b.month(12, 2);
    b.wellDepletions(nw, {{"C", 60, b.delay({25, 75})}});
    deplete(10, dcur, 0, nw);
    EXPECT_NEAR(wel.deptotw(nw), 4, 1e-5);  // 40 percent draws on no river node
    // 60 percent of 10 reaches C, which is 6: 25 percent now gives 1.5 and 75 percent next month
    // gives 4.5.
    EXPECT_NEAR(dcur, 1.5f, 1e-5);
    EXPECT_NEAR(depl(2, C), 1.5f, 1e-5);
    EXPECT_NEAR(depl(1, C), 4.5f, 1e-5);  // the ring of 2 slots wraps; January has 31 days too
}

TEST_F(Deplete, BaseFlowOptionsFillTheRingOnly) {
    ind.ioptio = 1;
    b.wellDepletions(nw, {{"B", 100, b.delay({100})}});
    const Basin::Flows before = b.flows();
    deplete(10, dcur, 0, nw);
    EXPECT_EQ(b.flows(), before);
    EXPECT_FLOAT_EQ(depl(1, B), 10);
    EXPECT_EQ(dv2.ireop, 0);
    EXPECT_FLOAT_EQ(dcur, 0);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdDepletion, B), 0);
}

TEST_F(Deplete, APlanOwesTheFutureDepletions) {
    const std::int32_t np = b.plan("AUG", "D", 2);
    b.wellDepletions(nw, {{"B", 100, b.delay({30, 70})}});
    depletep(10, dcur, 0, nw, np);
    EXPECT_FLOAT_EQ(depl(1, B), 3);
    // The ring holds rates, so January's 7 over 31 days is scaled to February's 28 to keep the
    // volume.
    EXPECT_NEAR(depl(2, B), 7 * 31.0f / 28.0f, 1e-5);
    // Only later depletions become the plan's obligation; the current 3 is taken from avtemp from
    // B down instead.
    EXPECT_FLOAT_EQ(plancom.pobl(1, np), 0);
    EXPECT_NEAR(plancom.pobl(2, np), 7 * 31.0f / 28.0f, 1e-5);
    EXPECT_FLOAT_EQ(sy4.avtemp(B), -3);
    EXPECT_FLOAT_EQ(sy4.avtemp(D), -3);
    EXPECT_FLOAT_EQ(sy4.avtemp(A), 0);

    // In the daily model, from the current day on.
    b.day(1, 1);
    depletep(10, dcur, 0, nw, np);
    EXPECT_FLOAT_EQ(sy3.depld(1, sy2.iordnd(B)), 3);
    EXPECT_FLOAT_EQ(plancom.pobld(1, np), 0);
    // Days are equally long, so the 7 carries over unscaled.
    EXPECT_FLOAT_EQ(plancom.pobld(2, np), 7);
}

TEST_F(Deplete, TheLastSlotWrapsToTheFirst) {
    b.month(3, 2);
    b.wellDepletions(nw, {{"B", 100, b.delay({50, 50})}});
    deplete(10, dcur, 0, nw);
    EXPECT_FLOAT_EQ(depl(2, B), 5);
    EXPECT_NEAR(depl(1, B), 5 * 31.0f / 30.0f, 1e-5);  // March into April
}

}  // namespace
}  // namespace tav
