// There and back: a small basin without operating rules simulated
// (tests/data/roundtrip: a ditch with a lagged return, a well, a lake
// without evaporation or seepage, average efficiencies, gaged totals),
// its simulated river at the two gages, the ditch's diversions, the
// well's pumping and the lake's contents written as historic files, and
// the base-flow mode run on them: it gives back the base flows the
// simulation started from.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/tavile.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "io/clock.h"
#include "io/console.h"
#include "io/format.h"
#include "results/layout.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using testkit::readFile;

class RoundTrip : public testkit::IoTest {
protected:
    RoundTrip() {
        for (const auto& f : fs::directory_iterator(testkit::dataFile("roundtrip")))
            fs::copy_file(f.path(), f.path().filename());
        io::fixClock({2026, 12, 31, 9, 30, 0, 0});
        io::fixTimer(0.0);
    }
    ~RoundTrip() override {
        io::releaseClock();
        resetModel();
    }
    int run(const char* line) {
        io::setCommandLine(line);
        return tavile();
    }
};

// Twelve months of a station as a record of a monthly series, in
// acre-feet with two decimals.
std::string series(const std::string& id, const std::array<double, 12>& af) {
    std::array<float, 12> v{};
    for (std::size_t m = 0; m < 12; ++m) v[m] = float(af[m]);
    return io::formatf("(i4,1x,a12,12f8.2)", {std::int32_t(1990), io::Text<12>(id), io::seq(v.data(), 12)}) + "\n";
}

TEST_F(RoundTrip, TheBaseFlowsOfASimulationComeBack) {
    ASSERT_EQ(run("round -simx"), 0) << console.screen();
    for (const MonthWater& w : basinWater()) {
        EXPECT_NEAR(w.residual(), 0.0, 0.01) << "month " << w.mon;
        // The river never ran dry: no ground water kept it flowing, which
        // the base flows would not know of.
        EXPECT_EQ(w.groundWater, 0.0) << "month " << w.mon;
    }

    // What the simulation did, month by month, in acre-feet.
    std::array<double, 12> head{}, end{}, ditch{}, pumped{}, lake{};
    const ResultFile &wells = resultFile(42), &nodes = resultFile(43), &reservoirs = resultFile(44);
    for (const ResultFile* f : {&wells, &nodes, &reservoirs}) ASSERT_TRUE(openres(*f, io::Open::old));
    for (std::int32_t mon = 1; mon <= 12; ++mon) {
        const double af = double(ind.factor) * sy1.mthday(mon);
        const auto node = [&](std::int32_t is, std::int32_t k) {
            return balance::record(nodes, ind.numtop, 1990, mon, ind.numsta, is)[std::size_t(k - 1)] * af;
        };
        const std::size_t m = std::size_t(mon - 1);
        head[m] = node(1, sRiverOutflow);
        end[m] = node(5, sRiverOutflow);
        ditch[m] = node(3, sRiverDivert);
        pumped[m] = balance::record(wells, ind.numtop, 1990, mon, 1, 1)[wFromWell - 1] * af;
        lake[m] = balance::record(reservoirs, ind.numtop, 1990, mon, ind.nrsact + ind.numown, 1)[rEom - 1] * af;
    }
    for (const ResultFile* f : {&wells, &nodes, &reservoirs}) io::close(f->unit);
    // The ditch took its 300 af and the well its 100 in January; the lake
    // stored; what reached END was less than its 1300.
    EXPECT_NEAR(ditch[0], 300.0, 0.01);
    EXPECT_NEAR(pumped[0], 100.0, 0.01);
    EXPECT_GT(lake[0], 500.0);
    EXPECT_LT(end[0], 1300.0 - 1.0);

    const std::string header = "    1/1990  -     12/1990 ACFT  CYR\n";
    testkit::writeFile("round.rih", header + series("HEAD", head) + series("END", end));
    testkit::writeFile("round.ddh", header + series("DITCH_D", ditch));
    testkit::writeFile("round.weh", header + series("WELL_W", pumped));
    testkit::writeFile("round.eom", header + series("LAKE_R", lake));
    std::string rsp = readFile("round.rsp");
    for (const char* demand : {"Stream_Base_Monthly", "Diversion_Demand_Monthly", "Well_Demand_Monthly"})
        rsp.replace(rsp.find(demand), 1, "#");
    testkit::writeFile("roundh.rsp", rsp + "StreamGage_Historic_Monthly = round.rih\n"
                                           "Diversion_Historic_Monthly  = round.ddh\n"
                                           "Well_Historic_Monthly       = round.weh\n"
                                           "Reservoir_Historic_Monthly  = round.eom\n"
                                           "StreamEstimate_Coefficients = -1\n");

    resetModel();
    ASSERT_EQ(run("roundh -baseflow"), 0) << console.screen();
    // The gages of the first year of the historic flows, and the base flows
    // of round.rim: HEAD 1000 a month (600 in July, 500 in August), END 300
    // more.
    std::vector<std::array<float, 13>> got;
    for (const std::string& l : testkit::lines(readFile("roundh.xbm"))) {
        if (l.empty() || l[0] == '#' || l[0] == ' ') continue;
        std::array<float, 13> v{};
        std::int32_t year = 0;
        io::Text<12> id;
        ASSERT_TRUE(io::parsef(l, "(i4,1x,a12,13f8.0)", {year, id, io::seq(v.data(), 13)}).ok());
        EXPECT_EQ(year, 1990);
        EXPECT_EQ(id, got.empty() ? "HEAD" : "END");
        got.push_back(v);
    }
    ASSERT_EQ(got.size(), 2u);
    const std::array<float, 12> base = {1000, 1000, 1000, 1000, 1000, 1000, 600, 500, 1000, 1000, 1000, 1000};
    for (std::size_t m = 0; m < 12; ++m) {
        SCOPED_TRACE("month " + std::to_string(m + 1));
        EXPECT_NEAR(got[0][m], base[m], 1.0f);
        EXPECT_NEAR(got[1][m], base[m] + 300, 1.0f);
    }
    EXPECT_NEAR(got[0][12], 11100.0f, 1.0f);
    EXPECT_NEAR(got[1][12], 14700.0f, 1.0f);
}

}  // namespace
}  // namespace tav
