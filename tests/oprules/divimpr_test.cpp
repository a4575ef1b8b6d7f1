#include "oprules/divimpr.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rights/rights_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 (the outlet), a tributary T joining at N3; 2 cfs
// enter at N1, in January.  The import plan IMP at N1 may bring in 5 cfs
// this step; the rule IMPORT takes it to the ditch D3 at N3, which asks
// for 3 cfs and consumes all it gets.
class Divimpr : public RightsTest {
public:
    using RightsTest::b;
    using RightsTest::ditch;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4, T = 5;
    Divimpr() { build(); }
    void next() {
        rebuild();
        build();
    }
    void build() {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", ""}, {"T", "N3"}});
        b.inflow("N1", 2).settle();
        np = b.plan("IMP", "N1", 7);
        plancom.pimport(np) = 5;
        nd = ditch("D3", "N3", 100, 3);
        k = b.rule("IMPORT", 35);
        b.ruleDestination(k, nd, 1).ruleSource(k, np);
        listed(1, 5, k);
        ind.iter = 1;
        open();
    }
    HandlerArgs serve() { return callHandler(&divimpr, 1, k); }
    // The import plan at another node.
    void importAt(std::string_view at) { plancom.ipsta(np) = b.node(at); }
    // The destination: a new ditch at a node, asking for 3 cfs.
    void destinationAt(std::string_view at) {
        nd = ditch(std::string("D-") + std::string(at), at, 100, 3);
        opr2.iopdes(1, k) = nd;
    }

    std::int32_t np = 0, nd = 0, k = 0;
};

// Each case sets the data and gives what the rule imports, whether the
// destination is short, avail at N1, N2, N3, N4 and T after, and the
// import left.
struct ImpCase {
    const char* what;
    std::function<void(Divimpr&)> set;
    float divact;
    std::int32_t ishort;
    std::vector<float> avail;
    float left;
};

TEST_F(Divimpr, TheImportGoesInAtThePlanAndOutAtTheDestination) {
    using D = Divimpr;
    const std::vector<ImpCase> cases = {
        // 3 in at N1 (its own avail kept at 2) and below, 3 out at N3.
        {"below the import", [](D&) {}, 3, 0, {2, 5, 2, 2, 0}, 2},
        // At the import node only its own 2 cfs can go: N1 2 - 2.
        {"at the import node", [](D& t) { t.destinationAt("N1"); }, 2, 1, {0, 2, 2, 2, 0}, 3},
        // Above the import node: N1 and N2 each give up what is taken.
        {"above the import node", [](D& t) {
             t.importAt("N2");
             t.destinationAt("N1");
         },
         2, 1, {0, 0, 2, 2, 0}, 3},
        // From a tributary: N3 is below both, and gets the import back.
        {"beside the import", [](D& t) {
             t.importAt("T");
             t.destinationAt("N1");
         },
         2, 1, {0, 0, 2, 2, 0}, 3},
        {"the import left", [](D&) { plancom.pimport(1) = 1; }, 1, 1, {2, 3, 2, 2, 0}, 0},
        {"the capacity left", [](D& t) { dv1.divcap(t.nd) = 1.5f; }, 1.5f, 0, {2, 3.5f, 2, 2, 0}, 3.5f},
        // 50 percent at most, 1 cfs of consumptive demand: 2 cfs, half back
        // at N4 in the step.
        {"the consumptive demand",
         [](D& t) {
             opr2.iopsou(6, t.k) = 50;
             effmaxc.effmax(t.nd) = 60;
             effmaxc.diwrreq(t.nd) = 1;
             for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, t.nd) = 50;
             t.b.returns(t.nd, {{"N4", 100, t.b.delay({100})}});
         },
         2, 0, {2, 4, 2, 3, 0}, 3},
        {"no consumptive demand",
         [](D& t) {
             opr2.iopsou(6, t.k) = 50;
             effmaxc.diwrreq(t.nd) = 0;
         },
         0, 0, {2, 2, 2, 2, 0}, 5},
        // Through the carrier C2 at N2 of 2 cfs: taken at N2.
        {"a carrier",
         [](D& t) {
             const std::int32_t c = t.ditch("C2", "N2", 100, 0);
             dv1.divcap(c) = 2;
             t.b.ruleCarriers(t.k, {{c, 0}});
         },
         2, 1, {2, 2, 2, 2, 0}, 3},
        {"a plan switch of 0.9 is on", [](D&) { plancom.pon(1) = 0.9f; }, 3, 0, {2, 5, 2, 2, 0}, 2},
        {"a plan switch of 0.001 is off", [](D&) { plancom.pon(1) = 0.001f; }, 0, 0, {2, 2, 2, 2, 0}, 5},
        {"no import left", [](D&) { plancom.pimport(1) = 0; }, 0, 0, {2, 2, 2, 2, 0}, 0},
        {"the destination off", [](D& t) { dv1.idvon(t.nd) = 0; }, 0, 0, {2, 2, 2, 2, 0}, 5},
        {"January off", [](D& t) { opr1.imonsw(t.k, 1) = 0; }, 0, 0, {2, 2, 2, 2, 0}, 5},
        {"no demand", [](D& t) { sy2b.divreq(t.nd) = 0; }, 0, 0, {2, 2, 2, 2, 0}, 5},
    };
    for (const ImpCase& c : cases) {
        next();
        c.set(*this);
        open();
        const float demand = sy2b.divreq(nd);
        const HandlerArgs a = serve();
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_TRUE(near(avail(), c.avail, 1e-4f)) << c.what;
        EXPECT_NEAR(plancom.pimport(np), c.left, 1e-4) << c.what;
        EXPECT_NEAR(plancom.pimpdiv(np), c.divact, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.divact, 1e-4) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdCarried, plancom.ipsta(np)), c.divact, 1e-4) << c.what;
        EXPECT_NEAR(dv1.divusr(nd), c.divact, 1e-4) << c.what;
        EXPECT_NEAR(sy2b.divreq(nd), demand - c.divact, 1e-4) << c.what;
        for (float v : avail()) EXPECT_GE(v, -0.001f) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
    }
}

TEST_F(Divimpr, TheBookingsOfADiversionAndOfACarrier) {
    serve();
    // Imported at N1, taken at N3.
    EXPECT_FLOAT_EQ(sy3.qdiv(qdImport, N3), 3);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarried, N1), 3);
    EXPECT_FLOAT_EQ(dv1.divmon(nd), 3);
    EXPECT_TRUE(near(river(), {5, 5, 2, 2, 0}));

    next();
    const std::int32_t c = ditch("C2", "N2", 100, 0);
    b.ruleCarriers(k, {{c, 0}});
    serve();
    EXPECT_FLOAT_EQ(sy3.qdiv(qdImport, N2), 3);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarried, N2), 3);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdCarrierStorage, N3), 3);
    EXPECT_FLOAT_EQ(dv1.divmon(c), 3);
    EXPECT_FLOAT_EQ(dv1.divmon(nd), 3);
    // The water leaves the river at the carrier.
    EXPECT_TRUE(near(river(), {5, 2, 2, 2, 0}));
    EXPECT_TRUE(balanced());
}

TEST_F(Divimpr, ReturnsToTheReusePlan) {
    // Half of the 3 cfs comes back at N4; the reuse plan at N4 takes it
    // instead of the river.
    for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, nd) = 50;
    b.returns(nd, {{"N4", 100, b.delay({100})}});
    const std::int32_t reuse = b.plan("REUSE", "N4", 6);
    opr1.ireuse(k) = reuse;
    serve();
    EXPECT_FLOAT_EQ(plancom.psuply(reuse), 1.5f);
    EXPECT_FLOAT_EQ(plancom.psuplyT(reuse), 1.5f);
    EXPECT_FLOAT_EQ(sy3.qdiv(qdPlanSupply, N4), 1.5f);
    EXPECT_TRUE(near(avail(), {2, 5, 2, 2, 0}));
    EXPECT_TRUE(balanced());
}

TEST_F(Divimpr, AReservoirStoresTheImport) {
    struct Case {
        const char* what;
        bool carrier;
        std::int32_t column;  // of qres
        float divact;
    };
    // 5 cfs: 307.4425 af.  The carrier C2 carries at most 4.
    const std::vector<Case> cases = {{"from the river", false, qrRiverStorage, 5},
                                     {"through a carrier", true, qrCarrierStorage, 4}};
    for (const Case& c : cases) {
        next();
        const std::int32_t nr = b.reservoir("RES", "N3", {1000, 1000});
        b.contents(nr, {200, 600});
        rs1.tarmax(nr) = 2000;
        const std::int32_t reuse = b.plan("RREUSE", "N3", 5);
        b.ruleDestination(k, -nr, -2);
        opr1.ireuse(k) = reuse;
        if (c.carrier) {
            const std::int32_t cn = ditch("C2", "N2", 100, 0);
            dv1.divcap(cn) = 4;
            b.ruleCarriers(k, {{cn, 0}});
        }
        open();
        const HandlerArgs a = serve();
        const float v = c.divact * fac;
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_NEAR(rs1.cursto(nr), 800 + v, 1e-2) << c.what;
        EXPECT_NEAR(sy3.qres(c.column, nr), v, 1e-2) << c.what;
        // By ownership: half each.
        EXPECT_NEAR(rs1.curown(1), 200 + v / 2, 1e-2) << c.what;
        EXPECT_NEAR(rs1.curown(2), 600 + v / 2, 1e-2) << c.what;
        const std::int32_t col = c.carrier ? qrCarrierPriority : qrRiverStorage;
        EXPECT_NEAR(account.accr(col, 1) + account.accr(col, 2), v, 1e-2) << c.what;
        // The reuse plan holds it.
        EXPECT_NEAR(plancom.psuplyT(reuse), c.divact, 1e-4) << c.what;
        EXPECT_NEAR(plancom.psto2(reuse), v, 1e-2) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdPlanSupply, N3), c.divact, 1e-4) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
    }
    // At its target it takes nothing.
    next();
    const std::int32_t nr = b.reservoir("RES", "N3", {1000});
    b.contents(nr, {500});
    rs1.tarmax(nr) = 500;
    b.ruleDestination(k, -nr, 1);
    EXPECT_FLOAT_EQ(serve().divact, 0);
    EXPECT_FLOAT_EQ(rs1.cursto(nr), 500);
}

TEST_F(Divimpr, TheDetailReportOfTheChosenRule) {
    ind.ichk = 135;
    charx.ccall = "IMPORT";
    serve();
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 4u) << log();
    EXPECT_EQ(ls[0], " DivImpR (Type 35) Destination Type = Diversion No Carrier");
    EXPECT_EQ(ls[1].substr(0, 40), " DivImpR      iyr mon   day ID          ");
    EXPECT_EQ(ls[2].substr(0, 24), "____________ ____ ____ _");
    // The import node, the rule's place; no efficiency limit, the ditch's
    // 100 percent, a diversion (1); demand 3, capacity left 9999 - 3, no
    // consumptive demand, no limit of the river below the import (-1), 5
    // left to import, 3 diverted.
    EXPECT_EQ(ls[3], " DivImpR     2000 JAN     0 N1                 1       1       5       1       1       1       1"
                     "       0     0.0   100.0     1.0     3.0  9996.0     0.0    -1.0     5.0     3.0     3.0       0"
                     " NA                      ");
}

}  // namespace
}  // namespace tav
