// The comparisons with historic data on the three-node basin.
//
// The ditch asks 10 cfs and takes 8 by priority every month of both years,
// but in April, when it asks nothing and 5 are carried on (a type 1
// carrier: its estimate stays 8), and in May, when 3 more come from a
// carrier (a type 2 carrier: its estimate is 11).  Its historic record is
// 10 in January, 0.005 in February and missing in March of 1950 (both
// taken as 0), 8 in April, 11 in May, 12 from June on; in 1951 10 but for
// April (8) and May (11).  The head gage passes 100 cfs and recorded 110,
// but for a missing June of 1951.
#include "reports/outdivc.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/budget_fixture.h"
#include "reports/outresc.h"
#include "reports/outwelc.h"

namespace tav {
namespace {

class Comparisons : public BudgetBasin {
protected:
    Comparisons() {
        rchcom.rchdiv(1) = "R1";
        rchcom.crchdiv(1) = "R1";
        ind.numdvr = 1;
        dv4.idivco(1, 1) = 1;
        dv4.dcrdiv(1) = 15;
    }

    static void month(std::int32_t, std::int32_t m, Month& x) {
        x.sta(sRiverOutflow, HEAD) = 100;
        x.sta(sTotalDemand, DITCH) = m == 4 ? 0 : 10;
        x.sta(sRiverPriority, DITCH) = 8;
        if (m == 4) x.sta(sCarried, DITCH) = 5;
        if (m == 5) x.sta(sCarrierPriority, DITCH) = 3;
    }

    static void diversionRecords(bool reordered = false) {
        std::vector<Hist> r = {{1950, "DIV1", {10, 0.005f, -999, 8, 11, 12}},
                               {1951, "DIV1", {10, 10, 10, 8, 11, 10}}};
        if (reordered) r = {{1950, "DIV1", {10}}, {1950, "OTHER", {1}}, {1951, "OTHER", {1}}, {1951, "DIV1", {10}}};
        historic(4, "basin.ddh", r);
        historic(3, "basin.rih", {{1950, "HEAD", {110}}, {1951, "HEAD", {110, 110, 110, 110, 110, -999, 110}}});
    }

    void compare(const char* cplot, bool reordered = false) {
        diversionRecords(reordered);
        scratch(1);
        scratch(2);
        openReport(9, "xdc");
        openReport(10, "xsc");
        outdivc(cplot, 1);
    }
};

TEST_F(Comparisons, DiversionsAndGagesBesideTheirRecords) {
    results(month);
    compare("Report");
    const std::vector<std::string> xdc = lines("xdc"), xsc = lines("xsc");
    const std::string ditch = " The ditch                    1";
    EXPECT_GE(lineAt(xdc, "DIV1              1950  JAN       10.        8.        2.       20." + ditch), 0);
    // 0.005 and -999 are 0 diverted.
    EXPECT_GE(lineAt(xdc, "DIV1              1950  FEB        0.        8.       -8.        0." + ditch), 0);
    EXPECT_GE(lineAt(xdc, "DIV1              1950  MAR        0.        8.       -8.        0." + ditch), 0);
    // The type 1 carrier's estimate stands; the type 2 carrier's 3 are added.
    EXPECT_GE(lineAt(xdc, "DIV1              1950  APR        8.        8.        0.        0." + ditch), 0);
    EXPECT_GE(lineAt(xdc, "DIV1              1950  MAY       11.       11.        0.        0." + ditch), 0);
    // The years are sums of the months: 10 + 8 + 11 + 7 x 12 = 113 against
    // 10 x 8 + 8 + 11 = 99; in 1951 119 against 99.
    EXPECT_GE(lineAt(xdc, "DIV1              1950  TOT      113.       99.       14.       12." + ditch), 0);
    EXPECT_GE(lineAt(xdc, "DIV1              1951  TOT      119.       99.       20.       17." + ditch), 0);
    const std::string both = " The ditch                    2";
    EXPECT_GE(lineAt(xdc, "DIV1               Ave  JAN       10.        8.        2.       20." + both), 0);
    EXPECT_GE(lineAt(xdc, "DIV1               Ave  TOT      116.       99.       17.       15." + both), 0);
    // Its reach and the basin are the ditch alone.
    EXPECT_GE(lineAt(xdc, "R1                1951  TOT      119.       99.       20.       17.      "), 0);
    EXPECT_GE(lineAt(xdc, "R1                 Ave  TOT      116.       99.       17.       15.      "), 0);
    EXPECT_GE(lineAt(xdc, "Basin Total        Ave  TOT      116.       99.       17.       15.      "), 0);
    // Carried: 5 in April of each year (the least of 8 and 5), 3 in May.
    EXPECT_GE(lineAt(xdc, "Carried (1)        Ave  TOT                 -5."), 0);
    EXPECT_GE(lineAt(xdc, "Subtotal           Ave  TOT                 94."), 0);  // (198 - 10) / 2
    EXPECT_GE(lineAt(xdc, "Carried (2)        Ave  TOT                  3."), 0);
    EXPECT_GE(lineAt(xdc, "    Total type 1 Carrier equals:          -5. af/yr"), 0);
    EXPECT_GE(lineAt(xdc, "    Total type 2 Carrier equals:           3. af/yr"), 0);
    // Adjusted once, as the first kind of carrier it was.
    EXPECT_EQ(countLines(xdc, "    1 DIV1         The ditch                Carrier_1 "), 1);
    EXPECT_EQ(lineAt(xdc, "    2 "), -1);
    EXPECT_TRUE(logHas(" ____ ____________ ________________________ ________\n"
                       "    1 DIV1         The ditch                Omitted \n"))
        << log();

    // A missing month: -999 and flag 0; its year missing, percent 0, and
    // left out of the averages.
    const std::string head = " Head of the river            ";
    EXPECT_GE(lineAt(xsc, "HEAD              1950  JAN      110.      100.       10.        9." + head + "1"), 0);
    EXPECT_GE(lineAt(xsc, "HEAD              1951  JUN     -999.      100.     -999.     -999." + head + "0"), 0);
    EXPECT_GE(lineAt(xsc, "HEAD              1951  TOT     -999.     -999.     -999.        0." + head + "0"), 0);
    EXPECT_GE(lineAt(xsc, "HEAD               Ave  JUN      110.      100.       10.        9." + head + "1"), 0);
    EXPECT_GE(lineAt(xsc, "HEAD               Ave  JUL      110.      100.       10.        9." + head + "2"), 0);
    EXPECT_GE(lineAt(xsc, "HEAD               Ave  TOT     1320.     1200.      120.        9." + head + "1"), 0);
    // The gage is in no reach and not in the basin's sums; the outlet has
    // no record and no page.
    EXPECT_EQ(countLines(xsc, "    Gage Summary"), 1);

    EXPECT_EQ(lines("Ysc").back(), "HEAD        ,     1320.,     1200.,      120.,        9., Head of the river       ");
    const std::vector<std::string> ydc = lines("Ydc");
    EXPECT_GE(lineAt(ydc, "R1          ,      116.,       99.,       17.,       15.,             R1          "), 0);
    EXPECT_EQ(ydc.back(), "Basin Total ,      116.,       99.,       17.,       15.,             Basin Total ");
    EXPECT_FALSE(io::isOpen(111) || io::isOpen(112));

    for (const char* e : {"xdc", "xsc", "Ydc", "Ysc"}) expectKept(e, std::string("compare.") + e);
}

TEST_F(Comparisons, TheSelectorsChooseTheBlocks) {
    results(month);
    struct Case {
        const char* cplot;
        bool pages, months, years, rights;
    } cases[] = {
        {"BasinTotal", false, false, false, false},
        {"Annual", false, false, true, false},
        {"", true, true, true, true},
        {"DIV1", true, true, true, false},  // an ID selects nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cplot);
        fresh();
        for (std::int32_t u : {42, 43, 44}) ASSERT_TRUE(openres(resultFile(u), io::Open::old));
        compare(c.cplot);
        const std::vector<std::string> xdc = lines("xdc"), xsc = lines("xsc");
        EXPECT_EQ(lineAt(xdc, "    Diversion Summary") >= 0, c.pages);
        EXPECT_EQ(lineAt(xdc, "DIV1              1950  JAN") >= 0, c.months);
        EXPECT_EQ(lineAt(xsc, "HEAD              1950  JAN") >= 0, c.months);
        EXPECT_EQ(lineAt(xdc, "DIV1              1950  TOT") >= 0, c.years);
        EXPECT_EQ(lineAt(xdc, "DIV1               Ave  TOT") >= 0, c.years);
        EXPECT_EQ(lineAt(xsc, "HEAD              1951  TOT") >= 0, c.years);
        EXPECT_EQ(lineAt(xdc, "      Diversion Rights        :     1       15.") >= 0, c.rights);
        // Whatever the selector: the gage's page, the reach, the basin and
        // the carriers.
        EXPECT_EQ(countLines(xsc, "    Gage Summary"), 1);
        EXPECT_GE(lineAt(xdc, "R1                 Ave  TOT"), 0);
        EXPECT_GE(lineAt(xdc, "Basin Total        Ave  TOT"), 0);
        EXPECT_GE(lineAt(xdc, "    1 DIV1         The ditch                Carrier_1 "), 0);
        EXPECT_FALSE(std::filesystem::exists("basin.Ydc"));
    }
}

TEST_F(Comparisons, AYearInAnotherOrderStops) {
    results(month);
    EXPECT_EQ(stopCode([&] { compare("", true); }), 1);
    EXPECT_TRUE(logHas("Outdivc: Historic  Diversion Station OTHER        not found in year  1950\n"));
    EXPECT_TRUE(log().ends_with(
        " Outdivc; Problem the historic file *.ddh does not list its stations as its first year does\n"
        "   Record 3 holds year 1951, station OTHER\n"
        "   where the first year's order has year 1951, station DIV1\n"
        "   Every year must list the same stations in the same order\n"
        "  Stopped in Outdivc\n"))
        << log();
    EXPECT_TRUE(console.screen().ends_with("  Stopped in Outdivc, see the log file (*.log)\nStop 1\n"));
}

TEST_F(Comparisons, AGageOfNoRiverNodeStops) {
    results(month);
    historic(4, "basin.ddh", {{1950, "DIV1", {10}}, {1951, "DIV1", {10}}});
    historic(3, "basin.rih", {{1950, "NOWHERE", {1}}, {1951, "NOWHERE", {1}}});
    scratch(1);
    scratch(2);
    openReport(9, "xdc");
    openReport(10, "xsc");
    EXPECT_EQ(stopCode([] { outdivc("", 0); }), 1);
    const std::string lines = "Outdivc: Streamflow Problem\n River Station NOWHERE      of Historic Streamflow file"
                              " in year  1950 not found\n";
    EXPECT_TRUE(console.screen().ends_with(lines + "Stop 1\n")) << console.screen();
    EXPECT_TRUE(log().ends_with(lines));
}

// Every structure that met a carrier is listed, however many.
TEST_F(Comparisons, TheAdjustedListHoldsEveryStructure) {
    constexpr std::int32_t n = 120;
    ind.numsta = ind.numdiv = n;
    ind.numres = ind.numown = ind.nrsact = ind.numrun = wel.numdivw = wel.numdxw = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        cid.cstaid(k) = "N" + std::to_string(k);
        sy2.idncod(k) = k < n ? k + 1 : 0;
        station(cid.cdivid, sy1.divnam, dv1.idvsta, k, ("D" + std::to_string(k)).c_str(), "A ditch", k);
    }
    for (std::int32_t u : {42, 43, 44}) ASSERT_TRUE(openres(resultFile(u), io::Open::replace));
    for (std::int32_t u : {42, 43, 44}) bintop(u, 0, ind.nlog, 0);
    const ResultFile& f = resultFile(43);
    Arr2<float> v(ndivO, n);
    io::Record buf(f.recl * n);
    for (std::int32_t k = 1; k <= n; ++k) {
        v(sRid, k) = float(k);
        v(sXstr, k) = 1;
        v(sTotalDemand, k) = 10;
        v(sCarrierStorage, k) = 3;
    }
    for (std::int32_t iyr = 1950; iyr <= 1951; ++iyr)
        for (std::int32_t m = 1; m <= 12; ++m) putvals(f, recmon(ind.numtop, iyr, 1950, m, n, 1), v, n, buf);
    // No historic diversions: the structures are not compared, but their
    // carriers count.
    historic(4, "basin.ddh", {});
    historic(3, "basin.rih", {});
    scratch(1);
    scratch(2);
    openReport(9, "xdc");
    openReport(10, "xsc");
    outdivc("", 0);
    const std::vector<std::string> xdc = lines("xdc");
    EXPECT_GE(lineAt(xdc, "  120 D120         A ditch                  Carrier_2 "), 0);
    EXPECT_EQ(countLines(xdc, "    1 D1           A ditch                  Carrier_2 "), 1);
    // 3 cfs a month, 24 months of 120 structures over 2 years.
    EXPECT_GE(lineAt(xdc, "    Total type 2 Carrier equals:        4320. af/yr"), 0);
    EXPECT_EQ(lineAt(xdc, "D1 "), -1);
    EXPECT_TRUE(logHas("Outdivc: FYI Diversion ID   120 Station D120         has no historic data\n"));
}

// The reservoir: 900 af at the end of every month against a record of
// 1000, but for 0 in February and a missing March of 1950.  Its account
// holds 450 and the place after it a decoy.
class ReservoirComparison : public BudgetBasin {
protected:
    static void month(std::int32_t, std::int32_t, Month& x) {
        x.res(rEom, 1) = 900;
        x.res(rEom, 2) = 450;
    }
    void compare(const char* cplot, std::vector<Hist> recs = {{1950, "RES1", {1000, 0, -999, 1000}},
                                                              {1951, "RES1", {1000}}}) {
        historic(55, "basin.eom", recs);
        scratch(1);
        openReport(9, "xrc");
        outresc(cplot);
    }
};

TEST_F(ReservoirComparison, ContentsBesideTheirRecords) {
    results(month);
    compare("");
    const std::vector<std::string> xrc = lines("xrc");
    const std::string name = " Main reservoir           ";
    EXPECT_GE(lineAt(xrc, "RES1            0 1950  JAN   1000.    900.    100.     10." + name + "    1"), 0);
    EXPECT_GE(lineAt(xrc, "RES1            0 1950  FEB      0.    900.   -900.     -1." + name + "    1"), 0);
    EXPECT_GE(lineAt(xrc, "RES1            0 1950  MAR   -999.    900.   -999.   -999." + name + "    0"), 0);
    // The year with a missing month; the other's monthly mean.
    EXPECT_GE(lineAt(xrc, "RES1            0 1950  AVE   -999.   -999.   -999.     -1." + name + "    0"), 0);
    EXPECT_GE(lineAt(xrc, "RES1            0 1951  AVE   1000.    900.    100.     10." + name + "    1"), 0);
    // February over both years: (0 + 1000) / 2 against 900; March of 1951 alone.
    EXPECT_GE(lineAt(xrc, "RES1            0  Ave  FEB    500.    900.   -400.    -80." + name + "    2"), 0);
    EXPECT_GE(lineAt(xrc, "RES1            0  Ave  MAR   1000.    900.    100.     10." + name + "    1"), 0);
    EXPECT_GE(lineAt(xrc, "RES1            0  Ave  AVE   1000.    900.    100.     10." + name + "    1"), 0);
    // The reservoir that is off has no page, and its place is not counted.
    EXPECT_EQ(countLines(xrc, "    RESERVOIR ID  : "), 1);
    EXPECT_EQ(lineAt(xrc, "RES2"), -1);
    EXPECT_EQ(lineAt(xrc, "RES1            0 1950  JAN   1000.    450."), -1);
    expectKept("xrc", "compare.xrc");

    fresh();
    for (std::int32_t u : {42, 43, 44}) ASSERT_TRUE(openres(resultFile(u), io::Open::old));
    compare("Report");
    const std::vector<std::string> comma = lines("xrc");
    EXPECT_GE(lineAt(comma, "RES1        ,    0, 1950,  JAN,   1000.,    900.,    100.,     10.,    1,"), 0);
    EXPECT_EQ(lineAt(comma, "    RESERVOIR ID  : "), -1);
    EXPECT_EQ(lines("Yrc").back(), "RES1        ,   1000. ,    900. ,    100. ,     10. ,Main reservoir          ");
    expectKept("Yrc", "compare.Yrc");
}

TEST_F(ReservoirComparison, AResultFileTooShortOrAReservoirNotKnownStops) {
    results(month);
    ind.iyend = 1952;
    EXPECT_EQ(stopCode([&] { compare("", {{1950, "RES1", {1000}}, {1951, "RES1", {1000}}, {1952, "RES1", {1000}}}); }),
              1);
    EXPECT_TRUE(console.screen().ends_with("   Outresc; Request exceeds binary file 44 size\n"
                                           "  Stopped in Outresc, see the log file (*.log)\nStop 1\n"))
        << console.screen();
    EXPECT_TRUE(log().ends_with("   Outresc; Request exceeds binary file 44 size\n  Stopped in Outresc\n"));

    fresh();
    ind.iyend = 1951;
    for (std::int32_t u : {42, 43, 44}) ASSERT_TRUE(openres(resultFile(u), io::Open::old));
    EXPECT_EQ(stopCode([&] { compare("", {{1950, "RESX", {1000}}, {1951, "RESX", {1000}}}); }), 1);
    EXPECT_TRUE(console.screen().ends_with(" Outresc; problem finding reservoir RESX\n"
                                           "  Stopped in Outresc, see the log file (*.log)\nStop 1\n"));
}

// The wells: the one alone pumps 2 cfs against a record of 3 (but -4 in
// January 1950, which is none); the ditch's well 5 against 5.  Each is in
// a reach of its own.
class WellComparison : public BudgetBasin {
protected:
    WellComparison() {
        rchcom.rchwel(1) = "RA";
        rchcom.rchwel(2) = "RB";
        rchcom.crchwel(1) = "RA";
        rchcom.crchwel(2) = "RB";
        welr.numdvrw = 1;
        welr.idivcow(1, 1) = 1;
        welr.dcrdivw(1) = 2;
        wel.divcapw(1) = 4;
    }
    static void month(std::int32_t, std::int32_t, Month& x) {
        x.wel(wFromWell, 1) = 2;
        x.wel(wFromWell, 2) = 5;
    }
    void compare(const char* cplot) {
        historic(3, "basin.weh",
                 {{1950, "WELL1", {-4, 3}}, {1950, "WELL2", {5}}, {1950, "WELLX", {1}},
                  {1951, "WELL1", {3}}, {1951, "WELL2", {5}}, {1951, "WELLX", {1}}});
        scratch(1);
        openReport(9, "xwc");
        outwelc(cplot, 2);
    }
};

TEST_F(WellComparison, PumpingBesideItsRecord) {
    results(month);
    compare("");
    const std::vector<std::string> xwc = lines("xwc");
    const std::string alone = " Well alone                   1";
    EXPECT_GE(lineAt(xwc, "WELL1             1950  JAN      0.      2.     -2.      0." + alone), 0);
    EXPECT_GE(lineAt(xwc, "WELL1             1950  FEB      3.      2.      1.     33." + alone), 0);
    EXPECT_GE(lineAt(xwc, "WELL1             1950  TOT     33.     24.      9.     27." + alone), 0);
    EXPECT_GE(lineAt(xwc, "WELL2             1951  TOT     60.     60.      0.      0. Ditch well                   1"), 0);
    // The well alone's own rights, not those of the river node of its
    // number.
    const int rights = lineAt(xwc, "      Well Rights             :     1        2.");
    EXPECT_GE(rights, 0);
    EXPECT_EQ(xwc[std::size_t(rights - 1)], "      Well Capacity           :     1        4.      238.      246.");
    EXPECT_EQ(countLines(xwc, "      Well Rights"), 1);
    // Each reach its well; the basin both.
    EXPECT_GE(lineAt(xwc, "Reach     1       1951  TOT     36.     24.     12.     33."), 0);
    EXPECT_GE(lineAt(xwc, "Reach     2        Ave  TOT     60.     60.      0.      0."), 0);
    EXPECT_GE(lineAt(xwc, "Basin Total       1950  TOT     93.     84.      9.     10."), 0);
    EXPECT_GE(lineAt(xwc, "Basin Total        Ave  TOT     95.     84.     11.     11."), 0);  // (93 + 96) / 2
    EXPECT_TRUE(logHas("  Outwelc: Warning\n    Station WELLX        of Historic Well Pumping file (.weh)\n"));
    EXPECT_TRUE(logHas(" Outwelc; cplot =              # of reaches = 2\n")) << log();
    expectKept("xwc", "compare.xwc");

    fresh();
    for (std::int32_t u : {42, 43, 44}) ASSERT_TRUE(openres(resultFile(u), io::Open::old));
    compare("Report");
    const std::vector<std::string> ywc = lines("Ywc");
    ASSERT_GE(ywc.size(), 3u);
    EXPECT_TRUE(ywc[ywc.size() - 3].starts_with("RA          ,       35.,       24.,")) << ywc[ywc.size() - 3];
    EXPECT_TRUE(ywc[ywc.size() - 2].starts_with("RB          ,       60.,       60.,"));
    EXPECT_EQ(ywc.back(), "Basin Total ,       95.,       84.,       11.,       11.,             Basin Total ");
    EXPECT_FALSE(io::isOpen(116));
    EXPECT_EQ(lineAt(lines("xwc"), "      Well Rights"), -1);
}

}  // namespace
}  // namespace tav
