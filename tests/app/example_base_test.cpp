// The base-flow estimate of the example basin (examples/kestrane,
// kestranb.rsp) over its three water years, and a simulation that takes
// its results as base flows.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/example_fixture.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "io/format.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;
using testkit::readFile;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The records of a yearly file: the lines after its header.
std::vector<std::string> records(const std::string& file) {
    std::vector<std::string> r;
    for (const std::string& l : testkit::lines(readFile(file)))
        if (!l.empty() && l[0] != '#' && l[0] != ' ') r.push_back(l);
    return r;
}

// The value of month m (1 October) of node id in year y of a yearly file.
float value(const std::string& file, int y, const std::string& id, int m) {
    for (const std::string& l : records(file)) {
        std::int32_t year = 0;
        io::Text<12> node;
        std::vector<float> v(13);
        EXPECT_TRUE(io::parsef(l, "(i4,1x,a12,13f8.0)", {year, node, io::seq(v.data(), 13)}).ok());
        if (year == y && node == id) return v[std::size_t(m - 1)];
    }
    ADD_FAILURE() << "no record " << y << " " << id;
    return 0;
}

TEST_F(Example, BaseFlowsOfTheExample) {
    ASSERT_EQ(run("kestranb -baseflow"), 0);
    const std::string screen = console.screen();
    EXPECT_TRUE(screen.ends_with("\n Virgen; Successful Termination\n"
                                 "  Tavile; See detailed messages in file: kestranb.log\nStop 0\n"))
        << screen;
    EXPECT_TRUE(readFile("kestranb.log").ends_with("\n Virgen; Successful Termination\n"));

    // The gages of kestrane.rig and the two estimate nodes, in node order.
    const std::vector<std::string> xbm = records("kestranb.xbm");
    ASSERT_EQ(xbm.size(), 21u);
    EXPECT_EQ(records("kestranb.xbg").size(), 15u);
    EXPECT_EQ(records("kestranb.xbe").size(), 6u);
    // The head gage has nothing above it: its gaged flows.
    EXPECT_EQ(xbm[0], "1950 09150500        800.    600.    500.    450.    420.    600.   1500.   4000.   5000."
                      "   2500.   1200.    900.  18470.");
    // Elk Creek, October 1949: 300 gaged, Elk Lake's rise of 100 and its
    // net evaporation, (0.26 - 0.10) ft over the mean of 150 and 154
    // acres: 24.32.
    EXPECT_EQ(value("kestranb.xbm", 1950, "09153000", 1), 424.0f);
    // Stateline: 1450 gaged + 1170 diverted (290 + 880) - the returns of
    // the month, 40 % of Pine Ditch's 40 % (116), of Canyon Canal's 45 %
    // (396) and of Canyon Town Wells' 20 % (23 of 115): 214 + the wells'
    // depletion, 20 % of 115 + 100 + 24.32 = 2553.32.
    EXPECT_EQ(value("kestranb.xbm", 1950, "09155000", 1), 2553.0f);
    // Pine Creek at Mouth: Pine Creek at Gage and a tenth of the gain
    // between the gages, 200 + 0.1 x (2553.32 - 800 - 200 - 424.32).
    EXPECT_EQ(value("kestranb.xbm", 1950, "09151500", 1), 313.0f);
    // Elk Creek has no record for August 1951: neither has it, nor the
    // estimates made from it, nor their years.
    for (const char* id : {"09153000", "09151500", "09153500"}) {
        EXPECT_EQ(value("kestranb.xbm", 1951, id, 11), -999.0f) << id;
        EXPECT_EQ(value("kestranb.xbm", 1951, id, 13), -999.0f) << id;
    }
    EXPECT_GT(value("kestranb.xbm", 1951, "09155000", 11), 0.0f);

    // The records as kept.
    EXPECT_EQ(xbm, testkit::lines(readFile(testkit::dataFile("kestrane/kestranb-records.xbm"))));

    // Stateline's October row: the terms above, CU 174 + 484 + 92 of the
    // wells' 115 + 24.32.
    const std::string xbi = readFile("kestranb.xbi");
    EXPECT_TRUE(has(xbi, "1949 OCT    31 09155000         1450.        0.     1170.      214.       23.      100."
                         "       24.     2553.     2553. |        0.        0.      774.        0.      115. "
                         "Kestrane R at Stateline \n"))
        << xbi;
    // Canyon Canal has no record for December 1950: no diversion, and no
    // import either.
    EXPECT_TRUE(has(xbi, "1950 DEC    31 09155000         1196.        0.        0.      456."));
    // Elk Lake has none for August 1951: its content is July's, and the
    // fall to September's shows in September.
    EXPECT_TRUE(has(xbi, "1951 SEP    30 09153000          429.        0.        0.        0.        0.     -170."));
}

// The 31 days and the month total of node id in calendar month mo of a
// daily file.
std::vector<float> days(const std::string& file, int mo, const std::string& id) {
    for (const std::string& l : records(file)) {
        std::int32_t year = 0, month = 0;
        io::Text<12> node;
        std::vector<float> v(32);
        EXPECT_TRUE(io::parsef(l, "(i4,i4,1x,a12,31f8.2,f8.0)", {year, month, node, io::seq(v.data(), 32)}).ok());
        if (month == mo && node == id) return v;
    }
    ADD_FAILURE() << "no record " << mo << " " << id;
    return std::vector<float>(32);
}

TEST_F(Example, DailyBaseFlowsOfTheExample) {
    ASSERT_EQ(run("kestrany -baseflow"), 0);
    const std::string screen = console.screen();
    EXPECT_TRUE(screen.ends_with("   Daily Base flow at stream estimates:    *.xey\n\n Virgen; Successful Termination\n"
                                 "  Tavile; See detailed messages in file: kestrany.log\nStop 0\n"))
        << screen;
    // The five gages and two estimate nodes, every month of the water year.
    EXPECT_EQ(records("kestrany.xby").size(), 84u);
    EXPECT_EQ(records("kestrany.xgy").size(), 60u);
    EXPECT_EQ(records("kestrany.xey").size(), 24u);
    // Pine Creek at Gage (code 3) has nothing above it: its records.
    EXPECT_EQ(days("kestrany.xby", 10, "09151000")[0], 2.93f);
    // Head, October 1949: its 800 af are 13.0107 cfs, over its own shape
    // of 11, 12, ... averaging 400 / 31: day 1 11 x 13.0107 / 12.9032.
    EXPECT_NEAR(days("kestrany.xby", 10, "09150500")[0], 11.09f, 0.005f);
    // Elk Creek takes Head's shape for its 300 af (4.1592 cfs on day 1),
    // and Elk Lake at its node rises on a line from 2500 af to October's
    // 2600 (1.6263 cfs a day) and evaporates 0.16 ft over the month from
    // its 150 acres (0.39 cfs a day).
    EXPECT_NEAR(days("kestrany.xby", 10, "09153000")[0], 6.18f, 0.01f);
    // Pine Creek has no record for 10 May 1950: neither it nor the
    // estimates made from it have a base flow that day, nor a May or a
    // year; Stateline keeps its own.
    for (const char* id : {"09151000", "09151500", "09153500"}) {
        EXPECT_EQ(days("kestrany.xby", 5, id)[9], -999.0f) << id;
        EXPECT_EQ(days("kestrany.xby", 5, id)[31], -999.0f) << id;
        EXPECT_EQ(value("kestrany.xbm", 1950, id, 8), -999.0f) << id;
        EXPECT_EQ(value("kestrany.xbm", 1950, id, 13), -999.0f) << id;
    }
    EXPECT_GT(days("kestrany.xby", 5, "09155000")[9], 0.0f);
    EXPECT_GT(value("kestrany.xbm", 1950, "09155000", 13), 0.0f);
    // The days after the last of February: zeros.
    for (int d = 29; d <= 31; ++d) EXPECT_EQ(days("kestrany.xby", 2, "09155000")[std::size_t(d - 1)], 0.0f);
    // The averages of the one year are its months.
    EXPECT_TRUE(has(readFile("kestrany.xbi"), " Base Flow Estimate Information  ACFT From  1950 OCT  To  1950 SEP \n"));
    EXPECT_TRUE(has(readFile("kestrany.log"), "  Virout; Negative Flows at GAGE Summary  ACFT/day\n"));
}

TEST_F(Example, ASimulationTakesTheBaseFlowsOfTheExample) {
    ASSERT_EQ(run("kestranb -baseflow"), 0);
    resetModel();
    // The stations of the simulation: the nodes of kestranb.xbm.
    std::string ris;
    for (const char* id : {"09150500", "09151000", "09151500", "09153000", "09153500", "09154000", "09155000"})
        ris += io::formatf("(a12,a24,a12)", {io::Text<12>(id), io::Text<24>("base flow"), io::Text<12>(id)}) + "\n";
    testkit::writeFile("kestranx.ris", ris);
    std::string rsp = readFile("kestrans.rsp");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"= kestrane.ris", "= kestranx.ris"},
                                   {"= kestrane.rim", "= kestranb.xbm"}}) {
        const std::size_t k = rsp.find(from);
        ASSERT_NE(k, std::string::npos);
        rsp.replace(k, from.size(), to);
    }
    testkit::writeFile("kestranx.rsp", rsp);

    ASSERT_EQ(run("kestranx -simx"), 0) << console.screen();
    EXPECT_TRUE(has(readFile("kestranx.log"), "  Mdainp; Base Streamflow File (*.rim or *.xbm) \n     kestranb.xbm\n"));
    const std::vector<MonthWater> months = basinWater();
    ASSERT_EQ(months.size(), 36u);
    for (const MonthWater& w : months) {
        SCOPED_TRACE(std::to_string(w.year) + " month " + std::to_string(w.mon));
        EXPECT_NEAR(w.residual(), 0.0, 0.01);
    }
    // Every node drains to Stateline: the basin's water of October 1949 is
    // Stateline's base flow.
    EXPECT_NEAR(months[0].inflow, 2553.0, 0.5);
}

}  // namespace
}  // namespace tav
