// What the reader checks over all rules once they are read: the ties of
// rules to plans, and, in a simulation, the control file's switches that
// need rules and the out-of-priority reservoir rights.
#include "oprinput/oprtie.h"

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprinput/opr_fixture.h"

namespace tav {
namespace {

// A release from R1 to the T&C plan PL1.
Rule toPlan1(int n) { return {.id = "P" + std::to_string(n), .type = "26", .dest = "PL1", .s1 = "R1"}; }

TEST_F(OprTest, AReusePlanOfADiversionNeedsASpillRule) {
    const Rule reuse{.id = "USE", .type = "31", .dest = "D3", .dacc = "1", .s1 = "DR1", .reuse = "PL4"};
    EXPECT_EQ(run({reuse}), 1);
    EXPECT_TRUE(logHas("A Reuse to Diversion plan (type 4 or 6) ID = PL4         \n"
                       "is set but a Reuse Plan Spill (type 29) is not.\n"))
        << log();
    fresh();
    resetModel();
    world();
    EXPECT_EQ(run({reuse, {.id = "SPILL", .type = "29", .s1 = "PL4"}}), -1) << log();
}

TEST_F(OprTest, EachPlanListsTheRulesThatUseItUpToTwenty) {
    std::vector<Rule> rules;
    for (int n = 1; n <= maxplnu; ++n) rules.push_back(toPlan1(n));
    // A reservoir plan lists a rule that stores its reuse water and one that
    // draws on it.
    rules.push_back({.id = "RES", .type = "31", .dest = "R2", .dacc = "1", .s1 = "DR1", .reuse = "PL5"});
    rules.push_back({.id = "DRAW", .type = "32", .dest = "D3", .dacc = "1", .s1 = "R1", .s1acc = "1", .s2 = "PL5"});
    ASSERT_EQ(run(rules), -1) << log();
    for (std::int32_t j = 1; j <= maxplnu; ++j) EXPECT_EQ(plancom.iplnopr(1, j), j);
    EXPECT_EQ(plancom.iplnopr(5, 1), 21);
    EXPECT_EQ(plancom.iplnopr(5, 2), 22);
    EXPECT_EQ(plancom.iplnopr(5, 3), 0);
    EXPECT_EQ(plancom.iplnopr(2, 1), 0);

    fresh();
    resetModel();
    world();
    rules.push_back(toPlan1(21));
    EXPECT_EQ(run(rules), 1);
    EXPECT_TRUE(logHas(testkit::lines({" Oprinp; Problem", "The number of Uses, etc. tied to one plan = 21",
                                       "but the maximum allows is                 = 20",
                                       "Recommend you revise the program dimension"})));
}

TEST_F(OprTest, EachPlanKeepsItsTiesAsItsUseTable) {
    // Rules 1 and 2 release to the T&C plan PL1 and rule 3 stores again in
    // R1 what rule 1 released; rule 4 stores reuse water in the reservoir
    // plan PL5 and rule 5 draws on it.
    const std::vector<Rule> rules = {
        {.id = "P1", .type = "26", .dest = "PL1", .s1 = "R1", .s1acc = "1"},
        toPlan1(2),
        {.id = "STORE", .type = "30", .dest = "R1", .dacc = "1", .s1 = "P1", .s2 = "PL1"},
        {.id = "RES", .type = "31", .dest = "R2", .dacc = "1", .s1 = "DR1", .reuse = "PL5"},
        {.id = "DRAW", .type = "32", .dest = "D3", .dacc = "1", .s1 = "R1", .s1acc = "1", .s2 = "PL5"},
    };
    ASSERT_EQ(run(rules), -1) << log();
    struct Case {
        std::int32_t plan;
        std::vector<std::array<std::int32_t, 5>> slots;  // iplnu1 .. iplnu5
    } cases[] = {
        // The re-diversion joins the slot of the release it takes.
        {1, {{0, 1, 3, 0, 0}, {0, 2, 0, 0, 0}}},
        // A well plan's first slot is its well-augmentation source.
        {2, {{0, -1, 0, 0, 0}}},
        {10, {{0, -1, 0, 0, 0}}},
        // A reservoir plan: what stores its water, what draws on it, then
        // its evaporation.
        {5, {{0, 0, 0, 0, 4}, {0, 0, 0, 5, 0}, {1, 0, 0, 0, 0}}},
        {3, {{1, 0, 0, 0, 0}}},
        {4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plan);
        ASSERT_EQ(plancom.nplnuse(c.plan), std::int32_t(c.slots.size()));
        for (std::size_t j = 0; j < c.slots.size(); ++j) {
            const std::int32_t s = std::int32_t(j + 1);
            const std::array<std::int32_t, 5> got = {plancom.iplnu1(c.plan, s), plancom.iplnu2(c.plan, s),
                                                     plancom.iplnu3(c.plan, s), plancom.iplnu4(c.plan, s),
                                                     plancom.iplnu5(c.plan, s)};
            EXPECT_EQ(got, c.slots[j]) << "slot " << s;
        }
    }
    // The list of the rules of a plan is as before.
    EXPECT_EQ(plancom.iplnopr(1, 3), 3);

    // Twenty rules and the well source fill a well plan's table.
    fresh();
    resetModel();
    world();
    std::vector<Rule> twenty;
    for (int n = 1; n <= maxplnu; ++n)
        twenty.push_back({.id = "W" + std::to_string(n), .type = "26", .dest = "PL2", .s1 = "R1"});
    ASSERT_EQ(run(twenty), -1) << log();
    EXPECT_EQ(plancom.nplnuse(2), maxplnu + 1);
    EXPECT_EQ(plancom.iplnu2(2, maxplnu + 1), maxplnu);
}

TEST_F(OprTest, AReservoirAccountHoldsTheWaterOfOneReservoirPlan) {
    const Rule toPlan5{.id = "A", .type = "31", .dest = "R2", .dacc = "1", .s1 = "DR1", .reuse = "PL5"};
    // The same plan twice: one plan in the account.
    EXPECT_EQ(run({toPlan5, {.id = "B", .type = "31", .dest = "R2", .dacc = "1", .s1 = "DR2", .reuse = "PL5"}}), -1)
        << log();
    fresh();
    resetModel();
    world();
    EXPECT_EQ(run({toPlan5, {.id = "B", .type = "31", .dest = "R2", .dacc = "1", .s1 = "DR2", .reuse = "PL3"}}), 1);
    EXPECT_TRUE(logHas("Problem reservoir ID R2           has one account \nTied to more than one Reservoir Plan\n"))
        << log();

    // Two rules that draw on one reservoir plan from two accounts.
    fresh();
    resetModel();
    world();
    EXPECT_EQ(run({{.id = "A", .type = "32", .dest = "D3", .dacc = "1", .s1 = "R1", .s1acc = "1", .s2 = "PL3"},
                   {.id = "B", .type = "33", .dest = "D1", .dacc = "1", .s1 = "R1", .s1acc = "2", .s2 = "PL3"}}),
              1);
    EXPECT_TRUE(logHas("Is tied to more than one Reservoir and Account\n"
                       "Reservoir ID 1 = R1           Account 1 = 1\n"
                       "Reservoir ID 2 = R1           Account 2 = 2\n"))
        << log();
}

TEST_F(OprTest, AtAndCRequirementIsGivenOnce) {
    const Rule exchange{.id = "EX", .type = "24", .dest = "D4", .dacc = "1", .s1 = "DR1", .s1acc = "50", .s2 = "PL1",
                        .follow = {thirteen}};
    EXPECT_EQ(run({exchange, {.id = "REUSE", .type = "27", .dest = "D3", .dacc = "1", .s1 = "PL3", .s2 = "PL1"}}), 1);
    EXPECT_TRUE(logHas("Therefore the T&C requirments are included twice\n")) << log();
    fresh();
    resetModel();
    world();
    EXPECT_EQ(run({exchange, {.id = "REUSE", .type = "27", .dest = "D3", .dacc = "1", .s1 = "PL3"}}), -1) << log();
}

TEST_F(OprTest, TheRightOfAnExchangeOrBypassIsTheSourceOfNoOtherRule) {
    const Rule exchange{.id = "EX", .type = "24", .dest = "D4", .dacc = "1", .s1 = "DR2", .s1acc = "50",
                        .follow = {thirteen}};
    struct Case {
        const char* what;
        Rule other;
        bool stops;
    } cases[] = {
        {"another exchange", {.id = "O", .type = "25", .dest = "D3", .dacc = "1", .s1 = "DR2", .follow = {thirteen}}, true},
        {"a carrier of the right", {.id = "O", .type = "11", .dest = "D3", .dacc = "1", .s1 = "DR2", .admin = "200"},
         true},
        {"a seasonal right", {.id = "O", .type = "36", .dest = "D2", .dacc = "1", .s1 = "DR2"}, true},
        // Structure D2 and right DR2 have the same index: not the same source.
        {"a carrier of the structure", {.id = "O", .type = "11", .dest = "D3", .dacc = "1", .s1 = "D2"}, false},
        {"a release of reservoir 2", {.id = "O", .type = "9", .s1 = "R2"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        resetModel();
        world();
        EXPECT_EQ(run({exchange, c.other}), c.stops ? 1 : -1) << log();
        EXPECT_EQ(logHas("(direct flow bypass) must completely  control\n"), c.stops);
    }
}

// ---- simulation runs ------------------------------------------------------------------------

class OprSimulation : public OprTest {
protected:
    OprSimulation() {
        ind.ioptio = 2;
        effmaxc.ieffmax = 1;
        tsfilec.itsfile = 1;
        wel.iwell = 1;
    }
};

TEST_F(OprSimulation, SprinklersAndSoilMoistureNeedTheirRules) {
    sprinkc.isprink = 1;
    EXPECT_EQ(run({{.id = "A", .type = "12"}}), 1);
    EXPECT_TRUE(logHas(testkit::lines({" Sprinkler switch on (isprink) = 1 but no type 21",
                                       " operating rule provided or it is off.",
                                       "To do: Turn off sprinker use or add an operating rule or turn opr rule on."})));
    fresh();
    EXPECT_EQ(run({{.id = "A", .type = "21"}}), -1) << log();
    EXPECT_EQ(opr2.ioprsw(1), 1);

    fresh();
    sprinkc.isprink = 0;
    soilc.isoil = 1;
    EXPECT_EQ(run({{.id = "A", .type = "12"}}), 1);
    EXPECT_TRUE(logHas(" Soil Moisture switch on (isoil) = 1 but no type 22\n"));

    // A soil-moisture rule without the switch is turned off.
    fresh();
    soilc.isoil = 0;
    EXPECT_EQ(run({{.id = "A", .type = "22"}}), -1);
    EXPECT_EQ(opr2.ioprsw(1), 0);
    EXPECT_TRUE(logHas(testkit::lines({"Soil Moisture switch off (isoil) = 0 but a type 22",
                                       "operating rule provided.  Rule turned off & moving on"})));
}

TEST_F(OprSimulation, ASprinklerRuleWithoutTheControlSwitchesItNeedsIsTurnedOff) {
    struct Case {
        std::int32_t ieffmax, itsfile, iwell, isprink;
        const char* why;
    } cases[] = {
        {0, 1, 1, 1, "It is Turned off because Variable efficiency \n(iefmfax) is off\nCalled at Location 25\n"},
        {0, 10, 1, 1, ""},  // the annual time series of sprinklers stands for the variable efficiency
        {1, 0, 1, 1, "Turned off because the Annual Time Series file\n(itsfile) is off\nCalled at Location 25\n"},
        {1, 1, 0, 1, "It is turned off because Wells (iwell) are off\nCalled at Location 25\n"},
        {1, 1, 1, 0, "It is turned off because sprinklers (isprink) are off\nCalled at Location 25\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        fresh();
        effmaxc.ieffmax = c.ieffmax;
        tsfilec.itsfile = c.itsfile;
        wel.iwell = c.iwell;
        sprinkc.isprink = c.isprink;
        const bool off = *c.why != '\0';
        // Turned off with the sprinkler switch on, the run then lacks its
        // sprinkler rule and stops.
        EXPECT_EQ(run({{.id = "A", .type = "21"}}), off && c.isprink == 1 ? 1 : -1) << log();
        EXPECT_EQ(opr2.ioprsw(1), off ? 0 : 1);
        if (off) EXPECT_TRUE(logHas("  Oprinp; Warning for Operating ID                 = A           \n" +
                                    std::string(c.why)))
            << log();
    }
}

TEST_F(OprSimulation, AnOutOfPriorityReservoirRightNamesTheRuleThatOperatesIt) {
    rs1.ityrsr(2) = -1;
    cid.copid(2) = "OOPX";
    EXPECT_EQ(run({{.id = "A"}}), 1);
    EXPECT_TRUE(logHas(testkit::lines({"  Oprinp; Problem with operating right       = OOPX        ",
                                       "          Operation type                     = -1",
                                       "The RR2          Reservoir Right type -1 has a problem;",
                                       "    Cannot find a corresponding operational right type"})))
        << log();
    fresh();
    EXPECT_EQ(run({{.id = "OOPX"}}), -1);
    // A data check does not ask.
    fresh();
    ind.ioptio = 4;
    EXPECT_EQ(run({{.id = "A"}}), -1);
}

}  // namespace
}  // namespace tav
