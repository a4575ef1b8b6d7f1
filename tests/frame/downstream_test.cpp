#include "frame/downstream.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"

namespace tav {
namespace {

// Five nodes: 1 -> 2 -> 3 (outlet), and 4 -> 5 -> 3.
class Downstream : public FrameTest {
protected:
    Downstream() {
        ind.numsta = 5;
        const std::int32_t down[] = {2, 3, 0, 5, 3};
        const std::int32_t lengths[] = {3, 2, 1, 3, 2};
        for (std::int32_t is = 1; is <= 5; ++is) {
            sy2.idncod(is) = down[is - 1];
            sy2.ndnnod(is) = lengths[is - 1];
            cid.cstaid(is) = io::Text<12>(std::string("N") + char('0' + is));
        }
    }
    static std::vector<std::int32_t> nodes(std::int32_t is, std::int32_t n, std::int32_t* visited = nullptr) {
        std::vector<std::int32_t> seen;
        const std::int32_t v = walkDown(is, n, [&](std::int32_t node) { seen.push_back(node); });
        if (visited) *visited = v;
        return seen;
    }
};

TEST_F(Downstream, WalksTheCountGivenAndNeverPastTheOutlet) {
    struct Case {
        std::int32_t is, n;
        std::vector<std::int32_t> want;
    };
    const Case cases[] = {
        {1, 3, {1, 2, 3}}, {1, 2, {1, 2}}, {4, 3, {4, 5, 3}}, {3, 1, {3}},
        {1, 0, {}},        {1, -1, {}},    {1, 9, {1, 2, 3}},  // a count past the outlet ends there
        {2, 5, {2, 3}},
    };
    for (const Case& c : cases) {
        std::int32_t visited = -1;
        EXPECT_EQ(nodes(c.is, c.n, &visited), c.want) << "from " << c.is << " for " << c.n;
        EXPECT_EQ(visited, std::int32_t(c.want.size()));
    }
    std::vector<std::int32_t> seen;
    EXPECT_EQ(walkToOutlet(4, [&](std::int32_t node) { seen.push_back(node); }), 3);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{4, 5, 3}));
}

TEST_F(Downstream, AWalkerCanEndTheWalk) {
    std::vector<std::int32_t> seen;
    const std::int32_t v = walkDown(1, 3, [&](std::int32_t node) {
        seen.push_back(node);
        return node != 2;
    });
    EXPECT_EQ(v, 2);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2}));
    // Ending early is not a broken chain.
    EXPECT_EQ(stopCode([] { walkDownChecked("Testit", 1, 3, [](std::int32_t node) { return node != 1; }); }), -1);
}

TEST_F(Downstream, AChainShorterThanItsCountStopsNamingTheNode) {
    sy2.ndnnod(4) = 4;  // the tables disagree: the chain of node 4 holds 3 nodes
    EXPECT_EQ(stopCode([] { walkDownChecked("Testit", 4, 3, [](std::int32_t) {}); }), -1);
    fresh();
    EXPECT_EQ(stopCode([] { walkDownChecked("Testit", 4, sy2.ndnnod(4), [](std::int32_t) {}); }), 1);
    const std::string l = log();
    EXPECT_NE(l.find("  Testit; Problem the river network below node     4 N4"), std::string::npos) << l;
    EXPECT_NE(l.find("after 3 of the 4 nodes"), std::string::npos) << l;
    EXPECT_NE(l.find("Stopped in Testit"), std::string::npos) << l;
}

TEST_F(Downstream, TheCheckedWalkToTheOutletTakesTheWholeChain) {
    std::vector<std::int32_t> seen;
    EXPECT_EQ(walkToOutletChecked("Testit", 4, [&](std::int32_t node) { seen.push_back(node); }), 3);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{4, 5, 3}));
    sy2.ndnnod(1) = 2;  // a count shorter than the chain is no fault: the walk ends at node 2
    seen.clear();
    EXPECT_EQ(walkToOutletChecked("Testit", 1, [&](std::int32_t node) { seen.push_back(node); }), 2);
    EXPECT_EQ(seen, (std::vector<std::int32_t>{1, 2}));
    sy2.ndnnod(5) = 3;
    EXPECT_EQ(stopCode([] { walkToOutletChecked("Testit", 5, [](std::int32_t) {}); }), 1);
    EXPECT_NE(log().find("below node     5 N5"), std::string::npos) << log();
}

}  // namespace
}  // namespace tav
