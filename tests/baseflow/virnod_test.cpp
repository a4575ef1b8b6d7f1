// The estimates at the ungaged nodes and the gains at the gages, on a
// chain set up by hand:
//
//   E -> A (gage) -> B -> C (gage) -> D
//
// January, so a cfs of the step is 1.9835 x 31 = 61.4885 af.
#include "baseflow/virnod.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "river/basin.h"

namespace tav {
namespace {

constexpr float fac = 1.9835f * 31;

class Estimates : public FrameTest {
protected:
    Estimates() { build(); }
    void rebuild() {
        fresh();
        resetModel();
        b = Basin();
        build();
    }
    void build() {
        b.network({{"E", "A"}, {"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", ""}});
        b.month(1);
        gages({"A", "C"});
    }
    // The gage list, in this order.
    void gages(std::initializer_list<const char*> ids) {
        for (std::int32_t is = 1; is <= ind.numsta; ++is) sy2.irunod(is) = 0;
        ind.numrun = 0;
        for (const char* id : ids) {
            const std::int32_t i = ++ind.numrun;
            cid.crisid(i) = id;
            sy2.irusta(i) = b.node(id);
            sy2.irunod(b.node(id)) = i;
        }
    }
    // An equation: the first list and, times f, the gain list.
    using Terms = std::vector<std::pair<float, const char*>>;
    static void equation(const char* node, const Terms& first, float f, const Terms& gain) {
        const std::int32_t i = ++basef.numbas;
        basef.cnodbas(i) = node;
        basef.nupper(i) = std::int32_t(first.size());
        for (std::size_t j = 0; j < first.size(); ++j) {
            basef.coefup(std::int32_t(j + 1), i) = first[j].first;
            basef.cupper(std::int32_t(j + 1), i) = first[j].second;
        }
        basef.ngain(i) = std::int32_t(gain.size());
        for (std::size_t j = 0; j < gain.size(); ++j) {
            basef.coefgn(std::int32_t(j + 1), i) = gain[j].first;
            basef.cagex(std::int32_t(j + 1), i) = gain[j].second;
        }
        for (std::int32_t m = 1; m <= 12; ++m) basef.pfgain(m, i) = f;
    }
    float& q(const char* id) { return vir1.qvir(b.node(id)); }
    std::int32_t none(const char* id) { return vir1.nodata(b.node(id)); }

    Basin b;
};

TEST_F(Estimates, AnEstimateIsItsFirstListAndItsProratedGainList) {
    // D = 0.5 Q(A) + 0.3 (Q(C) - Q(A)) = 5 + 6.
    equation("D", {{0.5f, "A"}}, 0.3f, {{1.0f, "C"}, {-1.0f, "A"}});
    q("A") = 10;
    q("C") = 30;
    q("B") = 7;  // what a node neither gage nor estimate held
    q("E") = 3;
    virnod();
    EXPECT_FLOAT_EQ(q("D"), 11.0f);
    EXPECT_EQ(q("B"), 0.0f);
    EXPECT_EQ(q("E"), 0.0f);
    EXPECT_EQ(q("A"), 10.0f);
    EXPECT_EQ(q("C"), 30.0f);
    EXPECT_EQ(vir2.nneg(b.node("D")), 0);
}

TEST_F(Estimates, ANegativeEstimateIsZeroAndCountedBeyondAHundredthOfACfs) {
    struct Case {
        float a;
        std::int32_t count;
        float sum;
    } cases[] = {{-0.005f, 0, 0.0f}, {-0.5f, 1, -0.5f * fac}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        rebuild();
        equation("D", {{1.0f, "A"}}, 0, {});
        q("A") = c.a;
        virnod();
        EXPECT_EQ(q("D"), 0.0f);
        EXPECT_EQ(vir2.nneg(b.node("D")), c.count);
        EXPECT_NEAR(vir2.sneg(b.node("D")), c.sum, 1e-4f);
    }
}

TEST_F(Estimates, ANodeThatIsBothGageAndEstimateTakesTheEstimate) {
    equation("C", {{2.0f, "A"}}, 0, {});
    q("A") = 10;
    q("C") = 30;
    virnod();
    EXPECT_FLOAT_EQ(q("C"), 20.0f);
}

TEST_F(Estimates, AnEstimateMadeFromAGageWithoutDataHasNoneAndIsNotCounted) {
    equation("D", {{1.0f, "C"}}, 0.3f, {{-10.0f, "A"}});  // would be far below 0
    q("A") = -999 / fac;
    vir1.nodata(b.node("A")) = 1;
    q("C") = 30;
    virnod();
    EXPECT_NEAR(q("D") * fac, -999.0f, 0.01f);
    EXPECT_EQ(none("D"), 1);
    EXPECT_EQ(vir2.nneg(b.node("D")), 0);
    EXPECT_EQ(vir2.sneg(b.node("D")), 0.0f);
}

TEST_F(Estimates, AGainIsTheBaseFlowLessWhatIsAboveItInListOrder) {
    // E = 0.2 Q(A) = 2 above A, B = 0.1 Q(A) = 1 between A and C, D =
    // Q(C) below both.
    struct Case {
        std::initializer_list<const char*> order;
        float a, c;
    } cases[] = {
        // A first: A less E, 8; C less E, B and A's gain: 30 - 2 - 1 - 8.
        {{"A", "C"}, 8, 19},
        // C first: C less the estimates only, 30 - 2 - 1; then A, 10 - 2.
        {{"C", "A"}, 8, 27},
    };
    for (const Case& c : cases) {
        rebuild();
        gages(c.order);
        equation("E", {{0.2f, "A"}}, 0, {});
        equation("B", {{0.1f, "A"}}, 0, {});
        equation("D", {{1.0f, "C"}}, 0, {});
        q("A") = 10;
        q("C") = 30;
        virnod();
        virgain();
        EXPECT_FLOAT_EQ(q("A"), c.a);
        EXPECT_FLOAT_EQ(q("C"), c.c);
        // The estimates keep their values.
        EXPECT_FLOAT_EQ(q("E"), 2.0f);
        EXPECT_FLOAT_EQ(q("B"), 1.0f);
        EXPECT_FLOAT_EQ(q("D"), 30.0f);
    }
    // A gain may be negative, and stays so.
    rebuild();
    q("A") = 10;
    q("C") = 4;
    virnod();
    virgain();
    EXPECT_FLOAT_EQ(q("C"), -6.0f);
}

TEST_F(Estimates, AGainThatSubtractsAValueWithoutDataHasNone) {
    for (const char* without : {"A", "E"}) {
        // Gage A without data, or the estimate E above it (as one made from
        // a gage without data would be); A's gain subtracts E, C's A's.
        SCOPED_TRACE(without);
        rebuild();
        equation("E", {{0.2f, "C"}}, 0, {});
        q("A") = 10;
        q("C") = 30;
        virnod();
        q(without) = -999 / fac;
        vir1.nodata(b.node(without)) = 1;
        virgain();
        for (const char* id : {"A", "C"}) {
            EXPECT_EQ(none(id), 1) << id;
            EXPECT_NEAR(q(id) * fac, -999.0f, 0.01f) << id;
        }
    }
}

TEST_F(Estimates, AnIdTheNetworkOrTheGagesDoNotHaveStops) {
    struct Case {
        Terms first, gain;
        const char* node;
        std::string screen;
    } cases[] = {
        {{}, {}, "X", " Virgen: could not find node to be estimated = X           \nStop 1\n"},
        {{{1.0f, "B"}}, {}, "D", " Virnog; could not find upper gage cupper(m,i) = B           \nStop 1\n"},
        {{}, {{1.0f, "B"}}, "D",
         " Virnod; could not find gain station (cagex) = B           \n\n"
         "         Following are the gage ids compared to\n\nStop 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        rebuild();
        equation(c.node, c.first, 1, c.gain);
        EXPECT_EQ(stopCode([] { virnod(); }), 1);
        EXPECT_TRUE(console.screen().ends_with(c.screen)) << console.screen();
    }
    // The gain list's stop lists the gages in the log.
    EXPECT_TRUE(logHas("         Following are the gage ids compared to\n\n    1 A           \n    2 C           \n"))
        << log();
}

}  // namespace
}  // namespace tav
