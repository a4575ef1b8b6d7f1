// Daily simulations: the example's daily twin (examples/kestrane,
// kestrand.rsp) over its water year, and the failures of a daily run's
// output request.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/example_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "results/layout.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using testkit::readFile;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST_F(Example, TheDailyTwinRunsDayByDayAndBalancesEveryDayAndMonth) {
    // The run must end with code 0 before anything else is checked, since the rest of the test
    // reads the log, result files and summaries it leaves behind.
    ASSERT_EQ(run("kestrand -sim"), 0) << console.screen();
    EXPECT_TRUE(console.screen().ends_with("  Execut; Successful Termination\n"
                                           "  Tavile; See detailed messages in file: kestrand.log\nStop 0\n"));
    const std::string log = readFile("kestrand.log");
    EXPECT_TRUE(has(log, "  Execut; Output Request File (*.out or *.xou)    \n     kestrand.out")) << log;
    EXPECT_TRUE(has(log, " Dayest; Opening daily streamflow (*.rid)"));
    // The walk restarts by 0.001 cfs in a daily run.
    EXPECT_TRUE(has(log, "  Execut; FYI Reoperation check =      0.001 cfs"));
    EXPECT_TRUE(has(console.screen(), " Daily Diversion output:       *.xdy\n"
                                      " Daily Reservoir output:       *.xry\n"
                                      " Daily Well output:            *.xwy\n"
                                      " Note, other daily data not available\n"));

    ASSERT_EQ(basinWater().size(), 12u);
    EXPECT_TRUE(basinBalances());
    // With true the water is added up by day instead of by month. An error on one day that a later
    // day makes up would still leave the month closed, so the days are checked on their own. The
    // water year, October 1949 to September 1950, has no 29 February, hence 365.
    ASSERT_EQ(basinWater(true).size(), 365u);
    EXPECT_TRUE(basinBalances(0.01, true));
    EXPECT_TRUE(reservoirsClose());

    // Each month's node records are the means of its days'.
    const ResultFile& nodes = resultFile(43);
    // Result file 49 keeps a record for each node and day, where 43 keeps one for each node and
    // month.
    const ResultFile& days = resultFile(49);
    ASSERT_TRUE(openres(nodes, io::Open::old));
    ASSERT_TRUE(openres(days, io::Open::old));
    for (std::int32_t mon = 1; mon <= 12; ++mon)
        for (std::int32_t is = 1; is <= ind.numsta; ++is) {
            // Called without a day, record() gives the month's values; the call below passes d and
            // gets that day's.
            const auto m = balance::record(nodes, ind.numtop, ind.iystr, mon, ind.numsta, is);
            std::array<double, 64> sum{};
            // The 4-byte daily values are summed in doubles, so that adding up to 31 of them
            // brings in next to no rounding of its own against the 0.01 allowed.
            for (std::int32_t d = 1; d <= sy1.mthday(mon); ++d) {
                const auto v = balance::record(days, ind.numtop, ind.iystr, mon, ind.numsta, is, d);
                for (std::size_t c = 0; c < sum.size(); ++c) sum[c] += v[c];
            }
            // The column constants count from 1 and the arrays from 0, hence c - 1. Each sum is
            // divided by the same mthday(mon) that bounded the day loop.
            for (std::int32_t c : {sRiverPriority, sReachGain, sReturnFlow, sRiverInflow, sRiverOutflow})
                EXPECT_NEAR(m[std::size_t(c - 1)], sum[std::size_t(c - 1)] / sy1.mthday(mon), 0.01)
                    << "month " << mon << " node " << is << " column " << c;
        }
    io::close(nodes.unit);
    io::close(days.unit);

    // The summaries of the stations the request names, day by day.
    const std::string xdy = readFile("kestrand.xdy");
    EXPECT_TRUE(has(xdy, "# Time Step:         Daily   \n"));
    EXPECT_TRUE(has(xdy, "09152000     1949  OCT   1"));
}

// A year of 365 days: 30.417 steps a month at least.
TEST_F(Example, TheDailyTwinsIterationsPerMonthCountItsDays) {
    ASSERT_EQ(run("kestrand -simx"), 0) << console.screen();
    const std::string log = readFile("kestrand.log");
    const std::size_t k = log.find("    Ave iterations per month             = ");
    ASSERT_NE(k, std::string::npos);
    // The label searched for is 43 characters long, so the number starts at k + 43; stod skips the
    // blanks that pad it on the left.
    const double perMonth = std::stod(log.substr(k + 43, 16));
    // 365 / 12 = 30.4167 is printed as 30.417, which a year without restarts just meets; each
    // restarted walk raises the average.
    EXPECT_GE(perMonth, 30.417);
}

}  // namespace
}  // namespace tav
