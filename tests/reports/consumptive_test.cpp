// The consumptive-use reports and the reservoir evaporation summary of the
// three-node basin.  Each month the ditch is supplied 6 cfs of the 10 it
// asks (4 short) and consumes 6; the well alone pumps 3 of its 4 and
// consumes 2 in 1950 and has no demand in 1951; the ditch's own well (tied
// to it) shows 50 of everything, which belong to the ditch's node and are
// never its own lines.  The reservoir evaporates 5 cfs.
#include "reports/outcu.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/budget_fixture.h"
#include "reports/outrev.h"

namespace tav {
namespace {

class Consumptive : public BudgetBasin {
protected:
    static void month(std::int32_t iyr, std::int32_t, Month& x) {
        x.sta(sTotalSupply, DITCH) = 6;
        x.sta(sTotalShort, DITCH) = 4;
        x.sta(sConsumptiveUse, DITCH) = 6;
        if (iyr == 1950) {
            x.wel(wFromWell, 1) = 3;
            x.wel(wTotalShort, 1) = 1;
            x.wel(wTotalCu, 1) = 2;
        }
        for (std::int32_t v : {wFromWell, wTotalShort, wTotalCu}) x.wel(v, 2) = 50;
        x.res(rEvap, 1) = 5;
        x.res(rEvap, 2) = 99;  // the account's: not the reservoir's
    }
    void consumptive(std::int32_t nrch = 0) {
        for (auto [u, e] : {std::pair{33, "xcu"}, {34, "xsh"}, {35, "xsu"}, {36, "xev"}, {37, "xwd"}}) openReport(u, e);
        outcu(maxdivw, maxcus, nrch, 0);
        outrev();
    }
};

TEST_F(Consumptive, UseShortageAndSupplyByYearAndOnAverage) {
    dv1.dvaux(1) = 7;
    results(month);
    consumptive();
    // 6 supplied of 10: 60 % supplied, 40 % short; a year in cfs is the
    // mean of its months.
    const std::string twelve = "      6.      6.      6.      6.      6.      6.      6.      6.      6.      6.      6.      6.";
    const std::string fours = "      4.      4.      4.      4.      4.      4.      4.      4.      4.      4.      4.      4.";
    const std::vector<std::string> xcu = lines("xcu"), xsh = lines("xsh"), xsu = lines("xsu");
    EXPECT_GE(lineAt(xcu, "1950 DIV1        " + twelve + "      6.   60.00 The ditch                      1      7."), 0);
    EXPECT_GE(lineAt(xsh, "1950 DIV1        " + fours + "      4.   40.00 Below the ditch"), 0);
    EXPECT_GE(lineAt(xsu, "1950 DIV1        " + twelve + "      6.   60.00 Below the ditch"), 0);
    // The well alone: 3 of 4 in 1950; nothing asked in 1951 is 100 %
    // supplied, 0 short, flag 0.
    EXPECT_GE(lineAt(xsu, "1950 WELL1       "), 0);
    const std::string& w50 = xcu[std::size_t(lineAt(xcu, "1950 WELL1       "))];
    EXPECT_EQ(w50.substr(17 + 12 * 8), "      2.   75.00 Well alone                     1      0.");
    const std::string& w51 = xcu[std::size_t(lineAt(xcu, "1951 WELL1       "))];
    EXPECT_EQ(w51.substr(17 + 12 * 8), "      0.  100.00 Well alone                     0      0.");
    EXPECT_EQ(xsh[std::size_t(lineAt(xsh, "1951 WELL1       "))].substr(17 + 13 * 8, 8), "    0.00");
    // The tied well has no lines of its own.
    EXPECT_EQ(lineAt(xcu, "1950 WELL2"), -1);
    EXPECT_EQ(lineAt(xcu, "Ave  WELL2"), -1);
    // The year's total is the sum of the structures: 6 + 2 consumed.
    EXPECT_GE(lineAt(xcu, "1950 Total             8."), 0);
    EXPECT_GE(lineAt(xcu, "1951 Total             6."), 0);
    // The averages of the two years, and their total: (8 + 6) / 2.
    EXPECT_GE(lineAt(xcu, "Ave  DIV1        " + twelve + "      6.   60.00 Below the ditch"), 0);
    EXPECT_GE(lineAt(xcu, "Ave  WELL1             1."), 0);
    EXPECT_GE(lineAt(xcu, "Ave  Total             7."), 0);
    EXPECT_GE(lineAt(xcu, " Average from  1950 1951"), 0);

    // Without a reach file every structure is in "Reach_NA", and the total
    // is that one row.
    const std::vector<std::string> xwd = lines("xwd");
    EXPECT_EQ(countLines(xwd, "Ave  Reach_NA          7."), 1);                // consumptive use
    EXPECT_EQ(countLines(xwd, "Ave  Total             7."), 1);
    EXPECT_EQ(countLines(xwd, "Ave  Reach_NA          8."), 1);                // supply, (9 + 6) / 2 = 7.5
    EXPECT_EQ(countLines(xwd, "Ave  Reach_NA          5."), 1);                // shortage, (5 + 4) / 2 = 4.5
    EXPECT_NE(report("xwd").find("# \n#          Supply Summary by Reach\n"), std::string::npos);
    EXPECT_NE(report("xwd").find("# \n#                Shortage by Reach\n"), std::string::npos);

    // 5 cfs of evaporation each month: a year is the plain sum of the
    // months, 60, also in cfs; the reservoir that is off has no line.
    const std::vector<std::string> xev = lines("xev");
    const std::string fives = "      5.      5.      5.      5.      5.      5.      5.      5.      5.      5.      5.      5.";
    EXPECT_GE(lineAt(xev, "1950 RES1        " + fives + "     60.         Main reservoir"), 0);
    EXPECT_GE(lineAt(xev, "1951 RES1        "), 0);
    EXPECT_EQ(lineAt(xev, "1950 RES2"), -1);
    EXPECT_TRUE(console.screen().find(" Subroutine Outrev\n") != std::string::npos);

    for (const char* e : {"xcu", "xsh", "xsu", "xwd", "xev"}) expectKept(e, std::string("cu.") + e);
}

TEST_F(Consumptive, ReachesSumTheirStructures) {
    rchcom.rchdiv(1) = "UPPER";
    rchcom.rchdiv(2) = "LOWER";
    rchcom.crchdiv(1) = "UPPER";
    rchcom.crchwel(1) = "LOWER";  // a well is looked up among the diversions' reaches
    results(month);
    consumptive(2);
    const std::vector<std::string> xwd = lines("xwd");
    // Consumptive use: the ditch's 6 in UPPER, the well's (2 + 0) / 2 in
    // LOWER, their total 7; no "Reach_NA" row since every structure has a
    // reach.
    const int supply = lineAt(xwd, "#          Supply Summary by Reach");
    ASSERT_GT(supply, 0);
    EXPECT_EQ(lineAt(xwd, "Ave  UPPER             6."), supply - 5);
    EXPECT_EQ(lineAt(xwd, "Ave  LOWER             1."), supply - 4);
    EXPECT_EQ(lineAt(xwd, "Ave  Total             7."), supply - 2);
    // Supply: 6, and (3 + 0) / 2.
    EXPECT_GT(lineAt(xwd, "Ave  UPPER             6.", supply), supply);
    EXPECT_GT(lineAt(xwd, "Ave  LOWER             2.", supply), supply);
    EXPECT_EQ(countLines(xwd, "Ave  Reach_NA"), 0);
}

TEST_F(Consumptive, AStructureSharingItsNodeHasOnlyItsAverageOfZeros) {
    results([](std::int32_t iyr, std::int32_t m, Month& x) {
        month(iyr, m, x);
        x.sta(sXstr, DITCH) = 2;
    });
    consumptive();
    const std::vector<std::string> xcu = lines("xcu");
    EXPECT_EQ(lineAt(xcu, "1950 DIV1"), -1);
    const std::string zeros = "      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.      0.";
    EXPECT_GE(lineAt(xcu, "Ave  DIV1        " + zeros + "  100.00 Below the ditch"), 0);
    EXPECT_GE(lineAt(xcu, "1950 Total             2."), 0);  // the well alone
}

TEST_F(Consumptive, WithoutDiversionsOrReservoirs) {
    results(month);
    ind.numdiv = 0;
    ind.numres = 0;
    consumptive();
    for (const char* e : {"xcu", "xsh", "xwd"}) EXPECT_EQ(report(e), "No active diversions for the current job\n") << e;
    EXPECT_EQ(report("xsu"), "");
    EXPECT_EQ(report("xev"), "No active reservoirs for the current job\n");
}

TEST_F(Consumptive, TooManyWaterDistrictsStop) {
    // 57 structures whose IDs begin differently make 57 districts.
    ind.numdiv = 57;
    for (std::int32_t nd = 1; nd <= 57; ++nd) {
        cid.cdivid(nd) = std::string(1, char('A' + (nd - 1) / 26)) + char('a' + (nd - 1) % 26) + "DIV";
        dv1.idvsta(nd) = DITCH;
    }
    for (auto [u, e] : {std::pair{33, "xcu"}, {34, "xsh"}, {35, "xsu"}, {37, "xwd"}}) openReport(u, e);
    EXPECT_EQ(stopCode([] { outcu(maxdivw, maxcus, 0, 0); }), 1);
    EXPECT_TRUE(console.screen().ends_with("  Outcu; Dimension problem for water districtgroups\n"
                                           "         Dimension =    57 Need =    59\n"
                                           "  Stopped in Outcu, see the log file (*.log)\nStop 1\n"))
        << console.screen();
}

}  // namespace
}  // namespace tav
