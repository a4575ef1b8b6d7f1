// The two earlier forms of the release to a diversion or a reservoir,
// divres1 and divres2, and reldep, the depletion release of divres2: each
// against divres where it differs.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "oprules/divres.h"
#include "oprules/release_fixture.h"
#include "oprules/reldep.h"

namespace tav {
namespace {

// The basin of release_fixture.h; D1's average efficiency is set to 50
// percent where the forms differ by it.
class Earlier : public ReleaseChain {};

// What each form delivers and releases where they differ.
struct FormCase {
    const char* what;
    std::function<void(Earlier&)> set;
    Handler h;
    float delivered, released;
};

TEST_F(Earlier, WhereTheFormsDiffer) {
    using E = Earlier;
    const auto daily = [](E& t) {
        t.b.day(1, 1);
        daycom.idy = 5;
        opr1.imonsw(t.k, 1) = 10;
    };
    const auto littleAboveMinimum = [](E&) {
        rs1.curown(1) = 0.9f;
        rs1.curown(2) = 199.1f + 200;
        rs1.cursto(1) = 400;
        rs1.volmin(1) = 399.1f;
    };
    const auto depletion = [](E& t) {
        t.b.ruleSource2(t.k, 0, -1);
        for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, 1) = 50;
    };
    const std::vector<FormCase> cases = {
        // On from day 10: divres waits, the earlier forms know no day.
        {"day 5, on from day 10", daily, &divres, 0, 0},
        {"day 5, on from day 10", daily, &divres1, 10, 10},
        {"day 5, on from day 10", daily, &divres2, 10, 10},
        // 0.9 af may go: enough for divres (0.0146 cfs), none for divres1.
        {"0.9 af above the minimum", littleAboveMinimum, &divres, 0.9f / fac, 0.9f / fac},
        {"0.9 af above the minimum", littleAboveMinimum, &divres1, 0, 0},
        // The consumed share by the month's 50 percent, or the maximum 60.
        {"a depletion release", depletion, &divres, 10, 6},
        {"a depletion release", depletion, &divres1, 10, 5},
    };
    for (const FormCase& c : cases) {
        next();
        c.set(*this);
        open();
        const HandlerArgs a = serveRule(c.h, k, {});
        const bool first = c.h == &divres;
        // divres hands back the release and the delivery, the earlier forms
        // the delivery alone.
        EXPECT_NEAR(first ? a.result : a.divact, c.delivered, 1e-4) << c.what;
        EXPECT_NEAR(opr2.divo(k), c.released, 1e-4) << c.what;
        EXPECT_TRUE(closes()) << c.what;
        EXPECT_TRUE(accountsAddUp()) << c.what;
    }
}

TEST_F(Earlier, NeitherEarlierFormReceivesADecree) {
    for (Handler h : {&divres1, &divres2}) {
        next();
        opr2.ityopr(k) = 10;
        HandlerArgs in;
        in.irep = 1;
        in.dcrdivx = 12;
        const HandlerArgs a = serveRule(h, k, in);
        EXPECT_FLOAT_EQ(a.divact, 0);
        EXPECT_EQ(a.ishort, 0);
    }
}

TEST_F(Earlier, AReservoirDestinationTakesItsOneAccountStraight) {
    // Accounts of 300 and 200 af, the rule naming the second: 200 af,
    // booked to it without the split and without qres 29.
    for (Handler h : {&divres1, &divres2}) {
        next();
        const std::int32_t r2 = lake("R2", "N4", {300, 200}, {0, 0});
        const std::int32_t c = ditch("C1", "N2", 100, 0);
        b.ruleDestination(k, -r2, 2).ruleCarriers(k, {{c, 0}});
        open();
        EXPECT_NEAR(serveRule(h, k, {}).divact, 200 / fac, 1e-4);
        EXPECT_NEAR(rs1.curown(4), 200, 1e-2);
        EXPECT_FLOAT_EQ(rs1.curown(3), 0);
        EXPECT_NEAR(account.accr(qrCarrierStorage, 4), 200, 1e-2);
        EXPECT_NEAR(sy3.qres(qrCarrierStorage, r2), 200, 1e-2);
        EXPECT_FLOAT_EQ(sy3.qres(qrCarrierBooked, r2), 0);
        EXPECT_TRUE(closes());
        EXPECT_TRUE(accountsAddUp());
    }
}

TEST_F(Earlier, DivresTwosDetailAndReasons) {
    watch(k, 103);  // not its switch
    serveRule(&divres2, k, {});
    EXPECT_EQ(log(), "");
    next();
    fresh();
    ncallx = 0;
    watch(k, 102);
    rs1.iressw(r1) = 0;
    serveRule(&divres2, k, {});
    const std::vector<std::string> ls = logLines();
    ASSERT_EQ(ls.size(), 5u) << log();
    EXPECT_TRUE(ls[1].starts_with("  DivRes2 (Type 2 &3); Operation Right ID = R1.01 "));
    EXPECT_TRUE(ls[2].starts_with("     #   Iyr   Imo  Iter    lr      Demand    Capacity         IWR ReleaseType"));
    // Year, month, the reason and its own text.
    EXPECT_EQ(field(ls[4], 6, 6), 2000);
    EXPECT_EQ(field(ls[4], 12, 6), 1);
    EXPECT_EQ(field(ls[4], 30 + 16 * 12, 5), 2);
    EXPECT_NE(ls[4].find(" Source reservoir is off"), std::string::npos);
}

TEST_F(Earlier, DivresTwosDepletionByReldep) {
    // D1's immediate return: 100 percent of it at N4 by the table's 50:
    // ret 50.  Of 10 diverted 6 are consumed, 2 come back at once: the
    // release is 10 - 2 = 8.
    b.ruleSource2(k, 0, -1);
    open();
    const HandlerArgs a = serveRule(&divres2, k, {});
    EXPECT_FLOAT_EQ(a.divact, 10);
    EXPECT_NEAR(opr2.divo(k), 8, 1e-4);
    EXPECT_TRUE(closes());
    // Its tables in the log, every call.
    EXPECT_TRUE(logHas("  RelDep; ID          ID             Yr   Mo   Iw  Iwx    Divact   Relact1       Eff  DiwrReq1"
                       "    Ret   Relact2   Avmin2    Relact3    RELACT\n"))
        << log();
    EXPECT_TRUE(logHas("  RelDep; R1          D1           2000    1    1    0    614.89   -491.91     60.00      0.00"
                       "     50.00    122.98   1229.77      0.00   -491.91\n"))
        << log();
}

// reldep alone: the release for a diversion of 10 cfs at N3 from R1 at N1.
struct ReldepCase {
    const char* what;
    std::int32_t ieffmax, ieffopr;
    float effmon, effmx, ret, diwrreq, avail3;
    float release;
};

TEST_F(Earlier, ReldepReleasesTheDiversionLessItsImmediateReturn) {
    const std::vector<ReldepCase> cases = {
        // 50 percent consumed, 40 percent of the rest back at once: 10 - 2.
        {"the month's efficiency", 0, 0, 50, 80, 40, 0, 20, -8},
        // Variable efficiency with the rule's on: 80 percent, within a
        // requirement of 9 cfs: 8 consumed, 40 percent of 2 back.
        {"the maximum efficiency", 1, 50, 50, 80, 40, 9, 20, -9.2f},
        {"within the requirement", 1, 50, 50, 80, 40, 5, 20, -8},
        // Read but off: the month's again.
        {"variable efficiency read but off", 2, 50, 50, 80, 40, 9, 20, -8},
        // A node at -0.0005 cfs gets its shortage released too.
        {"a short node", 0, 0, 50, 80, 40, 0, -0.0005f, -8.0005f},
    };
    for (const ReldepCase& c : cases) {
        sy2b.avail(N3) = c.avail3;
        float relact = -10;
        reldep(1, cid.cresid(1), cid.cdivid(1), fac, c.ieffmax, c.ieffopr, c.effmon, c.effmx, c.ret, c.diwrreq, N3, 3,
               N1, 5, 10, relact);
        EXPECT_NEAR(relact, c.release, 1e-4) << c.what;
    }
}

TEST_F(Earlier, ReldepStopsWhenItWouldReleaseMoreThanAsked) {
    // A month's efficiency above 100 percent consumes more than the
    // diversion: the release would exceed it.
    float relact = -10;
    EXPECT_EQ(stopCode([&] {
                  reldep(1, cid.cresid(1), cid.cdivid(1), fac, 0, 0, 150, 80, 40, 0, N3, 3, N1, 5, 10, relact);
              }),
              1);
    EXPECT_TRUE(logHas("  RelDep; Problem releasing more than diverted\n")) << log();
    EXPECT_TRUE(logHas("    Stopped in RelDep\n"));
}

}  // namespace
}  // namespace tav
