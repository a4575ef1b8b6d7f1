#include "oprules/divcarr.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/carrier_fixture.h"

namespace tav {
namespace {

using Divcarr = CarrierTest;

// A diversion right of 99 cfs at N1 carried to a destination at N2 that
// wants 10 at 50 percent efficiency and returns the rest at N3 in the
// month; the cases add a reuse plan at N3, or make the destination a
// transmountain one.
struct ReuseCase {
    const char* what;
    std::int32_t planType;  // 0: no reuse plan
    bool transmountain;
    std::vector<float> river;
    float supply;  // the plan's supply of the step
};

TEST_F(Divcarr, TheDestinationsReturnsGoToTheRiverOrToTheReusePlan) {
    const std::vector<ReuseCase> cases = {
        // 10 taken, 5 back at N3.
        {"no plan: the returns come back", 0, false, {90, 90, 95, 95}, 0},
        // The 5 go to the plan's supply instead.
        {"a reuse plan takes the returns", 4, false, {90, 90, 90, 90}, 5},
        // A transmountain destination returns nothing through a plan.
        {"a transmountain destination with a plan", 4, true, {90, 90, 90, 90}, 0},
    };
    for (const ReuseCase& c : cases) {
        next();
        const std::int32_t l = ditchRight(structure("N1"), 99);
        const std::int32_t d = structure("N2", 10, 50);
        returnsAt(d, "N3");
        if (c.transmountain) {
            dv2.irturn(d) = 4;
            sy2.qstern(d) = 100;
        }
        const std::int32_t k = carrierRule(31, l, d);
        const std::int32_t p = c.planType > 0 ? b.plan("PLAN", "N3", c.planType) : 0;
        opr1.ireuse(k) = p;
        const HandlerArgs a = serve(&divcarr, k);
        EXPECT_FLOAT_EQ(a.divact, 10) << c.what;
        EXPECT_TRUE(near(river(), c.river)) << c.what;
        EXPECT_FLOAT_EQ(dv3.divd(l), 10) << c.what;
        EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierPriority, N2), 10) << c.what;
        if (p > 0) {
            EXPECT_FLOAT_EQ(plancom.psuply(p), c.supply) << c.what;
            EXPECT_FLOAT_EQ(sy3.qdiv(qdPlanSupply, N3), plancom.psuplyT(p)) << c.what;
        }
        // A transmountain destination's water leaves the basin: diverted,
        // with no return routine to count its use.
        if (c.transmountain)
            EXPECT_FLOAT_EQ(sy3.qdiv(qdRiverPriority, N1), 10) << c.what;
        else
            EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
    }
}

TEST_F(Divcarr, AReservoirDestinationStoresAndCreditsNoPlan) {
    // 500 af of room in January: 8.1316 cfs, stored in the reservoir and
    // its account alike; the reuse plan the rule names gets nothing.
    const std::int32_t l = ditchRight(structure("N1"), 99);
    const std::int32_t nr = reservoirAt("N3", 500);
    const std::int32_t k = carrierRule(31, l, -nr);
    const std::int32_t p = b.plan("PLAN", "N3", 3);
    opr1.ireuse(k) = p;
    EXPECT_NEAR(serve(&divcarr, k).divact, 500 / (1.9835f * 31), 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 500, 0.01);
    EXPECT_NEAR(rs1.curown(1), 500, 0.01);
    EXPECT_FLOAT_EQ(plancom.psuplyT(p), 0);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdPlanSupply, N3), 0);
    EXPECT_TRUE(balanced());
}

TEST_F(Divcarr, LimitsReasonsAndTheDetailReport) {
    struct Case {
        const char* what;
        std::function<void(std::int32_t k)> set;
        float divact;
        const char* cwhy;
    };
    const Case cases[] = {
        {"the source structure's free capacity", [](std::int32_t) { dv1.divcap(1) = 4; }, 4, "N/A"},
        {"the decree left", [](std::int32_t) { dv3.divd(1) = 97; }, 2, "N/A"},
        {"the monthly switch is off", [](std::int32_t k) { opr1.imonsw(k, 1) = 0; }, 0, "Monthly Switch Off"},
        {"the destination wants nothing", [](std::int32_t) { sy2b.divreq(2) = 0; }, 0,
         "Destination capacity is zero"},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t l = ditchRight(structure("N1"), 99);
        const std::int32_t k = carrierRule(31, l, structure("N3", 10));
        c.set(k);
        ind.ichk = 131;
        charx.ccall = cid.corid(k);
        EXPECT_FLOAT_EQ(serve(&divcarr, k).divact, c.divact) << c.what;
        const std::vector<std::string> ls = testkit::lines(log());
        ASSERT_EQ(ls.size(), 4u) << c.what << "\n" << log();
        EXPECT_EQ(ls[0], " DivCarR (Type 31); Operation Right ID = CAR1         Destination Type = Diversion    "
                         "Carrier (Y/N) = No  Reuse (Y/N) = No ")
            << c.what;
        EXPECT_TRUE(ls[3].starts_with("DivCarR      2000 JAN     1 ")) << ls[3];
        EXPECT_EQ(ls[3].substr(153), std::string(c.cwhy) + std::string(45 - std::string(c.cwhy).size(), ' '))
            << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        // A later call is set apart by a blank line.
        serve(&divcarr, k);
        EXPECT_EQ(testkit::lines(log()).size(), 6u) << c.what;
    }
}

}  // namespace
}  // namespace tav
