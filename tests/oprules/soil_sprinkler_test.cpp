// The once-a-step rules of the structures' own water: the soil moisture
// (type 22) and the sprinklers (type 21, through the well handler of the
// walk's table).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/soilm.h"
#include "oprules/spruse.h"
#include "rights/rights_fixture.h"
#include "rights/welrig2.h"

namespace tav {
namespace {

// U -> L (the outlet), 100 cfs entering at U in January (61.4885 af a cfs).
class OwnWater : public RightsTest {
public:
    // Building in the constructor gives each test the two-node river before its body runs, and
    // lets a derived fixture add wells and rights to it in its own constructor.
    OwnWater() { build(); }
    // For tests that loop over cases. It lays only the bare network again, so a case has to create
    // its own ditch, rule and soil contents after calling it.
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"U", "L"}, {"L", ""}});
        b.inflow("U", 100).settle();
    }
};

TEST_F(OwnWater, TheSoilMeetsWhatTheStructureStillNeedsToConsume) {
    struct Case {
        const char* what;
        float soil, cudem;
        // Soil contents are in af and rates in cfs; fac (61.4885 af a cfs in January) converts
        // between them.
        float supplied, soilAfter;
    };
    // The supply is the smaller of the open consumptive need and what the soil can yield over the
    // month. In the last case 0.001 af would still give 0.000016 cfs, more than the 1e-5
    // tolerance, so the expected zero shows that such a remnant is left in place.
    const Case cases[] = {
        {"100 af and 0.5 cfs: all from soil", 100, 0.5f, 0.5f, 100 - 0.5f * fac},  // 69.26 af left
        {"10 af and 5 cfs: the soil emptied", 10, 5, 10 / fac, 0},                // 0.16263 cfs
        {"no soil to speak of", 0.001f, 5, 0, 0.001f},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t nd = ditch("D", "U", 50, 2);
        soilc.soils(nd) = c.soil;
        effmaxc.diwrreq(nd) = c.cudem;
        const std::int32_t k = b.rule("SOIL", 22);
        open();
        const HandlerArgs a = callHandler(&soilm, 1, k);
        EXPECT_NEAR(soilc.soilx2(nd), c.supplied, 1e-5) << c.what;
        EXPECT_NEAR(a.divact, c.supplied, 1e-5) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.supplied, 1e-5) << c.what;
        EXPECT_NEAR(soilc.soils(nd), c.soilAfter, 1e-3) << c.what;
        // The diversion demand of 2 falls by the consumptive amount itself, not by that amount
        // divided by an efficiency: 0.5 cfs from the soil leaves 1.5.
        EXPECT_NEAR(sy2b.divreq(nd), 2 - c.supplied, 1e-5) << c.what;
        EXPECT_NEAR(effmaxc.diwrreq(nd), c.cudem - c.supplied, 1e-5) << c.what;
        EXPECT_NEAR(effmaxc.cuacc2(nd), c.supplied, 1e-5) << c.what;
        // Soil water comes out of the structure's own storage, so the flow stays at 100 at both
        // nodes.
        EXPECT_EQ(river(), std::vector<float>({100, 100})) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
    }
    // Ties the rounded figures quoted beside the cases to the value of fac in use.
    EXPECT_NEAR(100 - 0.5f * fac, 69.26f, 0.005f);
    EXPECT_NEAR(10 / fac, 0.16263f, 1e-5);
}

TEST_F(OwnWater, AWellOnItsOwnDrawsOnItsSoilAWellTiedToADitchDoesNot) {
    const std::int32_t nd = ditch("D", "U", 50, 0);
    const std::int32_t tied = b.well("WT", "U", nd, 50);
    const std::int32_t alone = b.well("WA", "U", 0, 50);
    // Both wells get the same soil and demands, which leaves the tie to the ditch as the only
    // difference between them.
    for (std::int32_t nw : {tied, alone}) {
        soilc.soilsw(nw) = 100;
        effmaxc.diwrreqw(nw) = 1;
        wel.divreqw(nw) = 3;
    }
    const std::int32_t k = b.rule("SOIL", 22);
    open();
    callHandler(&soilm, 1, k);
    // 100 af could yield 1.63 cfs, so the need of 1 cfs is the limit here and the soil keeps the
    // rest.
    EXPECT_FLOAT_EQ(soilc.soilx2w(alone), 1);
    EXPECT_FLOAT_EQ(wel.divreqw(alone), 2);
    EXPECT_NEAR(soilc.soilsw(alone), 100 - fac, 1e-3);
    EXPECT_EQ(soilc.soilx2w(tied), 0);
    EXPECT_EQ(soilc.soilsw(tied), 100);
    // The rule's total would be 2 if the tied well had been served as well.
    EXPECT_FLOAT_EQ(opr2.divo(k), 1);
    EXPECT_TRUE(balanced());
}

TEST_F(OwnWater, TheSoilRuleOffForTheMonthOrAStructureOfTwoUsers) {
    const std::int32_t nd = ditch("D", "U", 50, 2);
    soilc.soils(nd) = 100;
    effmaxc.diwrreq(nd) = 1;
    const std::int32_t k = b.rule("SOIL", 22);
    opr1.imonsw(k, 1) = 0;
    callHandler(&soilm, 1, k);
    EXPECT_EQ(soilc.soils(nd), 100);
    EXPECT_EQ(opr2.divo(k), 0);

    // The month is switched on again because a rule that is off returns without touching the soil,
    // as just shown, and the check on users has to be reached.
    opr1.imonsw(k, 1) = 1;
    dv1.iusbeg(2) = 3;  // users 1 and 2
    ind.numuse = 2;
    EXPECT_EQ(stopCode([&] { callHandler(&soilm, 1, k); }), 1);
    EXPECT_TRUE(logHas("  Soilm; Problem"));
    EXPECT_TRUE(logHas("  Stopped in Soilm"));
}

// The base-flow mode has no soil rule: whatever rule its counter names,
// switched off or not, the soil serves every step and no rule is booked.
TEST_F(OwnWater, TheBaseFlowModeRunsTheOperationWithoutARule) {
    for (const std::int32_t option : {1, 9}) {
        next();
        ind.ioptio = option;
        const std::int32_t nd = ditch("D", "U", 50, 2);
        soilc.soils(nd) = 100;
        effmaxc.diwrreq(nd) = 1;
        const std::int32_t k = b.rule("OTHER", 22);
        // In the test above this switch kept the rule from running; here the soil must serve in
        // spite of it.
        opr1.imonsw(k, 1) = 0;
        const HandlerArgs a = callHandler(&soilm, 1, k);
        EXPECT_FLOAT_EQ(soilc.soilx2(nd), 1) << option;
        EXPECT_FLOAT_EQ(a.divact, 1) << option;
        EXPECT_NEAR(soilc.soils(nd), 100 - fac, 1e-3) << option;
        // The supply is reported through divact only, so a rule that happens to have this index
        // gets no water booked to it.
        EXPECT_EQ(opr2.divo(k), 0) << option;
    }
}

// A well-only structure under sprinklers (variable efficiency, demand type
// 1): 10 to pump, 5 of it consumptive, 3 of sprinkler demand open, 80
// percent sprinkler efficiency; decree and capacity 10.
class Sprinklers : public OwnWater {
public:
    std::int32_t nw = 0, l = 0, k = 0;
    HandlerTable table;
    Sprinklers() {
        sprinkc.isprink = 1;
        effmaxc.ieffmax = 1;
        wel.idemtyp = 1;
        nw = b.well("W", "U", 0, 50);
        b.wellReturns(nw, {{"L", 100, b.delay({100})}});
        effmaxc.effmaxs(nw) = 80;
        tsfilec.effSw(nw) = 80;
        tsfilec.areasp(nw) = 40;
        tsfilec.igwmode(nw) = 1;
        wel.divcapw(nw) = 10;
        wel.divreqw(nw) = 10;
        effmaxc.diwrreqw(nw) = 5;
        wel.ispruse(nw) = 3;
        l = wellRightOf(nw, 10);
        welr.idvrsww(l) = 1;
        k = b.rule("SPR", 21);
        // spruse pumps through the handler it finds in this table, so the entries must be set
        // before serveRule passes the table on.
        table.right[rightWell] = &welrig2;
        table.wellPlan = &welrig2;
    }
    HandlerArgs serveRule() {
        HandlerArgs a;
        a.table = &table;
        return callHandler(&spruse, 1, k, a);
    }
};

TEST_F(Sprinklers, TheRulePumpsTheSprinklerDemandFirstTheRightTheRestInItsPriority) {
    open();
    const HandlerArgs a = serveRule();
    EXPECT_FLOAT_EQ(a.divact, 3);
    EXPECT_FLOAT_EQ(opr2.divo(k), 3);
    EXPECT_FLOAT_EQ(welr.divdw(l), 3);
    // The 3 pumped for the sprinklers come off the demand of 10, which leaves the right 7 to serve
    // later and keeps the same water from being pumped twice.
    EXPECT_FLOAT_EQ(wel.divreqw(nw), 7);
    EXPECT_EQ(wel.ispruse(nw), 0);
    EXPECT_TRUE(balanced());

    // The right in its own priority: the other 7.
    callHandler(&welrig2, 2, l);
    // The right's total adds up over both calls, 3 + 7 = 10, and so just reaches the decree and
    // the capacity.
    EXPECT_FLOAT_EQ(welr.divdw(l), 10);
    EXPECT_FLOAT_EQ(wel.pumpw(nw), 10);
    // What the right pumps in its own priority is not credited to the sprinkler rule.
    EXPECT_FLOAT_EQ(opr2.divo(k), 3);
    EXPECT_TRUE(balanced());
}

TEST_F(Sprinklers, OnlyGroundWaterModeOneIsServedButEveryAreaNeedsAnEfficiency) {
    tsfilec.igwmode(nw) = 2;
    serveRule();
    EXPECT_EQ(opr2.divo(k), 0);
    EXPECT_EQ(welr.divdw(l), 0);

    // The ground water mode is still 2 here, so the stop shows that the efficiency is checked even
    // for a structure the rule would not serve.
    tsfilec.effSw(nw) = 0;
    EXPECT_EQ(stopCode([&] { serveRule(); }), 1);
    EXPECT_TRUE(logHas("  SprUse; Problem simulating baseflow with sprinkler use first (isprink=1)\n"
                       "but no sprinkler eff data for id W\n"));
    EXPECT_NE(console.screen().find("  Stopped in SprUse, see the log file (*.log)"), std::string::npos);

    // No sprinkler area: no efficiency needed, nothing served.
    tsfilec.areasp(nw) = 0;
    tsfilec.effSw(nw) = 0;
    serveRule();
    EXPECT_EQ(opr2.divo(k), 0);
}

}  // namespace
}  // namespace tav
