// Runs of drumlex on a Blaney-Criddle scenario: what the method finds and
// writes, worked out by hand.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/program/runs.h"
#include "io/clock.h"
#include "io/format.h"

namespace {

using cutest::contains;
using cutest::cumainRun;
using cutest::readFile;
using cutest::writeFile;
using namespace std::string_literals;

std::string rec(std::string_view layout, io::OutList items) { return io::formatf(layout, items) + "\n"; }

// Twelve monthly values.
std::string monthly(int year, const char* id, const std::vector<float>& v) {
    return rec("(i4,1x,a12,12f8.2)", {year, io::Text<12>(id), io::seq(v.data(), 12)});
}

// A curve of n points: abscissas and coefficients.
std::string curve(const std::vector<int>& x, const std::vector<float>& k) {
    std::string s;
    for (std::size_t i = 0; i < x.size(); ++i) s += std::to_string(x[i]) + " " + std::to_string(k[i]) + "\n";
    return s;
}

// One structure at 40 degrees north and 5000 feet on one station, 1990 and
// 1991; grass (a curve by date) and corn (by season), their seasons from
// frost dates: 1 May to 1 October 1990, 25 April to 5 October 1991.
// Effective precipitation by SCS, carry-over 50 percent.
class Bcrun : public cutest::CuTest {
protected:
    Bcrun() { io::fixClock({2024, 3, 5, 14, 3, 9, 7}); }
    ~Bcrun() override { io::releaseClock(); }

    std::string control = "Title 1\nTitle 2\nTitle 3\n1990 1991\n1\n1\n1\n0\n0\n0\n0.5 0.5 0.5\n0\n50\n1\n"
                          "     0\n0\n    0\n         0.\n";
    void scenario() {
        writeFile("scen.rcu", "ccu = scen.ccu\ncli = scen.cli\ntmp = scen.tmp\nppt = scen.ppt\nstr = scen.str\n"
                              "cch = scen.cch\ncds = scen.cds\nfd = scen.fd\nkbc = scen.kbc\n");
        writeFile("scen.ccu", control);
        writeFile("scen.cli", rec("(a12,f6.2,f9.1,2x,a)", {io::Text<12>("S1"), 40.0f, 5000.0f, "Station One"}));
        writeFile("scen.str", rec("(a12,f6.2,f9.1,2x,a28,2x,a24,i4,f8.2)",
                                  {io::Text<12>("ST1"), 40.0f, 5000.0f, io::Text<28>("River"),
                                   io::Text<24>("First Ditch"), 1, 2.0f}) +
                                  rec("(a12,f6.2,f9.2)", {io::Text<12>("S1"), 1.0f, 1.0f}));
        // July 70 F and 1.5 inches in 1990, 72 F and 0.8 inches in 1991.
        writeFile("scen.tmp", "    1/1990  -     12/1991 DEGF  CYR\n" +
                                  monthly(1990, "S1", {24, 30, 38, 46, 55, 64, 70, 68, 60, 48, 35, 26}) +
                                  monthly(1991, "S1", {25, 31, 39, 47, 56, 65, 72, 69, 61, 49, 36, 27}));
        writeFile("scen.ppt", "    1/1990  -     12/1991 IN    CYR\n" +
                                  monthly(1990, "S1", {0.5f, 0.5f, 1, 1.2f, 1.4f, 1, 1.5f, 1.3f, 1, 0.9f, 0.6f,
                                                       0.6f}) +
                                  monthly(1991, "S1", {0.6f, 0.5f, 1, 1.1f, 1.3f, 0.9f, 0.8f, 1.2f, 1, 0.8f, 0.6f,
                                                       0.5f}));
        writeFile("scen.cch", "GRASS.TR21 1 4 1 10 31 0 250 45.0 45.0 50.0 3.0 3.0 2.0 2.0 1 1\n"
                              "CORN.TR21  2 5 1 10 31 0 150 50.0 32.0 50.0 4.0 4.0 2.0 3.0 1 1\n");
        writeFile("scen.cds", "    1/1990  -     12/1991 ACRE  CYR\n"
                              "1990 ST1 100.0 2\nGRASS.TR21 0.6\nCORN.TR21 0.4\n"
                              "1991 ST1 100.0 2\nGRASS.TR21 0.5\nCORN.TR21 0.5\n");
        const char* fd = "(i4,1x,a12,2x,a6,3(2x,a6))";
        writeFile("scen.fd", "    1/1990  -     12/1991 DATE  CYR\n" +
                                 rec(fd, {1990, io::Text<12>("S1"), " 05/01", " 10/01", " 05/01", " 10/01"}) +
                                 rec(fd, {1991, io::Text<12>("S1"), " 04/25", " 10/05", " 04/25", " 10/05"}));
        // Grass: 0.90 on 15 July (day 196) among the 15ths of every month;
        // corn: 1.10 at half the season.
        const std::vector<int> days = {1,   15,  32,  46,  60,  74,  91,  105, 121, 135, 152, 166, 182,
                                       196, 213, 227, 244, 258, 274, 288, 305, 319, 335, 349, 365};
        std::vector<float> grass(25, 0.80f);
        grass[13] = 0.90f;
        std::vector<int> pct;
        std::vector<float> corn;
        for (int i = 0; i <= 20; ++i) {
            pct.push_back(5 * i);
            corn.push_back(i == 10 ? 1.10f : 0.70f);
        }
        writeFile("scen.kbc", "Coefficients\n2\n1 GRASS.TR21 Date 0\n" + curve(days, grass) +
                                  "2 CORN.TR21 Percent 0\n" + curve(pct, corn));
    }
};

TEST_F(Bcrun, OneStructureTwoYearsTwoCrops) {
    scenario();
    const cutest::Run r = cumainRun("scen");
    EXPECT_TRUE(contains(r.out, "Starting Blaney Criddle Process\nReading in *.kbc file\n"
                                " Calculating consumptive use: \n  finished\n"))
        << r.out;
    EXPECT_FALSE(cu::runid.lwarn);

    // July 1990, a whole month of both seasons: 10.22 % daylight at 70 F,
    // f = 10.22 x 70 / 100 = 7.154, kt = 0.0173 x 70 - 0.314 = 0.897.
    // Grass: ETp = 7.154 x 0.897 x 0.90 = 5.775424 in; with 2 inches of
    // depth f(D) = 0.921719 and Re = 0.921719 x (0.70917 x 1.5^0.82416 -
    // 0.11556) x 10^(0.02426 x 5.775424) = 1.113563 in; IWR 4.661861 in.
    // Corn: its season cut to 150 days, 1 May to 27 September, S = 149;
    // 15 July is 75 days in, 50 percent: kc 1.10, ETp = 7.058852 in,
    // Re = 1.000674 x (...) x 10^(0.02426 x 7.058852) = 1.298808 in, IWR
    // 5.760044 in.  On 60 and 40 acres: (4.661861 x 60 + 5.760044 x 40) /
    // 12 = 42.50945 acre-feet.
    EXPECT_NEAR(cu::cures.iwrcu(1, 1, 7), 42.50945f, 2e-3);
    EXPECT_NEAR(cu::cures.etpot(1, 1, 7), 52.40663f, 2e-3);
    EXPECT_NEAR(cu::cures.effppt(1, 1, 7), 9.897177f, 2e-3);
    EXPECT_FLOAT_EQ(cu::cures.iwrcpy(1, 1, 7), cu::cures.iwrcu(1, 1, 7));
    // July 1991, 72 F and 0.8 inches on 50 and 50 acres: f = 7.3584, kt =
    // 0.9316; grass ETp 6.169577, Re 0.617291; corn (1 May to 27
    // September again) ETp 7.540594, Re 0.723510: (5.552286 + 6.817084) x
    // 50 / 12 = 51.53904 acre-feet.
    EXPECT_NEAR(cu::cures.iwrcu(1, 2, 7), 51.53904f, 2e-3);
    // Outside the seasons nothing; the soil holds 3 ft x 12 x 2.0 over 60
    // acres and 4 ft over 40: (72 x 60 + 96 x 40) / 12.
    EXPECT_EQ(cu::cures.iwrcu(1, 1, 12), 0.0f);
    EXPECT_FLOAT_EQ(cu::cures.soilcap(1, 1), 680);
    // Winter carry-over: January 1991 before both plantings, 0.6 inches x
    // 0.5 x 100 acres / 12; December 1990 after both harvests the same.
    EXPECT_NEAR(cu::cures.wco(1, 2, 1), 2.5f, 1e-5);
    EXPECT_NEAR(cu::cures.wco(1, 1, 12), 2.5f, 1e-5);

    // The detail file: the structure, then each parcel's block.
    const std::string obc = readFile("scen.obc");
    EXPECT_TRUE(obc.starts_with("Drumlex Version 12.14  07/06/07 11:11PM\n")) << obc;
    EXPECT_TRUE(contains(obc, "\n Blaney-Criddle Method" + std::string(65, ' ') + "\n" + std::string(87, ' ') +
                                  "\n ST1         First Ditch" + std::string(63, ' ') + "\n"))
        << obc;
    EXPECT_TRUE(contains(obc, "\n GRASS.TR21                      METHOD=TR21 Modified Blaney-Criddle         "
                              "Year=1990 \n"))
        << obc;
    EXPECT_TRUE(contains(obc, "\n May 1    100.0   55.00   10.01    5.51    0.64    0.80    0.51    2.81"))
        << obc;
    EXPECT_TRUE(contains(obc, "\n Jul      100.0   70.00   10.22    7.15    0.90    0.90    0.81    5.78    1.11"
                              "    4.66\n"))
        << obc;
    EXPECT_TRUE(contains(obc, "\n Oct 1      3.2   "));

    // The binary file: header, 3 + 6 descriptors, 1 structure, 24 months.
    const std::string bd1 = readFile("scen.BD1");
    ASSERT_EQ(bd1.size(), 20u + 3 * 93 + 6 * 43 + 28 + 24 * 24);
    auto word = [&](std::size_t at) {
        std::int32_t v = 0;
        std::memcpy(&v, bd1.data() + at, 4);
        return v;
    };
    auto real = [&](std::size_t at) {
        float v = 0;
        std::memcpy(&v, bd1.data() + at, 4);
        return v;
    };
    EXPECT_EQ(word(0), 1);
    EXPECT_EQ(word(4), 24);
    EXPECT_EQ(word(8), 3);
    EXPECT_EQ(word(12), 6);
    EXPECT_EQ(word(16), 12);
    EXPECT_EQ(bd1.substr(20, 1), "I");
    EXPECT_EQ(word(21), 4);
    EXPECT_EQ(bd1.substr(25, 24), "Structure Index         ");
    const std::size_t data = 20 + 3 * 93;
    EXPECT_EQ(bd1.substr(data + 3 * 43, 1 + 4 + 24), "R\x04\x00\x00\x00Potential Crop ET       "s);
    EXPECT_EQ(bd1.substr(data + 5 * 43 + 33, 10), "AF        ");
    const std::size_t list = data + 6 * 43;
    EXPECT_EQ(word(list), 1);
    EXPECT_EQ(bd1.substr(list + 4, 24), "ST1         First Ditch ");
    const std::size_t july = list + 28 + 6 * 24;
    EXPECT_EQ(word(july), 1);
    EXPECT_EQ(word(july + 4), 1990);
    EXPECT_EQ(word(july + 8), 7);
    EXPECT_NEAR(real(july + 12), 52.40663f, 2e-3);  // effective precipitation + requirement
    EXPECT_NEAR(real(july + 16), 9.897177f, 2e-3);
    EXPECT_NEAR(real(july + 20), 42.50945f, 2e-3);
}

TEST_F(Bcrun, PerAcreWithoutAcres) {
    // Crop fractions of a nominal 100 acres: per acre in *.BD1.
    control = "Title 1\nTitle 2\nTitle 3\n1990 1991\n1\n1\n0\n";
    scenario();
    cumainRun("scen");
    const std::string bd1 = readFile("scen.BD1");
    ASSERT_EQ(bd1.size(), 20u + 3 * 93 + 6 * 43 + 28 + 24 * 24);
    float iwr = 0;
    std::memcpy(&iwr, bd1.data() + 20 + 3 * 93 + 6 * 43 + 28 + 6 * 24 + 20, 4);
    EXPECT_NEAR(iwr, cu::cures.iwrcu(1, 1, 7) / 100, 1e-5);
    EXPECT_NEAR(iwr, 0.4250945f, 2e-5);

}

TEST_F(Bcrun, TheSubirrigatedCropsScratchFileHasNoName) {
    control = cutest::replaced(control, "     0\n0\n    0\n", "     1\nGRASS\n0\n    0\n");
    scenario();
    writeFile("gtemp", "a file of the user's");
    cumainRun("scen");
    EXPECT_EQ(cu::opts.IFLOOD, 1);
    EXPECT_NEAR(cu::cures.iwrcu(1, 1, 7), 42.50945f, 2e-3);
    EXPECT_EQ(readFile("gtemp"), "a file of the user's");
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator("."))
        if (!e.path().filename().string().starts_with("scen.")) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"gtemp"});
}

TEST_F(Bcrun, ANegativeStationRainStops) {
    scenario();
    writeFile("scen.ppt", cutest::replaced(readFile("scen.ppt"), "    1.50", "   -0.20"));
    const cutest::Run r = cumainRun("scen");
    EXPECT_EQ(r.status, 1);
    const std::string stop = " stopping - precip less than zero for:\n  year= 1 month= 7 value= -0.2 weather station "
                             "no.=S1" + std::string(78, ' ') + "\n";
    EXPECT_TRUE(r.out.ends_with(stop)) << r.out;
    EXPECT_TRUE(readFile("scen.log").ends_with(stop));
}

}  // namespace

namespace {

// An input the response file names the way an output of the run is named
// is never replaced: the run stops before it creates that output, naming
// the line; the log is checked before it is created.  A name of an unknown
// type, or one a later line of its type replaces, is no input.
TEST_F(Bcrun, AnInputNamedLikeAnOutputIsNeverReplaced) {
    struct Case {
        const char* lines;  // added to the response file
        const char* file;   // the input in question
        int line;           // its line in the response file, 0: no input
    } cases[] = {
        {"gis = scen.obc\n", "scen.obc", 10},
        {"kmh = \"scen.iwr\"\n", "scen.iwr", 10},
        {"scen.sum, gis\n", "scen.sum", 10},
        {"gis = scen.log\n", "scen.log", 10},
        {"# a note\nkmh = scen.BD1   # coefficients\n", "scen.BD1", 11},
        {"kmh = scen.obc\nkmh = scen.kmh\n", "scen.obc", 0},
        {"old = scen.obc\n", "scen.obc", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        io::closeAll();
        scenario();
        writeFile("scen.rcu", readFile("scen.rcu") + c.lines);
        writeFile(c.file, "kept\n");
        const cutest::Run r = cumainRun("scen");
        if (c.line == 0) {
            EXPECT_EQ(r.status, 0) << r.out;
            EXPECT_NE(readFile(c.file), "kept\n");
            continue;
        }
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(readFile(c.file), "kept\n");
        std::string named = c.lines;
        named = named.substr(0, named.size() - 1);
        if (c.line == 11) named = named.substr(named.find('\n') + 1);
        const std::string message = "Problem: the output file " + std::string(c.file) +
                                    " is an input of the scenario,\n  line " + std::to_string(c.line) +
                                    " of the response file scen.rcu: " + named +
                                    "\n  Writing it would empty that input; rename the input or use another base "
                                    "name.  Exiting Drumlex.\n";
        EXPECT_TRUE(r.out.ends_with(message)) << r.out;
        if (std::string(c.file) == "scen.log") {
            EXPECT_EQ(r.err, "");  // stopped before the banner
        } else {
            EXPECT_TRUE(readFile("scen.log").ends_with(message));
        }
    }
}

}  // namespace
