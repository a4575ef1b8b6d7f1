// The downstream call in whole walks on the simulation's own handlers:
// where the walk places it, what it leaves the rights below it, and the
// step's balance.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "rights/rights_fixture.h"
#include "simulate/walk.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 -> N5 (the outlet), 10 cfs entering at N1 in
// January; the reach N3-N4 of an instream station asks 20 at each node; a
// call of administration number 1.5 on it, its rule listed last.  Two
// ditches at N1 that consume all they take: a senior (1.0) asking 3 and a
// junior (2.0) asking 5.
class DownstreamCall : public RightsTest {
public:
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5;
    std::int32_t nf = 0, k = 0, senior = 0, junior = 0;
    WalkRun run;

    DownstreamCall() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", ""}});
        b.inflow("N1", 10).settle();
        callcom.icallo.fill(-1);
        nf = instreamStation("N3", 2, 20);
        senior = right(ditch("S", "N1", 100, 3), 1.0);
        junior = right(ditch("J", "N1", 100, 5), 2.0);
        k = b.rule("CALL", 23);
        b.ruleDestination(k, nf);
        tav::right.roprnk(k) = 9;
        listed(++ind.ntorig, rightOperating, k);
        dcallc.idcall = k;
        dcallc.dcalnk = 1.5;
        open();
    }
    std::int32_t right(std::int32_t nd, double rank) {
        const std::int32_t l = ditchRight(nd, 99);
        dv4.idvron(l) = 1;
        tav::right.rdvnk(l) = rank;
        listed(++ind.ntorig, rightDiversion, l);
        return l;
    }
};

TEST_F(DownstreamCall, TheCallEmptiesTheReachBeforeTheFirstJuniorRight) {
    const HandlerTable h = defaultHandlers();
    EXPECT_EQ(walkRights(fac, run, h), 1);
    EXPECT_FLOAT_EQ(dv3.divd(senior), 3);
    EXPECT_FLOAT_EQ(dv3.divd(junior), 0);
    // Once, for 7 at each node of the reach.
    EXPECT_FLOAT_EQ(opr2.divo(k), 7);
    EXPECT_FLOAT_EQ(ifr.flowrq(nf), 13);
    EXPECT_FLOAT_EQ(ifr.divirr(1), 7);
    EXPECT_FLOAT_EQ(ifr.divirr(2), 7);
    EXPECT_EQ(avail(), std::vector<float>({7, 7, 0, 0, 7}));
    // The river keeps the water; the junior is short with the call at N3.
    EXPECT_EQ(river(), std::vector<float>(5, 7));
    EXPECT_EQ(callcom.icallo(N1), N3);
    EXPECT_TRUE(balanced());
}

TEST_F(DownstreamCall, WithNoRightJuniorToItTheCallRunsAtItsOwnRule) {
    dcallc.dcalnk = 5;  // both ditches senior to the call
    const HandlerTable h = defaultHandlers();
    walkRights(fac, run, h);
    // The junior takes 5 of the 7 the senior left; the rule then calls the
    // 2 left at each node of the reach.
    EXPECT_FLOAT_EQ(dv3.divd(junior), 5);
    EXPECT_FLOAT_EQ(opr2.divo(k), 2);
    EXPECT_EQ(avail(), std::vector<float>({2, 2, 0, 0, 2}));
    EXPECT_EQ(river(), std::vector<float>(5, 2));
    EXPECT_TRUE(balanced());
}

}  // namespace
}  // namespace tav
