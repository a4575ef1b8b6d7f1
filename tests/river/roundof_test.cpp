// Small negative flows cleared, large ones stopping the run.
#include "river/roundof.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "river/river_fixture.h"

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
