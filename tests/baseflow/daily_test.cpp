// The chain of baseflow_fixture.h made daily (dailyChain): its January
// worked by hand, the daily files, the day rows, the days after a month's
// last, the rows of one gage alone, and a gage day without a record.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "baseflow/baseflow_fixture.h"
#include "common/common.h"
#include "frame/chekts.h"
#include "input/daydata.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using testkit::readFile;

using DailyChain = BaseflowRun;

::testing::AssertionResult near(const std::vector<float>& got, const std::vector<float>& want, float tol) {
    for (std::size_t k = 0; k < want.size(); ++k)
        if (std::abs(got[k] - want[k]) > tol)
            return ::testing::AssertionFailure() << "value " << k + 1 << ": " << got[k] << " != " << want[k];
    return ::testing::AssertionSuccess();
}

// Days 1 to 31: first on day 1, then `rest`.
std::vector<float> january(float first, float rest) {
    std::vector<float> v(31, rest);
    v[0] = first;
    return v;
}

std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST_F(DailyChain, JanuaryWorkedByHand) {
    dailyChain();
    ASSERT_EQ(run(), -1) << screen << log();
    EXPECT_TRUE(shows("\n Virgen; Successful Termination\n")) << screen;

    // N4 on day 1: 150 gaged + 50 diverted - 12 (60 % of the day's return
    // of D3, 40 % of 50) + 10.08 (R3 rises 20 af, over 1.9835 af per cfs
    // and day) = 198.08; from day 2 on the return of the day before comes
    // back too (8): 190.08.  The month: (198.08 + 30 x 190.08) x 1.9835 =
    // 11,703.6 af.
    const std::vector<float> n4 = dayRecord("chain.xby", 1, "N4");
    EXPECT_TRUE(near(n4, january(198.08f, 190.08f), 0.005f));
    EXPECT_EQ(n4[31], 11704.0f);
    // N5 = Q4 + 0.2 (Q4 - Q2): 198.08 + 0.2 x 98.08 and 190.08 + 0.2 x
    // 90.08.  N2 has nothing above it.
    const std::vector<float> n5 = dayRecord("chain.xby", 1, "N5");
    EXPECT_TRUE(near(n5, january(217.70f, 208.10f), 0.005f));
    EXPECT_TRUE(near(dayRecord("chain.xby", 1, "N2"), january(100, 100), 0.0f));
    // The gage nodes in *.xgy, the estimate node in *.xey, nothing else.
    EXPECT_EQ(dayRecord("chain.xgy", 1, "N4"), n4);
    EXPECT_EQ(dayRecord("chain.xey", 1, "N5"), n5);
    const auto records = [](const std::string& file) {
        std::size_t n = 0;
        for (const std::string& l : testkit::lines(readFile(file)))
            if (l.starts_with("1990")) ++n;
        return n;
    };
    EXPECT_EQ(records("chain.xby"), 36u);
    EXPECT_EQ(records("chain.xgy"), 24u);
    EXPECT_EQ(records("chain.xey"), 12u);

    // *.xbm takes the month's volume.
    EXPECT_NEAR(yearly("chain.xbm").at({1990, "N4"})[0], 11704.0f, 0.5f);

    // N4's row of day 2 in *.xbx, in cfs: CU is D3's 60 % of 50.
    EXPECT_TRUE(near(row("1990 JAN     2", "N4", "chain.xbx"),
                     {150, 0, 50, 20, 0, 10.08f, 0, 190.08f, 190.08f, 0, 0, 30, 0, 0}, 0.005f));
    // Its January row in *.xbi: the month's averages in acre-feet, 150 x
    // 61.4885, 50 x 61.4885, (12 + 30 x 20) x 1.9835 and 31 x 20.
    EXPECT_TRUE(near(row("1990 JAN", "N4"), {9223, 0, 3074, 1214, 0, 620, 0, 11704, 11704, 0, 0, 1845, 0, 0}, 0.5f));

    const std::string xbx = readFile("chain.xbx");
    EXPECT_NE(xbx.find("# *.xbx       Baseflow Information - Daily"), std::string::npos);
    EXPECT_NE(xbx.find(" Naturalized Flow Estimate Information From  1990 JAN  To  1990 DEC \n"), std::string::npos);
    EXPECT_NE(xbx.find("\nNaturalized Flow Information  CFS\n"), std::string::npos);
    const std::string xby = readFile("chain.xby");
    EXPECT_NE(xby.find("# *.xby       Baseflow Results - Daily"), std::string::npos);
    EXPECT_NE(xby.find("\n    1/1990  -     12/1990  CFS  CYR\n"), std::string::npos) << xby;

    EXPECT_TRUE(logHas("\n   Virgen; Calling dayest iin, i12 20 0\n")) << log();
    const std::string end = "\n Virgen; Baseflow Results Monthly \n"
                            "   Monthly Base flow information:          *.xbi\n"
                            "   Monthly Base flow data for simulation:  *.xbm\n"
                            "   Monthly Base flow at stream gages:      *.xbg\n"
                            "   Monthly Base flow at stream estimates:  *.xbe\n\n" +
                            std::string(72, '_') +
                            "\n Virgen; Baseflow Results Daily   \n"
                            "   Daily Base flow information:            *.xbx\n"
                            "   Daily Base flow data for simulation:    *.xby\n"
                            "   Daily Base flow at stream gages:        *.xgy\n"
                            "   Daily Base flow at stream estimates:    *.xey\n\n"
                            " Virgen; Successful Termination\n";
    EXPECT_TRUE(screen.ends_with(end)) << screen;
    EXPECT_TRUE(shows(" Vircom; Year  1990 Month  JAN  Day    31"));
    // The monthly ring slot moved once a month, round the monthly ring of
    // two slots: twelve times.
    EXPECT_EQ(ind.imo, 2);
    // The daily ring turned every day, round its two slots: 365 times.
    EXPECT_EQ(daycom.idcyc, 1);
}

TEST_F(DailyChain, ADailySimulationReadsTheDailyRecordsAsItsBaseFlows) {
    dailyChain();
    ASSERT_EQ(run(), -1) << log();
    // As the daily input of a simulation opens its daily base flows: the
    // header checked, the file at the first month of the run.
    io::Text<256> name = "chain.xby";
    float facx = 0;
    std::int32_t dummy = 0;
    ASSERT_EQ(stopCode([&] {
                  chekpor(0, 81, ind.nlog, -1, 2, 3, 1990, daycom.imstr, 1, 13, facx, names.cyr1, maxfn, 1, dummy,
                          charx.fpath1, name);
              }),
              -1)
        << log();
    ASSERT_EQ(dummy, 0);
    // Its records, month by month, in every node's order.
    for (std::int32_t mon : {1, 2}) {
        SCOPED_TRACE(mon);
        const std::int32_t days = mon == 1 ? 31 : 28;
        ASSERT_EQ(daydata(0, 81, 1, maxrun, 3, ind.nlog, 1990, mon, days, daycom.qdxrun, daycomc.idsrun), 3);
        for (std::int32_t j = 1; j <= 3; ++j) {
            const std::vector<float> want = dayRecord("chain.xby", mon, daycomc.idsrun(j).str());
            for (std::int32_t d = 1; d <= 31; ++d) EXPECT_EQ(daycom.qdxrun(d, j), want[std::size_t(d - 1)]) << j << " " << d;
        }
    }
    EXPECT_EQ(daycomc.idsrun(2), "N4");
    io::close(81);
}

TEST_F(DailyChain, VariantsOfTheDailyJanuary) {
    struct Case {
        const char* name;
        std::function<void()> edit;
        std::int32_t option;
        float n4, n5;  // their base flows of day 2 in *.xby
    } cases[] = {
        {"standard", [] {}, 1, 190.08f, 208.10f},
        // Gains: N4 keeps 190.08 - 100; N5 is made from the totals.
        {"gains", [] { control("Streamflow_Type", "2"); }, 1, 90.08f, 208.10f},
        // The gaged flows alone: N5 = 150 + 0.2 x 50.
        {"ungaged only", [] {}, 9, 150.0f, 160.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restore();
        dailyChain();
        c.edit();
        ASSERT_EQ(run(c.option), -1) << screen << log();
        EXPECT_NEAR(dayRecord("chain.xby", 1, "N4")[1], c.n4, 0.005f);
        EXPECT_NEAR(dayRecord("chain.xby", 1, "N5")[1], c.n5, 0.005f);
    }
    // The ungaged-only run writes its own daily titles; its daily records
    // hold cfs, and say so, whatever the output units.
    EXPECT_NE(readFile("chain.xby").find("# *.xby       Baseflow results - Daily via BaseflowX option"),
              std::string::npos);
    EXPECT_NE(readFile("chain.xby").find("\n    1/1990  -     12/1990  CFS  CYR\n"), std::string::npos);
    EXPECT_NE(readFile("chain.xbx").find("# *.xbx       Baseflow Information via Baseflowx - Daily"),
              std::string::npos);
}

TEST_F(DailyChain, AMonthOfTwentyEightDaysFillsItsThirtyOneDaysWithZeros) {
    dailyChain();
    ASSERT_EQ(run(), -1) << log();
    for (const char* id : {"N2", "N4", "N5"}) {
        const std::vector<float> feb = dayRecord("chain.xby", 2, id);
        for (int d = 29; d <= 31; ++d) EXPECT_EQ(feb[std::size_t(d - 1)], 0.0f) << id << " day " << d;
        EXPECT_GT(feb[27], 0.0f) << id;
    }
    // January takes records 1 to 62, February's 28 days 63 to 118; its
    // days 29 to 31 are records 119 to 124, each gage one a day, so March
    // begins at record 62 x 2 + 1.
    const std::string log = this->log();
    std::string february;
    for (int d = 29, rec = 119; d <= 31; ++d)
        for (int g = 1; g <= 2; ++g, ++rec)
            february += " Virout; Year  Mon  Day Irec\n" +
                        io::formatf("(9x,4i5)", {std::int32_t(1990), std::int32_t(2), std::int32_t(d), std::int32_t(rec)}) +
                        "\n";
    EXPECT_NE(log.find(february), std::string::npos) << log;
    // The days after the last of February, April, June, September and
    // November, each gage's.
    EXPECT_EQ(count(log, " Virout; Year  Mon  Day Irec\n"), 14u);
    EXPECT_NE(log.find("          1990    4   31  247\n"), std::string::npos);
    // February's row in *.xbi: the average of its 28 days, times its 28
    // days' acre-feet per cfs.
    EXPECT_NEAR(row("1990 FEB", "N2")[0], 5554.0f, 0.5f);
    // The averages read every month at its own records: G2 gages 100 cfs
    // over 31 days of January and March, and 28 of February.
    EXPECT_NEAR(row(" Ave JAN", "N2")[0], 6149.0f, 0.5f);
    EXPECT_NEAR(row(" Ave FEB", "N2")[0], 5554.0f, 0.5f);
    EXPECT_NEAR(row(" Ave MAR", "N2")[0], 6149.0f, 0.5f);
    EXPECT_NEAR(row(" Ave Ann", "N2")[0], 36500 * 1.9835f, 0.5f);
    EXPECT_TRUE(logHas("  Virout; Negative Flows at GAGE Summary  ACFT/day\n")) << log;
}

TEST_F(DailyChain, DetailedOutputTwentyFiveShowsTheCallGageAlone) {
    dailyChain();
    control("Detailed_Output", "25");
    ASSERT_EQ(run(), -1) << log();
    std::size_t n2 = 0, n4 = 0;
    for (const std::string& l : testkit::lines(readFile("chain.xbx"))) {
        if (!l.starts_with("1990")) continue;
        n2 += l.substr(15, 12) == io::Text<12>("N2").view();
        n4 += l.substr(15, 12) == io::Text<12>("N4").view();
    }
    EXPECT_EQ(n2, 0u);
    EXPECT_EQ(n4, 365u);
    // The scratch records hold every gage's days all the same.
    EXPECT_NEAR(row(" Ave JAN", "N2")[0], 6149.0f, 0.5f);
    EXPECT_NEAR(row(" Ave JAN", "N4")[7], 11704.0f, 0.5f);
}

TEST_F(DailyChain, AGageDayWithoutARecord) {
    dailyChain();
    // G2 has no record for the 5th of January.
    dailyFile("chain.riy", "  CFS", {"N2", "N4"}, [](int m, const std::string& id, int n) {
        std::vector<float> v = days(n, id == "N2" ? 100.0f : 150.0f);
        if (m == 1 && id == "N2") v[4] = -999;
        return v;
    });
    ASSERT_EQ(run(), -1) << log();
    // N2 and N5, which uses it, have no base flow that day, nor a January;
    // N4 keeps its own measured 150, its gain over G2 made of a day without
    // data notwithstanding.
    for (const char* id : {"N2", "N5"}) {
        const std::vector<float> jan = dayRecord("chain.xby", 1, id);
        EXPECT_EQ(jan[4], -999.0f) << id;
        EXPECT_EQ(jan[31], -999.0f) << id;
        EXPECT_GT(jan[5], 0.0f) << id;
        EXPECT_EQ(yearly("chain.xbm").at({1990, id})[0], -999.0f) << id;
        EXPECT_EQ(yearly("chain.xbm").at({1990, id})[12], -999.0f) << id;
    }
    EXPECT_TRUE(near(dayRecord("chain.xby", 1, "N4"), january(198.08f, 190.08f), 0.005f));
    EXPECT_TRUE(near(row("1990 JAN     5", "N2", "chain.xbx"), {-999, 0, 0, 0, 0, 0, 0, -999, -999}, 0.0f));
    EXPECT_TRUE(near(row("1990 JAN", "N2"), {-999, 0, 0, 0, 0, 0, 0, -999, -999}, 0.5f));
    // The run's averages: January's gaged flow and base flows have no
    // data, and so have the year's; February's keep theirs.
    EXPECT_TRUE(near(row(" Ave JAN", "N2"), {-999, 0, 0, 0, 0, 0, 0, -999, -999}, 0.5f));
    EXPECT_TRUE(near(row(" Ave FEB", "N2"), {5554, 0, 0, 0, 0, 0, 0, 5554, 5554}, 0.5f));
    EXPECT_TRUE(near(row(" Ave Ann", "N2"), {-999, 0, 0, 0, 0, 0, 0, -999, -999}, 0.5f));
    // No day without data counts as a negative flow.
    for (std::int32_t is = 1; is <= 5; ++is) EXPECT_EQ(vir2.nneg(is), 0) << is;
}

// Soil moisture, day by day, under variable efficiency: D3's soil holds
// 0.5 x 100 acres x 2.0 = 100 af and starts at 50.  January: 50 cfs at 60 %
// against a requirement of 20 cfs leave 10 cfs (19.835 af) a day for the
// soil, which fills on day 3 with the 10.33 af left of its room (5.208
// cfs); so the returns of days 1 to 4 are 20, 20, 24.79 and 30 cfs, 60 % of
// each in the day and 40 % the next.  February: a requirement of 35 cfs
// leaves 5 cfs short; the soil gives them on days 1 to 10 (99.175 af) and
// its last 0.825 af (0.416 cfs) on day 11.
TEST_F(DailyChain, SoilMoistureDayByDay) {
    dailyChain();
    variableEfficiency();
    control("Soil_Moisture_Depth", "2.0");
    testkit::writeFile("chain.par", "D1            0.5\nD3            0.5\n");
    dailyFile("chain.iwd", "  CFS", {"D3"}, [](int m, const std::string&, int n) {
        return days(n, m == 1 ? 20.0f : m == 2 ? 35.0f : 0.0f);
    });
    append("chain.rsp", "SoilMoisture = chain.par\nConsumptiveWaterRequirement_Daily = chain.iwd\n");
    ASSERT_EQ(run(), -1) << screen << log();

    const struct {
        const char* day;
        std::vector<float> n4;  // N4's row of *.xbx, cfs
    } rows[] = {
        // 150 + 50 - 12 + 10.08
        {"1990 JAN     1", {150, 0, 50, 12, 0, 10.08f, 0, 198.08f, 198.08f, 10, 0, 20, 0, 0}},
        // 8 + 0.6 x 24.79 = 22.875
        {"1990 JAN     3", {150, 0, 50, 22.875f, 0, 10.08f, 0, 187.205f, 187.205f, 5.208f, 0, 20, 0, 0}},
        // 18 + 0.4 x 24.79 = 27.917
        {"1990 JAN     4", {150, 0, 50, 27.917f, 0, 10.08f, 0, 182.163f, 182.163f, 0, 0, 20, 0, 0}},
        {"1990 FEB    10", {150, 0, 50, 20, 0, 0, 0, 180, 180, 0, 5, 35, 0, 0}},
        {"1990 FEB    11", {150, 0, 50, 20, 0, 0, 0, 180, 180, 0, 0.416f, 30.416f, 0, 0}},
        {"1990 FEB    12", {150, 0, 50, 20, 0, 0, 0, 180, 180, 0, 0, 30, 0, 0}},
    };
    for (const auto& r : rows) EXPECT_TRUE(near(row(r.day, "N4", "chain.xbx"), r.n4, 0.01f)) << r.day;
    // The months in *.xbi, af: the soil's room filled, and all of it given.
    EXPECT_NEAR(row("1990 JAN", "N4")[9], 50, 0.5f);
    EXPECT_NEAR(row("1990 JAN", "N4")[10], 0, 0.5f);
    EXPECT_NEAR(row("1990 FEB", "N4")[9], 0, 0.5f);
    EXPECT_NEAR(row("1990 FEB", "N4")[10], 100, 0.5f);
    // From March D3 diverts without a requirement: the soil fills to its
    // capacity and no more.
    EXPECT_NEAR(row("1990 MAR", "N4")[9], 100, 0.5f);
    EXPECT_NEAR(soilc.soils(2), 100.0f, 0.01f);
}

}  // namespace
}  // namespace tav
