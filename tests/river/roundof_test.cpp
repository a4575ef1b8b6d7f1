// Small negative flows cleared, large ones stopping the run.
#include "river/roundof.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/downstream.h"
#include "river/river_fixture.h"
#include "river/takout.h"

namespace tav {
namespace {

class Roundof : public RiverTest {
protected:
    static std::vector<float> avail() {
        std::vector<float> v;
        for (std::int32_t is = 1; is <= ind.numsta; ++is) v.push_back(sy2b.avail(is));
        return v;
    }
};

TEST_F(Roundof, SmallNegativesBecomeZeroAndNothingElseChanges) {
    sy2b.avail(B) = -0.3f;
    sy2b.avail(D) = -0.0001f;
    std::int32_t iok = 7;
    roundof(sy2b.avail, ind.numsta, 2, 1, iok);
    EXPECT_EQ(iok, 0);
    EXPECT_TRUE(near(avail(), {100, 0, 125, 0, 20}, 0));
    EXPECT_EQ(log(), "");
}

TEST_F(Roundof, HalfACfsOrMoreMissingStopsNamingTheNodeAndTheCaller) {
    for (float q : {-0.5f, -0.6f}) {
        rebuild();
        fresh();
        sy2b.avail(B) = q;
        std::int32_t iok = 0;
        EXPECT_EQ(stopCode([&] { roundof(sy2b.avail, ind.numsta, 1, 1, iok); }), 1) << q;
        const std::string value = q == -0.5f ? "         -0.50000000" : "         -0.60000002";
        EXPECT_EQ(log(), "   Roundof; Problem at node     2 avail = " + value +
                             ".  Called by Bomsec   at location     1\n"
                             "   Stopped in Roundoff after a call from Bomsec\n");
        EXPECT_EQ(console.screen(), "   Stopped in Roundoff\n   See the *.log file\nStop 1\n");
    }
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

TEST_F(Roundof, ANegativeIsFoundAtAnyNodeAndMinusZeroIsLeftAlone) {
    // 19 nodes: two blocks of eight and three more.
    ind.numsta = 19;
    for (std::int32_t at : {1, 8, 9, 16, 17, 19}) {
        for (std::int32_t is = 1; is <= 19; ++is) sy2b.avail(is) = float(is);
        sy2b.avail(at) = -0.3f;
        std::int32_t iok = 7;
        roundof(sy2b.avail, ind.numsta, 2, 1, iok);
        EXPECT_EQ(iok, 0) << at;
        for (std::int32_t is = 1; is <= 19; ++is) EXPECT_EQ(sy2b.avail(is), is == at ? 0.0f : float(is)) << at;
    }
    // A node past the count is not looked at.
    sy2b.avail(20) = -0.3f;
    sy2b.avail(19) = -0.0f;
    std::int32_t iok = 7;
    roundof(sy2b.avail, ind.numsta, 2, 1, iok);
    EXPECT_EQ(iok, 0);
    EXPECT_EQ(sy2b.avail(20), -0.3f);
    EXPECT_TRUE(std::signbit(sy2b.avail(19)));
    EXPECT_EQ(log(), "");
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

// In the walk the rounding looks only at the blocks of nodes written since
// it last ran.  130 nodes in blocks of three: a main stem 1 -> ... -> 70
// and a tributary 71 -> ... -> 130 joining it at 35.  10 cfs everywhere;
// 10.2 (then 10.6) taken at node 120 leaves -0.2 (-0.6) at 120..130 and
// 35..70, 47 nodes.
class RoundofWalk : public Roundof {
protected:
    RoundofWalk() {
        ind.numsta = 130;
        for (std::int32_t is = 1; is <= 130; ++is) sy2.idncod(is) = is == 70 ? 0 : is == 130 ? 35 : is + 1;
        layChains(130);
        for (std::int32_t is = 1; is <= 130; ++is) sy2b.avail(is) = 10;
        leastTables(true);
        round();
    }
    ~RoundofWalk() override {
        leastTables(false);
        dropChains();
    }
    static void round() {
        std::int32_t iok = 7;
        roundof(sy2b.avail, ind.numsta, 2, 1, iok);
    }
    static bool below(std::int32_t is) { return (is >= 35 && is <= 70) || is >= 120; }
};

TEST_F(RoundofWalk, FindsEveryNegativeAMarkedWriteLeft) {
    takou2(sy2b.avail, 10.2f, 47, 120);
    addAvail(5, -10.1f);
    round();
    for (std::int32_t is = 1; is <= 130; ++is)
        EXPECT_EQ(sy2b.avail(is), below(is) || is == 5 ? 0.0f : 10.0f) << is;
    EXPECT_EQ(log(), "");
}

TEST_F(RoundofWalk, StopsAtTheLowestNodeNotTheFirstWritten) {
    takou2(sy2b.avail, 10.6f, 47, 120);
    EXPECT_EQ(stopCode([] { round(); }), 1);
    EXPECT_TRUE(logHas("   Roundof; Problem at node    35 avail = "));
    // Nodes 120..130 come after 35 in node order: left as they were.
    EXPECT_NEAR(sy2b.avail(120), -0.6f, 1e-5f);
}

TEST_F(RoundofWalk, TheCheckingBuildStopsOnAnUnmarkedWrite) {
    sy2b.avail(100) = -0.3f;  // not through a primitive, not marked
    sy2b.ichkcut = 0;
    round();
    EXPECT_EQ(sy2b.avail(100), -0.3f);  // outside the marked blocks
    sy2b.ichkcut = 1;
    EXPECT_EQ(stopCode([] { round(); }), 1);
    EXPECT_NE(log().find("Shortcut; Problem"), std::string::npos);
}

}  // namespace
}  // namespace tav
