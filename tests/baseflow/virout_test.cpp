// The annual total of the yearly files, and their record as the
// simulation reads it; the end-of-run summaries of the chain
// (baseflow_fixture.h) and the scratch records they read.
#include "baseflow/virout.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "baseflow/baseflow_fixture.h"
#include "common/common.h"
#include "frame/frame_fixture.h"
#include "input/mdaread.h"
#include "io/format.h"
#include "io/series.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using AnnualTotal = FrameTest;

TEST_F(AnnualTotal, TheSumOfTheMonthsUnlessOneHasNoData) {
    struct Case {
        const char* name;
        std::vector<float> months;
        float total;
    } cases[] = {
        {"10 to 120", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}, 780},
        // A negative gain first: the running total below 0 is no mark.
        {"a negative first month", {-100, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 450},
        {"a month without data", {10, 20, -999, 40, 50, 60, 70, 80, 90, 100, 110, 120}, -999},
        // The mark as the conversion to acre-feet leaves it, within 0.1.
        {"the mark converted", {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, -999.05f}, -999},
        {"a negative month next to the mark", {-998.8f, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}, -228.8f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::int32_t m = 1; m <= 12; ++m) vir2.qyear(m, 7) = c.months[std::size_t(m - 1)];
        EXPECT_NEAR(annualTotal(vir2.qyear, 7), c.total, 1e-3f);
    }
}

TEST(BaseflowRecord, TheSimulationReadsTheYearsRecordAsAMonthlySeries) {
    std::vector<float> v = {1, 2.4f, 3.6f, 0, -999, 9999999, 7, 8, 9, 10, 11, 12};
    const std::string rec =
        io::formatf(io::tsBaseflowYear, {std::int32_t(1990), io::Text<12>("N4"), io::seq(v.data(), 12), 9999999.0f});
    EXPECT_EQ(rec.size(), 121u);
    EXPECT_EQ(rec.substr(0, 33), "1990 N4                1.      2.");
    std::int32_t year = 0;
    io::Text<12> id;
    std::vector<float> x(12);
    ASSERT_TRUE(io::parsef(rec, io::tsMonthly, {year, id, io::seq(x.data(), 12)}).ok());
    EXPECT_EQ(year, 1990);
    EXPECT_EQ(id, "N4");
    EXPECT_EQ(x, std::vector<float>({1, 2, 4, 0, -999, 9999999, 7, 8, 9, 10, 11, 12}));
}

// A row of a negative-flow summary: count, estimate, adjusted, total.
struct Negatives {
    std::int32_t count = 0;
    float est = 0, adj = 0, total = 0;
    bool operator==(const Negatives&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Negatives& n) {
    return o << "{" << n.count << ", " << n.est << ", " << n.adj << ", " << n.total << "}";
}

// The row of node `id` (or "Total Ave") in the summary of the log whose
// title line holds `title`.
Negatives negatives(const std::string& log, const std::string& title, const std::string& id) {
    const std::size_t from = log.find(title);
    EXPECT_NE(from, std::string::npos) << title;
    if (from == std::string::npos) return {};
    const std::size_t to = log.find("Total Ave", from);
    for (const std::string& l : testkit::lines(log.substr(from, to + 200 - from))) {
        if (l.size() < 89 || l.substr(6, 12) != io::Text<12>(id).view()) continue;
        Negatives n;
        EXPECT_TRUE(io::parsef(l, "(44x,i8,1x,3f12.2)", {n.count, n.est, n.adj, n.total}).ok()) << l;
        return n;
    }
    ADD_FAILURE() << "no row " << id << " under " << title;
    return {};
}

constexpr const char* gageSummary = "Virout; Negative Flows at GAGE Summary";
constexpr const char* estimateSummary = "Virout; Negative Flows at BASEFLOW LOCATIONS Summary";

using EndOfRun = BaseflowRun;
using testkit::readFile;

TEST_F(EndOfRun, TheNegativeFlowsOfTheRunAtTheGagesAndTheEstimates) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        Negatives n2, n4, gages, n5, estimates;
    } cases[] = {
        // N4's March of -320 af, counted once and written 0: no
        // adjustment left in the results.
        {"gaged totals", [] {}, {}, {1, -320, 0, 320}, {1, 320, 0, 320}, {}, {}},
        // Gains: N4 keeps its -320; N5 comes out at -384 and is counted.
        {"gains", [] { control("Streamflow_Type", "2"); }, {}, {1, -320, -320, 320}, {1, 320, -320, 320},
         {1, -384, 0, -384}, {1, -384, 0, -384}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        control("Ending_Year", "1990");
        c.edit();
        ASSERT_EQ(run(), -1) << log();
        const std::string log = this->log();
        EXPECT_NE(log.find("  Virout; Negative Flows at GAGE Summary  ACFT/mon\n"), std::string::npos);
        EXPECT_EQ(negatives(log, gageSummary, "N2"), c.n2);
        EXPECT_EQ(negatives(log, gageSummary, "N4"), c.n4);
        EXPECT_EQ(negatives(log, gageSummary, "Total Ave"), c.gages);
        EXPECT_EQ(negatives(log, estimateSummary, "N5"), c.n5);
        EXPECT_EQ(negatives(log, estimateSummary, "Total Ave"), c.estimates);
        // Neither summary has a row of a node that is neither a gage nor
        // an estimate.
        EXPECT_EQ(log.find("    3 N1 "), std::string::npos);
        EXPECT_EQ(log.find(" N3           Node 3"), std::string::npos);
        // The summaries follow the one year's records.
        EXPECT_NE(readFile("chain.xbi").find(" Base Flow Estimate Information  ACFT From  1990 JAN  To  1990 DEC \n"),
                  std::string::npos);
    }
}

TEST_F(EndOfRun, TheAveragesOfEachMonthOverTheYears) {
    // The second year as the first, G2 and G4 400 af higher in January and
    // February, R3 at 2,800 af at the end of January.
    replace("chain.rih", "1991 N2", monthly(1991, "N2", {6400, 5400}));
    replace("chain.rih", "1991 N4", monthly(1991, "N4", {9400, 7400}));
    replace("chain.ddh", "1991 D3", monthly(1991, "D3", {3000, 2000}));
    replace("chain.eom", "1991 R3", monthly(1991, "R3", {2800, 2300, 2300, 2300, 2300, 2300, 2300, 2300, 2300, 2300,
                                                         2300, 2300}));
    ASSERT_EQ(run(), -1) << log();
    // G2: (6000 + 6400) / 2.  G4's total: 11,780 in 1990, and in 1991 9400
    // + 3000 - 720 + 500 = 12,180.
    EXPECT_FLOAT_EQ(row(" Ave JAN", "N2")[0], 6200.0f);
    const std::vector<float> n4 = row(" Ave JAN", "N4");
    EXPECT_FLOAT_EQ(n4[0], 9200.0f);
    EXPECT_FLOAT_EQ(n4[2], 3000.0f);
    EXPECT_FLOAT_EQ(n4[5], 500.0f);
    EXPECT_FLOAT_EQ(n4[7], 11980.0f);
    // The year: 11,780 + 7,840 - 320 in 1990, 12,180 + 7,940 (7400 + 2000
    // - 960 - 500) - 320 in 1991; without the negative Marches 19,620 and
    // 20,120.
    EXPECT_FLOAT_EQ(row(" Ave Ann", "N4")[7], 19550.0f);
    EXPECT_FLOAT_EQ(row(" Ave Ann", "N4")[8], 19870.0f);
    // Both Marches at N4 went -320.
    EXPECT_EQ(negatives(log(), gageSummary, "N4"), (Negatives{2, -320, 0, 640}));
    // One block a gage, in the order of the gage list.
    const std::string xbi = readFile("chain.xbi");
    EXPECT_LT(xbi.find(" Ave Ann       N2"), xbi.find(" Ave JAN       N4"));
    EXPECT_NE(xbi.find(" Base Flow Estimate Information  ACFT From  1990 JAN  To  1991 DEC \n"), std::string::npos);
}

TEST_F(EndOfRun, AMonthWithoutARecordAveragesNothingInThatMonthAndTheYear) {
    control("Ending_Year", "1990");
    replace("chain.rih", "1990 N2", monthly(1990, "N2", {-999, 5000}));
    ASSERT_EQ(run(), -1) << log();
    const std::vector<float> jan = row(" Ave JAN", "N2"), feb = row(" Ave FEB", "N2"), ann = row(" Ave Ann", "N2");
    for (std::size_t c : {0u, 7u, 8u}) {
        EXPECT_EQ(jan[c], -999.0f) << c;
        EXPECT_EQ(ann[c], -999.0f) << c;
    }
    // February has its record: it keeps its average.
    EXPECT_EQ(feb[0], 5000.0f);
    EXPECT_EQ(feb[7], 5000.0f);
    // The other columns average as usual, and N4 keeps all it had.
    EXPECT_EQ(jan[2], 0.0f);
    EXPECT_FLOAT_EQ(row(" Ave JAN", "N4")[7], 11780.0f);
}

using ScratchRecords = FrameTest;

TEST_F(ScratchRecords, ThoseThatAreNotThereStopTheSummaries) {
    // One year of two gages in a monthly run needs 24 records.
    ind.numrun = 2;
    ind.iystr = ind.iyend = 1990;
    daycom.iday = 0;
    for (std::int32_t written : {23, 24}) {
        SCOPED_TRACE(written);
        fresh();
        ASSERT_TRUE(io::open(scratchUnit, "", io::Open::scratch, io::Access::direct, scratchRecord));
        std::vector<float> zeros(14 * std::size_t(written));
        io::writeDirectRecords(scratchUnit, 1, std::as_bytes(std::span(zeros)));
        // A count past the records the file holds, and one short of them.
        std::int32_t irec = written == 23 ? 24 : 23;
        EXPECT_EQ(stopCode([&] { virout(4, irec); }), 1);
        EXPECT_TRUE(log().ends_with("  Virout; Problem reading file #   75\n   File name: \nScratch\n"
                                    "  Stopped in Virout\n"))
            << log();
        EXPECT_TRUE(console.screen().ends_with("  Stopped in Virout, see the log file (*.log)\nStop 1\n"));
        io::close(scratchUnit);
    }
}

}  // namespace
}  // namespace tav
