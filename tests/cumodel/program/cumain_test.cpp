#include "cumodel/program/cumain.h"

#include <filesystem>
#include <string>
#include <vector>

#include "cumodel/budget/wsmiss.h"
#include "cumodel/budget/wsupsum.h"
#include "cumodel/data/cudata.h"
#include "cumodel/data/wrdat.h"
#include "cumodel/frame/cumsg.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/program/runs.h"
#include "io/clock.h"
#include "io/format.h"
#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

namespace fs = std::filesystem;
using cutest::contains;
using cutest::cumainRun;
using cutest::readFile;
using cutest::writeFile;

const std::string banner = "Drumlex Version 12.14  07/06/07 11:11PM\n";
const std::string control = "Title 1\nTitle 2\nTitle 3\n1990 1991\n1\n 1 SCS\n1\n0\n";

std::string pad200(const std::string& s) { return s + std::string(200 - s.size(), ' '); }

class Cumain : public cutest::CuTest {
protected:
    Cumain() { io::fixClock({2024, 3, 5, 14, 3, 9, 7}); }
    ~Cumain() override { io::releaseClock(); }
    void scenario(const std::string& base, const std::string& ccu = control) {
        writeFile(base + ".rcu", "ccu = " + base + ".ccu\n");
        writeFile(base + ".ccu", ccu);
    }
};

TEST_F(Cumain, NoResponseFileWritesTwoLinesAndStops) {
    const cutest::Run r = cumainRun("scen");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Response file not found.  Exiting program\n");
    EXPECT_EQ(r.err, "");  // no banner
    EXPECT_EQ(readFile("scen.log"), "Response file not found.  Exiting program\n");
}

TEST_F(Cumain, TheStartOfARunUpToItsFirstInputFile) {
    scenario("scen");
    const cutest::Run r = cumainRun("scen");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, banner);
    const std::string notBuilt = "No file of type cli (ClimateStation) is named in the response file scen.rcu\n";
    EXPECT_EQ(r.out, "Reading response file\nReading Control File\n" + notBuilt);
    EXPECT_EQ(readFile("scen.log"), banner + "Scenario name: " + pad200("scen") +
                                        "\nModel execution time: 03-05-2024  14:03:09\n"
                                        "Reading response file\n"
                                        "Input files found in response file (.RCU):\n"
                                        "   Control filename = \n"
                                        "    " + pad200("scen.ccu") + "\n"
                                        "Title 1" + std::string(113, ' ') + "\n"
                                        "Title 2" + std::string(113, ' ') + "\n"
                                        "Title 3" + std::string(113, ' ') + "\n" + notBuilt);
    EXPECT_EQ(cu::runid.rundat.view(), "20240305");
    EXPECT_EQ(cu::runid.runtim.view(), "140309.070");
    EXPECT_EQ(cu::runid.rptsep.view(), " ");
    EXPECT_EQ(cu::consts.mdays(2), 28);
    EXPECT_EQ(cu::consts.cmon(12).view(), "Dec");
    EXPECT_EQ(cu::consts.eqln.view(), std::string(128, '=') + "  ");
    EXPECT_EQ(cu::consts.dashln87.view(), std::string(87, '-'));
    EXPECT_EQ(cu::files.lbase, 5);
}

TEST_F(Cumain, TheBaseNameTypedAtThePromptLosesItsTrailingBlanks) {
    scenario("scen");
    const cutest::Run r = cumainRun("", "scen   \n");
    EXPECT_TRUE(r.out.starts_with(" Enter base name?\n 4 scen\nReading response file\n")) << r.out;
    EXPECT_EQ(cu::files.fnrcu.str(), "scen.rcu");
    EXPECT_TRUE(fs::exists("scen.log"));
}

TEST_F(Cumain, OnlyTheFirstArgumentIsTheBaseName) {
    scenario("scen");
    const cutest::Run r = cumainRun("scen extra words");
    EXPECT_TRUE(contains(r.out, "Reading Control File\n"));
    EXPECT_EQ(cu::files.basnam.str(), "scen");
    EXPECT_FALSE(fs::exists("extra.log"));
}

TEST_F(Cumain, ABaseNameMustLeaveRoomForAnExtension) {
    const std::string longest(196, 'b');
    scenario(longest);
    EXPECT_EQ(cumainRun(longest).status, 1);
    EXPECT_TRUE(fs::exists(longest + ".log"));
    EXPECT_EQ(cu::files.fnlog.str(), longest + ".log");

    for (const std::string& name : {std::string(197, 'c'), std::string(300, 'd')}) {
        SCOPED_TRACE(name.size());
        for (const bool typed : {false, true}) {
            const cutest::Run r = typed ? cumainRun("", name + "\n") : cumainRun(name + " x");
            EXPECT_EQ(r.status, 1);
            EXPECT_TRUE(r.out.ends_with(" Base name too long: more than 196 characters leave no room for the "
                                        "extensions of the 200-character file names.  Exiting program\n"))
                << r.out;
            EXPECT_EQ(r.err, "");
        }
    }
    for (const auto& e : fs::directory_iterator(".")) EXPECT_LE(e.path().filename().string().size(), 200u);
}

TEST_F(Cumain, ALogThatCannotBeCreatedStops) {
    const cutest::Run r = cumainRun("nowhere/scen");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Cannot create the log file nowhere/scen.log.  Exiting program\n"
                     "  cannot open \"nowhere/scen.log\": No such file or directory\n");
}

TEST_F(Cumain, AWrongResponseFileLineStopsWithOne) {
    writeFile("scen.rcu", "# files\nc = scen.ccu\n");
    const cutest::Run r = cumainRun("scen");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.out.ends_with("Reading response file\ninvalid file type string:\nc \n")) << r.out;
    EXPECT_TRUE(readFile("scen.log").ends_with("invalid file type string:\nc \n"));
}

TEST_F(Cumain, MethodTwoGoesToTheOtherUsesAfterTheMethod) {
    scenario("scen", "Title 1\nTitle 2\nTitle 3\n1990 1991\n2\nnot read\n");
    const cutest::Run r = cumainRun("scen");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "Reading response file\nReading Control File\nStarting summary of other uses\n"
                     "No file of type oth (OtherUses) is named in the response file scen.rcu\n");
    EXPECT_TRUE(contains(readFile("scen.log"), "Starting summary of other uses\n"));

    // With a file of other uses that holds no county: the report and the
    // end of the run.
    writeFile("scen.rcu", "ccu = scen.ccu\noth = scen.oth\n");
    writeFile("scen.oth", "   1990      1991\n");
    const cutest::Run done = cumainRun("scen");
    EXPECT_EQ(done.status, 0);
    EXPECT_TRUE(done.out.ends_with("Starting summary of other uses\nSuccessful Completion\n")) << done.out;
    EXPECT_TRUE(contains(readFile("scen.net"), " Project Total "));
}

TEST_F(Cumain, ANumberedErrorEndsTheRun) {
    scenario("scen", "Title 1\nTitle 2\nTitle 3\n1990 2090\n1\n");
    const cutest::Run r = cumainRun("scen");
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(contains(r.out, "Reading Control File\n error encountered - program aborted\n"
                                " Error 63. ->  The number of years of simulation exceeds the dimensions of DIM_NY."))
        << r.out;
    EXPECT_TRUE(contains(readFile("scen.log"), " Error 63. ->  "));
}

TEST_F(Cumain, TheCompletionLines) {
    ASSERT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace));
    EXPECT_EQ(stops([] { cu::cudone(); }), 0);
    EXPECT_EQ(out(), "Successful Completion\n");
    EXPECT_EQ(readFile("run.log"), "Successful Completion\n");

    console.clear();
    ASSERT_TRUE(io::open(cu::nlog, "run.log", io::Open::replace));
    cu::warnLog("Warning: an example");
    EXPECT_EQ(stops([] { cu::cudone(); }), 0);
    EXPECT_EQ(out(), "Successful Completion with warnings. See log file.\n");
    EXPECT_EQ(readFile("run.log"),
              "Warning: an example\nSuccessful Completion with warnings. See warnings listed above.\n");
    EXPECT_FALSE(io::isOpen(cu::nlog));
}

TEST_F(Cumain, EachRunStartsFromFreshData) {
    writeFile("a.rcu", "ccu = a.ccu\ndra = a.dra\n");
    writeFile("a.ccu", control);
    cumainRun("a");
    EXPECT_TRUE(cu::files.ldrain);
    EXPECT_EQ(cu::opts.nyr1, 1990);
    const cutest::Run r = cumainRun("b");
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(cu::files.ldrain);
    EXPECT_TRUE(cu::files.fnccu.blank());
    EXPECT_EQ(cu::opts.nyr1, 0);
}

// The example data set, copied to the test's directory.
void example() {
    const fs::path from = fs::path(TAVI_SOURCE_DIR) / "examples/kestrane-cu";
    for (const auto& e : fs::directory_iterator(from))
        if (e.path().extension() != ".log") fs::copy_file(e.path(), e.path().filename());
}

// What a run of the example shows.
const std::string exampleOut =
    "Reading response file\nReading Control File\nReading climate station file\n"
    "Processing Structure File\nReading Crop Characteristics File\nReading Acreage File\n"
    "Reading Frost Date File\nSummarizing input to file *.sum and processing\n"
    "Starting Blaney Criddle Process\nReading in *.kbc file\n Calculating consumptive use: \n"
    "  finished\nSuccessful Completion\n";

TEST_F(Cumain, TheExampleReadsEveryInputAndRunsTheMethod) {
    example();
    const cutest::Run r = cumainRun("kestrane");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, exampleOut);
    EXPECT_FALSE(cu::runid.lwarn);
    // Two stations at 39 and 41 degrees, 5200 and 6100 feet.
    EXPECT_EQ(cu::clim.nwsta, 2);
    EXPECT_EQ(cu::strs.nbasin, 2);
    // Pine Ditch takes half of each station; Canyon Canal, 1000 feet above
    // the first, is 3.5 degrees F cooler and 1.1 times wetter.
    EXPECT_FLOAT_EQ(cu::strs.stlat(1), 40);
    EXPECT_FLOAT_EQ(cu::strs.stelv(1), 5650);
    EXPECT_FLOAT_EQ(cu::strs.toro(2, 1), -3.5f);
    EXPECT_FLOAT_EQ(cu::strs.poro(2, 1), 1.1f);
    EXPECT_EQ(cu::crops.ncrop, 3);
    EXPECT_EQ(cu::crops.cpname(1).str(), "ALFALFA.TR21");
    EXPECT_EQ(cu::crops.cpcut3(1), 45);
    EXPECT_EQ(cu::opts.fyr1, 1990);
    // Frost dates: 04/30 and 05/10 at the two stations give Pine Ditch day
    // 125 in 1990; the second station lacks a date in 1991.
    EXPECT_FLOAT_EQ(cu::frost.fdspr1(1, 1), 125);
    EXPECT_FLOAT_EQ(cu::frost.fdspr2(1, 2), -999);
    EXPECT_FLOAT_EQ(cu::frost.fdspr2(2, 2), 128);  // 05/08 at the first station alone

    // The area totals.  1990: Pine Ditch 1200 acres of alfalfa 0.6 and
    // grass 0.4, Canyon Canal 3500 of alfalfa 0.5, corn 0.3 and grass 0.2;
    // 1991: 1150 of 0.5 and 0.5, and 3400 of 0.5, 0.25 and 0.25.
    EXPECT_FLOAT_EQ(cu::acre.t_area(1, 1), 1200);
    EXPECT_FLOAT_EQ(cu::acre.t_area(2, 1), 3500);
    EXPECT_FLOAT_EQ(cu::acre.t_area(1, 2), 1150);
    EXPECT_FLOAT_EQ(cu::acre.t_area(2, 2), 3400);
    EXPECT_FLOAT_EQ(cu::acre.tareay(1), 4700);
    EXPECT_FLOAT_EQ(cu::acre.tareay(2), 4550);
    const float crop[2][3] = {{720 + 1750, 480 + 700, 1050}, {575 + 1700, 575 + 850, 850}};
    for (int y = 1; y <= 2; ++y)
        for (int c = 1; c <= 3; ++c) EXPECT_FLOAT_EQ(cu::acre.carea(y, c), crop[y - 1][c - 1]) << y << " " << c;

    // The method.  Pine Ditch in July 1990: 67.75 F, half of 1.61 and 1.94
    // inches, 10.22 % daylight at 40 degrees: f = 6.92405, kt = 0.0173 x
    // 67.75 - 0.314 = 0.858075.  Alfalfa (kc 1.02 on 15 July) 6.06018 in,
    // grass (0.91) 5.40663 in; with 4 inches of depth, f(D) = 1.032707,
    // effective rain 1.48122 and 1.42812 in.  On 720 and 480 acres:
    // (4.57896 x 720 + 3.97851 x 480) / 12 = 433.878 acre-feet.
    EXPECT_NEAR(cu::cures.iwrcu(1, 1, 7), 433.878f, 0.02f);
    EXPECT_EQ(cu::kbc.ktsw(3), 0);
    EXPECT_EQ(cu::crops.ckind(3), 2);  // corn by percent of season
    EXPECT_TRUE(fs::exists("kestrane.obc"));
    EXPECT_TRUE(fs::exists("kestrane.sum"));
    EXPECT_EQ(fs::file_size("kestrane.BD1"), 20u + 3 * 93 + 6 * 43 + 2 * 28 + 2 * 24 * 24);
}

// The summaries and the requirement for tavilent of the example, against
// the files kept in tests/data/kestrane-cu, and their key values worked
// out by hand.
TEST_F(Cumain, TheExampleWritesItsSummariesAndTheRequirementForTavilent) {
    example();
    ASSERT_EQ(cumainRun("kestrane").status, 0);
    const std::string sum = readFile("kestrane.sum"), iwr = readFile("kestrane.iwr"), ddc = readFile("kestrane.ddc");
    EXPECT_EQ(sum, readFile(testkit::dataFile("kestrane-cu/kestrane.sum")));
    EXPECT_EQ(iwr, readFile(testkit::dataFile("kestrane-cu/kestrane.iwr")));
    EXPECT_EQ(ddc, readFile(testkit::dataFile("kestrane-cu/kestrane.ddc")));

    // The input summary.  The project's crops: alfalfa on 720 + 1750 acres
    // in 1990 and 575 + 1700 in 1991, grass on 480 + 700 and 575 + 850,
    // corn on 1050 and 850, of 4700 and 4550 acres.
    EXPECT_TRUE(contains(sum, "\n 1990       2470.      1180.      1050.      4700. "));
    EXPECT_TRUE(contains(sum, "\n 1991       2275.      1425.       850.      4550. "));
    // Corn, by percent of its season, shows its dates of *.cch; alfalfa
    // and grass go by date.
    EXPECT_TRUE(contains(sum, "\n       CORN_GRAIN.TR21               NO SOIL           1050.   5/ 1     10/31"));
    EXPECT_TRUE(contains(sum, "\n 1990  ALFALFA.TR21                  NO SOIL            720.  --/--     --/--"));
    // Pine Ditch weighs both stations by half, Canyon Canal the first alone.
    EXPECT_TRUE(contains(sum, "\n09152001    Pine Ditch" + std::string(99, ' ') + "\n    USC00051  0.50  0.50" +
                                  std::string(97, ' ') + "\n    USC00051  0.50  0.50" + std::string(97, ' ') +
                                  "\n09153501    Canyon Canal" + std::string(97, ' ') + "\n    USC00051  1.00  1.00"));

    // The requirement.  Pine Ditch in July 1990: 433.878 acre-feet (see
    // above); no season before April.  The project's July adds Canyon
    // Canal's.
    const float pine = cu::cures.iwrcu(1, 1, 7), canyon = cu::cures.iwrcu(2, 1, 7);
    EXPECT_NEAR(pine, 433.878f, 0.02f);
    EXPECT_TRUE(contains(iwr, "\n 1990    1200.    0.     0.     0.     10.    157.    368.    434.    366. ")) << iwr;
    const std::size_t project = iwr.find("\n 1990    4700.");
    ASSERT_NE(project, std::string::npos);
    EXPECT_EQ(iwr.substr(project + 1 + 58, 8), io::formatf("(f8.0)", {pine + canyon}));
    float annual = 0;
    for (int m = 1; m <= 12; ++m) annual += cu::cures.iwrcu(1, 1, m);
    EXPECT_TRUE(contains(iwr, io::formatf("(f10.0,f7.2)", {annual, annual / 1200})));
    // *.ddc: the study's calendar years, each year's structures in turn.
    const std::vector<std::string> rec = testkit::lines(ddc);
    ASSERT_EQ(rec.size(), 6u);
    EXPECT_EQ(rec[1], "    1/1990  -     12/1991 ACFT  CYR" + std::string(78, ' '));
    EXPECT_EQ(rec[2].substr(0, 17) + rec[2].substr(65, 8), "1990 09152001        434.");
    EXPECT_EQ(rec[3].substr(0, 17), "1990 09153501    ");
    EXPECT_EQ(rec[5].substr(0, 17), "1991 09153501    ");
}

// The supply-limited use of the ground-water example against the file kept
// in tests/data/kestrane-cu, and its key values worked out by hand.
TEST_F(Cumain, TheGroundWaterExampleWritesItsSupplyLimitedUse) {
    example();
    ASSERT_EQ(cumainRun("kestrane-gw").status, 0);
    const std::string wsl = readFile("kestrane-gw.wsl");
    EXPECT_EQ(wsl, readFile(testkit::dataFile("kestrane-cu/kestrane-gw.wsl")));
    const std::vector<std::string> l = testkit::lines(wsl);
    ASSERT_EQ(l.size(), 41u);
    EXPECT_EQ(l[8], std::string(38, ' ') + " SUPPLY-LIMITED CONSUMPTIVE USE (acre-ft)" + std::string(41, ' '));

    // Pine Ditch, July 1990, ground water first on its sprinklers with
    // wells.  The requirement of 433.878 acre-feet (see above; no winter
    // carry-over in the first summer) lies on 700 + 200 + 200 + 100 acres:
    // 253.096 on the flood land without wells, 72.313 on its sprinklers,
    // 72.313 on the flood land with wells and 36.156 on the sprinklers with
    // wells.  The farm gets 1600 x 0.8 = 1280 of the diversion and 25 of
    // tail water; the sprinklers without wells take 72.313 / 0.8 = 90.39,
    // the flood land without wells 253.096 / 0.55 = 460.17, and the rest,
    // 754.44 x 0.55 = 414.94, covers the flood land with wells.  The sprinklers with wells get no
    // surface water and draw no soil water; what the wells give them is not
    // counted: 433.878 x 1100 / 1200 = 397.72.
    const float pine = 433.878f * 1100 / 1200;
    EXPECT_NEAR(cu::cures.wslcu(1, 1, 7), pine, 0.02f);
    EXPECT_EQ(l[13].substr(0, 15), " 1990    1200. ");
    EXPECT_EQ(l[13].substr(58, 8), "    398.");
    // Canyon Canal, July 1990, its sprinklers' surface water to recharge:
    // the other 3300 of its 3500 acres get 5000 x 0.75 x 3300 / 3500 =
    // 3535.7, more than twice their requirement; the project's July adds
    // the two.
    const float canyon = cu::cures.iwrcu(2, 1, 7) * 3300 / 3500;
    EXPECT_NEAR(cu::cures.wslcu(2, 1, 7), canyon, 0.02f);
    EXPECT_EQ(l[37].substr(0, 15), " 1990    4700. ");
    EXPECT_EQ(l[37].substr(58, 8), io::formatf("(f8.0)", {pine + canyon}));
    EXPECT_EQ(l[37].substr(58, 8), "   1494.");
    // Pine Ditch's year 1990.  April to September the farm gets more than
    // the requirement needs (June, the tightest: 1400 x 0.8 + 20 = 1140
    // against 368 x (200 / 1200 / 0.8 + 900 / 1200 / 0.55) = 578), so each
    // month keeps 1100 / 1200 of its requirement.  October's 22 acre-feet
    // are met by the winter carry-over held in the soil (of 13500
    // acre-feet, less than half full), which is not supply-limited use:
    // alfalfa's rain after its harvest on 1 October (day 274, the mean of
    // the frost dates 5 October and 27 September) alone is 30 / 31 x 1.055
    // inches x 0.5 x 575 acres of 1991 / 12 = 24.46.
    EXPECT_LT(cu::cures.iwrcu(1, 1, 10), 24.46f);
    EXPECT_GT(cu::cures.iwrcu(1, 1, 10), 21.5f);
    EXPECT_EQ(cu::cures.wslcu(1, 1, 10), 0.0f);
    float year = 0;
    for (int m = 4; m <= 9; ++m) year += cu::cures.iwrcu(1, 1, m) * 1100 / 1200;
    EXPECT_EQ(l[13].substr(103), io::formatf("(f10.0,f7.2)", {year, year / 1200}));
    EXPECT_EQ(l[13].substr(103), "     1418.   1.18");
}

// The requirement per acre: the example's crops by their fractions on a
// nominal 100 acres of each structure, against the file kept in
// tests/data/kestrane-cu, and its key values worked out by hand.
TEST_F(Cumain, ThePerAcreExampleWritesItsRequirementPerAcre) {
    example();
    ASSERT_EQ(cumainRun("kestrane").status, 0);
    const float acres[2][2] = {{1200, 1150}, {3500, 3400}};
    float req[2][2][12];
    for (int i = 1; i <= 2; ++i)
        for (int y = 1; y <= 2; ++y)
            for (int m = 1; m <= 12; ++m) req[i - 1][y - 1][m - 1] = cu::cures.iwrcu(i, y, m);

    const cutest::Run r = cumainRun("kestrane-pa");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out, exampleOut);
    EXPECT_EQ(cu::opts.iacre, 0);
    const std::string iwr = readFile("kestrane-pa.iwr");
    EXPECT_EQ(iwr, readFile(testkit::dataFile("kestrane-cu/kestrane-pa.iwr")));
    // Two structure tables and no project table; no water supply, so no
    // *.wsl.
    EXPECT_FALSE(contains(iwr, " Project Total"));
    EXPECT_FALSE(fs::exists("kestrane-pa.wsl"));
    const std::vector<std::string> l = testkit::lines(iwr);
    ASSERT_EQ(l.size(), 31u);

    // Pine Ditch in July 1990: 60 nominal acres of alfalfa and 40 of grass,
    // (4.57896 x 60 + 3.97851 x 40) / 12 = 36.1565 acre-feet on 100 acres,
    // 0.3616 an acre: the 433.878 of its 1200 acres divided by them.  Its
    // area, 100 / 100 acres, shows as 1.
    EXPECT_NEAR(cu::cures.iwrcu(1, 1, 7), 36.1565f, 0.002f);
    EXPECT_EQ(l[13].substr(0, 14), " 1990       1.");
    EXPECT_EQ(l[13].substr(58, 8), "    0.36");
    // Every month and year of a structure is its requirement in acres
    // divided by the acres: 1200 and 1150, 3500 and 3400.  The acre-feet
    // per acre are the annual x 100 / 100 acres, the annual itself: Pine
    // Ditch's 1990 adds to about 1569 / 1200 = 1.31.
    for (int i = 1; i <= 2; ++i)
        for (int y = 1; y <= 2; ++y) {
            SCOPED_TRACE(10 * i + y);
            float ann = 0;
            for (int m = 1; m <= 12; ++m) {
                EXPECT_NEAR(cu::cures.iwrcu(i, y, m) / 100, req[i - 1][y - 1][m - 1] / acres[i - 1][y - 1], 1e-5f);
                ann += req[i - 1][y - 1][m - 1] / acres[i - 1][y - 1];
            }
            const std::string& row = l[std::size_t(13 + (i - 1) * 12 + (y - 1))];
            EXPECT_EQ(row.substr(1, 4), std::to_string(1989 + y));
            EXPECT_EQ(row.substr(103), io::formatf("(f10.2,f7.2)", {ann, ann}));
        }
    EXPECT_EQ(l[13].substr(103), "      1.31   1.31");
    // Canyon Canal in July 1990: 1162 acre-feet on 3500 acres, 0.33.
    EXPECT_EQ(l[25].substr(58, 8), "    0.33");
}

TEST_F(Cumain, TheExampleWithTheWaterSupplySplitsItsDiversionsByRight) {
    example();
    const cutest::Run r = cumainRun("kestrane-ws");
    EXPECT_EQ(r.status, 0);
    // The diversions split, then the method, then the farm water budget.
    EXPECT_EQ(r.out, cutest::replaced(exampleOut, "Reading Acreage File\n",
                                      "Reading in historic diversion file\n"
                                      "Processing Monthly Diversions with Single Admin Number\n"
                                      "Reading water supply file\nReading Acreage File\n"));
    EXPECT_TRUE(contains(readFile("kestrane-ws.log"), "\nReading water supply file\nReading Acreage File\n"));
    EXPECT_FALSE(cu::runid.lwarn);
    EXPECT_EQ(cu::opts.ISUPLY, 3);
    EXPECT_FLOAT_EQ(cu::cures.divsup(1, 1, 7), 1600);
    EXPECT_FLOAT_EQ(cu::cures.divsup(2, 2, 6), 4400);
    EXPECT_FLOAT_EQ(cu::strs.awcr(2), 3);  // soil moisture kept
    // Rights up to 25000 are senior: Pine Ditch 10 of its 25 cfs, Canyon
    // Canal 40 of 60.
    EXPECT_FLOAT_EQ(cu::wrdat.sentot(1), 10);
    EXPECT_FLOAT_EQ(cu::wrdat.juntot(1), 15);
    EXPECT_FLOAT_EQ(cu::wrdat.dectot(2), 60);
    // July 1990: Pine Ditch's senior 10 cfs x 1.9835 x 31 = 614.885 af of its
    // 1600, and 1600 - 1537.21 above its 25 cfs; Canyon Canal 2459.54 af of
    // 5000 senior, 5000 - 3689.31 above its 60 cfs.
    EXPECT_NEAR(cu::wrdat.senfrac(1, 1, 7), 0.384303f, 1e-6);
    EXPECT_NEAR(cu::wrdat.othfrac(1, 1, 7), 0.0392422f, 1e-6);
    EXPECT_NEAR(cu::wrdat.senfrac(2, 1, 7), 0.491908f, 1e-6);
    EXPECT_NEAR(cu::wrdat.othfrac(2, 1, 7), 0.262138f, 1e-6);
    EXPECT_EQ(cu::wrdat.senfrac(1, 2, 1), 1.0f);  // nothing diverted in January
    // Returns: Pine Ditch all by table 1 (60, 25, 10, 5 percent), Canyon
    // Canal half by table 1 and half by table 2 (40, 20, 10, 8, 6 ...).
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(1, 2), 0.25f);
    EXPECT_EQ(cu::wrdat.rettab(1, 5), 0.0f);
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(2, 1), 0.5f);
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(2, 4), 0.065f);
    EXPECT_FLOAT_EQ(cu::wrdat.rettab(2, 5), 0.03f);
    EXPECT_EQ(readFile("senper").substr(0, 114),
              "1990  09152001       1.000   1.000   1.000   1.000   0.683   0.425   0.384   0.473   0.850   1.000   "
              "1.000   1.000");
}

TEST_F(Cumain, TheDailyExampleRunsEachMethod) {
    example();
    // 15 July 1992 (day 197) at Kestrane Falls, 39 degrees and 5200 feet:
    // 88.74 and 52.66 F, 648.68 langleys, 10.98 millibars, 103.36 miles of
    // wind; the three days before average 20.88, 21.03 and 21.91 C.  The
    // reference evapotranspiration worked out by hand for each method, in
    // inches: alfalfa Penman-Monteith 0.3262507 (8.286767 mm; G 0.086332,
    // Rso 31.80300, Rn 13.91793, ra 53.45943), Modified Hargreaves 0.0085 x
    // 648.68 x 70.7 / 1498.6 = 0.2601256, the ASCE standardized tall
    // reference 0.3221781 (8.183325 mm; Ra 40.73190, Rn 15.14443); the sun
    // and the albedo of day 197, 15 July of the leap year.
    struct Method {
        int m;
        const char* start;
        const char* detail;
        float etr;
    } methods[] = {{3, "Starting Penman-Monteith Process", "kestrane-d3.opm", 0.3262507f},
                   {4, "Starting Modified Hargreave Process", "kestrane-d4.omh", 0.2601256f},
                   {5, "Starting ASCE Penman-Monteith Process", "kestrane-d5.opm", 0.3221781f}};
    for (const Method& m : methods) {
        SCOPED_TRACE(m.m);
        const std::string base = "kestrane-d" + std::to_string(m.m);
        const cutest::Run r = cumainRun(base);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.starts_with(
            "Reading response file\nReading Control File\nReading climate station file\n"
            "Processing Structure File\nReading Crop Characteristics File\nReading Acreage File\n"
            "Reading Frost Date File\nSummarizing input to file *.sum and processing\n" + std::string(m.start) +
            "\n begin init daily arrays\n end init daily arrays\n begin read tmx data\n begin read tmn data\n"
            " begin read rf data\n begin read rs2 data\n" + (m.m == 4 ? "" : " begin read edpt2 data\n") +
            " begin read wd2 data\n"))
            << r.out;
        EXPECT_TRUE(r.out.ends_with(" begin read wd2 data\nSuccessful Completion\n")) << r.out;
        EXPECT_FALSE(cu::runid.lwarn);
        EXPECT_EQ(cu::clim.nwsta, 1);
        EXPECT_NEAR(cu::dlyref.etref(1, 197), m.etr, 2e-6);
        // The structure's day of the detail file carries it.
        const std::string etr = io::formatf("(f7.3)", {m.etr});
        EXPECT_TRUE(contains(readFile(m.detail), "\n 197  Jul 15 " + etr)) << etr;
        EXPECT_TRUE(contains(readFile(base + ".sum"), m.m == 4 ? " Modified Hargreaves Weather Parameters = (St1) "
                                                                 "USC00051101     \n"
                                                               : " Penman-Monteith Weather Parameters = (St1) "
                                                                 "USC00051101         \n"));
        // Both ditches have requirements in July, each the evapotranspiration
        // less the effective precipitation.
        for (int i = 1; i <= 2; ++i) {
            EXPECT_GT(cu::cures.iwrcu(i, 1, 7), 100.0f) << i;
            EXPECT_FLOAT_EQ(cu::cures.etpot(i, 1, 7), cu::cures.effppt(i, 1, 7) + cu::cures.iwrcu(i, 1, 7));
        }
        EXPECT_EQ(fs::exists(base + ".BD1"), m.m != 4);
        if (m.m != 4) {
            EXPECT_EQ(fs::file_size(base + ".BD1"), 20u + 3 * 93 + 6 * 43 + 2 * 28 + 2 * 12 * 24);
        }
    }
}

// The budget of structure i, month by month: what was diverted, taken up
// again as tail water and pumped is what the crops used, what they did not
// use (the conveyance loss with it) and what the soil gained.  Land that
// leaves irrigation takes its share of the soil water with it.
void closes(int i) {
    const cu::Wsbud& b = cu::wsbud;
    const cu::Soil& s = cu::soil;
    float before = s.tot0;
    for (int m = 1; m <= cu::opts.nyrs; ++m) {
        if (m > 1 && cu::cures.soilcap(i, m) < cu::cures.soilcap(i, m - 1))
            before *= cu::cures.soilcap(i, m) / cu::cures.soilcap(i, m - 1);
        for (int l = 1; l <= 12; ++l) {
            const float in = cu::cures.divsup(i, m, l) + cu::budin.drnsup(i, m, l) + b.gwdiv(m, l);
            const float used = b.wslcu(m, l) + b.gwcu(m, l);
            const float left = b.divnc(m, l) + b.convloss(m, l) + b.gwnc(m, l);
            EXPECT_NEAR(in, used + left + s.eomsmt(m, l) - before, 0.01f) << i << " " << m << " " << l;
            EXPECT_NEAR(b.totnc(m, l), b.divnc(m, l) + b.gwnc(m, l), 0.01f);
            before = s.eomsmt(m, l);
        }
    }
}

// The farm budget of the example in each supply mode: the diversions alone
// with a presimulation of the soil, water rights with a year that lacks a
// month of diversion, rights and returns, and ground water with tail water
// and a subirrigated crop.
TEST_F(Cumain, TheExamplesBudgetClosesInEverySupplyMode) {
    example();
    const struct {
        const char* base;
        int isuply;
        const char* err;
    } cases[] = {
        {"kestrane-w1", 1,
         "Preparing Water Budget:\n  presimulation to initialize soil moisture\n  finished\n  final simulation\n"
         "Writing water budget output: \n  finished\n"},
        {"kestrane-w2", 2, "Preparing Water Budget:\nWriting water budget output: \n  finished\n"},
        {"kestrane-ws", 3, "Preparing Water Budget:\nWriting water budget output: \n  finished\n"},
        {"kestrane-gw", 4, "Preparing Water Budget:\nWriting water budget output: \n  finished\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        const cutest::Run r = cumainRun(c.base);
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_TRUE(r.out.ends_with("  finished\nSuccessful Completion\n")) << r.out;
        EXPECT_TRUE(contains(r.err, c.err)) << r.err;
        EXPECT_FALSE(cu::runid.lwarn);
        EXPECT_EQ(cu::opts.ISUPLY, c.isuply);
        EXPECT_TRUE(fs::exists(std::string(c.base) + ".wsl"));
        EXPECT_FALSE(fs::exists("temp1") || fs::exists("temp2"));
        // The structure tables in structure order, and the binary budget
        // file of the mode: one catalogue (after a presimulation too) and
        // a record for every structure and month.
        const std::string dwb = readFile(std::string(c.base) + ".dwb");
        EXPECT_EQ(dwb.find("    ID:    09152001    Pine Ditch"), 0u);
        EXPECT_NE(dwb.find("\n    ID:    09153501    Canyon Canal"), std::string::npos);
        const int ncol[] = {28, 47, 60, 37}, recl[] = {117, 193, 245, 153};
        EXPECT_EQ(fs::file_size(std::string(c.base) + ".BD1"),
                  std::uintmax_t(20 + 3 * 93 + ncol[c.isuply - 1] * 43 + 2 * 28 + 2 * 24 * recl[c.isuply - 1]));
        float use = 0;
        for (int i = 1; i <= cu::strs.nbasin; ++i) {
            cu::wsstruc(i);  // again, as the run budgeted it
            closes(i);
            use += cu::wsbud.wslcu(3, 13);
        }
        EXPECT_GT(use, 1000);

        if (c.isuply == 1) {
            // The final run starts from the soil water the presimulation
            // left (Canyon Canal, budgeted last).
            EXPECT_GT(cu::soil.smsave(1, 2), 0);
            EXPECT_NEAR(cu::soil.tot0, cu::soil.smsave(1, 2), 0.01f);
        } else if (c.isuply == 2) {
            // Canyon Canal lacks March 1991: its year takes the share of
            // the requirement that Pine Ditch, of its district, met.
            EXPECT_EQ(cu::wsmis.missyr(2, 2), 1);
            EXPECT_EQ(cu::idistr(cu::strs.bas_id(2).view()), 9);
            const float r = cu::wsmis.swmet(9, 2, 7);
            EXPECT_GT(r, 0.1f);
            EXPECT_LT(r, 1.001f);
            cu::wsstruc(2);
            const cu::Budin& p = cu::budin;
            const float need = cu::wsbud.iwrwp(2, 7) * r / cu::acre.t_area(2, 2);
            const float del = need * (p.swflac(2, 2) + p.swgwflac(2, 2)) / p.fleff(2, 2) +
                              need * (p.swspac(2, 2) + p.swgwspac(2, 2)) / p.seff(2, 2);
            EXPECT_NEAR(cu::cures.divsup(2, 2, 7), del / p.ceff(2, 2), 0.05f);
            EXPECT_TRUE(contains(readFile("kestrane-w2.sum"), io::formatf("(f8.2)", {cu::cures.divsup(2, 2, 7)})));
        } else if (c.isuply == 3) {
            // Canyon Canal's water not consumed in July returns by half in
            // the month.
            const cu::Wsbud& b = cu::wsbud;
            EXPECT_NEAR(b.rett(1, 7), b.divnc(1, 7) * 0.5f, 0.01f);
            EXPECT_LT(b.dept(1, 7), cu::cures.divsup(2, 1, 7));
        } else {
            // Canyon Canal's historic pumping goes on the land in full;
            // Pine Ditch pumps within its capacity of 150, and in 1991
            // sends the share of its 100 acres of sprinklers with wells
            // (of 1150) of 1500 x 0.8 + 25 of tail water to recharge.
            EXPECT_FLOAT_EQ(cu::cures.gwpump(2, 1, 7), 250);
            EXPECT_TRUE(contains(readFile("kestrane-gw.gwp"), "\n1990 09153501          0.      0.      0.     50."
                                                             "    120.    200.    250."));
            cu::wsstruc(1);
            for (int m = 1; m <= 2; ++m)
                for (int l = 1; l <= 12; ++l) EXPECT_LE(cu::cures.gwpump(1, m, l), 150.001f);
            EXPECT_GT(cu::cures.gwpump(1, 1, 7), 0);
            EXPECT_EQ(cu::wsbud.recharge(1, 13), 0);
            EXPECT_NEAR(cu::wsbud.recharge(2, 7), 1225.0f * 100 / 1150, 0.01f);
            // Grass is subirrigated: its July 1990 requirement on 480 acres,
            // 3.97851 inches (see the method above), from the method's
            // records; 575 acres in 1991.
            EXPECT_EQ(cu::opts.IFLOOD, 1);
            EXPECT_NEAR(cu::wsbud.sbiwr[0](1, 7), 3.97851f * 480 / 12, 0.05f);
            EXPECT_FLOAT_EQ(cu::wsbud.sbarea[0](1, 7), 480);
            EXPECT_FLOAT_EQ(cu::wsbud.sbarea[0](2, 7), 575);
        }
    }
}

TEST_F(Cumain, WithoutEffectivePrecipitationThePrecipitationFileIsNotOpened) {
    example();
    writeFile("kestrane.rcu", cutest::replaced(readFile("kestrane.rcu"), "Precipitation_Monthly = kestrane.ppt\n", ""));
    const cutest::Run with = cumainRun("kestrane");
    EXPECT_EQ(with.status, 1);
    EXPECT_TRUE(contains(with.out, "No file of type ppt (Precipitation_Monthly) is named")) << with.out;

    writeFile("kestrane.ccu", cutest::replaced(readFile("kestrane.ccu"), "1       effective precipitation: 1 SCS",
                                               "0       effective precipitation: none"));
    const cutest::Run without = cumainRun("kestrane");
    EXPECT_TRUE(without.out.ends_with("  finished\nSuccessful Completion\n")) << without.out;
    EXPECT_EQ(cu::opts.ieffp, 0);
    EXPECT_EQ(cu::wsmon.wsppt(1, 1, 7), 0.0f);
    EXPECT_EQ(cu::cures.effppt(1, 1, 7), 0.0f);
}

}  // namespace
