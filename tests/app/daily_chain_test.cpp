// A chain worked by hand, simulated day by day (tests/data/daychain):
//
//   G (gage) -> D (ditch) -> R (its return point) -> O (outlet)
//
// G gives 100 cfs every day.  The ditch asks 60 cfs (its right 60) at
// 50 % efficiency and returns everything it does not consume at R, half
// the day it diverts and half the next (daily table {50, 50}).  So R
// carries 100 - 60 + 15 = 55 cfs on the first day of the run and
// 40 + 15 + 15 = 70 on every day after.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/dataset_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "results/layout.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using testkit::readFile;

constexpr std::int32_t G = 1, D = 2, R = 3, O = 4;

class DayChain : public DataSetTest {
protected:
    DayChain() : DataSetTest("daychain") {}

    static void replace(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = readFile(file);
        const std::size_t k = text.find(from);
        ASSERT_NE(k, std::string::npos) << from;
        text.replace(k, from.size(), to);
        testkit::writeFile(file, text);
    }
    bool logHas(const std::string& text) const { return readFile("chain.log").find(text) != std::string::npos; }

    // Value c of node is in the month's record (day 0) or the day's, of
    // year iyr (the first by default).
    static float node(std::int32_t mon, std::int32_t day, std::int32_t is, std::int32_t c, std::int32_t iyr = 0) {
        const ResultFile& f = resultFile(day == 0 ? 43 : 49);
        EXPECT_TRUE(openres(f, io::Open::old));
        const auto v = balance::record(f, ind.numtop, iyr == 0 ? ind.iystr0 : iyr, mon, ind.numsta, is, day);
        io::close(f.unit);
        return v[std::size_t(c - 1)];
    }
    // The month records of every node.
    static std::vector<std::array<float, 64>> months() {
        const ResultFile& f = resultFile(43);
        EXPECT_TRUE(openres(f, io::Open::old));
        std::vector<std::array<float, 64>> r;
        for (std::int32_t mon = 1; mon <= 12; ++mon)
            for (std::int32_t is = 1; is <= ind.numsta; ++is)
                r.push_back(balance::record(f, ind.numtop, ind.iystr0, mon, ind.numsta, is));
        io::close(f.unit);
        return r;
    }
    // Years 1990 .. last of the monthly series, every year as the first.
    static void years(const std::string& file, std::int32_t last) {
        std::string text = readFile(file);
        const std::size_t k = text.find("\n1990 ") + 1;
        const std::string row = text.substr(k, text.find('\n', k) - k + 1);
        std::string rows;
        for (std::int32_t y = 1990; y <= last; ++y) rows += std::to_string(y) + row.substr(4);
        text = text.substr(0, k) + rows;
        const std::size_t e = text.find("12/1990");
        text.replace(e, 7, "12/" + std::to_string(last));
        testkit::writeFile(file, text);
    }
};

TEST_F(DayChain, TheDaysAndMonthsWorkedByHand) {
    ASSERT_EQ(run("chain -sim"), 0) << screen;
    EXPECT_TRUE(screen.ends_with("  Execut; Successful Termination\n"
                                 "  Tavile; See detailed messages in file: chain.log\nStop 0\n"));
    EXPECT_TRUE(logHas("  Execut; Output Request File (*.out or *.xou)    \n     chain.out    "));

    // January, day by day.
    EXPECT_NEAR(node(1, 1, R, sRiverOutflow), 55, 0.01);
    for (std::int32_t d : {2, 3, 17, 31}) EXPECT_NEAR(node(1, d, R, sRiverOutflow), 70, 0.01) << d;
    for (std::int32_t d : {1, 2, 31}) {
        EXPECT_NEAR(node(1, d, D, sRiverPriority), 60, 0.01) << d;
        EXPECT_NEAR(node(1, d, D, sRiverOutflow), 40, 0.01) << d;
        EXPECT_NEAR(node(1, d, O, sRiverOutflow), node(1, d, R, sRiverOutflow), 0.001) << d;
    }
    // 1 February starts with January 31's second half at R.
    EXPECT_NEAR(node(2, 1, R, sReturnFlow), 30, 0.01);
    EXPECT_NEAR(node(2, 1, R, sRiverOutflow), 70, 0.01);

    // The month: R's mean 2155 / 31 = 69.516 cfs; D 40.
    EXPECT_NEAR(node(1, 0, R, sRiverOutflow), 2155.0 / 31, 0.01);
    EXPECT_NEAR(node(1, 0, O, sRiverOutflow), 2155.0 / 31, 0.01);
    EXPECT_NEAR(node(1, 0, D, sRiverOutflow), 40, 0.01);
    EXPECT_NEAR(node(2, 0, R, sRiverOutflow), 70, 0.01);

    // January's volumes: 3100 cfs-days in = 2155 out at O + 930 consumed
    // + 15 waiting in the ring for 1 February; 915 came back.
    const std::vector<MonthWater> w = basinWater();
    ASSERT_EQ(w.size(), 12u);
    const double af = 1.9835;
    EXPECT_NEAR(w[0].inflow, 3100 * af, 0.01);
    EXPECT_NEAR(w[0].outflow, 2155 * af, 0.01);
    EXPECT_NEAR(w[0].diverted, 1860 * af, 0.01);
    EXPECT_NEAR(w[0].returns, 915 * af, 0.01);
    EXPECT_NEAR(node(1, 0, D, sConsumptiveUse) * 31, 930, 0.01);
    EXPECT_NEAR(w[0].inflow - w[0].outflow - node(1, 0, D, sConsumptiveUse) * 31 * af, 15 * af, 0.01);

    EXPECT_TRUE(basinBalances());
    EXPECT_TRUE(basinBalances(0.01, true));
}

// With one-step tables every day is as the month: the daily and the
// monthly run of the same data set give the same month records.
TEST_F(DayChain, OneStepTablesRunDailyAsMonthly) {
    replace("chain.dld", " 1  2  50.0  50.0", " 1  1 100.0");
    ASSERT_EQ(run("chain -sim"), 0) << screen;
    EXPECT_TRUE(basinBalances(0.01, true));
    const auto daily = months();
    EXPECT_NEAR(node(7, 0, R, sRiverOutflow), 70, 0.01);
    EXPECT_NEAR(node(7, 0, D, sRiverOutflow), 40, 0.01);
    resetModel();

    replace("chain.ctl", "Time_Step              = 1", "Time_Step              = 0");
    ASSERT_EQ(run("chain -sim"), 0) << screen;
    EXPECT_TRUE(basinBalances());
    const auto monthly = months();
    ASSERT_EQ(daily.size(), monthly.size());
    for (std::size_t k = 0; k < daily.size(); ++k)
        for (std::int32_t c : {sTotalDemand, sRiverPriority, sConsumptiveUse, sTotalReturn, sUpstreamInflow,
                               sReachGain, sReturnFlow, sRiverInflow, sRiverDivert, sRiverOutflow, sAvailable})
            EXPECT_NEAR(daily[k][std::size_t(c - 1)], monthly[k][std::size_t(c - 1)], 0.01)
                << "month " << k / 4 + 1 << " node " << k % 4 + 1 << " column " << c;
}

// 21 years of days (252 months) with a 400-day table: the daily ring
// wraps at its 400 days and the monthly one at its 240 months, and month
// 241 (January 2010) still holds its own returns: by then the ditch's 30
// cfs return every day all arrive, 0.25 % of each of the last 400 days.
TEST_F(DayChain, TwentyOneYearsWithA400DayTable) {
    replace("chain.ctl", "Ending_Year            = 1990", "Ending_Year            = 2010");
    years("chain.rim", 2010);
    years("chain.ddm", 2010);
    std::string dld = " 1 400";
    for (int k = 1; k <= 400; ++k) dld += (k > 1 && k % 10 == 1 ? "\n      " : "") + std::string("  0.25");
    testkit::writeFile("chain.dld", "# 400 days of 0.25 percent\n" + dld + "\n");
    // A monthly table as long as the monthly ring.
    std::string dly = " 1 240 100.0";
    for (int k = 2; k <= 240; ++k) dly += (k % 10 == 1 ? "\n      " : "") + std::string("   0.0");
    testkit::writeFile("chain.dly", "# 240 months, all in the first\n" + dly + "\n");

    ASSERT_EQ(run("chain -simx"), 0) << readFile("chain.log");
    EXPECT_TRUE(logHas("  Execut; Successful Termination"));
    EXPECT_NEAR(node(1, 0, R, sReturnFlow, 2010), 30, 0.01);
    EXPECT_NEAR(node(1, 0, R, sRiverOutflow, 2010), 70, 0.01);
    EXPECT_NEAR(node(12, 31, R, sReturnFlow, 2010), 30, 0.01);
    EXPECT_TRUE(basinBalances());
}

// A year without restarts is 365 walks: 30.417 a month.
TEST_F(DayChain, AYearOfDaysIs365Steps) {
    ASSERT_EQ(run("chain -simx"), 0) << screen;
    EXPECT_TRUE(logHas("    Ave iterations per month             =           30.417\n")) << readFile("chain.log");
}

// With the daily demand switch (time step 2) the month's demand is one
// pool in cfs-days: 10 cfs over April's 30 days, 300 cfs-days, met by 100
// cfs a day on days 1 to 3, nothing after (595.05 af, the month's demand).
TEST_F(DayChain, TheDailyDemandSwitchSpendsTheMonthsPool) {
    replace("chain.ctl", "Time_Step              = 1", "Time_Step              = 2");
    replace("chain.ddr", "     60.       1", "    500.       1");
    replace("chain.dds", "D                  1    100.", "D                  1    500.");
    std::string ddm = readFile("chain.ddm");
    const std::size_t k = ddm.find("\n1990 D_D") + 1;
    std::string row = "1990 D_D         ";
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double total = 0;
    for (int d : days) {
        char v[16];
        std::snprintf(v, sizeof v, "%8.2f", 10 * 1.9835 * d);
        row += v;
        total += 10 * 1.9835 * d;
    }
    char t[16];
    std::snprintf(t, sizeof t, "%10.2f", total);
    testkit::writeFile("chain.ddm", ddm.substr(0, k) + row + t + "\n");

    ASSERT_EQ(run("chain -sim"), 0) << screen;
    for (std::int32_t d : {1, 2, 3}) EXPECT_NEAR(node(4, d, D, sRiverPriority), 100, 0.01) << d;
    for (std::int32_t d : {4, 5, 30}) EXPECT_NEAR(node(4, d, D, sRiverPriority), 0, 0.01) << d;
    EXPECT_NEAR(node(4, 0, D, sRiverPriority) * 30 * 1.9835, 595.05, 0.01);
    EXPECT_TRUE(basinBalances(0.01, true));
}

// The output request, held open from the start of the run, chooses the
// stations of the daily summaries: the ditch's pages only when it names
// the ditch.
TEST_F(DayChain, TheOutputRequestChoosesTheDailyPages) {
    const std::string out = readFile("chain.out");
    struct Case {
        bool ditch;  // the request names the ditch as well as R
        bool pages;
    } cases[] = {{true, true}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ditch);
        std::string req = out;
        if (!c.ditch) req.erase(req.find("D_D          Ditch"), req.find("R            Return") - req.find("D_D          Ditch"));
        testkit::writeFile("chain.out", req);
        ASSERT_EQ(run("chain -sim"), 0) << screen;
        const std::string xdy = readFile("chain.xdy");
        EXPECT_EQ(xdy.find("\nD_D         D            1990  JAN   1 ") != std::string::npos, c.pages);
        EXPECT_EQ(xdy.find("\nD_D         D            1990  TOT  -1 ") != std::string::npos, c.pages);
        EXPECT_EQ(xdy.find("\nG  "), std::string::npos);
        resetModel();
    }
}

}  // namespace
}  // namespace tav
