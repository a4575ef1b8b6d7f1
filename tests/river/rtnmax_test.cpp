#include "river/rtnmax.h"

#include <gtest/gtest.h>

#include "river/river_fixture.h"

namespace tav {
namespace {

// Diversion D1 at B consumes 60 percent (its return fraction is 0.4); C is
// the tight node below it.
class Rtnmax : public RiverTest {
protected:
    Rtnmax() {
        nd = b.diversion("D1", "B", 60);
        sy2b.avail(C) = 30;
    }
    std::int32_t nd = 0;
    std::int32_t ieff2 = 1;

    float limit(std::int32_t iflag = 1) {
        float divmax = -1;
        rtnmax(iflag, nd, dv2.nrtn(nd), dv2.nrtn(nd + 1) - 1, B, sy2.ndnnod(B), 0.001f, divmax, ieff2);
        return divmax;
    }
    float limitE(float fshare) {
        float divmax = -1;
        rtnmaxe(1, nd, dv2.nrtn(nd), dv2.nrtn(nd + 1) - 1, B, sy2.ndnnod(B), 0.001f, fshare, divmax);
        return divmax;
    }
};

TEST_F(Rtnmax, WithoutReturnsTheLeastFlowBelow) {
    EXPECT_FLOAT_EQ(limit(), 30);
    sy2b.avail(D) = -2;
    EXPECT_FLOAT_EQ(limit(), 0);
}

TEST_F(Rtnmax, TheDivertersOwnReturnsRaiseTheLimit) {
    b.returns(nd, {{"C", 100, b.delay({100})}});
    // At C: 30 - D + 0.4 D >= 0 for D up to 50.
    EXPECT_NEAR(limit(), 50, 1e-4);
    EXPECT_NEAR(sy4.avwret(C), 50, 1e-4);
    EXPECT_NEAR(sy4.avwret(D), 125 / 0.6f, 1e-3);
    EXPECT_NEAR(sy4.avtemp(C), 30, 1e-6);

    // The maximum efficiency: a return fraction of 0.2.
    effmaxc.ieffmax = 1;
    effmaxc.effmax(nd) = 80;
    EXPECT_NEAR(limit(), 37.5f, 1e-4);
    // A carrier goes back to the average efficiency.
    dv2.irturn(nd) = 3;
    EXPECT_NEAR(limit(), 50, 1e-4);
    EXPECT_EQ(ieff2, 0);
}

TEST_F(Rtnmax, ReturnsOfTheWholeDiversionLeaveOnlyTheNodeItself) {
    b.returns(nd, {{"B", 100, b.delay({100})}});
    EXPECT_FLOAT_EQ(limit(2), 105);
    EXPECT_FLOAT_EQ(sy4.avwret(C), 1.0e10f);
    EXPECT_FLOAT_EQ(sy4.avwret(D), 1.0e10f);
    sy2b.avail(B) = -3;
    EXPECT_FLOAT_EQ(limit(2), 0);
}

TEST_F(Rtnmax, AReturnAtAPlanNodeDoesNotCount) {
    b.plan("P1", "C", 3);
    b.returns(nd, {{"C", 100, b.delay({100})}});
    EXPECT_FLOAT_EQ(limit(), 30);
}

TEST_F(Rtnmax, ExchangeFormScalesTheSharesAndCountsTheReturnAlreadyCredited) {
    b.returns(nd, {{"C", 100, b.delay({100})}});
    EXPECT_NEAR(limitE(1), 50, 1e-4);
    EXPECT_NEAR(limitE(0.5f), 37.5f, 1e-4);  // 30 / (1 - 0.2)

    sy2b.avail(B) = 20;
    sy2b.avail(C) = 100;
    sy3.currtn(B) = 10;
    EXPECT_NEAR(limitE(1), 30, 1e-4);
    dv2.irturn(nd) = 4;
    EXPECT_NEAR(limitE(1), 20, 1e-4);
}

TEST_F(Rtnmax, AChainShorterThanItsCountStopsInTheSearch) {
    float divmax = 0;
    EXPECT_EQ(stopCode([&] { rtnmax(1, nd, 1, 0, B, 5, 0.001f, divmax, ieff2); }), 1);
    EXPECT_TRUE(logHas("  DnmFso; nd, ndns imcd, iss 4 5 3 0\n")) << log();
}

}  // namespace
}  // namespace tav
