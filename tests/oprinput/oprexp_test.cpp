// Where a rule's destination lies from its source: the direct test, and
// the exchange points of reservoir, plan and direct-flow sources.
#include "oprinput/oprdown.h"
#include "oprinput/oprexp.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/messages.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using testkit::lines;
using Id = io::Text<12>;

const std::string rule(rule72());
const Id ruleId("EX1");

// A small tree and a second basin:
//
//   1 -> 3 -> 4 -> 5 (outlet)      7 -> 8 (outlet)
//   2 -> 3      6 -> 4
//
// Diversion structure d sits at node d; reservoir 1 at node 2, plan 1 at
// node 6.
class PositionTest : public FrameTest {
protected:
    PositionTest() {
        ind.numsta = 8;
        const std::int32_t down[] = {3, 3, 4, 5, 0, 4, 8, 0};
        const std::int32_t count[] = {4, 4, 3, 2, 1, 3, 2, 1};
        for (std::int32_t is = 1; is <= 8; ++is) {
            sy2.idncod(is) = down[is - 1];
            sy2.ndnnod(is) = count[is - 1];
            cid.cstaid(is) = Id("N" + std::to_string(is));
            dv1.idvsta(is) = is;
        }
        ind.numdiv = 8;
        ind.numres = 1;
        rs1.irssta(1) = 2;
        plancom.nplan = 1;
        plancom.ipsta(1) = 6;
    }
    // The exchange point, or -(stop code) when the search stops.
    static std::int32_t exchange(std::int32_t dest, std::int32_t source) {
        std::int32_t point = 0;
        const int code = stopCode([&] { point = oprexp(dest, source, ruleId); });
        return code < 0 ? point : -code;
    }
    static std::int32_t direct(std::int32_t mode, std::int32_t ns, std::int32_t dest, std::int32_t plan) {
        std::int32_t point = 0;
        const int code = stopCode([&] { point = getexpt(mode, ns, dest, plan, ruleId); });
        return code < 0 ? point : -code;
    }
};

TEST_F(PositionTest, TheDirectTestPassesADestinationAtOrBelowTheSource) {
    struct Case {
        std::int32_t n, from, to;
        bool ok;
    } cases[] = {
        {4, 1, 1, true},   // the source itself
        {4, 1, 4, true},   {4, 1, 5, true},  // down to the outlet
        {3, 3, 1, false},  // upstream
        {4, 2, 1, false},  // on another tributary
        {2, 1, 4, false},  // below the count walked
        {4, 1, 7, false},  // in another basin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        fresh();
        const int code = stopCode([&] { oprdown(c.n, c.from, c.to, ruleId); });
        EXPECT_EQ(code, c.ok ? -1 : 1);
        if (c.ok) {
            EXPECT_EQ(log(), "");
            continue;
        }
        const std::string stop = "  Oprinp (Oprfind) PROBLEM; see the log file (*.log)";
        EXPECT_EQ(log(), lines({"", rule, "  OprDown; Problem with operational right " + std::string(ruleId.view()),
                                "The destination (reservoir or diversion)", "IS NOT LOCATED PROPERLY from the source",
                                "For an exchange the destination should be upstream",
                                "For a direct release or bypass the destination", " should be downstream.",
                                "Source River pointer (iss1)      = " + std::to_string(c.from),
                                "Destination River pointer (iscd) = " + std::to_string(c.to), stop}));
        EXPECT_EQ(console.screen(), lines({stop, "Stop 1"}));
    }
}

TEST_F(PositionTest, TheExchangePointIsWhereTheSourcesWaterMeetsTheDestinationsPath) {
    // Upstream on the source's stem: the source node itself.
    EXPECT_EQ(exchange(1, 3), 3);
    // On a tributary that joins below the source: the confluence.
    EXPECT_EQ(exchange(6, 3), 4);
    EXPECT_EQ(exchange(2, 1), 3);
    // From a plan or reservoir at a tributary head to the other tributary.
    EXPECT_EQ(exchange(1, 6), 4);
    EXPECT_EQ(log(), "");

    // Below the source, at it, or where the water never comes: it stops.
    const std::string stop = "  OprExp (Oprinp); Problem see log file (*.log)";
    for (const auto& [dest, source] : std::vector<std::pair<std::int32_t, std::int32_t>>{{4, 1}, {3, 3}, {7, 1}}) {
        SCOPED_TRACE(std::to_string(dest) + " from " + std::to_string(source));
        fresh();
        EXPECT_EQ(exchange(dest, source), -1);
        EXPECT_EQ(log(), lines({"", rule, "  OprExp; Problem with Operating Rule " + std::string(ruleId.view()),
                                "          The exchange point cannot be found",
                                "          Check if it can be served directly", stop}));
        EXPECT_EQ(console.screen(), lines({stop, "Stop 1"}));
    }
}

TEST_F(PositionTest, TheDirectFlowExchangePointIsSearchedAgainFromEveryNodeBelowTheSource) {
    // The source structure at node 1, the destination on the other
    // tributary (node 6): the paths meet at 4, two nodes below the source.
    EXPECT_EQ(direct(1, 1, 6, 0), 4);
    // The destination's path passes through the source's node.
    EXPECT_EQ(direct(1, 3, 1, 0), 3);
    // A plan (at node 6) and a reservoir (at node 2) as destinations.
    EXPECT_EQ(direct(1, 1, 0, 1), 4);
    EXPECT_EQ(direct(1, 1, -1, 0), 3);
    // Mode 0 tests the source only.
    EXPECT_EQ(direct(0, 1, 0, 0), 0);
    EXPECT_EQ(log(), "");

    struct Case {
        std::int32_t mode, ns, dest, plan;
        const char* why;
        std::int32_t iss, idcd;
    } cases[] = {
        {1, 5, 1, 0, "have a problem related to the network", 5, 1},            // the source at the outlet
        {0, 5, 0, 0, "have a problem related to the network", 5, 0},
        {1, 1, 5, 0, "have a problem related to the network", 1, 5},            // the destination at the outlet
        {1, 1, 7, 0, "The destination cannot be served by exchange", 1, 7},     // another basin
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        EXPECT_EQ(direct(c.mode, c.ns, c.dest, c.plan), -1);
        EXPECT_EQ(log(), lines({"", rule, "  GetExPt; Problem with Operation Right " + std::string(ruleId.view()),
                                "The destination pointer = " + std::to_string(c.idcd) + " and Source pointer = " +
                                    std::to_string(c.iss),
                                c.why, " GetExPt; Stopped in GetExPt"}));
    }
}

}  // namespace
}  // namespace tav
