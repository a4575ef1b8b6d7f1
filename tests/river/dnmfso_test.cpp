#include "river/dnmfso.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "river/river_fixture.h"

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

}  // namespace
}  // namespace tav
