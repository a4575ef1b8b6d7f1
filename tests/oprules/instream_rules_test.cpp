// The instream rules that keep water at a station by the rule's priority:
// by index flow (type 13), out of a gain between two nodes (type 40), the
// downstream call (type 23) and the interruptible supply (type 15).  Each
// leaves the river as it was and lowers avail only; every call's balance
// closes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/ifrdown.h"
#include "oprules/ifrrigx.h"
#include "oprules/intersup.h"
#include "rights/rights_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 -> N5 (the outlet), 100 cfs entering at N1 in
// January (61.4885 af a cfs).
class InstreamRules : public RightsTest {
public:
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, N5 = 5;
    InstreamRules() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", "N5"}, {"N5", ""}});
        b.inflow("N1", 100).settle();
    }
    static void avails(std::vector<float> v) {
        for (std::size_t i = 0; i < v.size(); ++i) sy2b.avail(std::int32_t(i + 1)) = v[i];
    }
    // A rule of type t on station nf, with the instream right it controls.
    std::int32_t ruleOn(std::int32_t type, std::int32_t nf) {
        const std::int32_t k = b.rule("RULE" + std::to_string(type), type);
        b.ruleDestination(k, nf);
        return k;
    }
    void expectRiverKept(const char* what) {
        // 100 cfs everywhere: only avail moves.
        EXPECT_EQ(river(), std::vector<float>(5, 100)) << what;
        EXPECT_EQ(column(sy2b.avinp), std::vector<float>({0, 100, 100, 100, 100})) << what;
        EXPECT_TRUE(balanced()) << what;
    }
};

// ---- type 13 ---------------------------------------------------------------------

TEST_F(InstreamRules, TheIndexFlowRuleProtectsAtTheStationNodeAlone) {
    // The begin of the step made the demand min(50 x 0.40, 30) = 20 cfs.
    struct Case {
        const char* what;
        float used;     // divo before the call
        std::int32_t sw;  // January switch
        float u;        // protected
    };
    const Case cases[] = {
        {"12 of 20 at the station: 8 unmet", 0, 1, 12},
        {"a decree used up: nothing", 30, 1, 0},
        {"switched off for the month: nothing", 0, 0, 0},
        {"no right named: no decree to limit it", 30, 1, 12},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t nf = instreamStation("N3", 2, 20);
        const std::int32_t l = instreamRightOf(nf, 30);
        const std::int32_t k = ruleOn(13, nf);
        opr2.iopsou(1, k) = N1;
        opr2.iopsou(2, k) = 40;
        // The last case names no right (as the rule file leaves it).
        opr2.iopsou(3, k) = c.used == 30 && c.u > 0 ? 0 : l;
        opr2.divo(k) = c.used;
        opr1.imonsw(k, 1) = c.sw;
        avails({100, 100, 12, 100, 100});
        open();
        callHandler(&ifrrigx, 1, k);
        EXPECT_FLOAT_EQ(opr2.divo(k), c.used + c.u) << c.what;
        EXPECT_FLOAT_EQ(ifr.flowrq(nf), 20 - c.u) << c.what;
        EXPECT_FLOAT_EQ(sy2b.avail(N3), 12 - c.u) << c.what;
        EXPECT_FLOAT_EQ(sy2b.avail(N4), 100) << c.what;  // not searched, not lowered
        EXPECT_FLOAT_EQ(sy3.qdiv(qdInstream, N3), c.u) << c.what;
        for (std::int32_t e = 1; e <= 2; ++e) {
            EXPECT_FLOAT_EQ(ifr.flowrr(e), 20 - c.u) << c.what;
            EXPECT_FLOAT_EQ(ifr.ifrrch(e), c.u) << c.what;
        }
        expectRiverKept(c.what);
    }
    EXPECT_EQ(ncallx, 4);  // every call counts, each case's one
}

TEST_F(InstreamRules, InADailyRunTheRulesActWithinTheirDaysOnly) {
    // On from day 10: day 5 moves nothing, day 12 its 12 cfs.
    for (std::int32_t day : {5, 12}) {
        next();
        daycom.iday = 1;
        daycom.idy = day;
        const std::int32_t nf = instreamStation("N3", 1, 20);
        const std::int32_t k = ruleOn(13, nf);
        opr2.iopsou(3, k) = instreamRightOf(nf, 30);
        opr1.imonsw(k, 1) = 10;
        avails({100, 100, 12, 100, 100});
        callHandler(&ifrrigx, 1, k);
        EXPECT_FLOAT_EQ(opr2.divo(k), day < 10 ? 0 : 12) << day;
    }
}

// ---- type 40 ---------------------------------------------------------------------

TEST_F(InstreamRules, TheGainRuleProtectsOnlyTheGainBetweenItsTwoNodes) {
    // Upper node N2, lower node N3; a demand of 120 and a decree of 500.
    struct Case {
        const char* what;
        const char* at;            // the station
        std::vector<float> avail;  // before, N1..N5
        float u;
        std::vector<float> after;
    };
    const Case cases[] = {
        {"a gain of 60 with 200 below, the station at the lower node", "N3", {100, 40, 100, 200, 200}, 60,
         {100, 40, 40, 200, 200}},
        {"no gain: 100 above, 90 below", "N3", {100, 100, 90, 200, 200}, 0, {100, 100, 90, 200, 200}},
        {"the station below the lower node gives from its own node", "N4", {100, 40, 100, 70, 200}, 60,
         {100, 40, 100, 10, 200}},
        {"the least flow below the station limits", "N3", {100, 40, 100, 25, 200}, 25, {100, 40, 75, 25, 200}},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t nf = instreamStation(c.at, 1, 120);
        const std::int32_t l = instreamRightOf(nf, 500);
        const std::int32_t k = ruleOn(40, nf);
        opr2.iopsou(1, k) = N2;
        opr2.iopsou(3, k) = N3;
        opr2.intern(k, 1) = l;
        avails(c.avail);
        open();
        callHandler(&ifrrigsp, 1, k);
        EXPECT_FLOAT_EQ(opr2.divo(k), c.u) << c.what;
        EXPECT_FLOAT_EQ(ifr.flowrq(nf), 120 - c.u) << c.what;
        EXPECT_EQ(avail(), c.after) << c.what;
        EXPECT_FLOAT_EQ(sy3.qdiv(qdInstream, ifr.ifrnod(nf)), c.u) << c.what;
        expectRiverKept(c.what);
    }
}

// ---- type 23 ---------------------------------------------------------------------

TEST_F(InstreamRules, TheDownstreamCallEmptiesEachNodeOfTheReachStillAsking) {
    // The reach N3-N4 asks 20 at each node.
    struct Case {
        const char* what;
        std::vector<float> avail;  // before
        float n4asks;
        float least;  // booked to the station and the rule
        std::vector<float> after;
    };
    const Case cases[] = {
        {"7 at each node: both emptied", {7, 7, 7, 7, 7}, 20, 7, {7, 7, 0, 0, 7}},
        {"a node with 0.0005 keeps it", {7, 7, 7, 0.0005f, 7}, 20, 0.0005f, {7, 7, 0, 0.0005f, 7}},
        {"a node no longer asking is passed", {7, 7, 7, 9, 7}, 0, 0, {7, 7, 0, 9, 7}},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t nf = instreamStation("N3", 2, 20);
        ifr.flowrr(2) = c.n4asks;
        const std::int32_t k = ruleOn(23, nf);
        avails(c.avail);
        open();
        callHandler(&ifrdown, 1, k);
        EXPECT_EQ(avail(), c.after) << c.what;
        EXPECT_FLOAT_EQ(opr2.divo(k), c.least) << c.what;
        EXPECT_FLOAT_EQ(ifr.flowrq(nf), 20 - c.least) << c.what;
        EXPECT_FLOAT_EQ(sy3.qdiv(qdInstream, N3), c.least) << c.what;
        EXPECT_FLOAT_EQ(ifr.flowrr(1), 13) << c.what;
        EXPECT_FLOAT_EQ(ifr.divirr(1), 7) << c.what;
        EXPECT_FLOAT_EQ(ifr.ifrrch(1), 7) << c.what;
        expectRiverKept(c.what);
    }
    // Off for the month: nothing.
    next();
    const std::int32_t nf = instreamStation("N3", 2, 20);
    const std::int32_t k = ruleOn(23, nf);
    opr1.imonsw(k, 1) = 0;
    callHandler(&ifrdown, 1, k);
    EXPECT_EQ(avail(), std::vector<float>(5, 100));
    EXPECT_EQ(opr2.divo(k), 0);
}

// ---- type 15 ---------------------------------------------------------------------

TEST_F(InstreamRules, TheInterruptibleSupplyGivesTheStationWhatTheRightCouldHaveTaken) {
    // The right's ditch at N2, 40 percent efficient, decree 30; the station
    // at N4 asks 50.
    struct Case {
        const char* what;
        std::int32_t depletion;  // iopsou(4)
        std::int32_t ioprsw;
        float intdem;
        float u, intdemAfter;
    };
    const Case cases[] = {
        {"its consumptive share: 4 given, the demand falls by 10", -1, 2000, 10, 4, 0},
        {"the diversion itself", 0, 2000, 10, 10, 0},
        {"the decree limits", 0, 1, 45, 30, 15},
        {"a year without interruption: nothing", 0, 2001, 10, 0, 10},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t nd = ditch("D", "N2", 40, 0);
        const std::int32_t l = ditchRight(nd, 30);
        const std::int32_t nf = instreamStation("N4", 1, 50);
        const std::int32_t k = ruleOn(15, nf);
        opr2.iopsou(1, k) = N1;
        opr2.iopsou(2, k) = l;
        opr2.iopsou(4, k) = c.depletion;
        opr2.ioprsw(k) = c.ioprsw;
        ind.iyr = 2000;
        sy2b.divreqi(nd) = c.intdem;
        open();
        intersup(1, k, 1);
        EXPECT_FLOAT_EQ(opr2.divo(k), c.u) << c.what;
        EXPECT_FLOAT_EQ(dv3.divd(l), c.u) << c.what;
        EXPECT_FLOAT_EQ(sy2b.divreqi(nd), c.intdemAfter) << c.what;
        EXPECT_FLOAT_EQ(ifr.flowrq(nf), 50 - c.u) << c.what;
        EXPECT_FLOAT_EQ(ifr.flowrr(1), 50 - c.u) << c.what;
        EXPECT_FLOAT_EQ(sy2b.avail(N4), 100 - c.u) << c.what;
        EXPECT_FLOAT_EQ(sy2b.avail(N2), 100) << c.what;
        EXPECT_FLOAT_EQ(sy3.qdiv(qdInterruptible, N4), c.u) << c.what;
        expectRiverKept(c.what);
    }
}

TEST_F(InstreamRules, TheInterruptibleSupplyTakesNoMoreThanTheStationNodeHas) {
    // The station above the headgate: 6 at its node, plenty below the ditch.
    const std::int32_t nd = ditch("D", "N4", 100, 0);
    const std::int32_t l = ditchRight(nd, 30);
    const std::int32_t nf = instreamStation("N2", 1, 50);
    const std::int32_t k = ruleOn(15, nf);
    opr2.iopsou(2, k) = l;
    sy2b.divreqi(nd) = 20;
    sy2b.avail(N2) = 6;
    intersup(1, k, 1);
    EXPECT_FLOAT_EQ(opr2.divo(k), 6);
    EXPECT_FLOAT_EQ(sy2b.avail(N2), 0);
}

}  // namespace
}  // namespace tav
