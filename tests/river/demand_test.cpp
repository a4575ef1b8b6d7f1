#include "river/demand.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "river/coeffa.h"
#include "io/format.h"
#include "river/river_fixture.h"

namespace tav {
namespace {

TEST(Coeffa, TheShareIsBoundedByOneAndASmallDenominatorGivesTheDefault) {
    struct Case {
        float a, b;
        std::int32_t iopt;
        float frac;
    } cases[] = {
        {30, 20, 0, 1.0f}, {10, 40, 0, 0.25f}, {5, 0.0005f, 0, 0.0f}, {5, 0.0005f, 1, 1.0f}, {5, 0.001f, 0, 0.0f},
    };
    for (const Case& c : cases) {
        float frac = -1;
        std::int32_t ierr = -1;
        coeffa(c.a, c.b, 0.001f, frac, c.iopt, ierr, 99, io::Text<12>("D1"));
        EXPECT_FLOAT_EQ(frac, c.frac) << c.a << " / " << c.b;
        EXPECT_EQ(ierr, 0);
    }
    EXPECT_FLOAT_EQ(coeffa(10, 40), 0.25f);
}

// Diversion D1 at B and well W1 at B, tied to D1 or alone, in January.
class Demands : public RiverTest {
protected:
    struct Structure {
        float total = -1;  // demand of the month; -1: no diversion
        float cu = 0;      // its consumptive part (or requirement, with variable efficiencies)
        float eff = 50;    // average efficiency, percent
        float area = 0;
    };
    struct Well {
        bool tied = false;
        float total = 0, cu = 0;
        float eff = 50;                      // average efficiency, percent
        float effmaxw = 50, effmaxs = 50;    // maximum efficiencies, percent
        float areasp = 0, areawa = 0;
    };

    std::int32_t nd = 0, nw = 0;

    void set(const Structure& s, const Well& w) {
        const bool iwr = effmaxc.ieffmax >= 1;
        nd = 0;
        if (s.total >= 0) {
            nd = b.diversion("D1", "B", s.eff);
            dv4.diver(1, nd) = s.total;
            (iwr ? effmaxc.diwr : dv4.diverir)(1, nd) = s.cu;
            dv1.area(nd) = s.area;
        }
        nw = b.well("W1", "B", w.tied ? nd : 0, w.eff);
        effmaxc.effmaxw(nw) = w.effmaxw;
        effmaxc.effmaxs(nw) = w.effmaxs;
        wel.diverw(1, nw) = w.total;
        (iwr ? effmaxc.diwrw : wel.diverirw)(1, nw) = w.cu;
        tsfilec.areasp(nw) = w.areasp;
        tsfilec.areawa(nw) = w.areawa;
    }
    void switches(std::int32_t idemtyp, std::int32_t ieffmax, std::int32_t isprink, std::int32_t itsfile) {
        wel.idemtyp = idemtyp;
        effmaxc.ieffmax = ieffmax;
        sprinkc.isprink = isprink;
        tsfilec.itsfile = itsfile;
    }
};

TEST_F(Demands, EachDemandTypeWithAndWithoutWellsAndSprinklers) {
    struct Expect {
        float divreq, divreqx, diwrreq;         // of the user (-1: no diversion)
        float divreqw, diwrreqw, divgw, demspr;  // of the well
    };
    struct Case {
        const char* name;
        std::int32_t idemtyp, ieffmax, isprink, itsfile;
        Structure s;
        Well w;
        Expect e;
    };
    const Case cases[] = {
        // Ground water is the requirement over the efficiency: 10 / 0.5.
        {"a well alone", 1, 0, 0, 0, {}, {false, 30, 10, 50}, {-1, -1, -1, 30, 10, 20, 0}},
        // Sprinklers on 40 of 100 acres: 0.4 x 10 / 0.8 = 5, 10 x 0.6 / 0.5 + 5 = 17.
        {"a well alone with sprinklers", 1, 1, 1, 1, {}, {false, 30, 10, 50, 50, 80, 40, 100},
         {-1, -1, -1, 30, 10, 17, 5}},
        // No efficiency to divide by: ground water is the total.
        {"a well alone without efficiency", 1, 0, 0, 0, {}, {false, 30, 10, 0}, {-1, -1, -1, 30, 10, 30, 0}},
        // Historical: the tied well keeps its own demand.
        {"a D&W structure, historical", 1, 0, 0, 0, {100, 50, 50}, {true, 20, 12, 60},
         {100, 100, 50, 20, 12, 20, 0}},
        // Historical sum: the well's 20 cfs at 60 % join the canal's at 50 %
        // as 24; the user's total stays 100, the well takes 124, and its
        // requirement 50 + 1.2 x 12 = 64.4 over 0.6.
        {"a D&W structure, historical sum", 2, 0, 0, 0, {100, 50, 50}, {true, 20, 12, 60},
         {100, 100, 62, 124, 64.4f, 64.4f / 0.6f, 0}},
        // A canal without efficiency adds none of the well's total.
        {"a D&W structure, historical sum, canal efficiency 0", 2, 0, 0, 0, {100, 50, 0}, {true, 20, 12, 60},
         {100, 100, 62, 100, 50, 50 / 0.6f, 0}},
        // Structure demand: the diversion's demand is the whole.
        {"a D&W structure, structure demand", 3, 0, 0, 0, {100, 50, 50}, {true, 20, 12, 60},
         {100, 100, 50, 100, 50, 50 / 0.6f, 0}},
        // The well's land is 30 of the structure's 100 acres.
        {"a D&W structure with the well's share of land", 3, 0, 0, 1, {100, 50, 50, 100},
         {true, 20, 12, 60, 60, 60, 0, 30}, {100, 100, 50, 30, 15, 25, 0}},
        // 60 acres on wells, 40 of them sprinkled: 0.4 x 50 / 0.8 = 25
        // sprinkled, 0.2 x 50 / 0.5 flooded.
        {"a D&W structure with sprinklers", 3, 1, 1, 1, {100, 50, 50, 100}, {true, 20, 12, 60, 50, 80, 40, 60},
         {100, 100, 50, 60, 30, 45, 25}},
        // Supply demand: the sprinklers take no more than the well's 100
        // (0.9 x 80 / 0.5 = 144); under historical sum they take all 144.
        {"a D&W structure, supply demand, sprinklers capped", 4, 1, 1, 1, {100, 80, 50, 100},
         {true, 0, 0, 50, 50, 50, 90, 100}, {100, 100, 80, 100, 80, 116, 100}},
        {"a D&W structure, historical sum, sprinklers not capped", 2, 1, 1, 1, {100, 80, 50, 100},
         {true, 0, 0, 50, 50, 50, 90, 100}, {100, 100, 80, 100, 80, 160, 144}},
        {"a D&W structure, decreed demand", 5, 1, 0, 0, {100, 80, 50, 100}, {true, 0, 0, 50, 50, 50},
         {100, 100, 80, 100, 80, 160, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        rebuild();
        switches(c.idemtyp, c.ieffmax, c.isprink, c.itsfile);
        set(c.s, c.w);
        tsfilec.AreaGFw(nw) = 0.25f;
        tsfilec.AreaGSw(nw) = 0.75f;
        demand(0, maxdiv, maxdivw);
        if (nd > 0) {
            EXPECT_FLOAT_EQ(sy2b.divreq(nd), c.e.divreq);
            EXPECT_FLOAT_EQ(sy2b.divreqx(nd), c.e.divreqx);
            EXPECT_FLOAT_EQ(effmaxc.diwrreq(nd), c.e.diwrreq);
        }
        EXPECT_FLOAT_EQ(wel.divreqw(nw), c.e.divreqw);
        EXPECT_FLOAT_EQ(effmaxc.diwrreqw(nw), c.e.diwrreqw);
        EXPECT_NEAR(wel.divgw(nw), c.e.divgw, 1e-4f);
        EXPECT_FLOAT_EQ(wel.demspr(nw), c.e.demspr);
        // The step's open sprinkler demand starts at the sprinkler demand.
        EXPECT_FLOAT_EQ(wel.ispruse(nw), c.e.demspr);
        EXPECT_FLOAT_EQ(effmaxc.dIwrGFw(nw), 0.25f * c.e.diwrreqw);
        EXPECT_FLOAT_EQ(effmaxc.dIwrGSw(nw), 0.75f * c.e.diwrreqw);
        EXPECT_EQ(logHas("  Demand; Warning canal efficiency is < 0. May \n"
                         "          have a problem calculating total demand\n"),
                  c.s.eff == 0);
    }
}

TEST_F(Demands, ADiversionTakesItsConsumptiveDemandFromTheRequirementWithVariableEfficiencies) {
    nd = b.diversion("D1", "B", 50);
    b.month(7);
    dv4.diver(7, nd) = 40;
    dv4.diverir(7, nd) = 20;
    effmaxc.diwr(7, nd) = 15;
    daycom.idy = 9;
    for (std::int32_t ieffmax : {0, 1}) {
        effmaxc.ieffmax = ieffmax;
        demand(0, maxdiv, maxdivw);
        EXPECT_FLOAT_EQ(sy2b.divreq(nd), 40);
        EXPECT_FLOAT_EQ(sy2b.divreqx(nd), 40);
        EXPECT_FLOAT_EQ(effmaxc.diwrreq(nd), ieffmax == 0 ? 20 : 15);
        EXPECT_EQ(daycom.idy, 0) << "the begin of the month starts the day count";
    }
}

TEST_F(Demands, ADayTakesItsOwnDemandOrTheMonthsTotalMetDayByDay) {
    nd = b.diversion("D1", "B", 50);
    nw = b.well("W1", "C", 0, 50);
    b.day(3);  // 31 days
    for (std::int32_t d = 1; d <= 31; ++d) {
        daycom.diverd(d, nd) = float(d);
        daycom.diverird(d, nd) = 0.5f * float(d);
        daycom.diverwd(d, nw) = 2.0f * float(d);
        daycom.diverirwd(d, nw) = float(d);
    }
    daycom.diverd(32, nd) = 2;

    daycom.idaydem = 0;
    daycom.idy = 5;
    demand(1, maxdiv, maxdivw);
    EXPECT_FLOAT_EQ(sy2b.divreq(nd), 5);
    EXPECT_FLOAT_EQ(effmaxc.diwrreq(nd), 2.5f);
    EXPECT_FLOAT_EQ(wel.divreqw(nw), 10);
    EXPECT_FLOAT_EQ(wel.divgw(nw), 10);
    EXPECT_EQ(daycom.idy, 5);

    // The month's total, 2 cfs over 31 days, on day 1; on day 2 what the
    // rights left of it.
    daycom.idaydem = 1;
    daycom.idy = 1;
    demand(1, maxdiv, maxdivw);
    EXPECT_FLOAT_EQ(sy2b.divreq(nd), 62);
    sy2b.divreq(nd) = 41;
    daycom.idy = 2;
    demand(1, maxdiv, maxdivw);
    EXPECT_FLOAT_EQ(sy2b.divreq(nd), 41);
    EXPECT_FLOAT_EQ(sy2b.divreqx(nd), 41);
}

TEST_F(Demands, TheDetailTableListsEveryStructureAndWellOnlyStructure) {
    ind.ichk99 = 5;
    charx.xmonam(1) = "JAN";
    sy1.iyrmo(1) = 2000;
    switches(2, 0, 0, 0);
    set({100, 50, 50, 100}, {true, 20, 12, 60, 60, 60, 0, 30});
    // A second structure without a well, and a well alone.
    b.diversion("D2", "C", 40);
    dv4.diver(1, 2) = 10;
    dv4.diverir(1, 2) = 4;
    const std::int32_t alone = b.well("W2", "C", 0, 50);
    wel.diverw(1, alone) = 8;
    wel.diverirw(1, alone) = 4;
    demand(0, maxdiv, maxdivw);

    const float fac = 1.9835f * 31;
    const std::string label =
        "    # Idem DTyp   Nd   Nw ID            AreaSP  AreaGW AreaTot effmaxs effmaxw     IWR  demspr divreqw   divgw"
        "   divsw  divreq divreqd diwrreq Name\n";
    EXPECT_TRUE(logHas("\n  Demand; Demand data for Div, D&W & Well Only Year  2000 Month JAN  Day     0\n"
                       "          Called by     0 where 0=bomsec & 1=dayest\n" +
                       label))
        << log();
    // D1 with W1: 64.4 cfs of requirement (50 + 1.2 x 12), 124 with the well.
    const auto row = [&](std::vector<float> v) {
        std::string s;
        for (float x : v) s += io::formatf("(f8.0)", {x});
        return s;
    };
    EXPECT_TRUE(logHas("    1    0    2    1    1 D1          " +
                       row({0, 30, 100, 60, 60, 64.4f * fac, 0, 124 * fac, 64.4f / 0.6f * fac, 100 * fac, 100 * fac,
                            124 * fac, 62 * fac}) +
                       " D1                      \n"))
        << log();
    EXPECT_TRUE(logHas("    2    0    2    2    0 D2          " +
                       row({0, 0, 0, 0, 40, 4 * fac, 0, 0, 0, 10 * fac, 10 * fac, 10 * fac, 4 * fac}) +
                       " D2                      \n"))
        << log();
    EXPECT_TRUE(logHas("    3    0    2    0    2 W2          " +
                       row({0, 0, 0, 50, 50, 4 * fac, 0, 8 * fac, 8 * fac, 0, 0, 0, 0}) + " W2                      \n"))
        << log();
}

}  // namespace
}  // namespace tav
