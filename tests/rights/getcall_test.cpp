#include "rights/getcall.h"

#include <gtest/gtest.h>

#include "rights/rights_fixture.h"

namespace tav {
namespace {

// U -> M -> L; the least available flow below U lies at L.
class Getcall : public RightsTest {
protected:
    static constexpr std::int32_t U = 1, M = 2, L = 3;
    Getcall() {
        b.network({{"U", "M"}, {"M", "L"}, {"L", ""}});
        b.inflow("U", 100).settle();
    }
    std::int32_t call(float least, std::int32_t entry) {
        sy2b.avail(L) = least;
        std::int32_t imcd = entry;
        getcall(U, imcd);
        return imcd;
    }
};

TEST_F(Getcall, TheNodeThatLimitsTheRightOrNone) {
    EXPECT_EQ(call(5, -1), 0);     // the river did not limit it
    EXPECT_EQ(call(5, 17), 0);
    EXPECT_EQ(call(0.0005f, -1), L);
    EXPECT_EQ(call(0.001f, 0), L);
    EXPECT_EQ(call(0.0005f, 17), 17);  // the first call of the step stands
    // Of two dry nodes the upper one.
    sy2b.avail(M) = 0;
    EXPECT_EQ(call(0, -1), M);
}

// Told the least node (or only that the least flow is 0.001 cfs or less:
// -1; nothing: 0), the same answers as the search, with the shortcuts
// checked and not.
TEST_F(Getcall, TheKnownLeastNodeGivesTheSearchsAnswer) {
    struct Case {
        float atL;
        std::int32_t least, entry, expected;
    };
    const Case cases[] = {
        {5, L, -1, 0}, {5, L, 17, 0}, {0.0005f, L, -1, L}, {0.0005f, L, 17, 17},
        {0, -1, 17, 17}, {0, -1, -1, L}, {0, 0, -1, L}, {5, 0, 17, 0},
    };
    const std::int32_t checked = sy2b.ichkcut;
    for (const std::int32_t check : {0, 1})
        for (const Case& c : cases) {
            sy2b.ichkcut = check;
            sy2b.avail(L) = c.atL;
            std::int32_t imcd = c.entry;
            getcallKnown(U, c.least, imcd);
            EXPECT_EQ(imcd, c.expected) << c.atL << " " << c.least << " " << c.entry << ", checked " << check;
        }
    sy2b.ichkcut = checked;
}

}  // namespace
}  // namespace tav
