#include "river/dnmfso.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frame/downstream.h"
#include "river/river_fixture.h"
#include "river/takout.h"

namespace tav {
namespace {

using Dnmfso = RiverTest;

void setAvail(const std::vector<float>& v) {
    for (std::size_t k = 0; k < v.size(); ++k) sy2b.avail(std::int32_t(k + 1)) = v[k];
}

TEST_F(Dnmfso, FindsTheLeastFlowBelowANode) {
    struct Case {
        const char* what;
        std::vector<float> avail;  // A, B, C, D, T
        std::int32_t at, ndns, want;
    };
    const Case cases[] = {
        {"the least node below", {100, 105, 40, 125, 20}, A, 4, C},
        {"a tie keeps the upper node", {100, 30, 30, 30, 20}, A, 4, B},
        {"the node itself when it is least", {10, 105, 40, 125, 20}, A, 4, A},
        {"a count of 1 gives the node", {100, 105, 40, 125, 20}, A, 1, A},
        {"a count of 0 gives the node", {100, 105, 40, 125, 20}, B, 0, B},
        {"only the nodes counted", {100, 105, 40, 1, 20}, A, 3, C},
        {"from a tributary", {100, 105, 40, 125, 20}, T, 3, T},
        {"from a tributary, below it", {100, 105, 4, 125, 20}, T, 3, C},
    };
    for (const Case& c : cases) {
        setAvail(c.avail);
        std::int32_t imcd = -1;
        dnmfso(sy2b.avail, c.at, c.ndns, imcd);
        EXPECT_EQ(imcd, c.want) << c.what;
    }
}

// Every node at once finds what dnmfso finds over the node's whole chain,
// the tributary T (listed after the outlet) included; ties keep the upper
// node there too.
TEST_F(Dnmfso, FindsTheLeastFlowBelowEveryNode) {
    const std::vector<std::vector<float>> avails = {
        {100, 105, 40, 125, 20}, {100, 30, 30, 30, 20}, {10, 105, 40, 125, 20},
        {100, 105, 4, 125, 20},  {7, 7, 7, 7, 7},       {50, 60, 70, 1, 90},
    };
    for (const auto& a : avails) {
        setAvail(a);
        Arr1<std::int32_t> least{5};
        dnmfsoa(sy2b.avail, 5, least);
        for (std::int32_t is = 1; is <= 5; ++is) {
            std::int32_t imcd = 0;
            dnmfso(sy2b.avail, is, sy2.ndnnod(is), imcd);
            EXPECT_EQ(least(is), imcd) << "node " << is << " of {" << a[0] << ", " << a[1] << ", " << a[2] << ", "
                                       << a[3] << ", " << a[4] << "}";
        }
    }
    // By hand, {100, 30, 30, 30, 20}: A and B find B (the upper of the
    // tie of B, C and D), C finds itself (tied with D), D is alone, and T
    // itself (its 20 is below C's and D's 30).
    setAvail({100, 30, 30, 30, 20});
    Arr1<std::int32_t> least{5};
    dnmfsoa(sy2b.avail, 5, least);
    EXPECT_EQ(least(A), B);
    EXPECT_EQ(least(B), B);
    EXPECT_EQ(least(C), C);
    EXPECT_EQ(least(D), D);
    EXPECT_EQ(least(T), T);
}

// In the walk the least flow below a node comes from the tables of the
// laid-out runs (A B C D, then T, which joins at C): for every node and
// count they find what the walk down the chain finds, ties included, and
// after every write of avail through the primitives as well.
TEST_F(Dnmfso, TheWalksTablesFindWhatTheChainFinds) {
    layChains(5);
    const auto scan = [](std::int32_t is, std::int32_t n) {
        leastTables(false);
        std::int32_t imcd = 0;
        dnmfso(sy2b.avail, is, n, imcd);
        return imcd;
    };
    const auto tables = [](std::int32_t is, std::int32_t n) {
        std::int32_t imcd = 0;
        dnmfso(sy2b.avail, is, n, imcd);
        return imcd;
    };
    const std::vector<std::vector<float>> avails = {
        {100, 105, 40, 125, 20}, {100, 30, 30, 30, 20}, {7, 7, 7, 7, 7}, {50, 60, 70, 1, 90}, {0, 5, 0, 5, 0}};
    for (const auto& a : avails) {
        for (const float take : {0.0f, 3.0f, 20.0f}) {
            setAvail(a);
            leastTables(true);
            for (std::int32_t is = 1; is <= 5; ++is) (void)tables(is, sy2.ndnnod(is));  // the tables are fresh
            takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, take, sy2.ndnnod(B), B, 2);
            takou2(sy2b.avail, take / 2, 1, T);
            for (std::int32_t is = 1; is <= 5; ++is)
                for (std::int32_t n = 1; n <= sy2.ndnnod(is); ++n) {
                    leastTables(true);
                    const std::int32_t got = tables(is, n);
                    EXPECT_EQ(got, scan(is, n)) << "node " << is << ", " << n << " nodes, " << take << " taken";
                }
        }
    }
    // By hand, {100, 30, 30, 30, 20}: from A the upper node of the tie of
    // B, C and D; from T (20) T itself, and from D alone D.
    setAvail({100, 30, 30, 30, 20});
    leastTables(true);
    EXPECT_EQ(tables(A, 4), B);
    EXPECT_EQ(tables(T, 3), T);
    EXPECT_EQ(tables(D, 1), D);
    leastTables(false);
    dropChains();
}

TEST_F(Dnmfso, AChainShorterThanItsCountStops) {
    setAvail({100, 105, 40, 125, 20});
    std::int32_t imcd = 0;
    EXPECT_EQ(stopCode([&] { dnmfso(sy2b.avail, B, 4, imcd); }), 1);
    EXPECT_TRUE(logHas("  DnmFso; nd, ndns imcd, iss 4 4 3 0\n")) << log();
    EXPECT_TRUE(logHas("    Stopped in DnmFso\n")) << log();
    EXPECT_EQ(console.screen(), "    Stopped in DnmFso\n    See the *.log file\nStop 1\n");
}

TEST_F(Dnmfso, FindsTheLeastFlowOfTheNetwork) {
    std::int32_t imcd = 0;
    setAvail({7, 7, 7, 7, 7});
    dnmfsow(sy2b.avail, 5, imcd);
    EXPECT_EQ(imcd, 1);
    setAvail({7, 3, 9, 3, 7});
    dnmfsow(sy2b.avail, 5, imcd);
    EXPECT_EQ(imcd, 2);
    dnmfsow(sy2b.avail, 0, imcd);
    EXPECT_EQ(imcd, 1);
}

// Over a network longer than a few vector lanes: the first node of the
// least flow wherever it lies (a tie, a zero of either sign, the last
// nodes past the whole lanes), a NaN passed over unless at node 1.
TEST_F(Dnmfso, FindsTheFirstLeastFlowOfALongNetwork) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<std::pair<std::int32_t, float>> set;  // node, flow; the rest 50
        std::int32_t numsta, want;
    };
    const Case cases[] = {
        {"all equal", {}, 37, 1},
        {"one least in the lanes", {{21, 4}}, 37, 21},
        {"one least past the lanes", {{35, 4}}, 37, 35},
        {"one least past the count", {{36, 4}}, 35, 1},
        {"a tie keeps the lower node", {{30, 4}, {6, 4}, {18, 9}}, 37, 6},
        {"a tie across the lanes and the rest", {{33, 4}, {12, 4}}, 37, 12},
        {"zeros of either sign tie", {{9, -0.0f}, {3, 0.0f}}, 37, 3},
        {"a negative flow", {{2, 0}, {27, -1.5f}}, 37, 27},
        {"a NaN is passed over", {{5, nan}, {20, 7}}, 37, 20},
        {"a NaN at node 1 gives node 1", {{1, nan}, {20, 7}}, 37, 1},
        {"a short network", {{3, 8}, {5, 8}}, 6, 3},
    };
    for (const Case& c : cases) {
        for (std::int32_t is = 1; is <= 40; ++is) sy2b.avail(is) = 50;
        for (const auto& [is, q] : c.set) sy2b.avail(is) = q;
        std::int32_t imcd = 0;
        dnmfsow(sy2b.avail, c.numsta, imcd);
        EXPECT_EQ(imcd, c.want) << c.what;
    }
}

// In the walk (its tables on) the least flow of the network keeps its last
// answer while no write of avail has been marked since, and is found anew
// after one or for another count; with the shortcuts checked, a write
// behind the marks' back stops the run.
TEST_F(Dnmfso, TheLeastFlowOfTheNetworkKeepsItsAnswerInTheWalk) {
    layChains(5);
    const std::int32_t checked = sy2b.ichkcut;
    sy2b.ichkcut = 0;
    setAvail({7, 3, 9, 3, 7});
    leastTables(true);
    std::int32_t imcd = 0;
    dnmfsow(sy2b.avail, 5, imcd);
    EXPECT_EQ(imcd, B);
    sy2b.avail(T) = 1;  // not marked: the last answer stands
    dnmfsow(sy2b.avail, 5, imcd);
    EXPECT_EQ(imcd, B);
    takou2(sy2b.avail, 0.0f, 1, C);  // marked, though nothing was taken
    dnmfsow(sy2b.avail, 5, imcd);
    EXPECT_EQ(imcd, T);
    dnmfsow(sy2b.avail, 4, imcd);  // {7, 3, 9, 3}: the lower number of the tie
    EXPECT_EQ(imcd, B);

    sy2b.ichkcut = 1;
    dnmfsow(sy2b.avail, 5, imcd);
    EXPECT_EQ(imcd, T);
    sy2b.avail(A) = 0;
    EXPECT_EQ(stopCode([&] { dnmfsow(sy2b.avail, 5, imcd); }), 1);
    EXPECT_TRUE(logHas("  Shortcut; Problem dnmfsow: the last answer no longer holds\n")) << log();
    sy2b.ichkcut = checked;
    // Outside the walk every search is worked.
    leastTables(false);
    dnmfsow(sy2b.avail, 5, imcd);
    EXPECT_EQ(imcd, A);
    dropChains();
}

}  // namespace
}  // namespace tav
