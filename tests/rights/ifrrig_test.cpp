#include "rights/ifrrig.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rights/divrig.h"
#include "rights/rights_fixture.h"

namespace tav {
namespace {

// U -> S -> N -> L (the outlet), 100 cfs entering at U in January; an
// instream station at S.
class Ifrrig : public RightsTest {
public:
    static constexpr std::int32_t U = 1, S = 2, N = 3, L = 4;
    Ifrrig() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"U", "S"}, {"S", "N"}, {"N", "L"}, {"L", ""}});
        b.inflow("U", 100).settle();
        callcom.icallo.fill(-1);
        open();
    }
    // A station at a node covering n nodes from it, with its demand at
    // every node, and its right.
    std::int32_t station(std::string_view at, std::int32_t n, float demand, float decree) {
        const std::int32_t l = instreamRightOf(instreamStation(at, n, demand), decree);
        listed(l, 1, l);
        return l;
    }
    void serve(std::int32_t l, bool reach) { callHandler(reach ? &ifrrig2 : &ifrrig, l, l); }
    static void flows(float s, float n, float l) {
        sy2b.avail(S) = s;
        sy2b.avail(N) = n;
        sy2b.avail(L) = l;
    }
};

struct IfrCase {
    const char* what;
    bool reach;  // ifrrig2
    std::function<std::int32_t(Ifrrig&)> set;
    std::vector<float> avail;  // after, U S N L
    float divi, flowrq;        // of the right and its station after
    std::int32_t call;         // at S, -1 none
    std::int32_t spent;        // 1 when the right can change nothing more in the step
};

TEST_F(Ifrrig, TheStationKeepsWaterInTheRiver) {
    const std::vector<IfrCase> cases = {
        {"a point lowers its own node only", false, [](Ifrrig& t) { return t.station("S", 1, 40, 50); },
         {100, 60, 100, 100}, 40, 0, -1, 0},
        {"the decree limits it", false, [](Ifrrig& t) { return t.station("S", 1, 40, 25); }, {100, 75, 100, 100},
         25, 15, -1, 0},
        {"a reach protects its least node",
         false,
         [](Ifrrig& t) {
             Ifrrig::flows(20, 4, 30);
             return t.station("S", 3, 10, 50);
         },
         {100, 16, 0, 26}, 4, 6, Ifrrig::N, 0},
        {"0.0005 cfs protects nothing but the right is short",
         false,
         [](Ifrrig& t) {
             Ifrrig::flows(0.0005f, 100, 100);
             return t.station("S", 1, 10, 50);
         },
         {100, 0.0005f, 100, 100}, 0, 10, Ifrrig::S, 0},
        {"no demand left", false, [](Ifrrig& t) { return t.station("S", 3, 0, 50); }, {100, 100, 100, 100}, 0, 0,
         -1, 1},
        {"the decree used up",
         false,
         [](Ifrrig& t) {
             const std::int32_t l = t.station("S", 3, 10, 50);
             ifr.divi(l) = 50;
             return l;
         },
         {100, 100, 100, 100}, 50, 10, -1, 1},
        // Node by node: 6 of 8 at S, all 2 at N, all 5 at L; the station
        // and the right get the least, 2.
        {"a reach node by node",
         true,
         [](Ifrrig& t) {
             Ifrrig::flows(8, 2, 5);
             return t.station("S", 3, 6, 50);
         },
         {100, 2, 0, 0}, 2, 4, Ifrrig::N, 0},
        {"a reach node by node with one node already served",
         true,
         [](Ifrrig& t) {
             Ifrrig::flows(8, 2, 5);
             const std::int32_t l = t.station("S", 3, 6, 50);
             ifr.flowrr(2) = 0;
             return l;
         },
         {100, 2, 2, 0}, 0, 6, Ifrrig::L, 0},
        // Every node of the reach served: nothing needs water, nothing is
        // protected and the station keeps its demand.
        {"a reach with every node served",
         true,
         [](Ifrrig& t) {
             const std::int32_t l = t.station("S", 3, 6, 50);
             for (std::int32_t k = 1; k <= 3; ++k) ifr.flowrr(k) = 0;
             return l;
         },
         {100, 100, 100, 100}, 0, 6, -1, 1},
        {"a reach with its decree used up",
         true,
         [](Ifrrig& t) {
             const std::int32_t l = t.station("S", 3, 6, 50);
             for (std::int32_t k = 1; k <= 3; ++k) ifr.divirr(k) = 50;
             return l;
         },
         {100, 100, 100, 100}, 0, 6, -1, 1},
        {"a reach with enough water everywhere", true, [](Ifrrig& t) { return t.station("S", 3, 6, 50); },
         {100, 94, 94, 94}, 6, 0, -1, 0},
    };
    for (const IfrCase& c : cases) {
        next();
        const std::int32_t l = c.set(*this);
        const float claimed = ifr.divi(l);
        const HandlerArgs a = callHandler(c.reach ? &ifrrig2 : &ifrrig, l, l);
        EXPECT_TRUE(near(avail(), c.avail, 1e-5f)) << c.what;
        EXPECT_EQ(a.spent, c.spent) << c.what;
        EXPECT_NEAR(ifr.divi(l), c.divi, 1e-5) << c.what;
        EXPECT_NEAR(ifr.flowrq(1), c.flowrq, 1e-5) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdInstream, S), ifr.divi(l) - claimed, 1e-5) << c.what;
        EXPECT_EQ(callcom.icallo(S), c.call) << c.what;
        // The water stays in the river.
        EXPECT_TRUE(near(river(), {100, 100, 100, 100})) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
    }
}

TEST_F(Ifrrig, AJuniorUpstreamIsLimitedByAPointDownstream) {
    serve(station("S", 1, 40, 50), false);
    const std::int32_t nd = ditch("D", "U", 100, 80);
    const std::int32_t l = ditchRight(nd, 9999);
    listed(2, 3, l);
    HandlerArgs a;
    divrig(2, l, a);
    EXPECT_FLOAT_EQ(a.divact, 60);
    EXPECT_EQ(a.ishort, 1);
    EXPECT_EQ(callcom.icallo(U), S);
    EXPECT_TRUE(near(river(), {40, 40, 40, 40}));
    EXPECT_TRUE(near(avail(), {40, 0, 40, 40}));
    EXPECT_TRUE(balanced());
}

TEST_F(Ifrrig, EachReachNodeKeepsItsOwnAccount) {
    flows(8, 2, 5);
    const std::int32_t l = station("S", 3, 6, 50);
    serve(l, true);
    EXPECT_TRUE(near(column(ifr.flowrr), {0, 4, 1, 0}));
    EXPECT_TRUE(near(column(ifr.divirr), {6, 2, 5, 0}));
    EXPECT_TRUE(near(column(ifr.ifrrch), {6, 2, 5, 0}));
    // Served again in a later pass, it asks the nodes only for what they
    // still lack.
    sy2b.avail(N) = 10;
    serve(l, true);
    EXPECT_TRUE(near(column(ifr.flowrr), {0, 0, 1, 0}));
    EXPECT_TRUE(near(avail(), {100, 2, 6, 0}));
    EXPECT_NEAR(ifr.divi(l), 2, 1e-6);  // the least of 0, 4, 0
}

TEST_F(Ifrrig, AReachLongerThanTheRiverBelowStops) {
    // From N only N and L lie above the outlet.
    const std::int32_t l = station("N", 3, 6, 50);
    EXPECT_EQ(stopCode([&] { serve(l, true); }), 1);
    EXPECT_TRUE(logHas("  Ifrrig2; Problem the river network below node     3 N")) << log();
    EXPECT_TRUE(logHas("reaches the outlet after 2 of the 3 nodes")) << log();
    EXPECT_NE(console.screen().find("Stopped in Ifrrig2"), std::string::npos);
}

TEST_F(Ifrrig, TheDetailOutputOfTheChosenRight) {
    flows(20, 4, 30);
    const std::int32_t l = station("S", 3, 10, 50);
    ind.ichk = 201;
    charx.ccall = cid.crifid(l);
    serve(l, false);
    serve(l, false);
    EXPECT_EQ(ncallx, 2);
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 9u) << log();
    EXPECT_EQ(ls[0],
              "Ifrrig (Type 1); Operation Right ID = S-ISF.R      Destination Type = N/A Carrier (Y/N) = No "
              "Reuse (Y/N) = No");
    // 4 cfs over January: 245.954 af.
    EXPECT_EQ(ls[4],
              "   In 2000 JAN  S-ISF              3 Minimum flow at S          3074.      0.    615.    246.");
    EXPECT_EQ(ls[5],
              "  Out 2000 JAN  S-ISF              3 Minimum flow at S          3074.    246.    369.      0.");
    EXPECT_EQ(ls[6], "");  // a blank line before the later calls

    // The reach handler writes under its own switch.
    fresh();
    ind.ichk = 1;
    ncallx = 0;
    serve(l, true);
    EXPECT_TRUE(logHas("Ifrrig2 (Type 1); Operation Right ID = S-ISF.R")) << log();
    EXPECT_TRUE(logHas("  Min 2000 JAN  S-ISF              2       3 Minimum flow at S")) << log();
}

TEST_F(Ifrrig, TheTraceOfTheStationsNode) {
    ind.iopout = -S;
    const std::int32_t l = station("S", 3, 10, 50);
    serve(l, false);
    // The available flow of every node, in af.
    EXPECT_TRUE(logHas("\n   6149.   5534.   5534.   5534.\n")) << log();
    serve(l, true);
    EXPECT_TRUE(logHas("  Ifrrig2; iw, l2, nf, ib, ie 1 1 1 1 3\n")) << log();
    EXPECT_TRUE(logHas("  Ifrrig2; In  1 2")) << log();
}

}  // namespace
}  // namespace tav
