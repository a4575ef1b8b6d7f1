#include "river/rtnmax.h"

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "frame/downstream.h"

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
    static void setAvailAll(const std::vector<float>& v) {
        for (std::size_t k = 0; k < v.size(); ++k) sy2b.avail(std::int32_t(k + 1)) = v[k];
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

// In the walk (the network laid out, its tables on) the limit is worked by
// stretches of the chain that the same returns reach; it is the full
// limit to the bit: returns below the headgate, at it, above it (A) and on
// a tributary joining below (T), one or several, with ties and dry nodes.
TEST_F(Rtnmax, InTheWalkTheLimitByStretchesIsTheFullLimit) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, float>> returns;  // node, percent
        std::vector<float> avail;                            // A, B, C, D, T
        std::int32_t iflag;
    };
    const Case cases[] = {
        {"one return below", {{"C", 100}}, {100, 105, 30, 125, 20}, 1},
        {"two returns below", {{"C", 60}, {"D", 40}}, {100, 105, 30, 12, 20}, 1},
        {"at the headgate and below", {{"B", 30}, {"D", 70}}, {100, 105, 30, 30, 20}, 1},
        {"above the headgate", {{"A", 100}}, {100, 40, 30, 30, 20}, 1},
        {"on the tributary", {{"T", 50}, {"C", 50}}, {100, 105, 0, 7, 20}, 1},
        {"all of it back", {{"C", 100}}, {100, 105, 30, 2, 20}, 2},
        {"a dry node below", {{"C", 100}}, {100, 105, 30, 0, 20}, 1},
    };
    for (const Case& c : cases) {
        rebuild();
        nd = b.diversion("D1", "B", 60);
        std::vector<Basin::Entry> r;
        for (const auto& [node, pct] : c.returns) r.push_back({node, pct, b.delay({80, 20})});
        b.returns(nd, r);
        setAvailAll(c.avail);
        const float full = limit(c.iflag);
        layChains(5);
        leastTables(true);
        EXPECT_EQ(limit(c.iflag), full) << c.what;
        leastTables(false);
        dropChains();
    }
    // By hand, one return of 100 percent at C, 80 percent of it now, from a
    // diversion consuming 60 percent: at C 30 - D + 0.32 D >= 0, D = 44.1.
    rebuild();
    nd = b.diversion("D1", "B", 60);
    b.returns(nd, {{"C", 100, b.delay({80, 20})}});
    setAvailAll({100, 105, 30, 125, 20});
    layChains(5);
    leastTables(true);
    EXPECT_NEAR(limit(), 30 / 0.68f, 1e-4);
    // The stretches are kept by user; later calls on other flows use them:
    // the headgate's own 20 (no return helps there), then D's 6.8 / 0.68.
    const std::vector<std::pair<std::vector<float>, float>> later = {{{100, 20, 30, 125, 20}, 20.0f},
                                                                     {{100, 105, 50, 6.8f, 20}, 10.0f}};
    for (const auto& [flows, expected] : later) {
        leastTables(false);
        setAvailAll(flows);
        leastTables(true);
        EXPECT_NEAR(limit(), expected, 1e-4);
    }
    leastTables(false);
    dropChains();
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
