// Runs of drumlex on the example in each supply mode: the water budget's
// project summary (*.swb), its four-land-category report (*.4wb) and its
// efficiency files for tavilent (*.def, *.wef).
#include <filesystem>
#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/program/runs.h"
#include "io/clock.h"
#include "testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using cutest::contains;
using cutest::readFile;
using cutest::replaced;
using cutest::starting;
using cutest::writeFile;
using testkit::lines;

// ---- the example ----------------------------------------------------------

// The example's budgets in each supply mode, the ground-water one with the
// four-land-category report of Pine Ditch, against the files kept in
// tests/data/kestrane-cu.
class ExampleBudget : public cutest::CuTest {
protected:
    ExampleBudget() {
        io::fixClock({2024, 3, 5, 14, 3, 9, 7});
        const fs::path from = fs::path(TAVI_SOURCE_DIR) / "examples/kestrane-cu";
        for (const auto& e : fs::directory_iterator(from))
            if (e.path().extension() != ".log") fs::copy_file(e.path(), e.path().filename());
        writeFile("kestrane-gw.ccu", replaced(readFile("kestrane-gw.ccu"), "\n1                   output option",
                                              "\n4 09152001          output option"));
    }
    ~ExampleBudget() override { io::releaseClock(); }
    static void same(const std::string& name) {
        EXPECT_EQ(readFile(name), readFile(testkit::dataFile("kestrane-cu/" + name))) << name;
    }
};

TEST_F(ExampleBudget, TheProjectSummaryOfEachSupplyMode) {
    for (const char* b : {"kestrane-w1", "kestrane-w2", "kestrane-ws", "kestrane-gw"}) {
        SCOPED_TRACE(b);
        const cutest::Run r = cutest::cumainRun(b);
        ASSERT_EQ(r.status, 0) << r.out;
        same(std::string(b) + ".swb");
        // Every line as wide as the mode's layout; the data rows of the
        // ground-water mode one blank wider, and 19 with the two columns
        // of ground water applied (grass is subirrigated).
        const std::size_t w = cu::opts.ISUPLY == 1 ? 187 : cu::opts.ISUPLY == 2 ? 367 : cu::opts.ISUPLY == 3 ? 530 : 263;
        for (const std::string& l : lines(readFile(std::string(b) + ".swb"))) {
            const bool row = l.size() > 19 && (l.substr(9, 10) == "Calculated" || l.substr(9, 10) == "Prorated  ");
            if (cu::opts.ISUPLY == 4 && row) EXPECT_EQ(l.size(), w + 19) << l;
            else if (!(cu::opts.ISUPLY == 4 && l.starts_with("|     ") && l.size() == 281)) EXPECT_EQ(l.size(), w) << l;
        }
    }
    // Diversions alone (the soil started by a presimulation, whose call
    // writes no summary): the two ditches diverted 6350 + 20100 acre-feet
    // in 1990 and 6150 + 19500 in 1991, 26050 on average.
    const std::string w1 = readFile("kestrane-w1.swb");
    const std::vector<std::string> y1 = starting(w1, " 100.0%  Calculated  199");
    ASSERT_EQ(y1.size(), 2u);
    EXPECT_EQ(y1[0].substr(79, 12), "      26450.");
    EXPECT_EQ(y1[1].substr(79, 12), "      25650.");
    const std::vector<std::string> ave = starting(w1, "         Calculated  Ave.");
    ASSERT_EQ(ave.size(), 1u);
    EXPECT_EQ(ave[0].substr(79, 12), "      26050.");
    // The soil column: December's contents in a year's row, the last
    // year's in the "Ave." and "Tot." rows.
    const std::vector<std::string> dec = starting(w1, "         Calculated  Dec");
    ASSERT_EQ(dec.size(), 3u);  // the monthly average and each year's
    EXPECT_EQ(y1[0].substr(145, 10), dec[1].substr(145, 10));
    EXPECT_EQ(y1[1].substr(145, 10), dec[2].substr(145, 10));
    EXPECT_EQ(ave[0].substr(145, 10), y1[1].substr(145, 10));
    EXPECT_EQ(starting(w1, "         Calculated  Tot.")[0].substr(25), ave[0].substr(25));
    // Three crops of the project, then their total.
    EXPECT_TRUE(contains(w1, "\nCrops  ALFALFA.TR GRASS_PAST CORN_GRAIN      Total" + std::string(11 * 11 + 16, ' ') +
                                 "\nAcres       2470.      1180.      1050.      4700. "));

    // Water rights: Canyon Canal lacks its diversion of March 1991, so
    // every row is prorated, also those of 1990; its year, estimated,
    // counts in full.
    const std::string w2 = readFile("kestrane-w2.swb");
    EXPECT_TRUE(starting(w2, "         Calculated").empty());
    EXPECT_EQ(starting(w2, " 100.0%  Prorated   199").size(), 2u);

    // Water rights with returns: the start fractions 0.5, 0.5, 0.5 would
    // fill the soil of 13500 + 47775 = 61275 acre-feet to 1.5 times over;
    // the start is cut to the capacity, 61275 / 3 = 20425 a class.  The
    // full soil leaves no room for winter water, so January 1990 needs
    // nothing and the year needs its own 5610; each acre-foot stored pushes
    // out one of other water: April 440, May 912 + 325, June 1565, July
    // 2080, August 1367, September 500, October 267, 7455 in all.
    const std::string ws = readFile("kestrane-ws.swb");
    EXPECT_TRUE(ws.starts_with("    Soil Moisture Capacity:              61275.00 af "));
    EXPECT_TRUE(contains(ws, "\n    Starting Soil Moisture:  Senior = 20425.00   Junior= 20425.00   Other = 20425.00 "));
    const std::vector<std::string> ys = starting(ws, " 100.0%  Calculated 1990");
    ASSERT_EQ(ys.size(), 1u);
    EXPECT_EQ(ys[0].substr(57, 23), "         0.       5610.");
    EXPECT_EQ(ys[0].substr(218, 9), "    7455.");
    const std::vector<std::string> jan = starting(ws, "         Calculated  Jan");
    ASSERT_EQ(jan.size(), 3u);  // the monthly average and each year's
    EXPECT_EQ(jan[1].substr(57, 23), "         0.          0.");
    EXPECT_EQ(jan[1].substr(222, 5), "   0.");  // nothing pushed out
    EXPECT_EQ(jan[1].substr(257, 36), "   20425.   20425.   20425.   61275.");

    // Ground water: the canals lose 0.2 x 6350 + 0.25 x 20100 = 6295
    // acre-feet of 1990, and deliver 26450 - 6295 = 20155 and the 85 of
    // tail water, 20240: a conveyance efficiency of 20240 / 26535 = 0.76.
    const std::string gw = readFile("kestrane-gw.swb");
    const std::vector<std::string> y4 = starting(gw, " 100.0%  Calculated  1990");
    ASSERT_EQ(y4.size(), 1u);
    EXPECT_EQ(y4[0].substr(80, 37), "      26450.  0.76   6295.     20240.");
    // The sixth heading line names the two further columns.
    EXPECT_TRUE(contains(gw, "| Consumed| gw spr   gw flood\n"));
}

TEST_F(ExampleBudget, TheEfficienciesAndTheFourLandCategories) {
    ASSERT_EQ(cutest::cumainRun("kestrane-gw").status, 0);
    for (const char* f : {"kestrane-gw.def", "kestrane-gw.wef", "kestrane-gw.4wb"}) same(f);
    // Pine Ditch diverts nothing in January: its efficiency is that of its
    // average year, conveyance 0.8 times the application efficiency of the
    // land surface water reaches, (900 x 0.55 + 200 x 0.8) / 1100 in 1990
    // (ground water first on the sprinklers with wells) and (850 x 0.55 +
    // 200 x 0.8) / 1050 in 1991 (their surface water to recharge): 0.8 x
    // 0.596536 = 47.7 %.  Its wells' land, 200 acres of flood and 100 of
    // sprinklers, has (110 + 80) / 300 = 63.3 %.
    const std::vector<std::string> def = lines(readFile("kestrane-gw.def"));
    ASSERT_EQ(def.size(), 18u);
    EXPECT_EQ(def[16].substr(0, 25), "     09152001         48.");
    EXPECT_TRUE(def[16].ends_with(" Pine Ditch  "));
    EXPECT_EQ(def[16].size(), 126u);
    const std::vector<std::string> wef = lines(readFile("kestrane-gw.wef"));
    ASSERT_EQ(wef.size(), 18u);
    EXPECT_EQ(wef[0], "# *.wef:      Well Station Efficiency file for TAVILENT");
    EXPECT_EQ(wef[16].substr(0, 25), "     09152001         63.");

    // The report of Pine Ditch: a row for each of the 24 months; August
    // 1990's 498.5 acre-feet of crop ET on its 700, 200, 200 and 100 acres
    // of the four lands: 290.8, 83.1, 83.1 and 41.5.
    const std::string r = readFile("kestrane-gw.4wb");
    const std::vector<std::string> l = lines(r);
    ASSERT_EQ(l.size(), 15u + 24);
    EXPECT_EQ(l[7], " Four Land Category Report for Structure 09152001    ");
    for (int k = 8; k < 15; ++k) EXPECT_EQ(l[std::size_t(k)].size(), 657u) << k;
    EXPECT_EQ(l[9].substr(0, 49), "    |   |           Irrigated Acreage           |");
    EXPECT_EQ(l[13].substr(0, 25), "Year|Mon|(Acres)|(Acres)|");
    EXPECT_EQ(l[15 + 7].substr(0, 88),
              "1990   8   700.0   200.0   200.0   100.0  1200.0   290.8    83.1    83.1    41.5   498.5");
    EXPECT_EQ(l.back().substr(0, 8), "1991  12");
    for (std::size_t k = 15; k < l.size(); ++k) EXPECT_EQ(l[k].size(), 656u) << k;
}

}  // namespace
