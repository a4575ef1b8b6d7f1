// Reservoir seepage taken from storage and the accounts and returned to
// the river.
#include "river/sepsec.h"

#include <vector>

#include <gtest/gtest.h>

#include "river/reservoir_fixture.h"

namespace tav {
namespace {

class ReservoirSeepage : public ReservoirTest {
protected:
    static constexpr float fac = 1.9835f * 31;  // January
};

TEST_F(ReservoirSeepage, TakenByContentAndReturnedThroughTheReturnEntries) {
    b.reservoirReturns(nr, {{"C", 100, b.delay({60, 40})}});
    b.contents(nr, {300, 100});
    const Basin::Flows before = b.flows();
    sepsec();
    // 400 af seep 4 af in the month.
    EXPECT_NEAR(rs1.sepres(nr), 4, 1e-5);
    EXPECT_NEAR(rs1.cursto(nr), 396, 1e-4);
    EXPECT_TRUE(near(accounts(), {297, 99}));
    EXPECT_TRUE(near(column(25), {3, 1}));
    // 60 percent of 4 af as a flow over January comes back at C now.
    const float now = 0.6f * 4 / fac;
    EXPECT_TRUE(near(change(before.river, b.flows().river), {0, 0, now, now, 0}, 1e-6f));
    EXPECT_NEAR(sy3.retur(2, sy2.iordnd(C), 1), 0.4f * 4 / fac * 31 / 28, 1e-7);
    EXPECT_EQ(plancom.rtnstrr(nr), 0);
}

TEST_F(ReservoirSeepage, TheLossOfEachStepAndARechargePlan) {
    // 80 percent comes back, 20 percent is lost.
    b.reservoirReturns(nr, {{"C", 80, b.delay({100})}});
    plancom.pctrtnr(nr) = 20;
    const std::int32_t np = b.plan("P8", "B", 8);
    plancom.iplnres(nr) = np;
    b.contents(nr, {300, 100});
    for (int step = 1; step <= 2; ++step) {
        sepsec();
        // The loss of this step alone, not of the steps before.
        EXPECT_NEAR(plancom.rtnstrr(nr), 0.2f * rs1.sepres(nr) / fac, 1e-7) << step;
    }
    // Two steps of 4 and 3.96 af credited to the plan.
    EXPECT_NEAR(plancom.prech(np), (4 + 3.96f) / fac, 1e-6);
}

TEST_F(ReservoirSeepage, ADailyStepTheSmallestSeepageAndTheLimitOfStorage) {
    b.day(1, 3);
    b.contents(nr, {300, 100});
    sepsec();
    EXPECT_NEAR(rs1.sepres(nr), 4.0f / 31, 1e-6);
    EXPECT_NEAR(rs1.cursto(nr), 400 - 4.0f / 31, 1e-4);

    // 0.00005 af a month: recorded, neither charged nor returned.
    rebuildReservoir();
    b.reservoirReturns(nr, {{"C", 100, b.delay({100})}});
    b.curve(nr, {{0, 0, 0}, {1000, 100, 0.000125f}});
    b.contents(nr, {300, 100});
    const Basin::Flows before = b.flows();
    sepsec();
    EXPECT_NEAR(rs1.sepres(nr), 0.00005f, 1e-8);
    EXPECT_EQ(rs1.cursto(nr), 400);
    EXPECT_TRUE(near(accounts(), {300, 100}, 0));
    EXPECT_EQ(b.flows(), before);

    // A table that seeps more than the reservoir holds: all of it.
    rebuildReservoir();
    b.curve(nr, {{0, 0, 0}, {1000, 100, 5000}});
    b.contents(nr, {30, 10});
    sepsec();
    EXPECT_NEAR(rs1.sepres(nr), 40, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 0, 1e-4);
    EXPECT_TRUE(near(accounts(), {0, 0}));
    EXPECT_TRUE(near(column(25), {30, 10}));
}

// When the accounts hold less than the storage they account for, what
// their shares leave comes from the last account up, and the first takes
// any rest below empty.
TEST_F(ReservoirSeepage, WhatTheSharesLeave) {
    b.contents(nr, {2, 1});
    rs1.cursto(nr) = 400;  // 4 af of seepage from 3 af of accounts
    sepsec();
    EXPECT_TRUE(near(accounts(), {-1, 0}));
    EXPECT_TRUE(near(column(25), {3, 1}));

    // An empty account is passed over; the other gives all.
    rebuildReservoir();
    b.contents(nr, {0, 3});
    rs1.cursto(nr) = 400;
    sepsec();
    EXPECT_TRUE(near(accounts(), {-1, 0}));
    EXPECT_TRUE(near(column(25), {1, 3}));

    // Off: nothing.
    rebuildReservoir();
    b.contents(nr, {300, 100});
    rs1.iressw(nr) = 0;
    sepsec();
    EXPECT_EQ(rs1.sepres(nr), 0);
    EXPECT_EQ(rs1.cursto(nr), 400);
}

}  // namespace
}  // namespace tav
