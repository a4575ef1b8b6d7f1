// The reuse plans' share of the evaporation charged to reservoir accounts.
#include "river/planeva.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "river/reservoir_fixture.h"

namespace tav {
namespace {

// Reuse plan P3 (type 3) stores in account 2 of R1 through rule 1, a
// type 26 rule whose source is that account.
class PlanEvaporation : public ReservoirTest {
protected:
    PlanEvaporation() {
        np = b.plan("P3", "B", 3);
        rule(1, 26, {nr, 2}, {0, 0});
        plancom.iplnopr(np, 1) = 1;
    }
    std::int32_t np = 0;
    static constexpr float fac = 1.9835f * 31;  // January

    // Rule k of a type with its first two source and destination fields.
    static void rule(std::int32_t k, std::int32_t type, std::vector<std::int32_t> sou, std::vector<std::int32_t> des) {
        ind.numopr = std::max(ind.numopr, k);
        opr2.ityopr(k) = type;
        opr2.iopsou(1, k) = sou[0];
        opr2.iopsou(2, k) = sou[1];
        opr2.iopdes(1, k) = des[0];
        opr2.iopdes(2, k) = des[1];
    }
    // Account 2 after a charge ev that left c in it; the plan held ps.
    void charged(float ev, float c, float ps) {
        account.accr(qrEvaporation, 2) = ev;
        rs1.curown(2) = c;
        plancom.psto2(np) = ps;
    }
};

TEST_F(PlanEvaporation, ThePlansPartOfTheAccountsCharge) {
    struct Case {
        const char* what;
        float ev, c, ps;    // the account's charge and content after it, the plan's storage
        float pe, psAfter;  // the plan's share (af) and its storage after
    };
    const Case cases[] = {
        {"40 of the 100 af before the charge", 10, 90, 40, 4, 36},
        {"a plan holding more than the account takes the whole charge", 10, 90, 150, 10, 140},
        {"a gain", -5, 105, 40, -2, 42},
        {"no charge", 0.0005f, 90, 40, 0, 40},
        {"nothing before a gain", -5, 5, 40, 0, 40},
        // The charge emptied the account: the plan's water went with it.
        {"an emptied account empties the plan", 10, 0, 8, 8, 0},
        {"an emptied account takes no more than the charge", 10, 0, 15, 10, 5},
    };
    for (const Case& c : cases) {
        charged(c.ev, c.c, c.ps);
        plancom.pevap(np) = 0;
        plancom.psuply(np) = 0;
        planeva();
        EXPECT_NEAR(plancom.psto2(np), c.psAfter, 1e-4) << c.what;
        EXPECT_NEAR(plancom.pevap(np), c.pe / fac, 1e-7) << c.what;
        EXPECT_EQ(plancom.psuply(np), 0) << c.what;
    }
}

TEST_F(PlanEvaporation, TheRuleTypesThatNameTheAccount) {
    struct Case {
        std::int32_t type;
        std::vector<std::int32_t> sou, des;
        bool found;
    };
    const Case cases[] = {
        {24, {0, 0}, {-1, 2}, true},  {25, {0, 0}, {-1, 2}, true}, {27, {0, 0}, {-1, 2}, true},
        {28, {0, 0}, {-1, 2}, true},  {26, {1, 2}, {0, 0}, true},  {32, {1, 2}, {0, 0}, true},
        {33, {1, 2}, {0, 0}, true},   {38, {0, 2}, {-1, 0}, true},
        {26, {0, 2}, {0, 0}, false},  // no reservoir
        {1, {1, 2}, {-1, 2}, false},  // a type without a reservoir account
        // A destination that is a structure, not a reservoir.
        {27, {0, 0}, {3, 2}, false},
        // An account the reservoir does not have.
        {26, {1, 3}, {0, 0}, false},
    };
    for (const Case& c : cases) {
        rule(1, c.type, c.sou, c.des);
        charged(10, 90, 40);
        planeva();
        EXPECT_NEAR(plancom.psto2(np), c.found ? 36 : 40, 1e-4) << c.type;
    }
}

TEST_F(PlanEvaporation, TheRulesOfAPlan) {
    charged(10, 90, 40);
    account.accr(qrEvaporation, 1) = 60;
    rs1.curown(1) = 240;  // 300 before the charge
    // Rule 2 on account 1 after rule 1 on account 2; an empty place between.
    rule(2, 26, {nr, 1}, {0, 0});
    ind.numopr = 3;
    plancom.iplnopr(np, 3) = 2;
    plancom.psuply(np) = 10;
    planeva();
    // 4 af from account 2, then 36/300 of account 1's 60 af.
    EXPECT_NEAR(plancom.psto2(np), 36 - 7.2f, 1e-4);
    EXPECT_NEAR(plancom.pevap(np), 7.2f / fac, 1e-6);
    // The share standing before the second rule comes off the supply.
    EXPECT_NEAR(plancom.psuply(np), 10 - 4 / fac, 1e-6);

    // A rule that names no reservoir account ends the scan.
    charged(10, 90, 40);
    plancom.pevap(np) = 0;
    rule(3, 1, {0, 0}, {0, 0});
    plancom.iplnopr(np, 1) = 3;
    planeva();
    EXPECT_EQ(plancom.psto2(np), 40);

    // Only reuse plans to reservoirs, switched on.
    plancom.iplnopr(np, 1) = 1;
    plancom.iplnopr(np, 3) = 0;
    for (const auto& [type, on] : {std::pair{4, 1.0f}, std::pair{3, 0.0f}}) {
        plancom.iplntyp(np) = type;
        plancom.pon(np) = on;
        charged(10, 90, 40);
        planeva();
        EXPECT_EQ(plancom.psto2(np), 40) << type;
    }
    plancom.iplntyp(np) = 5;
    plancom.pon(np) = 1;
    planeva();
    EXPECT_NEAR(plancom.psto2(np), 36, 1e-4);
}

// A plan's list of rules holds maxplnu places, however many rules there
// are.
TEST_F(PlanEvaporation, MoreRulesThanAPlanHasPlacesFor) {
    rule(maxplnu + 5, 26, {nr, 2}, {0, 0});
    plancom.iplnopr(np, 1) = 0;
    plancom.iplnopr(np, maxplnu) = maxplnu + 5;
    charged(10, 90, 40);
    planeva();
    EXPECT_NEAR(plancom.psto2(np), 36, 1e-4);
}

}  // namespace
}  // namespace tav
