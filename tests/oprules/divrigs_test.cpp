#include "oprules/divrigs.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rights/divrig.h"
#include "rights/rights_fixture.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 -> N4 (the outlet), 12 cfs entering at N1.  A senior
// ditch at N3 takes its 10 cfs first, leaving 2 at N3 and N4.  The seasonal
// rule SEAS, on from May to September, exercises the right of the ditch
// D1 at N1 (decree and demand 10 cfs, 50 percent efficient, all its
// returns back at N2 in the step).
class Divrigs : public RightsTest {
public:
    using RightsTest::b;
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3, N4 = 4;
    Divrigs() { build(4); }
    void next(std::int32_t mon) {
        rebuild();
        build(mon);
    }
    void build(std::int32_t mon) {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", "N4"}, {"N4", ""}});
        b.inflow("N1", 12).settle();
        b.month(mon);
        callcom.icallo.fill(-1);
        senior = ditchRight(ditch("S3", "N3", 100, 10), 10);
        nd = ditch("D1", "N1", 50, 10);
        b.returns(nd, {{"N2", 100, b.delay({100})}});
        ndr = ditchRight(nd, 10);
        k = b.rule("SEAS", 36);
        b.ruleDestination(k, nd, 1).ruleSource(k, ndr, 1).ruleMonths(k, {0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0});
        listed(1, 3, senior);
        listed(2, 5, k);
        open();
        callHandler(&divrig, 1, senior);
    }
    HandlerArgs serve() { return callHandler(&divrigs, 2, k); }
    // The rule's detail report is on; the reason of its last call.
    void detail() {
        ind.ichk = 136;
        charx.ccall = "SEAS";
    }
    std::string reason() {
        const std::vector<std::string> ls = testkit::lines(log());
        for (auto l = ls.rbegin(); l != ls.rend(); ++l)
            if (l->find("DivRigS_Out") != std::string::npos) return l->substr(l->size() - 24);
        return "no line";
    }

    std::int32_t senior = 0, nd = 0, ndr = 0, k = 0;
};

TEST_F(Divrigs, InItsMonthsTheRuleDivertsExactlyWhatTheRightWould) {
    // What the right itself diverts in May: 2 cfs are left at N3, and half
    // of what D1 takes comes back at N2, above it, so D1 may take 4 (N3:
    // 2 - 4 + 2 = 0).
    next(5);
    const HandlerArgs own = callHandler(&divrig, 2, ndr);
    EXPECT_NEAR(own.divact, 4, 1e-4);
    const Basin::Flows flows = b.flows();
    const float divreq = sy2b.divreq(nd), divmon = dv1.divmon(nd), divd = dv3.divd(ndr);
    const float qdiv = sy3.qdiv(qdRiverPriority, N1), retur = sy3.retur(1, sy2.iordnd(N2), 2);

    next(5);
    ind.ibinop = 1;
    const HandlerArgs a = serve();
    EXPECT_NEAR(a.divact, 4, 1e-4);
    EXPECT_EQ(a.ishort, 1);
    EXPECT_TRUE(b.flows() == flows);
    EXPECT_TRUE(near(river(), {8, 10, 0, 0}, 1e-4f));
    EXPECT_NEAR(sy2b.avail(N3), 0, 1e-4);
    EXPECT_NEAR(sy2b.avail(N4), 0, 1e-4);
    EXPECT_EQ(sy2b.divreq(nd), divreq);
    EXPECT_EQ(dv1.divmon(nd), divmon);
    EXPECT_EQ(dv3.divd(ndr), divd);
    EXPECT_EQ(sy3.qdiv(qdRiverPriority, N1), qdiv);
    EXPECT_EQ(sy3.retur(1, sy2.iordnd(N2), 2), retur);
    EXPECT_NEAR(opr2.divo(k), 4, 1e-4);
    EXPECT_EQ(dv2.ireopr, 1);
    // Left short by the river at N3.
    EXPECT_EQ(callcom.icallo(N1), N3);
    // The flag of the open result files is the writers', not the rule's.
    EXPECT_EQ(ind.ibinop, 1);
    EXPECT_TRUE(balanced());
}

// Each case sets the step and the data, and gives what the rule then
// diverts, whether it is short, and the reason of its detail line.
struct SeasonCase {
    const char* what;
    std::int32_t mon;
    std::function<void(Divrigs&)> set;
    float divact;
    std::int32_t ishort;
    const char* why;
};

TEST_F(Divrigs, EachGateEndsTheCallWithItsReason) {
    using D = Divrigs;
    const auto day = [](std::int32_t sw, std::int32_t idy) {
        return [sw, idy](D& t) {
            t.b.day(5);
            daycom.idy = idy;
            opr1.imonsw(t.k, 5) = sw;
        };
    };
    const std::vector<SeasonCase> cases = {
        {"April is off", 4, [](D&) {}, 0, 0, "Monthly switch Off      "},
        {"May is on", 5, [](D&) {}, 4, 1, "NA                      "},
        // In a daily run the same data as a day: the flows are in cfs all
        // the same.
        {"from day 10, on day 9", 5, day(10, 9), 0, 0, "Daily switch Off        "},
        {"from day 10, on day 10", 5, day(10, 10), 4, 1, "NA                      "},
        {"until day 10, on day 11", 5, day(-10, 11), 0, 0, "Daily switch Off        "},
        {"until day 10, on day 10", 5, day(-10, 10), 4, 1, "NA                      "},
        {"the destination off", 5, [](D& t) { dv1.idvon(t.nd) = 0; }, 0, 0, "Destination is off      "},
        {"no demand", 5, [](D& t) { sy2b.divreq(t.nd) = 0; }, 0, 0, "Demand is zero          "},
        {"the decree used", 5, [](D& t) { dv3.divd(t.ndr) = 10; }, 0, 0, "Remaining decree is zero"},
        {"the structure full", 5, [](D& t) { dv1.divmon(t.nd) = 9999; }, 0, 0, "Remaining capacity is zero"},
        {"a dry headgate", 5, [](D&) { sy2b.avail(D::N1) = 0; }, 0, 1, "Avail is zero           "},
        // Nothing left at N3: its returns cannot make room there.
        {"nothing downstream", 5, [](D&) { sy2b.avail(D::N3) = sy2b.avail(D::N4) = 0; }, 0, 1,
         "Diversion is zero       "},
    };
    for (const SeasonCase& c : cases) {
        next(c.mon);
        fresh();
        detail();
        c.set(*this);
        open();
        const HandlerArgs a = serve();
        EXPECT_NEAR(a.divact, c.divact, 1e-4) << c.what;
        EXPECT_EQ(a.ishort, c.ishort) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.divact, 1e-4) << c.what;
        EXPECT_EQ(reason(), std::string(c.why).substr(0, 24)) << c.what << "\n" << log();
        EXPECT_TRUE(balanced()) << c.what;
    }
}

TEST_F(Divrigs, TheDetailReportAndTheTraceOfTheRule) {
    next(5);
    detail();
    ind.iopout = -N1;
    serve();
    serve();
    EXPECT_EQ(ncallx, 2);
    const std::string l = log();
    EXPECT_TRUE(logHas("  DivRigS (Type 36); Operation Right ID = SEAS         Destination Type = Diversion    "
                       "Carrier (Y/N) = No  Reuse Plan (Y/N) = No \n DivRigS_X      iyr  mon  Day    Iter Source ID "))
        << l;
    // Written once, before the first call's lines.
    EXPECT_EQ(l.find("DivRigS (Type 36)"), l.rfind("DivRigS (Type 36)"));
    EXPECT_LT(l.find("DivRigS (Type 36)"), l.find(" DivRigS_In  "));
    // In May, 31 days: the demand of 10 cfs is 614.885 af, the 12 cfs at
    // N1 737.862, the capacity of 9999 cfs 614823.5, the 4 cfs diverted
    // (and booked) 245.954; N3 limits it.  The second call has 6 cfs of
    // demand left (368.931) and finds nothing more at N3.
    EXPECT_TRUE(logHas("  DivRigS_In   2000 MAY     0       0 SEAS               2       5       1       2       0"
                       "       0       2       2    615.    738.      0. 614824.      0.    615.      0.      -1"
                       "     -1.      0.       0  "))
        << l;
    EXPECT_TRUE(logHas("   DivRigS_Out 2000 MAY     0       0 SEAS               2       5       1       2       0"
                       "       0       2       2    615.    738.      0. 614824.    246.    615.    246.       3"
                       "    246.    246.       0 NA"))
        << l;
    EXPECT_TRUE(logHas("    369.    492.      0. 614824.    246.    615.    246.       3      0.      0.       8 "
                       "Diversion is zero"))
        << l;
    // The seasonal rule's own two trace lines, beside those of the right.
    EXPECT_TRUE(logHas(" Divrig; Step 6c pavail = 245.954")) << l;
    EXPECT_TRUE(logHas(" Divrig; Step 6e divact = 245.954")) << l;
    EXPECT_TRUE(logHas(" Divrig; Step 4 divalo = 614.885")) << l;
}

}  // namespace
}  // namespace tav
