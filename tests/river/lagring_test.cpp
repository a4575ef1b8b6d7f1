// The one placement of return and depletion entries, in the forms the
// other river tests leave out: the plan wells, and the request a
// depletion leaves whatever its share.
#include "river/lagring.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "river/deplete.h"
#include "river/river_fixture.h"
#include "river/rtnsec.h"
#include "river/rtnsecw.h"

namespace tav {
namespace {

// Well W1 at A, alone, uses 50 percent of what it pumps; augmentation plan
// AUG at D.  10 cfs pumped: 5 cfs return, or 10 cfs deplete.
class Placements : public RiverTest {
protected:
    void setUp(bool daily, std::int32_t slot, std::int32_t option) {
        rebuild();
        if (daily)
            b.day(3, slot);
        else
            b.month(3, slot);
        ind.ioptio = option;
        dv2.reopchk = 0.01f;
        nw = b.well("W1", "A", 0, 50);
        np = b.plan("AUG", "D", 2);
    }
    std::int32_t nw = 0, np = 0, ieff2 = 1;
    float cur = -1, tot = -1, cuact = -1;
};

TEST_F(Placements, ThePlanOfAWellOwesItsLaterDepletionsAndIsMetByItsLaterReturns) {
    struct Case {
        const char* what;
        bool depletes, daily;
        std::int32_t option;
        float now;    // river and avtemp at C and D: + a return, - a depletion
        float later;  // the share in the next slot
    };
    // One entry at C of 100 percent by a table of 30 and 70, in March and
    // in the last slot of a ring of two: the later share lands in slot 1,
    // in April (30 days) as a flow of 31/30 of March's.
    const float april = 31.0f / 30.0f;
    const Case cases[] = {
        {"a depletion", true, false, 2, -3, 7 * april},
        {"a return", false, false, 2, 1.5f, 3.5f * april},
        {"a daily depletion", true, true, 2, -3, 7},
        {"a daily return", false, true, 2, 1.5f, 3.5f},
        {"a depletion in a base-flow run", true, false, 1, 0, 7 * april},
        {"a return in a base-flow run", false, false, 9, 0, 3.5f * april},
    };
    for (const Case& c : cases) {
        setUp(c.daily, 2, c.option);
        const std::int32_t table = b.delay({30, 70});
        if (c.depletes)
            b.wellDepletions(nw, {{"C", 100, table}});
        else
            b.wellReturns(nw, {{"C", 100, table}});
        const std::int32_t iord = sy2.iordnd(C);
        Arr2<float>& owed = c.daily ? plancom.pobld : plancom.pobl;
        owed(1, np) = owed(2, np) = 10;
        const Basin::Flows before = b.flows();

        if (c.depletes)
            depletep(10, cur, 0, nw, np);
        else
            rtnsecwp(10, cur, tot, cuact, 0, 1, 0, nw, 0, ieff2, 0, np);

        const float base = c.option == 2 ? 1.0f : 0.0f;
        EXPECT_TRUE(near(change(before.river, b.flows().river), {0, 0, c.now, c.now, 0})) << c.what;
        EXPECT_NEAR(sy4.avtemp(B), 0, 1e-6) << c.what;
        EXPECT_NEAR(sy4.avtemp(C), c.now, 1e-5) << c.what;
        EXPECT_NEAR(sy4.avtemp(D), c.now, 1e-5) << c.what;
        EXPECT_NEAR(cur, std::abs(c.now), 1e-5) << c.what;
        EXPECT_EQ(dv2.ireop, std::int32_t(base)) << c.what;
        // The current slot holds this step's share, in every run, and owes
        // nothing for it; the later share lands round the end of the ring.
        const float first = c.depletes ? 3 : 1.5f;
        const float slotNow = c.depletes ? depletionRing(2, iord) : returnRing(2, iord, 1);
        const float slotNext = c.depletes ? depletionRing(1, iord) : returnRing(1, iord, 1);
        EXPECT_NEAR(slotNow, first, 1e-5) << c.what;
        EXPECT_NEAR(slotNext, c.later, 1e-5) << c.what;
        EXPECT_FLOAT_EQ(owed(2, np), 10) << c.what;
        EXPECT_NEAR(owed(1, np), c.depletes ? 10 + c.later : 10 - c.later, 1e-5) << c.what;
    }
}

// A diversion's return without a plan, in plane 2 of the monthly ring or
// in the daily ring: 10 cfs diverted at 60 percent leave 4 cfs, by a table
// of 30 and 70 from the last slot of a ring of two: 1.2 cfs now in slot 2
// and at C and D, 2.8 in slot 1 (in April's 30 days, 2.8 x 31/30 a flow).
TEST_F(Placements, ADiversionsReturnFillsTheRingFromTheCurrentSlotRoundItsEnd) {
    for (const bool daily : {false, true}) {
        setUp(daily, 2, 2);
        const std::int32_t nd = b.diversion("D1", "B", 60);
        b.returns(nd, {{"C", 100, b.delay({30, 70})}});
        const std::int32_t iord = sy2.iordnd(C);
        const Basin::Flows before = b.flows();
        rtnsec(5, 10, 0, nd, 2, B, nd, ieff2);
        EXPECT_TRUE(near(change(before.river, b.flows().river), {0, 0, 1.2f, 1.2f, 0})) << daily;
        EXPECT_NEAR(returnRing(2, iord, 2), 1.2f, 1e-5) << daily;
        EXPECT_NEAR(returnRing(1, iord, 2), daily ? 2.8f : 2.8f * 31 / 30, 1e-5) << daily;
        if (!daily) EXPECT_EQ(returnRing(1, iord, 1) + returnRing(2, iord, 1), 0) << "plane 1 untouched";
    }
}

// A table longer than a year from slot 10 of a ring of 15, in November
// (30 days): share k lands in slot (8 + k) mod 15 + 1 as a flow over the
// days of the month it arrives in.  A return of 4 cfs (10 diverted at 60
// percent), a depletion of 10 cfs: share 4 arrives in February, 4 x 10
// percent x 30/28 = 0.428571 cfs in slot 13; share 14 in December, 4 x 3
// percent x 30/31 = 0.116129 in slot 8; in the daily ring 0.4 and 0.12.
// Every slot holds to the bit what spreading one share at a time gives.
TEST_F(Placements, ALongTableFillsTheRingRoundItsEndAsOneShareAtATimeWould) {
    const std::vector<float> pct = {10, 10, 10, 10, 10, 10, 5, 5, 5, 5, 5, 5, 4, 3, 3};
    struct Case {
        bool depletes, daily;
        float slot13, slot8;  // per unit of the amount placed
    };
    const Case cases[] = {
        {false, false, 0.1f * 30 / 28, 0.03f * 30 / 31},
        {true, false, 0.1f * 30 / 28, 0.03f * 30 / 31},
        {false, true, 0.1f, 0.03f},
        {true, true, 0.1f, 0.03f},
    };
    for (const Case& c : cases) {
        rebuild();
        if (c.daily)
            b.day(11, 10);
        else
            b.month(11, 10);
        ind.ioptio = 2;
        dv2.reopchk = 0.01f;
        const std::int32_t table = b.delay(pct);
        const std::int32_t nd = b.diversion("D1", "B", 60);
        const std::int32_t nw1 = b.well("W1", "A", 0, 50);
        b.returns(nd, {{"C", 100, table}});
        b.wellDepletions(nw1, {{"C", 100, table}});
        const float amount = c.depletes ? 10 : 4;
        if (c.depletes)
            deplete(amount, cur, 0, nw1);
        else
            rtnsec(5, 10, 0, nd, 2, B, nd, ieff2);

        const std::int32_t iord = sy2.iordnd(C);
        const auto ring = [&](std::int32_t s) { return c.depletes ? depletionRing(s, iord) : returnRing(s, iord, 2); };
        const std::string what = std::string(c.depletes ? "a depletion" : "a return") + (c.daily ? ", daily" : "");
        EXPECT_NEAR(ring(10), 0.1f * amount, 1e-5) << what;
        EXPECT_NEAR(ring(13), c.slot13 * amount, 1e-5) << what;
        EXPECT_NEAR(ring(8), c.slot8 * amount, 1e-5) << what;
        std::array<float, 16> one{};
        spreadLag(amount * 100 * 0.0001f, table, [&](std::int32_t s, float v) { one[std::size_t(s)] += v; });
        for (std::int32_t s = 1; s <= 15; ++s) EXPECT_EQ(ring(s), one[std::size_t(s)]) << what << ", slot " << s;
    }
}

TEST_F(Placements, ADepletionAsksForTheWalkAgainHoweverSmallItsShare) {
    struct Case {
        const char* what;
        char form;  // d a diversion's return, w a well's return, p a well's depletion
        std::int32_t ireop;
        float reopret;  // 7: left as it was
    };
    // One entry at A of 100 percent whose first delay value, 0.1, brings
    // 0.004 to 0.01 cfs now: within a threshold of 0.02.
    const Case cases[] = {
        {"a diversion's return above the diverter", 'd', 0, 0.004f},
        {"a well's return", 'w', 0, 0.005f},
        {"a well's depletion", 'p', 1, 7},
    };
    for (const Case& c : cases) {
        setUp(false, 1, 2);
        dv2.reopchk = 0.02f;
        const std::int32_t table = b.delay({0.1f, 99.9f});
        const std::int32_t nd = b.diversion("D1", "B", 60);
        b.returns(nd, {{"A", 100, table}});
        b.wellReturns(nw, {{"A", 100, table}});
        b.wellDepletions(nw, {{"A", 100, table}});
        dv2.reopret = 7;
        if (c.form == 'd')
            rtnsec(5, 10, 0, nd, 2, B, nd, ieff2);
        else if (c.form == 'w')
            rtnsecw(10, cur, tot, cuact, 0, 1, 0, nw, 0, ieff2, 0);
        else
            deplete(10, cur, 0, nw);
        EXPECT_EQ(dv2.ireop, c.ireop) << c.what;
        EXPECT_NEAR(dv2.reopret, c.reopret, 1e-6) << c.what;
    }
}

// A daily run restarts the walk on 0.001 cfs (ireopx 0): a diversion's
// return above it of 0.002 cfs today asks for the walk again, one of
// 0.0005 does not.  (10 cfs diverted at 60 percent bring 0.004 now.)
TEST_F(Placements, ADailyReturnAboveTheDiverterAsksForTheWalkAboveTheDailyThreshold) {
    struct Case {
        float diverted, now;
        std::int32_t ireop;
    };
    const Case cases[] = {{5, 0.002f, 1}, {1.25f, 0.0005f, 0}};
    for (const Case& c : cases) {
        setUp(true, 1, 2);
        dv2.reopchk = 0.001f;
        const std::int32_t table = b.delay({0.1f, 99.9f});
        const std::int32_t nd = b.diversion("D1", "B", 60);
        b.returns(nd, {{"A", 100, table}});
        rtnsec(5, c.diverted, 0, nd, 2, B, nd, ieff2);
        EXPECT_NEAR(dv2.reopret, c.now, 1e-6) << c.diverted;
        EXPECT_EQ(dv2.ireop, c.ireop) << c.diverted;
    }
}

}  // namespace
}  // namespace tav
