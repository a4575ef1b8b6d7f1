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

}  // namespace
}  // namespace tav
