// The water budget of the three-node basin, whose every month is worked out
// by hand: 100 cfs enter at the head; the ditch diverts 30 (10 of them
// consumed); the reservoir at the outlet stores 20 and evaporates 5; 45
// leave the basin.  Inflow 100 = 30 + 20 + 5 + 45: the budget closes.
#include "reports/outbal2.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/budget_fixture.h"

namespace tav {
namespace {

class Budget : public BudgetBasin {
protected:
    // The column of a budget line: value c (1-based) after the 10
    // characters of year and month.
    static double col(const std::string& row, int c) { return numbersAfter(row, 10)[std::size_t(c - 1)]; }

    static void month(std::int32_t iyr, std::int32_t m, Month& x) {
        x.sta(sReachGain, HEAD) = 100;
        x.sta(sRiverOutflow, HEAD) = 100;
        x.sta(sRiverPriority, DITCH) = 30;
        x.sta(sConsumptiveUse, DITCH) = 10;
        x.sta(sRiverOutflow, DITCH) = 70;
        x.sta(sRiverOutflow, OUTLET) = 45;
        x.sta(sFromWell, OUTLET) = 2;
        const float start = 500 + 20 * float((iyr - 1950) * 12 + m - 1);
        x.res(rInitial, 1) = start;
        x.res(rEom, 1) = start + 20;
        x.res(rEvap, 1) = 5;
        // The account's own share; the budget takes the total alone.
        x.res(rInitial, 2) = start;
        x.res(rEom, 2) = start + 20;
        x.res(rEvap, 2) = 5;
    }

    void budget(const char* option) {
        openReport(27, "xwb");
        openReport(28, "xgw");
        outbal2(ind.iystr, ind.iyend, option);
    }
};

TEST_F(Budget, EveryMonthYearAndAverageCloses) {
    results(month);
    budget("Report");
    const std::vector<std::string> xwb = lines("xwb");
    int months = 0;
    for (const std::string& l : xwb) {
        const bool month = l.size() > 10 && (l.starts_with(" 1950 ") || l.starts_with(" 1951 "));
        const bool average = l.starts_with("Ave   ");
        if (!month && !average) continue;
        SCOPED_TRACE(l.substr(0, 10));
        ++months;
        EXPECT_EQ(col(l, 1), 100);  // stream inflow
        EXPECT_EQ(col(l, 6), 100);  // total inflow
        EXPECT_EQ(col(l, 7), 30);   // divert
        EXPECT_EQ(col(l, 10), 5);   // evaporation
        EXPECT_EQ(col(l, 12), 45);  // the outlet's outflow alone
        EXPECT_EQ(col(l, 13), 20);  // reservoir change
        EXPECT_EQ(col(l, 16), 100);
        EXPECT_EQ(col(l, 17), 0);   // Delta
        EXPECT_EQ(col(l, 18), 15);  // CU: the ditch's 10 and the evaporation
        EXPECT_EQ(col(l, 20), 2);   // pumping
    }
    EXPECT_EQ(months, 24 + 2 + 13);  // the months, the two years (means in cfs), the averages
    EXPECT_TRUE(logHas("  Outbal2; Average Inflow - Outflow =       0.\n"));
    EXPECT_TRUE(console.screen().find("\n  Subroutine Outbal2\n") != std::string::npos);

    // Ground water: recharge = 2 pumped + 30 diverted - 10 consumed = 22;
    // the 2 pumped leave it.
    const std::vector<std::string> xgw = lines("xgw");
    const int jan = lineAt(xgw, " 1950 JAN");
    ASSERT_GE(jan, 0);
    const std::vector<double> g = numbersAfter(xgw[std::size_t(jan)], 10);
    EXPECT_EQ(g, (std::vector<double>{22, 0, 0, -1, 22, 2, 0, 0, 0, -1, 2, 20, 0}));
    // -1 is averaged like any value: -1 / 2 years (one decimal place
    // would show it; none rounds it to -1) and -ftot / 2 in the total.
    const int tot = lineAt(xgw, "Ave   Tot ");
    ASSERT_GE(tot, 0);
    EXPECT_EQ(numbersAfter(xgw[std::size_t(tot)], 10)[0], 22);

    // The comma-separated copies: the budget's consumptive use, the
    // reservoirs' 5 of it apart.
    const std::vector<std::string> ycu = lines("Ycu");
    const int item = lineAt(ycu, "Item       ,   Drumlex,  Tavilent,     Delta,   Delta %");
    ASSERT_GE(item, 0);
    ASSERT_EQ(int(ycu.size()), item + 4);
    EXPECT_EQ(ycu[std::size_t(item + 1)], "Ag. CU      ,       -1.,       10.,       -1.,       -1.");
    EXPECT_EQ(ycu[std::size_t(item + 2)], "Res. CU     ,       -1.,        5.,       -1.,       -1.");
    EXPECT_EQ(ycu[std::size_t(item + 3)], "Total CU    ,       -1.,       15.,       -1.,       -1.");
    const std::vector<std::string> ywb = lines("Ywb");
    EXPECT_EQ(countLines(ywb, "Ave  , JAN ,      100.,        0.,        0.,        0.,        0.,      100.,       30.,"),
              1);
    EXPECT_FALSE(io::isOpen(113) || io::isOpen(115));

    for (const char* e : {"xwb", "xgw", "Ywb", "Ycu"}) expectKept(e, std::string("budget.") + e);
}

TEST_F(Budget, InAcreFeetAMonthIsItsDaysOfFlow) {
    acreFeet();
    results(month);
    budget("");
    const std::vector<std::string> xwb = lines("xwb");
    const int jan = lineAt(xwb, " 1950 JAN"), feb = lineAt(xwb, " 1950 FEB");
    ASSERT_GE(jan, 0);
    ASSERT_GE(feb, 0);
    EXPECT_EQ(xwb[std::size_t(jan)].substr(10, 12), "       6149.");  // 100 x 1.9835 x 31 = 6148.85
    EXPECT_EQ(col(xwb[std::size_t(feb)], 1), 5554);                   // 100 x 1.9835 x 28 = 5553.8
    EXPECT_EQ(col(xwb[std::size_t(jan)], 17), 0);
    // A year is the sum of its months: 100 cfs over 365 days.
    EXPECT_EQ(col(xwb[std::size_t(lineAt(xwb, " 1950 Tot "))], 1), 72398);  // 72397.75
    EXPECT_FALSE(std::filesystem::exists("basin.Ywb"));
}

TEST_F(Budget, AnnualGivesOneTotalLineAYear) {
    results(month);
    budget("Annual");
    const std::vector<std::string> xwb = lines("xwb");
    // One heading before the years, one before the averages.
    EXPECT_EQ(countLines(xwb, "                               Water Budget   CFS"), 2);
    EXPECT_LT(lineAt(xwb, "                               Water Budget"), lineAt(xwb, " 1950 Tot "));
    EXPECT_EQ(countLines(xwb, " 1950 Tot "), 1);
    EXPECT_EQ(countLines(xwb, " 1951 Tot "), 1);
    EXPECT_EQ(lineAt(xwb, " 1950 JAN"), -1);
    EXPECT_EQ(countLines(xwb, "Ave   "), 13);
    // The ground water's year lines come without a heading.
    const std::vector<std::string> xgw = lines("xgw");
    const int first = lineAt(xgw, " 1950 Tot ");
    ASSERT_GE(first, 0);
    EXPECT_LT(first, lineAt(xgw, "                               Ground Water Budget"));
}

TEST_F(Budget, WithoutWellsTheGroundWaterFileStaysEmpty) {
    results(month);
    wel.numdivw = 0;
    budget("");
    EXPECT_EQ(report("xgw"), "");
    EXPECT_NE(report("xwb").find("Water Budget"), std::string::npos);
}

// Water a carrier brought to the reservoir is taken off the diversions, but
// Divert goes no lower than 0; the sums of the notes count every month.
TEST_F(Budget, TheAdjustmentsOfTheNotes) {
    plancom.nplan = 2;
    plancom.ipsta(1) = DITCH;
    plancom.iplntyp(1) = 3;  // a reuse reservoir: its water goes to storage
    plancom.ipsta(2) = HEAD;
    plancom.iplntyp(2) = 1;  // its water comes into the budget
    results([](std::int32_t iyr, std::int32_t m, Month& x) {
        month(iyr, m, x);
        x.sta(sCarried, DITCH) = 4;
        x.sta(sCarried, HEAD) = 7;
        x.sta(sForInstream, DITCH) = 3;  // the ditch's 30 less 3 for an instream flow
        x.res(rFromCarrier, 1) = 40;     // more than the 27 the ditch diverts
    });
    budget("");
    const std::vector<std::string> xwb = lines("xwb");
    const std::string& jan = xwb[std::size_t(lineAt(xwb, " 1950 JAN"))];
    EXPECT_EQ(col(jan, 5), 7);  // from the plan at the head
    EXPECT_EQ(col(jan, 7), 0);  // 27 - 40, no lower than 0
    const std::string pad(82, ' ');
    const int carried = lineAt(xwb, pad + "         40. (5)");
    ASSERT_GE(carried, 0);
    EXPECT_EQ(xwb[std::size_t(carried + 1)], pad + " ___________");
    EXPECT_EQ(xwb[std::size_t(carried + 2)], pad + "         40.");
    const std::string text = report("xwb");
    EXPECT_NE(text.find("        (5) Divert has been reduced by      40. af/yr to remove water diverted to storage"),
              std::string::npos);
    EXPECT_NE(text.find("            It has been reduced by       4. af/yr to remove water diverted to storage."),
              std::string::npos);
    EXPECT_NE(text.find("        (7) Divert has been reduced by       3. af/yr to remove water diverted by an ISF"),
              std::string::npos);
}

TEST_F(Budget, ResultsOfAnotherLayoutOrTooFewStop) {
    results(month);
    // A file whose header says its station records hold 36 values (the
    // eleventh count of the header's third record).
    io::Record counts(io::recordLength(43));
    ASSERT_EQ(io::readDirect(43, 3, counts.bytes()), io::Status::ok);
    ASSERT_EQ(counts.intAt(11), ndivO);
    counts.seek(40);
    counts.put(std::int32_t(36));
    io::writeDirect(43, 3, counts.bytes());
    bintop(43, 1, ind.nlog, 0);
    EXPECT_EQ(ind.ndivOh, 36);
    openReport(27, "xwb");
    openReport(28, "xgw");
    EXPECT_EQ(stopCode([] { outbal2(ind.iystr, ind.iyend, ""); }), 1);
    EXPECT_TRUE(console.screen().ends_with(
        "   Outbal2; Problem the result files hold 36 values a station and 29 a reservoir; the budget reads 37 and "
        "29\n\nStop 1\n"))
        << console.screen();

    fresh();
    ind.ndivOh = ndivO;
    for (std::int32_t u : {42, 43, 44}) ASSERT_TRUE(openres(resultFile(u), io::Open::old));
    openReport(27, "xwb");
    openReport(28, "xgw");
    EXPECT_EQ(stopCode([] { outbal2(ind.iystr, ind.iyend + 1, ""); }), 1);
    EXPECT_TRUE(console.screen().ends_with("   Outbal2; Requested data exceeds binary file size\n\nStop 1\n"));
    EXPECT_TRUE(log().ends_with("   Outbal2; Requested data exceeds binary file size\n  Stopped in OutBal2\n"));
}

}  // namespace
}  // namespace tav
