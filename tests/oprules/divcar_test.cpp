#include "oprules/divcar.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/carrier.h"
#include "oprules/carrier_fixture.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

class Divcar : public CarrierTest {
public:
    // Rule k served with its detail report on; the call's case and reason
    // from the report's line.
    struct Served {
        float divact = -1;
        std::int32_t ishort = -1, icase = -1, iwhy = -1;
    };
    Served run(std::int32_t k) {
        ind.ichk = 111;
        charx.ccall = cid.corid(k);
        const HandlerArgs a = serve(&divcar, k);
        const std::string l = lastLine();
        return {a.divact, a.ishort, std::stoi(l.substr(248, 8)), std::stoi(l.substr(256, 8))};
    }
};

// Each case builds the basin's structures and the rule and gives what the
// rule takes at its source, the case and reason it reports, whether it is
// short and the river at N1..N4, worked out by hand.
struct CarCase {
    const char* what;
    std::function<std::int32_t(Divcar&)> set;
    float divact;
    std::int32_t icase, iwhy, ishort;
    std::vector<float> river;
};

TEST_F(Divcar, EveryLimitAndCaseToADiversion) {
    using D = Divcar;
    // The common rule: a source structure at N1, a destination at N3
    // asking for 10 cfs.
    const auto plain = [](D& t, float cap = 9999) {
        return t.carrierRule(11, t.structure("N1", 0, 100, cap), t.structure("N3", 10));
    };
    const std::vector<CarCase> cases = {
        {"the monthly switch is off",
         [&](D& t) {
             const std::int32_t k = plain(t);
             opr1.imonsw(k, 1) = 0;
             return k;
         },
         0, 0, 1, 0, {100, 100, 100, 100}},
        // The source has 20 free, the carrier at N2 8, the destination wants
        // 10: 8, and with no return entries the simple case.
        {"the carrier's free capacity",
         [&](D& t) {
             const std::int32_t k = plain(t, 20);
             const std::int32_t c = t.structure("N2", 0, 100, 8);
             t.b.ruleCarriers(k, {{c, 0}});
             return k;
         },
         8, 1, 0, 0, {92, 92, 92, 92}},
        // Half of the 8 comes back at N4.
        {"a destination with returns",
         [&](D& t) {
             const std::int32_t k = plain(t, 20);
             t.b.ruleCarriers(k, {{t.structure("N2", 0, 100, 8), 0}});
             sy2b.divreq(opr2.iopdes(1, k)) = 10;
             dv3.diveff(1, opr2.iopdes(1, k)) = 50;
             t.returnsAt(opr2.iopdes(1, k), "N4");
             return k;
         },
         8, 2, 0, 0, {92, 92, 92, 96}},
        {"the source's free capacity",
         [&](D& t) {
             const std::int32_t k = plain(t, 20);
             dv1.divmon(opr2.iopsou(1, k)) = 15;
             return k;
         },
         5, 1, 0, 0, {95, 95, 95, 95}},
        {"the operating limit",
         [&](D& t) {
             const std::int32_t k = plain(t);
             opr2.OprLimit(k) = 3;
             return k;
         },
         3, 1, 0, 0, {97, 97, 97, 97}},
        // Slot 3 is empty: the carrier in slot 4 with 5 free is none.
        {"carriers in slots 1, 2 and 4 use 1 and 2",
         [&](D& t) {
             const std::int32_t k = plain(t);
             sy2b.divreq(opr2.iopdes(1, k)) = 60;
             opr2.intern(k, 1) = t.structure("N2", 0, 100, 50);
             opr2.intern(k, 2) = t.structure("N2", 0, 100, 40);
             opr2.intern(k, 4) = t.structure("N3", 0, 100, 5);
             return k;
         },
         40, 1, 0, 0, {60, 60, 60, 60}},
        {"the source structure is off",
         [&](D& t) {
             const std::int32_t k = plain(t);
             dv1.idvon(opr2.iopsou(1, k)) = 0;
             return k;
         },
         0, 0, 2, 0, {100, 100, 100, 100}},
        {"the destination is off",
         [&](D& t) {
             const std::int32_t k = plain(t);
             dv1.idvon(opr2.iopdes(1, k)) = 0;
             return k;
         },
         0, 0, 5, 0, {100, 100, 100, 100}},
        {"the destination wants nothing",
         [&](D& t) {
             const std::int32_t k = plain(t);
             sy2b.divreq(opr2.iopdes(1, k)) = 0;
             return k;
         },
         0, 0, 6, 0, {100, 100, 100, 100}},
        // A senior at N1 took all of it.
        {"a dry source",
         [&](D& t) {
             t.senior("N1", 100);
             return plain(t);
         },
         0, 0, 8, 1, {0, 0, 0, 0}},
        // A diversion right of 10 with 4 used: 6.
        {"the source right's remaining decree",
         [&](D& t) {
             const std::int32_t l = t.ditchRight(t.structure("N1"), 10);
             dv3.divd(l) = 4;
             const std::int32_t k = t.carrierRule(11, -l, t.structure("N3", 10));
             repx.iopdesr(k) = 1;
             return k;
         },
         6, 1, 0, 0, {94, 94, 94, 94}},
        // Operated at a structure at N2 with 6 free: taken there.
        {"a right operated at another structure",
         [](D& t) {
             const std::int32_t l = t.ditchRight(t.structure("N1"), 99);
             const std::int32_t at = t.structure("N2", 0, 100, 6);
             const std::int32_t k = t.carrierRule(11, -l, t.structure("N3", 10));
             repx.iopdesr(k) = 1;
             t.b.ruleSource2(k, -at);
             return k;
         },
         6, 1, 0, 0, {100, 94, 94, 94}},
        // A senior at N4 leaves 30 there.  The destination at N2, 60 percent
        // efficient, returns the rest at N3, above N4: 30 - D + 0.4 D >= 0
        // lets it take 50, short of its 60; 20 come back at N3.
        {"its own returns above the limiting node, short",
         [&](D& t) {
             t.senior("N4", 70);
             const std::int32_t d = t.structure("N2", 60, 60);
             t.returnsAt(d, "N3");
             return t.carrierRule(11, t.structure("N1"), d);
         },
         50, 4, 0, 1, {50, 50, 70, 0}},
        // Variable efficiency: of the first 50 only the 12 still required
        // are consumed, 38 come back at N3 and leave 18 at N4; a second bite
        // of 30 comes back in full.  Case 4 reports the call short.
        {"variable efficiency takes a second bite",
         [](D& t) {
             t.senior("N4", 70);
             const std::int32_t d = t.structure("N2", 80, 60);
             t.returnsAt(d, "N3");
             effmaxc.ieffmax = 1;
             effmaxc.diwrreq(d) = 12;
             return t.carrierRule(11, t.structure("N1"), d);
         },
         80, 4, 0, 1, {20, 20, 88, 18}},
        // Asking for 40 it gets them: 16 back at N3, N4 30 - 40 + 16.
        {"its own returns make room for its demand",
         [&](D& t) {
             t.senior("N4", 70);
             const std::int32_t d = t.structure("N2", 40, 60);
             t.returnsAt(d, "N3");
             return t.carrierRule(11, t.structure("N1"), d);
         },
         40, 3, 0, 0, {60, 60, 76, 6}},
    };
    for (const CarCase& c : cases) {
        next();
        const std::int32_t k = c.set(*this);
        const Served s = run(k);
        EXPECT_NEAR(s.divact, c.divact, 1e-4) << c.what;
        EXPECT_EQ(s.icase, c.icase) << c.what;
        EXPECT_EQ(s.iwhy, c.iwhy) << c.what;
        EXPECT_EQ(s.ishort, c.ishort) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.divact, 1e-4) << c.what;
    }
}

TEST_F(Divcar, TheBookingsOfACarrierToADiversion) {
    // The source at N1 has 20 free, the carrier at N2 8, the destination at
    // N3 wants 10: 8 carried.
    const std::int32_t s = structure("N1", 0, 100, 20), c = structure("N2", 0, 100, 8), d = structure("N3", 10);
    const std::int32_t k = carrierRule(11, s, d);
    b.ruleCarriers(k, {{c, 0}});
    const HandlerArgs a = serve(&divcar, k);
    EXPECT_FLOAT_EQ(a.divact, 8);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarried, N1), 8);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarried, N2), 8);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierPriority, N3), 8);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdRiverPriority, N1), 8);
    EXPECT_FLOAT_EQ(sy2b.divreq(d), 2);
    EXPECT_FLOAT_EQ(dv1.divusr(d), 8);
    for (std::int32_t nd : {s, c, d}) EXPECT_FLOAT_EQ(dv1.divmon(nd), 8) << nd;
    EXPECT_FLOAT_EQ(sy2b.river(N4), 92);
    EXPECT_EQ(dv2.ireopr, 0);  // a carrier never asks for a restart
    EXPECT_TRUE(balanced());
}

TEST_F(Divcar, ASourceThatIsAlsoTheDestinationCountsItsCapacityTwice) {
    // Operated at another structure (source 2), a structure may carry its
    // own water: its used capacity counts the water as source and as
    // destination.
    const std::int32_t s = structure("N1", 10), at = structure("N1");
    const std::int32_t k = carrierRule(11, s, s);
    b.ruleSource2(k, -at);
    EXPECT_FLOAT_EQ(serve(&divcar, k).divact, 10);
    EXPECT_FLOAT_EQ(dv1.divmon(s), 20);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierPriority, N1), 0);
    EXPECT_TRUE(balanced());
}

TEST_F(Divcar, AReservoirDestinationLosesTheOperatingLossOnTheWay) {
    // April (59.505 af a cfs), 100 cfs at N1; the source at N1 returns all
    // it loses at N2 within the month; the reservoir at N3 has 1000 af of
    // account space.  To store 1000 af after a loss of 10 percent the source
    // takes 1000 / 59.505 / 0.9 = 18.6726 cfs; 1.8673 come back at N2.
    next(100, 4);
    const std::int32_t s = structure("N1");
    returnsAt(s, "N2");
    const std::int32_t nr = reservoirAt("N3", 1000);
    const std::int32_t k = carrierRule(11, s, -nr);
    opr2.OprLoss(k) = 10;
    const HandlerArgs a = serve(&divcar, k);
    const float f = stepFac();
    EXPECT_NEAR(a.divact, 18.6726f, 1e-3);
    EXPECT_NEAR(rs1.cursto(nr), 1000.0f, 0.05);
    EXPECT_NEAR(rs1.curown(1), 1000.0f, 0.05);
    EXPECT_NEAR(sy2b.river(N2) - sy2b.river(N1), 1.8673f, 1e-3);
    EXPECT_NEAR(sy3.qres(qrCarrierPriority, nr), 1111.1f, 0.05);
    EXPECT_NEAR(sy3.qres(qrCarrierLoss, nr), 111.1f, 0.05);
    // The account's loss adds up to the reservoir's.
    EXPECT_NEAR(account.accr(qrCarrierLoss, 1), 111.1f, 0.05);
    EXPECT_NEAR(account.accr(qrCarrierPriority, 1), 1000.0f, 0.05);
    EXPECT_NEAR(sy2b.river(N4) * f, 4950.5f, 0.1);
    EXPECT_NEAR(100 * f, 5950.5f, 0.1);
    EXPECT_TRUE(balanced());
    EXPECT_TRUE(sound());
}

TEST_F(Divcar, ReservoirDestinationsByLossTargetAndSource) {
    // January, 61.4885 af a cfs; the reservoir at N3 holds 1000 af in one
    // account, its capacity and target 1000 af.
    const float f = 1.9835f * 31;
    struct Case {
        const char* what;
        std::function<std::int32_t(Divcar&, std::int32_t nr)> set;
        float divact, stored;
        std::int32_t iwhy;
        std::vector<float> river;
    };
    using D = Divcar;
    const std::vector<Case> cases = {
        // A negative loss is none: what is taken is stored.
        {"a loss of -1",
         [](D& t, std::int32_t nr) {
             const std::int32_t k = t.carrierRule(11, t.structure("N1"), -nr);
             opr2.OprLoss(k) = -1;
             return k;
         },
         1000 / f, 1000, 0, {100 - 1000 / f, 100 - 1000 / f, 100 - 1000 / f, 100 - 1000 / f}},
        // A loss of all of it lets nothing reach the reservoir.
        {"a loss of 100 percent",
         [](D& t, std::int32_t nr) {
             const std::int32_t k = t.carrierRule(11, t.structure("N1"), -nr);
             opr2.OprLoss(k) = 100;
             return k;
         },
         0, 0, 12, {100, 100, 100, 100}},
        {"the target holds",
         [](D& t, std::int32_t nr) {
             rs1.tarmax(nr) = 500;
             return t.carrierRule(11, t.structure("N1"), -nr);
         },
         500 / f, 500, 0, {100 - 500 / f, 100 - 500 / f, 100 - 500 / f, 100 - 500 / f}},
        {"a paper fill passes over the target",
         [](D& t, std::int32_t nr) {
             rs1.tarmax(nr) = 500;
             rs1.iressw(nr) = 3;
             return t.carrierRule(11, t.structure("N1"), -nr);
         },
         1000 / f, 1000, 0, {100 - 1000 / f, 100 - 1000 / f, 100 - 1000 / f, 100 - 1000 / f}},
        // A storage right of a reservoir at N1 that may store 500 af, through
        // a carrier at N2, 10 percent lost on the way: 500 / f / 0.9 taken,
        // 500 af stored and charged to the right, the loss back at N1 in the
        // month.
        {"a storage right's water",
         [](D& t, std::int32_t nr) {
             const std::int32_t l = storageRightOf(t.b.reservoir("RS", "N1", {100}), 500);
             const std::int32_t k = t.carrierRule(11, -l, -nr);
             repx.iopdesr(k) = -1;
             opr2.OprLoss(k) = 10;
             t.b.ruleCarriers(k, {{t.structure("N2"), 0}});
             return k;
         },
         500 / f / 0.9f, 500, 0, {100 - 500 / f, 100 - 500 / f, 100 - 500 / f, 100 - 500 / f}},
    };
    for (const Case& c : cases) {
        next();
        const std::int32_t nr = reservoirAt("N3", 1000);
        const std::int32_t k = c.set(*this, nr);
        ind.ichk = 111;
        charx.ccall = cid.corid(k);
        const HandlerArgs a = serve(&divcar, k);
        EXPECT_NEAR(a.divact, c.divact, 1e-3) << c.what;
        EXPECT_NEAR(rs1.cursto(nr), c.stored, 0.05) << c.what;
        EXPECT_EQ(std::stoi(lastLine().substr(256, 8)), c.iwhy) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-3f)) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        EXPECT_TRUE(sound()) << c.what;
    }
    // The storage right of the last case is charged with what was stored.
    EXPECT_NEAR(rs1.ritrem(1), 0, 0.05);
}

TEST_F(Divcar, ARechargePlanTakesTheLossAlongTheReservoirsReturns) {
    // January: to store 1000 af after a tenth lost the source takes 1000 /
    // 61.4885 / 0.9 = 18.0702 cfs; the loss of 1.8070 is credited to the
    // recharge plan and comes back by the reservoir's return entries, at N4
    // within the month.
    const std::int32_t nr = reservoirAt("N3", 1000);
    b.reservoirReturns(nr, {{"N4", 100, b.delay({100})}});
    const std::int32_t p = b.plan("RECH", "N3", 8);
    const std::int32_t k = carrierRule(11, structure("N1"), -nr);
    opr2.OprLoss(k) = 10;
    opr1.ireuse(k) = p;
    const float x = 1000 / (1.9835f * 31) / 0.9f;
    EXPECT_NEAR(serve(&divcar, k).divact, x, 1e-4);
    EXPECT_NEAR(plancom.prech(p), 0.1f * x, 1e-4);
    EXPECT_NEAR(plancom.psuply(p), 0.1f * x, 1e-4);
    EXPECT_TRUE(near(river(), {100 - x, 100 - x, 100 - x, 100 - 0.9f * x}, 1e-3f));
    EXPECT_NEAR(rs1.cursto(nr), 1000, 0.05);
    EXPECT_TRUE(balanced());
}

TEST_F(Divcar, TheSwitchOfTheMonthAndOfTheDay) {
    // In a daily run a positive switch is the first day on, a negative one
    // the last: -10 allows days 1 to 10, 5 days 5 to the end.
    struct Case {
        std::int32_t sw, day;
        bool daily;
        RuleSwitch is;
    };
    const Case cases[] = {
        {0, 1, false, RuleSwitch::monthOff}, {1, 1, false, RuleSwitch::on},       {-10, 20, false, RuleSwitch::on},
        {0, 3, true, RuleSwitch::monthOff},  {-10, 10, true, RuleSwitch::on},     {-10, 11, true, RuleSwitch::dayOff},
        {5, 4, true, RuleSwitch::dayOff},    {5, 5, true, RuleSwitch::on},        {5, 31, true, RuleSwitch::on},
    };
    const std::int32_t k = b.rule("R", 11);
    for (const Case& c : cases) {
        if (c.daily)
            b.day(1, c.day);
        else
            b.month(1);
        daycom.idy = c.day;
        opr1.imonsw(k, 1) = c.sw;
        EXPECT_EQ(ruleSwitch(k), c.is) << c.sw << " on day " << c.day << (c.daily ? " of a daily run" : "");
    }
}

TEST_F(Divcar, DataItCannotServeStopTheRun) {
    struct Case {
        const char* what;
        std::function<std::int32_t(Divcar&)> set;
        std::vector<std::string> lines;
    };
    using D = Divcar;
    const std::vector<Case> cases = {
        {"a recharge plan of another type",
         [](D& t) {
             const std::int32_t k = t.carrierRule(11, t.structure("N1"), -t.reservoirAt("N3", 100));
             opr1.ireuse(k) = t.b.plan("P", "N3", 9);
             return k;
         },
         {" Divcar; Problem the plan type must be an 8",
          "         for recharge, not the value specified = 9"}},
        {"a storage right without a carrier",
         [](D& t) {
             const std::int32_t l = storageRightOf(t.b.reservoir("RS", "N1", {100}), 500);
             const std::int32_t k = t.carrierRule(11, -l, -t.reservoirAt("N3", 100));
             repx.iopdesr(k) = -1;
             return k;
         },
         {"  DivCar (Type 11); Problem with Operation Right ID = CAR1        ",
          "         The source is a reservoir right but no carrier is"}},
        {"a storage right to a diversion",
         [](D& t) {
             const std::int32_t l = storageRightOf(t.b.reservoir("RS", "N1", {100}), 500);
             const std::int32_t k = t.carrierRule(11, -l, t.structure("N3", 10));
             repx.iopdesr(k) = -1;
             t.b.ruleCarriers(k, {{t.structure("N2"), 0}});
             return k;
         },
         {"  DivCar (Type 11); Problem with Operation Right ID = CAR1        ",
          "         The source is a reservoir right and the destination",
          "         Standard reservoir storage right, not a type 11"}},
    };
    for (const Case& c : cases) {
        next();
        fresh();
        const std::int32_t k = c.set(*this);
        EXPECT_EQ(stopCode([&] { serve(&divcar, k); }), 1) << c.what;
        const std::string log = this->log();
        for (const std::string& l : c.lines) EXPECT_TRUE(logHas(l + "\n")) << c.what << ": " << l << "\n" << log;
        EXPECT_TRUE(logHas("    Stopped in Divcar\n")) << c.what;
        EXPECT_TRUE(near(river(), {100, 100, 100, 100})) << c.what;
    }
}

TEST_F(Divcar, TheDetailReport) {
    const std::int32_t s = structure("N1", 0, 100, 20), c = structure("N2", 0, 100, 8), d = structure("N3", 10);
    const std::int32_t k = carrierRule(11, s, d);
    b.ruleCarriers(k, {{c, 0}});
    ind.ichk = 111;
    charx.ccall = cid.corid(k);
    serve(&divcar, k);
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 4u) << log();
    EXPECT_EQ(ls[0],
              "  DivCar (Type 11); Operation Right ID = CAR1         Destination Type = Diversion    Source Type = "
              "Diversion    Carrier (Y/N) = Yes Plan (Y/N) = No  Plan Type = NA          ");
    EXPECT_TRUE(ls[1].starts_with("  DivCar      iyr mon   day River ID        Iter      Iw  nwrord      l2"));
    EXPECT_TRUE(ls[2].starts_with("____________ ____ ____ ____ ____________ _______ _______"));
    // Year, month, day, the source node, then the 8 cfs in acre-feet of
    // January: 491.908.
    EXPECT_TRUE(ls[3].starts_with("DivCar       2000 JAN     1 N1                 0")) << ls[3];
    EXPECT_NE(ls[3].find("    492.       1       0 NA"), std::string::npos) << ls[3];
    // A second call adds a line, not a header.
    serve(&divcar, k);
    EXPECT_EQ(testkit::lines(log()).size(), 5u);
}

}  // namespace
}  // namespace tav
