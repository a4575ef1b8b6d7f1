#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rights/rights_fixture.h"
#include "rights/welrig2.h"
#include "river/lagring.h"

namespace tav {
namespace {

// N1 -> N2 -> N3 (the outlet) in January, no river flow.  A well at N1
// with a decree, capacity and demand of 10 cfs depletes the river at N2,
// half in the month it pumps and half the month after; it has no returns.
// Its right is tied to augmentation plan P at N1 by a plan-well file.
// The plan starts the step owing 1 cfs (pdem, pdemT and the current slot)
// with 0.5 already met by its wells, so that every booking shows as an
// increment.
class Welrigp : public RightsTest {
public:
    static constexpr std::int32_t N1 = 1, N2 = 2, N3 = 3;
    Welrigp() { build(0); }
    void next(float inflow) {
        rebuild();
        build(inflow);
    }
    void build(float inflow) {
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", ""}});
        b.inflow("N1", inflow).settle();
        b.month(1, 1);
        wel.idemtyp = 1;
        nw = b.well("W", "N1", 0, 50);
        wel.divcapw(nw) = 10;
        wel.divreqw(nw) = 10;
        halves = b.delay({50, 50});
        whole = b.delay({100});
        l = wellRightOf(nw, 10);
        listed(1, rightWell, l);
        p = b.plan("P", "N1", 2);
        plancom.iplnwf = 1;
        plancom.iplnw(l) = p;
        plancom.pdem(p) = plancom.pdemT(p) = plancom.pobl(1, p) = 1;
        plancom.pwellp(p) = 0.5f;
    }
    float serve(Handler h = &welrigp) {
        open();
        const HandlerArgs a = callHandler(h, 1, l, {});
        retx = a.result;
        return a.divact;
    }
    // The volume (cfs-days) of a monthly ring column from the current slot
    // on, each slot a flow over the days of its month.
    static double ringVolume(const Arr2<float>& ring, std::int32_t col) {
        const std::int32_t len = monthRingLength();
        double v = 0;
        for (std::int32_t k = 0; k < len; ++k)
            v += ring(ringSlot(ind.imo, k, len), col) * sy1.mthday((ind.mon + k - 1) % 12 + 1);
        return v;
    }

    std::int32_t nw = 0, l = 0, p = 0, halves = 0, whole = 0;
    float retx = 0;
};

TEST_F(Welrigp, ATiedWellChargesItsPlanWithTheNetDepletion) {
    struct Case {
        const char* what;
        float inflow;
        std::function<void()> entries;
        std::vector<float> avail;       // N1 N2 N3 after
        float gw2riv;                   // at N2
        float netObl;                   // charged to the current slot and to pdemT
        float slot2;                    // the later depletion less the later returns, owed next month
        float pwellp, pdem;             // their increments
    };
    const std::vector<Case> cases = {
        // The 5 taken now at N2 leave it and N3 at -5: ground water makes
        // them up, so the plan owes 5 (the river's shortage) and its wells
        // meet nothing of it.  February waits for January's other 5, as a
        // flow over its 28 days: 5 x 31 / 28.
        {"a dry river", 0,
         [this] { b.wellDepletions(nw, {{"N2", 100, halves}}); },
         {0, 0, 0}, 5, 5, 5 * 31.0f / 28, 0, 5},
        // The river carries the depletion: the wells meet the 5 the plan owes.
        {"a river that carries it", 20,
         [this] { b.wellDepletions(nw, {{"N2", 100, halves}}); },
         {20, 15, 15}, 0, 5, 5 * 31.0f / 28, 5, 0},
        // Half the pumping comes back at N1 now (5 cfs, efficiency 50
        // percent), and a fifth of it is taken at N3 now (2 cfs): every node
        // gains, N3 least (5 - 2), so the plan is owed 3.  The other 8 of
        // the depletion wait for February.
        {"returns above the depletion", 20,
         [this] {
             b.wellReturns(nw, {{"N1", 100, whole}});
             b.wellDepletions(nw, {{"N3", 100, b.delay({20, 80})}});
         },
         {25, 25, 23}, 0, -3, 8 * 31.0f / 28, -3, 0},
    };
    for (const Case& c : cases) {
        next(c.inflow);
        c.entries();
        EXPECT_FLOAT_EQ(serve(), 10) << c.what;
        EXPECT_TRUE(near(avail(), c.avail, 1e-4f)) << c.what;
        EXPECT_TRUE(near(river(), c.avail, 1e-4f)) << c.what;
        EXPECT_NEAR(wel.gw2riv(N2), c.gw2riv, 1e-5) << c.what;
        EXPECT_FLOAT_EQ(plancom.pdrive(p), 10) << c.what;
        EXPECT_NEAR(plancom.pobl(1, p), 1 + c.netObl, 1e-5) << c.what;
        EXPECT_NEAR(plancom.pobl(2, p), c.slot2, 1e-5) << c.what;
        EXPECT_NEAR(plancom.pdemT(p), 1 + c.netObl, 1e-5) << c.what;
        EXPECT_NEAR(plancom.pwellp(p), 0.5f + c.pwellp, 1e-5) << c.what;
        EXPECT_NEAR(plancom.pdem(p), 1 + c.pdem, 1e-5) << c.what;
        // The pumping is booked as for any well right.
        EXPECT_FLOAT_EQ(wel.pumpw(nw), 10) << c.what;
        EXPECT_FLOAT_EQ(sy3.qdiv(qdWell, N1), 10) << c.what;
        EXPECT_FLOAT_EQ(welr.divdw(l), 10) << c.what;
        EXPECT_FLOAT_EQ(wel.divreqw(nw), 0) << c.what;
        EXPECT_TRUE(welr.divdw(l) <= welr.dcrdivw(l) && wel.divmonw(nw) <= wel.divcapw(nw)) << c.what;
        // Without return entries the pumping books no consumption: the
        // river's own balance.
        const bool returns = wel.nrtnw(nw + 1) > wel.nrtnw(nw);
        EXPECT_TRUE(returns ? balanced() : riverBalanced()) << c.what;
        // The depletion ring holds January's pumping whole over the two
        // months.
        double depleted = 0;
        for (std::int32_t iord = 1; iord <= ind.nstrnd; ++iord) depleted += ringVolume(sy3.depl, iord);
        EXPECT_NEAR(depleted, 10 * jan, 1e-3) << c.what;
    }
}

TEST_F(Welrigp, TheOwedVolumeIsTheDepletionLessTheReturns) {
    // 10 pumped at 50 percent: 5 return at N2, 40 percent in January and 60
    // in February; all 10 deplete N2, half a month.  Owed over the two
    // months: 10 x 31 cfs-days less the 5 x 31 that return.
    next(20);
    b.wellDepletions(nw, {{"N2", 100, halves}});
    b.wellReturns(nw, {{"N2", 100, b.delay({40, 60})}});
    plancom.pobl(1, p) = 0;
    EXPECT_FLOAT_EQ(serve(), 10);
    EXPECT_NEAR(ringVolume(plancom.pobl, p), (10 - 5) * jan, 1e-3);
    // N2 loses 5 and gets 2 back: 3 owed now.
    EXPECT_NEAR(plancom.pobl(1, p), 3, 1e-5);
    EXPECT_NEAR(plancom.pobl(2, p), (5 - 3) * 31.0f / 28, 1e-5);
    EXPECT_NEAR(retx, 2, 1e-5);
    EXPECT_TRUE(balanced());
}

TEST_F(Welrigp, AnUntiedRightIsServedExactlyAsTheWellRight) {
    // Rights that no plan covers, on a river short (ground water makes up
    // N2 and N3) and on one that carries the well; with returns and
    // depletions that wait.
    struct Snapshot {
        std::vector<float> river, avail, avinp, qtribu, gw2riv, well, depletion, rings;
        float divact = 0, retx = 0;
        bool operator==(const Snapshot&) const = default;
    };
    const auto run = [this](float inflow, Handler h) {
        next(inflow);
        plancom.iplnw(l) = 0;
        b.wellDepletions(nw, {{"N2", 100, halves}});
        b.wellReturns(nw, {{"N3", 100, halves}});
        Snapshot s;
        s.divact = serve(h);
        s.retx = retx;
        s.river = river();
        s.avail = avail();
        s.avinp = column(sy2b.avinp);
        s.qtribu = column(sy2.qtribu);
        s.gw2riv = column(wel.gw2riv);
        for (std::int32_t is = 1; is <= ind.numsta; ++is) {
            s.well.push_back(sy3.qdiv(qdWell, is));
            s.depletion.push_back(sy3.qdiv(qdDepletion, is));
        }
        for (std::int32_t slot = 1; slot <= 2; ++slot)
            for (std::int32_t iord = 1; iord <= ind.nstrnd; ++iord)
                s.rings.insert(s.rings.end(), {sy3.depl(slot, iord), sy3.retur(slot, iord, 1)});
        s.rings.insert(s.rings.end(), {wel.pumpw(nw), wel.divmonw(nw), welr.divdw(l), wel.divreqw(nw),
                                       wel.rtnstrw(nw), wel.depcurw(nw), effmaxc.cuaccw(nw)});
        s.rings.insert(s.rings.end(), {plancom.pdem(p), plancom.pdemT(p), plancom.pobl(1, p), plancom.pobl(2, p),
                                       plancom.pwellp(p), plancom.pdrive(p)});
        EXPECT_TRUE(balanced()) << inflow;
        return s;
    };
    for (float inflow : {0.0f, 3.0f, 100.0f}) {
        const Snapshot well = run(inflow, &welrig2);
        const Snapshot plan = run(inflow, &welrigp);
        EXPECT_TRUE(plan == well) << inflow;
        EXPECT_FLOAT_EQ(plan.divact, 10) << inflow;
        // Nothing is charged to a plan.
        EXPECT_FLOAT_EQ(plancom.pdem(p), 1) << inflow;
        EXPECT_FLOAT_EQ(plancom.pdrive(p), 0) << inflow;
    }
}

TEST_F(Welrigp, ADailyStepChargesTheDailyRing) {
    rebuild();
    build(0);
    // Day slot 2 of a ring of two days.
    b.day(1, 2);
    b.wellDepletions(nw, {{"N2", 100, halves}});
    plancom.pobl(1, p) = 0;
    EXPECT_FLOAT_EQ(serve(), 10);
    // 5 owed today, the other 5 tomorrow; the monthly ring is not touched.
    EXPECT_EQ(dayRingLength(), 2);
    EXPECT_NEAR(plancom.pobld(2, p), 5, 1e-5);
    EXPECT_NEAR(plancom.pobld(1, p), 5, 1e-5);
    for (std::int32_t s = 1; s <= monthRingLength(); ++s) EXPECT_FLOAT_EQ(plancom.pobl(s, p), 0) << s;
    EXPECT_NEAR(plancom.pdemT(p), 1 + 5, 1e-5);
}

TEST_F(Welrigp, ANodeLeftNegativeStopsTheRun) {
    // A node at the tolerance itself is not made up, and stops the run:
    // tied or not, before anything of the step is booked.
    for (std::int32_t tie : {1, 0}) {
        rebuild();
        b.network({{"N1", "N2"}, {"N2", "N3"}, {"N3", ""}, {"X", ""}});
        b.settle();
        b.month(1, 1);
        wel.idemtyp = 1;
        nw = b.well("W", "N1", 0, 50);
        b.wellDepletions(nw, {{"N2", 100, b.delay({50, 50})}});
        wel.divreqw(nw) = 10;
        l = wellRightOf(nw, 20);
        listed(1, rightWell, l);
        p = b.plan("P", "N1", 2);
        plancom.iplnwf = 1;
        plancom.iplnw(l) = tie * p;
        sy2b.avail(4) = -0.001f;
        fresh();
        EXPECT_EQ(stopCode([&] { serve(); }), 1) << tie;
        EXPECT_TRUE(logHas("  WelRigP Print 5      2000         1         1         6         1         1     "
                           "10.00         1         1         4     10.00      0.00      0.00\n"))
            << log();
        EXPECT_TRUE(logHas(" WelRigP: avail        0.00      0.00      0.00      0.00\n")) << log();
        EXPECT_TRUE(logHas(" WelRigP: river        0.00      0.00      0.00      0.00\n")) << log();
        EXPECT_TRUE(logHas("    Stopped in WelRigP\n")) << log();
        EXPECT_NE(console.screen().find("    Stopped in WelRigP\n    See the *.log file\n"), std::string::npos);
        EXPECT_FLOAT_EQ(wel.pumpw(nw), 0) << tie;
        EXPECT_FLOAT_EQ(welr.divdw(l), 0) << tie;
        EXPECT_FLOAT_EQ(wel.gw2riv(2), 5) << tie;
    }
}

TEST_F(Welrigp, TheDetailLineShowsThePlan) {
    b.wellDepletions(nw, {{"N2", 100, halves}});
    ind.ichk = 206;
    charx.ccall = welc.crigidw(l);
    serve();
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 5u) << log();
    EXPECT_EQ(ls[0], "  WelRigP;  Well Right ID = W.R1         Destination Type = Diversion    Carrier (Y/N) = No  "
                     "Associated Plan (Y/N) = Yes");
    EXPECT_EQ(ls[2], "  WelRigP     iyr  mon  idy Str_ID           iwx      iw  nwrord      l2     Nwr     Nwe     Nd2 "
                     "DIVREQx AvailP1 NetDepX AvailP2  Avail1  Avail2 DcrDivZ DivCapZ DivMonx   divdw  gw2riv   Pdem1 "
                     "  Pdem2  DIVACT iwhy cwhy");
    EXPECT_EQ(ls[3].substr(0, 30), "____________ ____ ____ ____ __");
    // 10 cfs over January: 614.9 af pumped; 5 of it, 307.4 af, owed, after
    // the river fell as much below the plan's node and ground water made it
    // up; the plan's demand of 61.5 af (1 cfs) rises by as much, to 368.9.
    EXPECT_EQ(ls[4].substr(0, 96), "  WelRigP    2000 JAN     0 W                  0       1       6       1       1       1"
                                   "       0");
    EXPECT_EQ(ls[4].substr(96), "   614.9     0.0   307.4  -307.4  -307.4     0.0   614.9   614.9     0.0   614.9"
                                "     0.0    61.5   368.9   614.9    0 NA" + std::string(43, ' '));
    EXPECT_EQ(ncallx, 1);
}

}  // namespace
}  // namespace tav
