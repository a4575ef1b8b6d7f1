// The base flows of the chain worked by hand (baseflow_fixture.h), and the
// variants of it: the ungaged-only run, an import, a well, gains, a gage
// month without a record, and soil moisture.
#include "baseflow/vircom.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "baseflow/baseflow_fixture.h"
#include "common/common.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using testkit::readFile;

using Chain = BaseflowRun;

// The months of node `id` in 1990 from January (the later ones 0), then
// its annual total, within half an acre-foot (the files round to whole
// acre-feet).
::testing::AssertionResult year1990(const YearRecords& r, const std::string& id,
                                    const std::vector<float>& want) {
    const auto it = r.find({1990, id});
    if (it == r.end()) return ::testing::AssertionFailure() << "no record of " << id;
    const std::vector<float>& got = it->second;
    for (std::size_t k = 0; k < 12; ++k) {
        const float w = k + 1 < want.size() ? want[k] : 0.0f;
        if (std::abs(got[k] - w) > 0.5f)
            return ::testing::AssertionFailure() << id << " month " << k + 1 << ": " << got[k] << " != " << w;
    }
    if (std::abs(got[12] - want.back()) > 0.5f)
        return ::testing::AssertionFailure() << id << " total " << got[12] << " != " << want.back();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult columns(const std::vector<float>& got, const std::array<float, 14>& want) {
    for (std::size_t k = 0; k < 14; ++k)
        if (std::abs(got[k] - want[k]) > 0.5f)
            return ::testing::AssertionFailure() << "column " << k + 1 << ": " << got[k] << " != " << want[k];
    return ::testing::AssertionSuccess();
}

// The negative tallies of the run at the five nodes: counts and af.
void tallies(const std::array<std::int32_t, 5>& counts, const std::array<float, 5>& sums) {
    for (std::int32_t is = 1; is <= 5; ++is) {
        EXPECT_EQ(vir2.nneg(is), counts[std::size_t(is - 1)]) << "N" << is;
        EXPECT_NEAR(vir2.sneg(is), sums[std::size_t(is - 1)], 0.5f) << "N" << is;
    }
}

TEST_F(Chain, TheChainWorkedByHand) {
    ASSERT_EQ(run(), -1) << screen << log();
    EXPECT_TRUE(shows("\n Virgen; Successful Termination\n")) << screen;

    const YearRecords xbm = yearly("chain.xbm");
    // N2: its gaged flow, nothing man-made above it.
    EXPECT_TRUE(year1990(xbm, "N2", {6000, 5000, 11000}));
    // N4, January: gaged 9000 + D3's 3000 - the 720 of its 1200 af return
    // (40 % of 3000) that came back in the month + R3's rise of 500.
    // February: 7000 + 2000 - (480 + 480) - 200 = 7840.  March: February's
    // lagged 320 af only: -320, written 0.
    EXPECT_TRUE(year1990(xbm, "N4", {11780, 7840, 19620}));
    // N5 = Q4 + 0.2 (Q4 - Q2): 11780 + 0.2 x 5780 = 12936; 7840 + 0.2 x
    // 2840 = 8408; March 0 from the 0 of N4.
    EXPECT_TRUE(year1990(xbm, "N5", {12936, 8408, 21344}));
    EXPECT_EQ(xbm.size(), 6u) << "the gage and estimate nodes, both years";
    for (const char* id : {"N1", "N3"}) EXPECT_EQ(xbm.count({1990, id}), 0u) << id;
    // The second year: nothing at all.
    for (const char* id : {"N2", "N4", "N5"})
        for (float v : xbm.at({1991, id})) EXPECT_EQ(v, 0.0f) << id;

    // The gage nodes in *.xbg, the estimate node in *.xbe, the same records.
    const YearRecords xbg = yearly("chain.xbg"), xbe = yearly("chain.xbe");
    EXPECT_EQ(xbg.size(), 4u);
    EXPECT_EQ(xbg.at({1990, "N4"}), xbm.at({1990, "N4"}));
    EXPECT_EQ(xbe.size(), 2u);
    EXPECT_EQ(xbe.at({1990, "N5"}), xbm.at({1990, "N5"}));

    // N4's January in *.xbi: Gauged 9000, Divert 3000, Return 720, Delta
    // Sto 500, Total and w/o 11780, CU 1800 (60 % of 3000), Loss 0 (all of
    // the return comes back).
    EXPECT_TRUE(columns(row("1990 JAN", "N4"), {9000, 0, 3000, 720, 0, 500, 0, 11780, 11780, 0, 0, 1800, 0, 0}));
    // March: the return alone; the total keeps the negative, w/o does not.
    EXPECT_TRUE(columns(row("1990 MAR", "N4"), {0, 0, 0, 320, 0, 0, 0, -320, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(columns(row("1990 JAN", "N2"), {6000, 0, 0, 0, 0, 0, 0, 6000, 6000, 0, 0, 0, 0, 0}));
    // N4's March, counted once: -1 and -320 af.
    tallies({0, 0, 0, -1, 0}, {0, 0, 0, -320, 0});
    // R3 ends the run at the content of the last month.
    EXPECT_FLOAT_EQ(rs1.cursto(1), 2300.0f);
}

TEST_F(Chain, VariantsOfTheChain) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        std::int32_t option;
        std::vector<float> n2, n4, n5;     // 1990 in *.xbm: months from January, then the total
        std::array<float, 14> n4January;   // N4's January row of *.xbi
        std::array<std::int32_t, 5> counts;
        std::array<float, 5> sums;
    } cases[] = {
        // The ungaged-only run: the gaged flows alone; N5 = 9000 + 0.2 x
        // 3000; February 7000 + 0.2 x 2000.
        {"ungaged only", [] {}, 9, {6000, 5000, 11000}, {9000, 7000, 16000}, {9600, 7400, 17000},
         {9000, 0, 0, 0, 0, 0, 0, 9000, 9000, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}},
        // D1 imports 310 af in January: it comes out at N1 and below, and
        // has no return.  N5 = 11470 + 0.2 x (11470 - 5690).
        {"an import",
         [] { replace("chain.ddh", "1990 D1", monthly(1990, "D1", {-310})); }, 1,
         {5690, 5000, 10690}, {11470, 7840, 19310}, {12626, 8408, 21034},
         {9000, 310, 3000, 720, 0, 500, 0, 11470, 11470, 0, 0, 1800, 0, 0}, {0, 0, 0, -1, 0}, {0, 0, 0, -320, 0}},
        // W3 pumps 310 af at N3, depleting N3 by all of it in the month
        // and returning half (155 af) there; its use is the other half.
        // N4: 11780 + 310 - 155; N5 = 11935 + 0.2 x 5935.
        {"a well",
         [] { wellAtN3(310, 0); },
         1, {6000, 5000, 11000}, {11935, 7840, 19775}, {13122, 8408, 21530},
         {9000, 0, 3000, 875, 310, 500, 0, 11935, 11935, 0, 0, 1955, 0, 310}, {0, 0, 0, -1, 0}, {0, 0, 0, -320, 0}},
        // D3 without a January record: no diversion and no return.  N4
        // 9000 + 500 in January, 7000 + 2000 - 480 - 200 in February.
        {"a diversion month without a record",
         [] { replace("chain.ddh", "1990 D3", monthly(1990, "D3", {-999, 2000})); }, 1, {6000, 5000, 11000},
         {9500, 8320, 17820}, {10200, 8984, 19184}, {9000, 0, 0, 0, 0, 500, 0, 9500, 9500, 0, 0, 0, 0, 0},
         {0, 0, 0, -1, 0}, {0, 0, 0, -320, 0}},
        // R3 without a February record: its content is taken as January's,
        // and the fall to 2300 shows in March.  N4: 7000 + 2000 - 960 in
        // February, -320 - 200 in March.
        {"a content month without a record",
         [] { replace("chain.eom", "1990 R3", monthly(1990, "R3", {2500, -999, 2300, 2300, 2300, 2300, 2300, 2300,
                                                                   2300, 2300, 2300, 2300})); },
         1, {6000, 5000, 11000}, {11780, 8040, 19820}, {12936, 8648, 21584},
         {9000, 0, 3000, 720, 0, 500, 0, 11780, 11780, 0, 0, 1800, 0, 0}, {0, 0, 0, -1, 0}, {0, 0, 0, -520, 0}},
        // Variable efficiency: D3's use is its requirement, 1500 af of the
        // 3000 in January, 1000 of the 2000 in February; so the return of
        // January is 900 (60 % of 1500), of February 600 + 600, of March
        // 400.  N5: 11600 + 0.2 x 5600, 7600 + 0.2 x 2600.
        {"variable efficiency", [] { variableEfficiency(); }, 1, {6000, 5000, 11000}, {11600, 7600, 19200},
         {12720, 8120, 20840}, {9000, 0, 3000, 900, 0, 500, 0, 11600, 11600, 0, 0, 1500, 0, 0}, {0, 0, 0, -1, 0},
         {0, 0, 0, -400, 0}},
        // Gains: N4 keeps 11780 - 6000 in January, 7840 - 5000 in
        // February, and its March -320 (counted); N5, made from the totals,
        // comes out at -320 + 0.2 x -320 = -384 in March: counted, written 0.
        {"gains", [] { control("Streamflow_Type", "2"); }, 1, {6000, 5000, 11000}, {5780, 2840, -320, 8300},
         {12936, 8408, 21344}, {9000, 0, 3000, 720, 0, 500, 0, 11780, 11780, 0, 0, 1800, 0, 0}, {0, 0, 0, -1, 1},
         {0, 0, 0, -320, -384}},
        // N2 without a record for January: N2 and N5, which uses it, have
        // none; N4 keeps its own measured 9000 and all it had.  The
        // tallies are those of the chain.
        {"a gage month without a record, acre-feet",
         [] { replace("chain.rih", "1990 N2", monthly(1990, "N2", {-999, 5000})); }, 1, {-999, 5000, -999},
         {11780, 7840, 19620}, {-999, 8408, -999}, {9000, 0, 3000, 720, 0, 500, 0, 11780, 11780, 0, 0, 1800, 0, 0},
         {0, 0, 0, -1, 0}, {0, 0, 0, -320, 0}},
        // The same with the flows in cfs: 5000 af over February's 28 days
        // are 90.028 cfs, 9000 over January's 31 146.369 cfs.
        {"a gage month without a record, cfs",
         [] {
             testkit::writeFile("chain.rih",
                                "    1/1990  -     12/1991  CFS  CYR\n" +
                                    monthly(1990, "N2", {-999, 5000 / (1.9835f * 28)}, "f8.3") + "\n" +
                                    monthly(1990, "N4", {9000 / (1.9835f * 31), 7000 / (1.9835f * 28)}, "f8.3") +
                                    "\n" + monthly(1991, "N2", {}) + "\n" + monthly(1991, "N4", {}) + "\n");
         },
         1, {-999, 5000, -999}, {11780, 7840, 19620}, {-999, 8408, -999},
         {9000, 0, 3000, 720, 0, 500, 0, 11780, 11780, 0, 0, 1800, 0, 0}, {0, 0, 0, -1, 0}, {0, 0, 0, -320, 0}},
        // Gains with N2 at -100 af in January (its 0 af less an import of
        // 100 at D1) and 50 in every later month: the total is 450, the
        // running total below 0 after January notwithstanding.  N4 gages
        // 50 more than the chain from February on.  January: N4 9000 - 100
        // + 3000 - 720 + 500 = 11680, its gain that less N2's -100; N5 =
        // 11680 + 0.2 x 11780.  February: N4 7050 + 2000 - 960 - 200 =
        // 7890, gain 7840; N5 7890 + 0.2 x 7840.  March: N4 50 - 320 = -270
        // (gain -320), N5 -270 + 0.2 x -320 = -334, both counted.  Later N5
        // is 50.
        {"a negative gain",
         [] {
             control("Streamflow_Type", "2");
             const std::vector<float> fifty(12, 50.0f);
             std::vector<float> n2 = fifty, n4 = fifty;
             n2[0] = 0;
             n4[0] = 9000;
             n4[1] = 7050;
             replace("chain.rih", "1990 N2", monthly(1990, "N2", n2));
             replace("chain.rih", "1990 N4", monthly(1990, "N4", n4));
             replace("chain.ddh", "1990 D1", monthly(1990, "D1", {-100}));
         },
         1, {-100, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 450}, {11780, 7840, -320, 19300},
         {14036, 9458, 0, 50, 50, 50, 50, 50, 50, 50, 50, 50, 23944},
         {9000, 100, 3000, 720, 0, 500, 0, 11680, 11680, 0, 0, 1800, 0, 0}, {0, -1, 0, -1, 1},
         {0, -100, 0, -270, -334}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on the data set as it comes.
        restore();
        for (const char* f : {"chain.wes", "chain.weh", "chain.ipy", "chain.ddc"}) std::filesystem::remove(f);
        c.edit();
        ASSERT_EQ(run(c.option), -1) << screen << log();
        const YearRecords xbm = yearly("chain.xbm");
        EXPECT_TRUE(year1990(xbm, "N2", c.n2));
        EXPECT_TRUE(year1990(xbm, "N4", c.n4));
        EXPECT_TRUE(year1990(xbm, "N5", c.n5));
        EXPECT_TRUE(columns(row("1990 JAN", "N4"), c.n4January));
        tallies(c.counts, c.sums);
    }
}

// Soil moisture under variable efficiency: each ditch's soil holds 0.5 x
// 100 acres x 2.0 = 100 af and starts half full.  D3's requirement is 1500
// af in January and 1400 in February.  January: of its 3000 af at 60 %,
// 1500 are used and 50 of the 300 left over fill its soil, so 1450 return
// (870 now, 580 in February).  February: 2000 at 60 % give 1200, short of
// 1400 by 200; the soil gives its 100, so CU 1300, and 800 return (480 now,
// 320 in March).  N4: 9000 + 3000 - 870 + 500 = 11630 in January, 7000 +
// 2000 - (580 + 480) - 200 = 7740 in February, -320 in March, written 0.
// N5 = Q4 + 0.2 (Q4 - Q2): 12756 and 8288.
//
// A well-only W3 at N3 on 100 acres (its soil the same 100 af, half full),
// 50 % efficient, pumping 400 af in January against a requirement of 150,
// and nothing in February against 100: January 150 used, 50 into its soil,
// 200 back at N3 and all 400 depleted there; in February its soil gives the
// 100.  N4 in January 11630 + 400 - 200 = 11830, N5 11830 + 0.2 x 5830.
TEST_F(Chain, SoilMoistureFillsAndGivesBackUnderVariableEfficiency) {
    struct Case {
        const char* name;
        bool well;
        std::vector<float> n4, n5;          // 1990 in *.xbm
        std::array<float, 14> jan, feb;    // N4's rows of *.xbi
    } cases[] = {
        {"a ditch", false, {11630, 7740, 19370}, {12756, 8288, 21044},
         {9000, 0, 3000, 870, 0, 500, 0, 11630, 11630, 50, 0, 1500, 0, 0},
         {7000, 0, 2000, 1060, 0, -200, 0, 7740, 7740, 0, 100, 1300, 0, 0}},
        {"a ditch and a well-only structure", true, {11830, 7740, 19570}, {12996, 8288, 21284},
         {9000, 0, 3000, 1070, 400, 500, 0, 11830, 11830, 100, 0, 1650, 0, 400},
         {7000, 0, 2000, 1060, 0, -200, 0, 7740, 7740, 0, 200, 1400, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        variableEfficiency();
        std::string ddc = "    1/1990  -     12/1991 ACFT  CYR\n";
        std::string par = "D1            0.5\nD3            0.5\n";
        for (int y : {1990, 1991}) {
            ddc += monthly(y, "D1", {}) + "\n" + monthly(y, "D3", y == 1990 ? std::vector<float>{1500, 1400} :
                                                                             std::vector<float>{}) + "\n";
            if (c.well) ddc += monthly(y, "W3", y == 1990 ? std::vector<float>{150, 100} : std::vector<float>{}) + "\n";
        }
        if (c.well) {
            wellAtN3(400, 100);
            append("chain.ipy", "1990 W3            1.00  0.50  0.80    100.      0.        0.00 0.    100.\n"
                                "1991 W3            1.00  0.50  0.80    100.      0.        0.00 0.    100.\n");
            par += "W3            0.5\n";
        }
        testkit::writeFile("chain.ddc", ddc);
        control("Soil_Moisture_Depth", "2.0");
        testkit::writeFile("chain.par", par);
        append("chain.rsp", "SoilMoisture = chain.par\n");
        ASSERT_EQ(run(), -1) << screen << log();

        const YearRecords xbm = yearly("chain.xbm");
        EXPECT_TRUE(year1990(xbm, "N2", {6000, 5000, 11000}));
        EXPECT_TRUE(year1990(xbm, "N4", c.n4));
        EXPECT_TRUE(year1990(xbm, "N5", c.n5));
        // ToSoilM and FrSoilM (columns 10 and 11) at and below the
        // structures, not above.
        EXPECT_TRUE(columns(row("1990 JAN", "N4"), c.jan));
        EXPECT_TRUE(columns(row("1990 FEB", "N4"), c.feb));
        EXPECT_TRUE(columns(row("1990 FEB", "N2"), {5000, 0, 0, 0, 0, 0, 0, 5000, 5000, 0, 0, 0, 0, 0}));
        // D3's soil (and W3's) is empty after February; D1's, never used,
        // still half full.
        EXPECT_NEAR(soilc.soils(2), 0.0f, 0.01f);
        EXPECT_NEAR(soilc.soils(1), 50.0f, 0.01f);
        if (c.well) EXPECT_NEAR(soilc.soilsw(1), 0.0f, 0.01f);
        tallies({0, 0, 0, -1, 0}, {0, 0, 0, -320, 0});
    }
}

TEST_F(Chain, AGageMonthWithoutARecordShowsItsMarkInTheInformation) {
    replace("chain.rih", "1990 N2", monthly(1990, "N2", {-999, 5000}));
    ASSERT_EQ(run(), -1) << log();
    // Gauged, Total and w/o of N2 are -999; nothing else is made up.
    EXPECT_TRUE(columns(row("1990 JAN", "N2"), {-999, 0, 0, 0, 0, 0, 0, -999, -999, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(columns(row("1990 FEB", "N2"), {5000, 0, 0, 0, 0, 0, 0, 5000, 5000, 0, 0, 0, 0, 0}));
}

TEST_F(Chain, TheUngagedOnlyRunWritesItsOwnTitles) {
    const auto title = [](const std::string& file) {
        for (const std::string& l : testkit::lines(readFile(file)))
            if (l.starts_with("# *.")) return l.substr(0, l.find_last_not_of(' ') + 1);
        return std::string();
    };
    ASSERT_EQ(run(9), -1) << log();
    EXPECT_EQ(title("chain.xbi"), "# *.xbi       Baseflow data at gauges via BaseflowX option");
    EXPECT_EQ(title("chain.xbm"), "# *.xbm       Baseflows Gaged and Ungaged via BaseflowX option");
    EXPECT_EQ(title("chain.xbg"), "# *.xbg       Base Flow at Stream Gages");
    EXPECT_TRUE(log().find("\n\n Baseflow Option = basefx (Ungaged Locations Only)\n\n\n") != std::string::npos);

    ASSERT_EQ(run(1), -1) << log();
    EXPECT_EQ(title("chain.xbi"), "# *.xbi       Base flow information at stream gauge locations");
    EXPECT_EQ(title("chain.xbm"), "# *.xbm       Base Flow Results - Monthly");
    EXPECT_EQ(title("chain.xbe"), "# *.xbe       Base Flow at Stream Estimates");
    EXPECT_TRUE(log().find("\n\n Baseflow Option = base (Standard)\n\n\n") != std::string::npos);
}

}  // namespace
}  // namespace tav
