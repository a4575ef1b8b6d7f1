#include "river/gwsub.h"

#include <vector>

#include <gtest/gtest.h>

#include "river/river_fixture.h"

namespace tav {
namespace {

// The five-node basin: river A 100, B 105, C 125, D 125, T 20.
class GroundWater : public RiverTest {
protected:
    static std::vector<float> at(const Arr1<float>& a) { return {a(A), a(B), a(C), a(D), a(T)}; }
};

TEST_F(GroundWater, ADeficitDrawsOnTheRiverByTheWellSwitchAndANegativeRiverIsFed) {
    struct Case {
        const char* name;
        std::int32_t iwell;
        std::vector<float> gwstor, gwmaxr;  // before, at A..T
        float riverA;                        // river at A before (100 as settled)
        // After:
        std::vector<float> gwstorAfter, gw2gw, gw2riv, river;
    };
    const std::vector<float> none(5, 0.0f);
    const Case cases[] = {
        // The whole deficit at B, taken from B and every node below it.
        {"iwell 1 recharges in full", 1, {0, -5, 0, 0, 0}, none, 100, none, {0, 5, 0, 0, 0}, none,
         {100, 100, 120, 120, 20}},
        // No more than the node's maximum stream loss.
        {"iwell 2 recharges up to the loss limit", 2, {0, -5, 0, 0, 0}, {0, 3, 0, 0, 0}, 100, {0, -2, 0, 0, 0},
         {0, 3, 0, 0, 0}, none, {100, 102, 122, 122, 20}},
        // What passes the lower nodes fills their deficits: -3 + 5 is
        // full, -8 + 5 leaves -3 (their own limit 0 takes nothing more).
        {"the lower deficits fill with what passes", 3, {0, -5, -3, -8, 0}, {0, 10, 0, 0, 0}, 100,
         {0, 0, 0, -3, 0}, {0, 5, 0, 0, 0}, none, {100, 100, 120, 120, 20}},
        {"wells off take nothing", 0, {0, -5, 0, 0, 0}, none, 100, {0, -5, 0, 0, 0}, none, none,
         {100, 105, 125, 125, 20}},
        {"a deficit within 0.01 is left", 1, {0, -0.005f, 0, 0, 0}, none, 100, {0, -0.005f, 0, 0, 0}, none, none,
         {100, 105, 125, 125, 20}},
        // A river at -2 at A: 2 from ground water there, +2 at every lower
        // node, wells or not.
        {"a negative river is fed, wells off", 0, none, none, -2, {-2, 0, 0, 0, 0}, none, {2, 0, 0, 0, 0},
         {0, 107, 127, 127, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild();
        wel.iwell = c.iwell;
        for (std::int32_t n = 1; n <= 5; ++n) {
            wel.gwstor(n) = c.gwstor[std::size_t(n - 1)];
            wel.gwmaxr(n) = c.gwmaxr[std::size_t(n - 1)];
        }
        sy2b.river(A) = c.riverA;
        const std::vector<float> avinp = at(sy2b.avinp), qtribu = at(sy2.qtribu);
        const std::vector<float> river = at(sy2b.river);
        gwsub();
        EXPECT_TRUE(near(at(wel.gwstor), c.gwstorAfter));
        EXPECT_TRUE(near(at(wel.gw2gw), c.gw2gw));
        EXPECT_TRUE(near(at(wel.gw2riv), c.gw2riv));
        EXPECT_TRUE(near(at(sy2b.river), c.river));
        EXPECT_TRUE(near(at(sy2b.avail), c.river)) << "the step starts with avail equal to river";
        // Below the node the inflow from above changes with the river, at
        // the node its own inflow.
        const std::vector<float> d = change(river, at(sy2b.river));
        if (c.riverA < 0) {
            EXPECT_TRUE(near(at(sy2b.avinp), {avinp[0], avinp[1] + 2, avinp[2] + 2, avinp[3] + 2, avinp[4]}));
            EXPECT_TRUE(near(at(sy2.qtribu), {102, 5, 0, 0, 20}));
        } else {
            EXPECT_TRUE(near(at(sy2b.avinp), {avinp[0], avinp[1], avinp[2] + d[2], avinp[3] + d[3], avinp[4]}));
            EXPECT_TRUE(near(at(sy2.qtribu), {100, 5 + d[1], 0, 0, 20}));
        }
    }
}

TEST_F(GroundWater, TheLastStepsExchangesAreFoldedInFirst) {
    wel.iwell = 1;
    // A storage of -1, then 4 returned to the river and 1 recharged last
    // step: -4 to recharge now.
    wel.gwstor(C) = -1;
    wel.gw2riv(C) = 4;
    wel.gw2gw(C) = 1;
    gwsub();
    EXPECT_FLOAT_EQ(wel.gw2gw(C), 4);
    EXPECT_FLOAT_EQ(wel.gw2riv(C), 0);
    EXPECT_FLOAT_EQ(wel.gwstor(C), 0);
    EXPECT_FLOAT_EQ(sy2b.river(C), 121);
    EXPECT_FLOAT_EQ(sy2b.river(D), 121);
    EXPECT_FLOAT_EQ(sy2.qtribu(C), 0) << "an inflow taken below 0.01 is none";
}

}  // namespace
}  // namespace tav
