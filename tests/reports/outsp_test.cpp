// The selected-parameter reports, monthly and daily, from result files
// filled by hand.
#include "reports/outsp.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/format.h"
#include "reports/handmade_fixture.h"
#include "reports/outdivw.h"

namespace tav {
namespace {

class Selected : public HandMade {
protected:
    // An ID record of the output request.
    static std::string id(const char* id, const char* type, std::int32_t on = 1) {
        return io::formatf("(a12,1x,a24,1x,a3,1x,i5)",
                           {io::Text<12>(id), io::Text<24>("a name"), io::Text<3>(type), on}) +
               "\n";
    }
    // The report of `request` on the matrix and column files of ext.
    void run(void (*writer)(), const std::string& text, const char* matrix = "xsp", const char* column = "xs2") {
        request("# request\n" + text);
        openReport(21, matrix);
        openReport(24, column);
        writer();
        io::close(21);
        io::close(24);
        io::close(22);
    }
    // The rows of a matrix that begin with `lead`.
    static std::vector<std::string> rowsOf(const std::vector<std::string>& lines, const std::string& lead) {
        std::vector<std::string> r;
        for (const std::string& l : lines)
            if (l.starts_with(lead)) r.push_back(l);
        return r;
    }
    // What follows the common header.
    static std::string tables(const std::string& text) { return text.substr(text.find("\n\n")); }
};

TEST_F(Selected, ADiversionsParameterByYearAndByMonth) {
    writeResults();
    // The instream station listed under "Diversion" gets a table, named as
    // the instream station.
    run(outsp, "Diversion\nTotal_Demand\n" + id("DIV1", "DIV") + id("ISF1", "ISF") + "-999\n");
    expectKept("basin.xsp");
    expectKept("basin.xs2");
    const std::vector<std::string> xsp = testkit::lines(testkit::readFile("basin.xsp"));
    // In cfs the total is the sum of the months: 1 + 2 + ... + 12 = 78; both
    // years alike, so the average is the year.
    const std::string year = "      1.      2.      3.      4.      5.      6.      7.      8.      9.     10.     11.     12."
                             "     78.";
    EXPECT_EQ(rowsOf(xsp, "DIV1 "), (std::vector<std::string>{"DIV1         1950" + year, "DIV1         1951" + year}));
    EXPECT_EQ(rowsOf(xsp, "AVE  DIV1"), (std::vector<std::string>{"AVE  DIV1        " + year}));
    EXPECT_EQ(rowsOf(xsp, "ISF1 ").size(), 2u);
    EXPECT_GE(lineStarting(xsp, "Station Name: Lower minimum flow"), 0);
    EXPECT_GE(lineStarting(xsp, "Table       :     2"), 0);
    const std::vector<std::string> xs2 = testkit::lines(testkit::readFile("basin.xs2"));
    EXPECT_EQ(rowsOf(xs2, "DIV1 ").size(), 24u);
    EXPECT_EQ(rowsOf(xs2, "DIV1 ")[13], "DIV1         1951    2      2.");
    EXPECT_TRUE(logHas("\n  Outsp; FYI    2 structures printed for data type = Diversion               \n"));

    // The same months as column 1 of the diversion summary.
    openReport(33, "xdd");
    outdivw();
    const std::vector<std::string> xdd = rowsOf(reportLines(33, "xdd"), "DIV1        ND_B         1950");
    ASSERT_GE(xdd.size(), 12u);
    const std::vector<double> months = numbersOf(rowsOf(xsp, "DIV1 ")[0], 17);
    for (std::size_t m = 0; m < 12; ++m)
        EXPECT_EQ(numbersOf(xdd[m].substr(0, 42), 34)[0], months[m]) << xdd[m];
}

TEST_F(Selected, TheDataTypeChoosesTheStructuresAndTheirRecords) {
    writeResults();
    ind.iyend = 1950;
    // One year: the average row is the year's.
    const std::string year = "      1.      2.      3.      4.      5.      6.      7.      8.      9.     10.     11.     12."
                             "     78.";
    // Under the gage types the listed diversion, and a gage listed as a
    // diversion, get no table.
    const std::string gages = id("ND_D", "FLO") + id("DIV1", "DIV") + id("ND_T", "DIV") + "-999\n";
    std::vector<std::string> texts;
    for (const char* type : {"StreamGage", "Streamflow", "StreamFlow"}) {
        SCOPED_TRACE(type);
        run(outsp, std::string(type) + "\nRiver_Outflow\n" + gages);
        const std::string text = testkit::readFile("basin.xsp");
        const std::vector<std::string> xsp = testkit::lines(text);
        EXPECT_EQ(rowsOf(xsp, "ND_D         1950"), std::vector<std::string>{"ND_D         1950" + year});
        EXPECT_EQ(rowsOf(xsp, "AVE  ND_D"), std::vector<std::string>{"AVE  ND_D        " + year});
        EXPECT_EQ(rowsOf(xsp, "Table ").size(), 1u);
        EXPECT_GE(lineStarting(xsp, "Data TypeD  : StreamGage      "), 0);
        EXPECT_GE(lineStarting(xsp, "Station Name: Node ND_D"), 0);
        texts.push_back(tables(text));
    }
    EXPECT_EQ(texts[0], texts[1]);
    EXPECT_EQ(texts[0], texts[2]);

    // Every structure of a kind: a table for each node with one, in node
    // order, named by the last structure there.
    struct Case {
        std::string request;
        const char* tables;  // the IDs of the tables, in order
    } cases[] = {
        {"Diversion\nTotal_Demand\nAll\n", "DIV1 DIV2"},
        {"InstreamFlow\nTotal_Demand\nAll\n", "ISF1"},
        {"StreamGage\nTotal_Demand\nAll\n", "ND_D ND_T"},
        {"Well\nFrom_Well\nAll\n", "WEL1 WEL2"},
        {"Well\nFrom_Well\n" + id("WEL2", "WEL") + "-999\n", "WEL2"},
        {"Reservoir\nSim_EOM\nAll\n", "RES1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        run(outsp, c.request);
        std::string ids;
        for (const std::string& l : testkit::lines(testkit::readFile("basin.xsp")))
            if (l.starts_with("AVE  ")) ids += (ids.empty() ? "" : " ") + io::Text<12>(l.substr(5, 12)).str();
        EXPECT_EQ(ids, c.tables);
    }
    // The wells' reads, traced: each record before the next read.
    const std::string lg = log();
    EXPECT_NE(lg.find("\n  142      1.      1."), std::string::npos);  // after the header's 141 records
    EXPECT_NE(lg.find("  Outsp; irecs = "), std::string::npos);
}

TEST_F(Selected, AReservoirsRecordsAndItsCodes) {
    res2On();
    writeResults();
    // RES2's total is the fourth record of each month, after RES1's total
    // and two accounts: the reservoir number (value 29), as stored, shows it.
    run(outsp, "Reservoir\nNA\nAll\n");
    const std::vector<std::string> xsp = testkit::lines(testkit::readFile("basin.xsp"));
    const std::string ones = "      1.      1.      1.      1.      1.      1.      1.      1.      1.      1.      1.      1.";
    const std::string twos = "      2.      2.      2.      2.      2.      2.      2.      2.      2.      2.      2.      2.";
    EXPECT_EQ(rowsOf(xsp, "RES1 "), (std::vector<std::string>{"RES1         1950" + ones + "     12.",
                                                               "RES1         1951" + ones + "     12."}));
    EXPECT_EQ(rowsOf(xsp, "RES2 "), (std::vector<std::string>{"RES2         1950" + twos + "     24.",
                                                               "RES2         1951" + twos + "     24."}));
    EXPECT_GE(lineStarting(xsp, "Reservoir Name: Side reservoir"), 0);
    // The count of records of a total: its accounts and itself, unconverted
    // in acre-feet too.
    acreFeet();
    run(outsp, "Reservoir\nrnr\n" + id("RES1", "RES") + "-999\n");
    EXPECT_EQ(rowsOf(testkit::lines(testkit::readFile("basin.xsp")), "RES1         1950")[0],
              "RES1         1950      3.      3.      3.      3.      3.      3.      3.      3.      3.      3.      3."
              "      3.     36.");
    // In acre-feet the storage of January, month 1, is 31 days of 2 af.
    run(outsp, "Reservoir\nSim_EOM\n" + id("RES1", "RES") + "-999\n");
    EXPECT_TRUE(rowsOf(testkit::lines(testkit::readFile("basin.xsp")), "RES1         1950")[0].starts_with(
        "RES1         1950     62.    112."));
}

TEST_F(Selected, AListedReservoirThatIsOffIsPassedOver) {
    writeResults();
    run(outsp, "Reservoir\nSim_EOM\n" + id("RES2", "RES") + id("RES1", "RES") + "-999\n");
    const std::vector<std::string> xsp = testkit::lines(testkit::readFile("basin.xsp"));
    EXPECT_EQ(rowsOf(xsp, "RES2 ").size(), 0u);
    EXPECT_EQ(rowsOf(xsp, "RES1 ").size(), 2u);
    EXPECT_GE(lineStarting(xsp, "Table         :     1"), 0);
    EXPECT_TRUE(logHas("  Outsp; FYI reservoir RES2 is switched off: it has no records and gets no table\n"));
}

TEST_F(Selected, WhatStopsTheMonthlyReport) {
    struct Case {
        std::string request;
        std::int32_t lastYear;
        const char* log;  // before the stop line
    } cases[] = {
        {"All\nTotal_Demand\nAll\n", 1951,
         "\n  Outsp; Problem Data Type All is not supported for \n         a special Parameter output (*.xsp) because a"
         " 1:1\n         relationship between Data Type and Parameter Type\n         are required. Supported Data "
         "Types are:\n           Diversion\n           InstreamFlow\n           StreamGage\n           StreamFlow\n"
         "           Reservoir\n           Well\n"},
        {"StreamGage\nTotal_Demand\n" + id("DIV1", "DIV") + "-999\n", 1951,
         "\n  Outsp; Problem No matches found for Data Type = StreamGage              \n         and the IDs turned on"
         " in the output request\n         (*.out or *.xou) file\n"},
        {"Diversion\nTotal_Demand\nAll\n", 1952,
         "\n  Outsp; Problem with binary data file =    43\n         where 42 = Wells\n               43 = Direct "
         "diversion\n               44 = Reservoir\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        again();
        writeResults();
        ind.iyend = c.lastYear;
        EXPECT_EQ(stopCode([&] { run(outsp, c.request); }), 1);
        EXPECT_TRUE(log().ends_with(std::string(c.log) + " Stopped in Outsp\n")) << log();
        EXPECT_TRUE(console.screen().ends_with(" Stopped in Outsp; see the log file (*.log)\nStop 1\n"));
    }
    // A reservoir report of a data set without a reservoir on.
    again();
    rs1.iressw(1) = 0;
    ind.nrsact = 0;
    writeResults();
    EXPECT_EQ(stopCode([&] { run(outspd, "Reservoir\nSim_EOM\nAll\n", "xds", "xd2"); }), 1);
    EXPECT_TRUE(log().ends_with(" NO ACTIVE RESERVOIR FOR THE CURRENT JOB\n  Stopped in Outspd\n")) << log();
}

TEST_F(Selected, DailyByMonthAndByDay) {
    // Every day of month m: m cfs.
    writeResults([](std::int32_t m, std::int32_t) { return float(m); });
    run(outspd, "Diversion\nTotal_Demand\n" + id("DIV1", "DIV") + "-999\n", "xds", "xd2");
    expectKept("basin.xds");
    expectKept("basin.xd2");
    const std::vector<std::string> xds = testkit::lines(testkit::readFile("basin.xds"));
    const std::vector<std::string> rows = rowsOf(xds, "DIV1         19");
    ASSERT_EQ(rows.size(), 24u);
    // February: 28 days of 2, three empty slots, 56 in all.
    const std::vector<double> feb = numbersOf(rows[1], 22);
    EXPECT_EQ(rows[1].substr(0, 22), "DIV1         1950    2");
    EXPECT_EQ(std::vector<double>(feb.begin(), feb.begin() + 28), std::vector<double>(28, 2.0));
    EXPECT_EQ(std::vector<double>(feb.begin() + 28, feb.end()), (std::vector<double>{0, 0, 0, 56}));
    // The average of slot d over the 24 months, whether or not a month has
    // day d: slot 1 (1 + ... + 12) x 2 / 24 = 6.5; slot 29 all months but
    // February, 76 x 2 / 24 = 6.33; slot 31 the seven months of 31 days,
    // 46 x 2 / 24 = 3.83; the month's total 2 x 2382 / 24 = 198.5.
    const int ave = lineStarting(xds, "DIV1          AVE");
    ASSERT_GE(ave, 0);
    const std::vector<double> a = numbersOf(xds[std::size_t(ave)], 22);
    ASSERT_EQ(a.size(), 32u);
    EXPECT_EQ(a[0], 7);
    EXPECT_EQ(a[28], 6);
    EXPECT_EQ(a[30], 4);
    EXPECT_EQ(a[31], 199);
    const std::vector<std::string> xd2 = rowsOf(testkit::lines(testkit::readFile("basin.xd2")), "DIV1 ");
    EXPECT_EQ(xd2.size(), 2u * 365u);
    EXPECT_EQ(xd2[31 + 27], "DIV1         1950    2   28      2.");
}

TEST_F(Selected, DailyTwelveCfsEveryDayOfAYear) {
    writeResults([](std::int32_t, std::int32_t) { return 12.0f; });
    ind.iyend = 1950;
    // Everything of the type, no type checked: "All" is a diversion report.
    run(outspd, "All\nTotal_Demand\nAll\n", "xds", "xd2");
    const std::vector<std::string> xds = testkit::lines(testkit::readFile("basin.xds"));
    const std::vector<std::string> rows = rowsOf(xds, "DIV1         19");
    ASSERT_EQ(rows.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m) {
        const std::vector<double> v = numbersOf(rows[m], 22);
        const double days = sy1.mthday(std::int32_t(m + 1));
        EXPECT_EQ(v[30], days == 31 ? 12 : 0) << rows[m];
        EXPECT_EQ(v[31], 12 * days) << rows[m];
    }
    const int ave = lineStarting(xds, "DIV1          AVE");
    ASSERT_GE(ave, 0);
    const std::vector<double> a = numbersOf(xds[std::size_t(ave)], 22);
    EXPECT_EQ(a[0], 12);
    EXPECT_EQ(a[30], 7);  // seven months have 31 days
    EXPECT_EQ(a[31], 365);
    EXPECT_GE(lineStarting(xds, "Station ID  : DIV2"), 0);
    EXPECT_FALSE(logHas("FYI"));
}

}  // namespace
}  // namespace tav
