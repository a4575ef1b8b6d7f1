#include "oprules/divcar1.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/carrier_fixture.h"

namespace tav {
namespace {

class Divcar1 : public CarrierTest {
public:
    // A carrier of diversion right l of the structure at N1 to dest, held
    // to the rule's limit (limitSwitch 2) or to the source's own demand (1).
    std::int32_t limitRule(std::int32_t l, std::int32_t dest, std::int32_t limitSwitch) {
        const std::int32_t k = carrierRule(14, -l, dest);
        repx.iopdesr(k) = 1;
        opr2.iopsou(2, k) = limitSwitch;
        return k;
    }
    std::int32_t iwhy = -1;
    float run(std::int32_t k) {
        ind.ichk = 114;
        charx.ccall = cid.corid(k);
        const float divact = serve(&divcar1, k).divact;
        iwhy = std::stoi(lastLine().substr(160, 8));
        return divact;
    }
};

TEST_F(Divcar1, TheRulesLimitFallsByWhatItCarriesUntilTheReset) {
    // April, a 30-day month (59.505 af a cfs): 300 af left of the limit
    // allow 300 / 59.505 = 5.0416 cfs to the destination at N3, which wants
    // 10; the limit is then spent and the next call carries nothing.
    next(100, 4);
    const std::int32_t l = ditchRight(structure("N1"), 99);
    const std::int32_t d = structure("N3", 10);
    const std::int32_t k = limitRule(l, d, 2);
    opr2.divopr(k) = 300;
    EXPECT_NEAR(run(k), 5.0416f, 1e-4);
    EXPECT_NEAR(opr2.divopr(k), 0, 1e-3);
    EXPECT_NEAR(dv3.divd(l), 5.0416f, 1e-4);
    EXPECT_NEAR(sy2b.divreq(d), 10 - 5.0416f, 1e-4);
    EXPECT_FLOAT_EQ(run(k), 0);
    EXPECT_EQ(iwhy, 8);  // divalo 0 with no return entries: nothing available for it
    EXPECT_TRUE(near(river(), {94.9584f, 94.9584f, 94.9584f, 94.9584f}, 1e-3f));
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sound());
}

struct LimitCase {
    const char* what;
    std::function<std::int32_t(Divcar1&)> set;
    float divact;
    std::int32_t iwhy, ishort;
    std::vector<float> river;
};

TEST_F(Divcar1, LimitsAndReasons) {
    using D = Divcar1;
    const std::vector<LimitCase> cases = {
        // Held to the source structure's own demand of 3.
        {"the source's own demand",
         [](D& t) { return t.limitRule(t.ditchRight(t.structure("N1", 3), 99), t.structure("N3", 10), 1); }, 3, 0,
         0, {97, 97, 97, 97}},
        {"the right's remaining decree",
         [](D& t) {
             const std::int32_t k = t.limitRule(t.ditchRight(t.structure("N1", 30), 4), t.structure("N3", 10), 1);
             return k;
         },
         4, 0, 0, {96, 96, 96, 96}},
        {"the carrier's free capacity",
         [](D& t) {
             const std::int32_t k = t.limitRule(t.ditchRight(t.structure("N1", 30), 99), t.structure("N3", 10), 1);
             t.b.ruleCarriers(k, {{t.structure("N2", 0, 100, 2), 0}});
             return k;
         },
         2, 0, 0, {98, 98, 98, 98}},
        // 500 af of room in January: 500 / 61.4885 = 8.1316 cfs.
        {"a reservoir's room",
         [](D& t) { return t.limitRule(t.ditchRight(t.structure("N1", 30), 99), -t.reservoirAt("N3", 500), 1); },
         8.1316f, 0, 0, {91.8684f, 91.8684f, 91.8684f, 91.8684f}},
        {"the monthly switch is off",
         [](D& t) {
             const std::int32_t k = t.limitRule(t.ditchRight(t.structure("N1", 3), 99), t.structure("N3", 10), 1);
             opr1.imonsw(k, 1) = 0;
             return k;
         },
         0, 1, 0, {100, 100, 100, 100}},
        {"the destination wants nothing",
         [](D& t) { return t.limitRule(t.ditchRight(t.structure("N1", 3), 99), t.structure("N3", 0), 1); }, 0, 5,
         0, {100, 100, 100, 100}},
        // A senior at N1 took all the river: short.
        {"a dry source",
         [](D& t) {
             t.senior("N1", 100);
             return t.limitRule(t.ditchRight(t.structure("N1", 3), 99), t.structure("N3", 10), 1);
         },
         0, 7, 1, {0, 0, 0, 0}},
    };
    for (const LimitCase& c : cases) {
        next();
        const std::int32_t k = c.set(*this);
        const std::int32_t src = dv4.idivco(1, -opr2.iopsou(1, k));
        const float own = sy2b.divreq(src);
        ind.ichk = 114;
        charx.ccall = cid.corid(k);
        const HandlerArgs a = serve(&divcar1, k);
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_EQ(std::stoi(lastLine().substr(160, 8)), c.iwhy) << c.what;
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        // The source's own demand falls by what it carried.
        EXPECT_NEAR(sy2b.divreq(src), own - a.divact, 1e-4) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
    }
}

TEST_F(Divcar1, ReservoirStorageAndTheDetailReport) {
    const float f = 1.9835f * 31;
    const std::int32_t nr = reservoirAt("N3", 500);
    const std::int32_t k = limitRule(ditchRight(structure("N1", 30), 99), -nr, 1);
    EXPECT_NEAR(run(k), 500 / f, 1e-4);
    EXPECT_NEAR(rs1.cursto(nr), 500, 0.01);
    EXPECT_NEAR(rs1.curown(1), 500, 0.01);
    EXPECT_NEAR(sy3.qres(qrCarrierPriority, nr), 500, 0.01);
    EXPECT_NEAR(sy3.qdiv(qdCarried, N1), 500 / f, 1e-4);
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 4u) << log();
    EXPECT_EQ(ls[0], " DivCar1(Type 14); Operation Right ID = CAR1         Destination Type = Reservoir    Carrier "
                     "(Y/N) = Yes Reuse Plan (Y/N) = No");
    // The 500 af carried, and qdiv(18) at the source, in acre-feet.
    EXPECT_TRUE(ls[3].starts_with("DivCar1      2000 JAN     1 N1                 0")) << ls[3];
    EXPECT_NE(ls[3].find("   500.0    -1.0   500.0   500.0       0 NA"), std::string::npos) << ls[3];
    EXPECT_TRUE(balanced());
}

}  // namespace
}  // namespace tav
