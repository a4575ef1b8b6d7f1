/*
 * Checks the routines that take an amount of water from a node and from the nodes below it. The
 * tests compare the flow arrays before and after takout, which changes four arrays together, and
 * takou2, which changes one. Water runs from A through B and C to D, and T joins at C. Two of the
 * tests repeat their cases with the network laid out in chains, which must give the same results
 * and is undone after each pass.
 */
#include "river/takout.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/downstream.h"
#include "river/river_fixture.h"

namespace tav {
namespace {

using Takout = RiverTest;

// The river and avail change at the node and at the nodes below it, ndns nodes in all. avinp
// changes only below the node, and qtribu only at the node, when the count is above 1 and iwhy is
// not 2.
TEST_F(Takout, ChangesTheNodeAndEverythingBelowIt) {
    struct Case {
        const char* what;
        std::int32_t at;
        float amount;
        std::int32_t ndns;
        std::int32_t iwhy;
        // Changes at A, B, C, D, T.
        std::vector<float> river, avail, avinp, qtribu;
    };
    const std::vector<float> none = {0, 0, 0, 0, 0};
    const Case cases[] = {
        {"at the outlet only the node's avail and river", D, 10, 1, 1, {0, 0, 0, -10, 0}, {0, 0, 0, -10, 0}, none,
         none},
        {"mid-river, iwhy 2: qtribu kept, avinp below only", B, 10, 3, 2, {0, -10, -10, -10, 0},
         {0, -10, -10, -10, 0}, {0, 0, -10, -10, 0}, none},
        {"mid-river: the node's tributary inflow too", B, 10, 3, 1, {0, -10, -10, -10, 0}, {0, -10, -10, -10, 0},
         {0, 0, -10, -10, 0}, {0, -10, 0, 0, 0}},
        {"a negative amount adds water", A, -7, 4, 0, {7, 7, 7, 7, 0}, {7, 7, 7, 7, 0}, {0, 7, 7, 7, 0},
         {7, 0, 0, 0, 0}},
        {"a count of 1 changes the node alone", B, 10, 1, 1, {0, -10, 0, 0, 0}, {0, -10, 0, 0, 0}, none, none},
        {"a tributary reaches the main stem", T, 4, 3, 1, {0, 0, -4, -4, -4}, {0, 0, -4, -4, -4},
         {0, 0, -4, -4, 0}, {0, 0, 0, 0, -4}},
    };
    // Node by node, and with the network laid out in runs (A B C D, then
    // T joining C), walked by stretches of nodes that follow one another.
    for (const bool laid : {false, true}) {
        for (const Case& c : cases) {
            b.settle();
            if (laid) layChains(ind.numsta);
            // Flows are compared as differences, so these values serve as a starting point only,
            // and amounts larger than the inflow, such as 10 from 5 at B, are part of the test.
            sy2.qtribu(A) = 100, sy2.qtribu(B) = 5, sy2.qtribu(C) = 0, sy2.qtribu(D) = 0, sy2.qtribu(T) = 20;
            const Basin::Flows before = b.flows();
            takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.amount, c.ndns, c.at, c.iwhy);
            const Basin::Flows now = b.flows();
            EXPECT_TRUE(near(change(before.river, now.river), c.river)) << c.what << ", laid " << laid;
            EXPECT_TRUE(near(change(before.avail, now.avail), c.avail)) << c.what << ", laid " << laid;
            EXPECT_TRUE(near(change(before.avinp, now.avinp), c.avinp)) << c.what << ", laid " << laid;
            EXPECT_TRUE(near(change(before.qtribu, now.qtribu), c.qtribu)) << c.what << ", laid " << laid;
        }
        dropChains();
    }
}

// The first call takes 5 from B, C and D, and the second 1 more from D alone: 50 - 5 - 1 = 44. A
// lies above and T on the side, so both keep 50, and the arrays that takout changes are not
// touched.
TEST_F(Takout, TakesFromOneArrayAlone) {
    for (std::int32_t is = 1; is <= 5; ++is) sy4.avtemp(is) = 50;
    const Basin::Flows before = b.flows();
    takou2(sy4.avtemp, 5, 3, B);
    takou2(sy4.avtemp, 1, 1, D);
    std::vector<float> got;
    for (std::int32_t is = 1; is <= 5; ++is) got.push_back(sy4.avtemp(is));
    EXPECT_TRUE(near(got, {50, 45, 45, 44, 50}));
    EXPECT_EQ(b.flows(), before);
}

// A count larger than the chain must stop the run with code 1 in both layouts rather than walk
// past the outlet.
TEST_F(Takout, AChainShorterThanItsCountStopsNamingTheNode) {
    for (const bool laid : {false, true}) {
        fresh();
        if (laid) layChains(ind.numsta);
        // The count of B says 5 nodes; its chain holds 3.
        EXPECT_EQ(stopCode([] { takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, 1, 5, B, 1); }), 1);
        EXPECT_TRUE(logHas("  Takout; Problem the river network below node     3 C")) << log();
        // A count of 5 at B asks for 4 nodes below it, but only C and D exist. The message names
        // C, the first node below B; for takou2 from A it is B.
        EXPECT_TRUE(logHas("reaches the outlet after 2 of the 4 nodes")) << log();
        fresh();
        EXPECT_EQ(stopCode([] { takou2(sy4.avtemp, 1, 9, A); }), 1);
        EXPECT_TRUE(logHas("  Takou2; Problem the river network below node     2 B")) << log();
        dropChains();
    }
}

}  // namespace
}  // namespace tav
