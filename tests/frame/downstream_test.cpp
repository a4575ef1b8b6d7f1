#include "frame/downstream.h"

#include <cstdint>
#include <utility>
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

// Ten nodes listed out of downstream order: 1 -> 3 -> 2 (an outlet), 4 -> 5
// -> 3, 6 alone, 7 <-> 8 a loop, 10 -> 9 -> 11, a node past the network's
// count (as a table may hold), whose idncod is 2.
class Laid : public FrameTest {
protected:
    static constexpr std::int32_t count = 10;
    Laid() {
        ind.numsta = count;
        const std::int32_t down[] = {3, 0, 2, 5, 3, 0, 8, 7, 11, 9, 2};
        for (std::int32_t is = 1; is <= 11; ++is) sy2.idncod(is) = down[is - 1];
    }
    // The nodes a walk visits, with its count; f ends it after `stopAt`
    // nodes (never, for 0).
    static std::vector<std::int32_t> nodes(std::int32_t is, std::int32_t n, std::int32_t stopAt) {
        std::vector<std::int32_t> seen;
        const std::int32_t v = stopAt == 0 ? walkDown(is, n, [&](std::int32_t node) { seen.push_back(node); })
                                           : walkDown(is, n, [&](std::int32_t node) {
                                                 seen.push_back(node);
                                                 return std::int32_t(seen.size()) < stopAt;
                                             });
        seen.push_back(-v);
        return seen;
    }
};

TEST_F(Laid, RunsGoDownEachChainUntilANodePlacedBefore) {
    layChains(count);
    EXPECT_EQ(sy2.nchain, count);
    // By hand: from 1 the run 1 3 2 (2 is an outlet); from 4 the run 4 5
    // (3 is placed); 6; from 7 the run 7 8 (8 goes back to 7); 9 (11 is past
    // the count); 10 (9 is placed).
    const std::vector<std::int32_t> chain = {1, 3, 2, 4, 5, 6, 7, 8, 9, 10};
    const std::vector<std::int32_t> ends = {4, 4, 4, 6, 6, 7, 9, 9, 10, 11};
    for (std::int32_t p = 1; p <= count; ++p) {
        EXPECT_EQ(sy2.ichain(p), chain[std::size_t(p - 1)]) << "place " << p;
        EXPECT_EQ(sy2.ichend(p), ends[std::size_t(p - 1)]) << "place " << p;
        EXPECT_EQ(sy2.ichpos(sy2.ichain(p)), p) << "place " << p;
    }
    const std::vector<std::int32_t> from4 = {4, 5, 3, 2, -4};
    EXPECT_EQ(nodes(4, 10, 0), from4);
    const std::vector<std::int32_t> loop = {7, 8, 7, 8, 7, -5};
    EXPECT_EQ(nodes(7, 5, 0), loop);
    const std::vector<std::int32_t> past = {10, 9, 11, 2, -4};
    EXPECT_EQ(nodes(10, 9, 0), past);
    dropChains();
    EXPECT_EQ(sy2.nchain, 0);
}

// From every node, for every count and every early end, the laid-out walk
// visits what the walk by idncod visits.
TEST_F(Laid, EveryWalkVisitsWhatTheWalkByIdncodVisits) {
    for (std::int32_t is = 1; is <= 11; ++is)
        for (std::int32_t n = -1; n <= 13; ++n)
            for (std::int32_t stopAt = 0; stopAt <= 6; ++stopAt) {
                dropChains();
                const std::vector<std::int32_t> want = nodes(is, n, stopAt);
                layChains(count);
                EXPECT_EQ(nodes(is, n, stopAt), want) << "from " << is << " for " << n << " ending after " << stopAt;
            }
    // An empty network lays out nothing.
    layChains(0);
    EXPECT_EQ(sy2.nchain, 0);
}

// A walk by stretches covers the nodes of the walk one by one, each
// stretch of nodes that follow one another within a run.
TEST_F(Laid, AWalkByStretchesCoversTheNodesOfTheWalk) {
    using Spans = std::vector<std::pair<std::int32_t, std::int32_t>>;
    const auto spans = [](std::int32_t is, std::int32_t n, std::int32_t& visited) {
        Spans got;
        visited = walkDownSpans(is, n, [&](std::int32_t first, std::int32_t m) { got.emplace_back(first, m); });
        return got;
    };
    for (const bool laid : {false, true}) {
        dropChains();
        if (laid) layChains(count);
        for (std::int32_t is = 1; is <= 11; ++is)
            for (std::int32_t n = -1; n <= 13; ++n) {
                std::int32_t visited = 0;
                std::vector<std::int32_t> covered;
                for (const auto& [first, m] : spans(is, n, visited))
                    for (std::int32_t k = 0; k < m; ++k) covered.push_back(first + k);
                covered.push_back(-visited);
                EXPECT_EQ(covered, nodes(is, n, 0)) << "from " << is << " for " << n << (laid ? ", laid out" : "");
            }
    }
    // By hand, laid out: from 4 the run 4 5 in one stretch, then 3 and 2
    // (the run 1 3 2 does not follow on); round the loop 7 8 by twos.
    std::int32_t visited = 0;
    EXPECT_EQ(spans(4, 10, visited), (Spans{{4, 2}, {3, 1}, {2, 1}}));
    EXPECT_EQ(spans(7, 5, visited), (Spans{{7, 2}, {7, 2}, {7, 1}}));
    EXPECT_EQ(visited, 5);
    dropChains();
}

}  // namespace
}  // namespace tav
