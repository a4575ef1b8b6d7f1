#include "rights/welrig2.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rights/rights_fixture.h"
#include "river/lagring.h"

namespace tav {
namespace {

// U -> M -> L (the outlet), 100 cfs entering at U in January.  A well at U
// pumping at 50 percent efficiency depletes the river at M, 60 percent in
// the month it pumps and 40 percent the month after; its returns come back
// at L in the month.  Its right has a decree of 20 cfs; it wants 10.
class Welrig2 : public RightsTest {
public:
    static constexpr std::int32_t U = 1, M = 2, L = 3;
    Welrig2() { build(100); }
    void next(float inflow = 100) {
        rebuild();
        build(inflow);
    }
    void build(float inflow) {
        b.network({{"U", "M"}, {"M", "L"}, {"L", ""}});
        b.inflow("U", inflow).settle();
        wel.idemtyp = 1;
        nw = b.well("W", "U", 0, 50);
        b.wellDepletions(nw, {{"M", 100, b.delay({60, 40})}});
        b.wellReturns(nw, {{"L", 100, b.delay({100})}});
        wel.divreqw(nw) = 10;
        l = wellRight(nw, 20);
        open();
    }
    static std::int32_t wellRight(std::int32_t nw, float decree) {
        const std::int32_t l = wellRightOf(nw, decree);
        listed(l, 6, l);
        return l;
    }
    // The pumping; the returns of the step in retx.  Both results start
    // at -1, so that a handler that leaves one unset shows it.
    float serve(std::int32_t sprinklerOnly = 0) {
        HandlerArgs in;
        in.sprinklerOnly = sprinklerOnly;
        in.divact = in.result = -1;
        const HandlerArgs a = callHandler(&welrig2, l, l, in);
        retx = a.result;
        return a.divact;
    }
    // Variable efficiency with sprinklers: flood water is used at 50
    // percent, sprinkler water at 80, against a requirement that does not
    // limit them; 4 cfs of sprinkler demand are open.
    void sprinklers() {
        effmaxc.ieffmax = 1;
        sprinkc.isprink = 1;
        effmaxc.effmaxs(nw) = 80;
        effmaxc.diwrreqw(nw) = 100;
        wel.ispruse(nw) = 4;
    }

    // The next month as the begin of the step leaves it for the rights:
    // the slot of the month gone is done with, the river starts again from
    // its inflows less the depletions and plus the returns that fall due
    // now, and the step values of the well start from nothing.
    void nextMonth() {
        for (std::int32_t iord = 1; iord <= ind.nstrnd; ++iord) {
            sy3.retur(ind.imo, iord, 1) = sy3.retur(ind.imo, iord, 2) = 0;
            sy3.depl(ind.imo, iord) = 0;
        }
        b.month(ind.mon % 12 + 1, ringSlot(ind.imo, 1, monthRingLength()));
        b.settle();
        for (std::int32_t is = 1; is <= ind.numsta; ++is) {
            sy3.qdiv(qdWell, is) = sy3.qdiv(qdDepletion, is) = 0;
            wel.gw2riv(is) = 0;
        }
        wel.pumpw(nw) = wel.divmonw(nw) = wel.rtnstrw(nw) = wel.depcurw(nw) = 0;
        effmaxc.cuaccw(nw) = 0;
        welr.divdw(l) = 0;
        wel.divreqw(nw) = 10;
        for (std::int32_t iord = 1; iord <= ind.nstrnd; ++iord)
            addToRiver(sy2.istrnd(iord),
                       sy3.retur(ind.imo, iord, 1) + sy3.retur(ind.imo, iord, 2) - sy3.depl(ind.imo, iord));
        open();
    }

    std::int32_t nw = 0, l = 0;
    float retx = 0;
};

struct WellCase {
    const char* what;
    std::function<void(Welrig2&)> set;
    std::int32_t sprinklerOnly;
    float divact, retx;
    std::vector<float> river;  // U M L after
    float gw2riv;              // at M
};

TEST_F(Welrig2, PumpingDepletionAndReturnsOnHandWorkedBasins) {
    const std::vector<WellCase> cases = {
        // 6 of the 10 pumped are taken from M now; half of the 10 comes back at L.
        {"the demand", [](Welrig2&) {}, 0, 10, 5, {100, 94, 99}, 0},
        {"the decree", [](Welrig2& t) { welr.dcrdivw(t.l) = 4; }, 0, 4, 2, {100, 97.6f, 99.6f}, 0},
        {"the capacity left",
         [](Welrig2& t) {
             wel.divcapw(t.nw) = 12;
             wel.divmonw(t.nw) = 9;
         },
         0, 3, 1.5f, {100, 98.2f, 99.7f}, 0},
        {"a well that is off", [](Welrig2& t) { wel.idvonw(t.nw) = 0; }, 0, 0, 0, {100, 100, 100}, 0},
        {"no demand", [](Welrig2& t) { wel.divreqw(t.nw) = 0; }, 0, 0, 0, {100, 100, 100}, 0},
        // The depletion would leave M at -6 and L at -1: ground water makes
        // up the 6 at M, which also lifts L.
        {"a dry river", [](Welrig2& t) { t.next(0); }, 0, 10, 5, {0, 0, 5}, 6},
        // 4 by sprinkler (0.8 comes back) and 6 by flood (3 come back).
        {"sprinkler and flood water", [](Welrig2& t) { t.sprinklers(); }, 0, 10, 3.8f, {100, 94, 97.8f}, 0},
        {"sprinkler water only", [](Welrig2& t) { t.sprinklers(); }, 1, 4, 0.8f, {100, 97.6f, 98.4f}, 0},
        {"no sprinkler demand open",
         [](Welrig2& t) {
             t.sprinklers();
             wel.ispruse(t.nw) = 0;
         },
         0, 10, 5, {100, 94, 99}, 0},
        {"sprinkler water only, none open",
         [](Welrig2& t) {
             t.sprinklers();
             wel.ispruse(t.nw) = 0;
         },
         1, 0, 0, {100, 100, 100}, 0},
        {"a sprinkler efficiency of 0 makes no sprinkler water",
         [](Welrig2& t) {
             t.sprinklers();
             effmaxc.effmaxs(t.nw) = 0;
         },
         0, 10, 5, {100, 94, 99}, 0},
        // Only 2 cfs of use are still required: 2.5 sprinkler water meet it
        // (0.5 come back) and the 7.5 of flood water all come back.
        {"a well's own requirement bounds its sprinkler water",
         [](Welrig2& t) {
             t.sprinklers();
             effmaxc.diwrreqw(t.nw) = 2;
         },
         0, 10, 8, {100, 94, 102}, 0},
    };
    for (const WellCase& c : cases) {
        next();
        c.set(*this);
        open();
        const float open = wel.ispruse(nw), demand = wel.divreqw(nw);
        EXPECT_NEAR(serve(c.sprinklerOnly), c.divact, 1e-5) << c.what;
        EXPECT_NEAR(retx, c.retx, 1e-5) << c.what;
        EXPECT_TRUE(near(river(), c.river, 1e-4f)) << c.what;
        EXPECT_TRUE(near(avail(), c.river, 1e-4f)) << c.what;
        EXPECT_NEAR(wel.gw2riv(M), c.gw2riv, 1e-5) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdWell, U), c.divact, 1e-5) << c.what;
        EXPECT_NEAR(sy3.qdiv(qdDepletion, M), 0.6f * c.divact, 1e-5) << c.what;
        EXPECT_NEAR(welr.divdw(l), c.divact, 1e-5) << c.what;
        EXPECT_NEAR(wel.divreqw(nw), demand - c.divact, 1e-5) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
        const std::string what = c.what;
        if (what == "sprinkler and flood water" || what == "sprinkler water only")
            EXPECT_NEAR(wel.ispruse(nw), 0, 1e-6) << c.what;
        else if (what == "a well's own requirement bounds its sprinkler water")
            EXPECT_NEAR(wel.ispruse(nw), 1.5f, 1e-6) << c.what;
        else
            EXPECT_NEAR(wel.ispruse(nw), open, 1e-6) << c.what;
    }
}

TEST_F(Welrig2, AWellDepletesTheRiverOverTwoMonths) {
    EXPECT_FLOAT_EQ(serve(), 10);
    EXPECT_TRUE(near(river(), {100, 94, 99}));
    EXPECT_TRUE(balanced());
    const double january = (100 - sy2b.river(M)) * jan;  // cfs-days taken at M
    // 4 of January's 10 cfs still to come, as a flow over February.
    EXPECT_NEAR(sy3.depl(2, sy2.iordnd(M)), 4 * jan / 28, 1e-5);

    nextMonth();
    EXPECT_TRUE(near(river(), {100, 100 - 4 * jan / 28, 100 - 4 * jan / 28}));
    EXPECT_FLOAT_EQ(serve(), 10);
    // February feels 4.43 cfs of January's pumping and 6 of its own.
    const float feb = 6 + 4 * jan / 28;
    EXPECT_TRUE(near(river(), {100, 100 - feb, 100 - feb + 5}));
    EXPECT_TRUE(balanced());
    // January's pumping is taken from the river in full over the two
    // months: the 310 cfs-days it pumped.
    const double lagged = (100 - sy2b.river(M) - sy3.qdiv(qdDepletion, M)) * 28;
    EXPECT_NEAR(january + lagged, 10 * jan, 1e-3);
    // February's 40 percent waits for March.
    EXPECT_NEAR(sy3.depl(1, sy2.iordnd(M)), 4 * 28 / jan, 1e-5);
    EXPECT_EQ(dv2.ireop, 1);
}

TEST_F(Welrig2, AStructureServedByADitchAndAWell) {
    struct Case {
        const char* what;
        std::int32_t idemtyp;
        float wellEff;
        float divact, divreqw, divreq, diwrreqw;
    };
    // A ditch unit at 60 percent is worth 0.75 of pumping at 80 percent.
    const std::vector<Case> cases = {
        {"at most the ratio times the ditch user's demand", 2, 80, 6, 2, 0, 7},
        {"a well of no efficiency counts one for one", 2, 0, 8, 2, 0, 7},
        {"type 3 pumps the structure's remaining requirement", 3, 80, 7, 3, 1, 0},
    };
    for (const Case& c : cases) {
        rebuild();
        b.network({{"U", "M"}, {"M", "L"}, {"L", ""}});
        b.inflow("U", 100).settle();
        wel.idemtyp = c.idemtyp;
        const std::int32_t nd = ditch("D", "U", 60, 8);
        nw = b.well("W", "U", nd, c.wellEff);
        b.wellReturns(nw, {{"L", 100, b.delay({100})}});
        wel.divreqw(nw) = 10;
        effmaxc.diwrreqw(nw) = 7;
        l = wellRight(nw, 20);
        open();
        EXPECT_NEAR(serve(), c.divact, 1e-5) << c.what;
        EXPECT_NEAR(wel.divreqw(nw), c.divreqw, 1e-5) << c.what;
        EXPECT_NEAR(sy2b.divreq(nd), c.divreq, 1e-5) << c.what;
        EXPECT_NEAR(effmaxc.diwrreqw(nw), c.diwrreqw, 1e-5) << c.what;
        EXPECT_TRUE(balanced()) << c.what;
    }
}

TEST_F(Welrig2, TheDetailLineGivesTheReason) {
    ind.ichk = 206;
    charx.ccall = welc.crigidw(l);
    serve();
    // Both the decree and the capacity used up: the decree is named.
    wel.divreqw(nw) = 10;
    wel.divcapw(nw) = wel.divmonw(nw);
    welr.dcrdivw(l) = welr.divdw(l);
    serve();
    const std::vector<std::string> ls = testkit::lines(log());
    ASSERT_EQ(ls.size(), 6u) << log();
    EXPECT_EQ(ls[0], "  WelRig2;  Well Right ID = W.R1         Destination Type = Diversion   ");
    EXPECT_EQ(ls[2].substr(0, 40), "  WelRig2     iyr  mon  idy Str_ID      ");
    // 10 cfs over January: 614.9 af.
    EXPECT_EQ(ls[4].substr(0, 33), "  WelRig2    2000 JAN     0 W    ");
    EXPECT_NE(ls[4].find("   614.9    0 NA   "), std::string::npos) << ls[4];
    EXPECT_NE(ls[5].find("     0.0    3 Remaining decree is zero"), std::string::npos) << ls[5];
    EXPECT_EQ(ncallx, 2);
}

TEST_F(Welrig2, ANegativeFlowOnEntryStops) {
    sy2b.avail(L) = -0.002f;
    EXPECT_EQ(stopCode([&] { serve(); }), 1);
    EXPECT_TRUE(logHas("routine Welrig  \n")) << log();
    EXPECT_TRUE(logHas("Negative avail at node     3")) << log();
}

TEST_F(Welrig2, ANodeLeftShortAfterTheGroundWaterIsReported) {
    // A node at the tolerance itself is not made up, and is reported; the
    // well's own shortage at M is.
    rebuild();
    b.network({{"U", "M"}, {"M", "L"}, {"L", ""}, {"X", ""}});
    b.settle();
    wel.idemtyp = 1;
    nw = b.well("W", "U", 0, 50);
    b.wellDepletions(nw, {{"M", 100, b.delay({60, 40})}});
    wel.divreqw(nw) = 10;
    l = wellRight(nw, 20);
    sy2b.avail(4) = -0.001f;
    EXPECT_FLOAT_EQ(serve(), 10);
    EXPECT_TRUE(logHas("  WelRig2; Problem negative avail\n")) << log();
    EXPECT_TRUE(logHas(" Welrig2; avail(imcd) -0.001")) << log();
    EXPECT_FLOAT_EQ(wel.pumpw(nw), 10);
    EXPECT_FLOAT_EQ(wel.gw2riv(M), 6);
    EXPECT_FLOAT_EQ(wel.gw2riv(4), 0);
}

}  // namespace
}  // namespace tav
