// The node accounting reports, the binary listings and the older node
// summary, from result files filled by hand.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/handmade_fixture.h"
#include "reports/outsum.h"
#include "reports/outsyt.h"

namespace tav {
namespace {

class Nodes : public HandMade {
protected:
    // Every value of month m is m.
    const std::vector<double> months{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

    std::vector<std::string> report(void (*writer)(std::int32_t, std::int32_t), std::int32_t unit, const char* ext) {
        openReport(unit, ext);
        writer(ind.iystr, ind.iyend);
        io::close(unit);
        return testkit::lines(testkit::readFile(std::string("basin.") + ext));
    }
    // The rows of the tables: the lines of a label and 13 numbers.
    static std::vector<std::string> tableRows(const std::vector<std::string>& lines) {
        std::vector<std::string> r;
        for (const std::string& l : lines)
            if (l.size() == 24 + 12 * 8 + 10 && l[0] == ' ' && l[1] != ' ' && l.find("PAGE") == std::string::npos)
                r.push_back(l);
        return r;
    }
    // The line of the node header of `name`, and the page it is on.
    static int header(const std::vector<std::string>& lines, const std::string& name) {
        return lineStarting(lines, " " + name);
    }
    static int pageOf(const std::vector<std::string>& lines, int at) {
        int page = 0;
        for (int i = 0; i <= at; ++i)
            if (const std::size_t p = lines[std::size_t(i)].find("PAGE NO. "); p != std::string::npos)
                page = std::stoi(lines[std::size_t(i)].substr(p + 9));
        return page;
    }
};

TEST_F(Nodes, TheNodeAccountingByYearAndAveraged) {
    writeResults();
    const std::vector<std::string> xnm = report(outsyt, 16, "xnm");
    const std::vector<std::string> xna = report(outsyta, 16, "xna");
    expectKept("basin.xnm");
    expectKept("basin.xna");

    // Every node but the last of the list (ND_T); the outlet ND_D goes to
    // no node.
    for (const std::string& n : {"Node ND_A", "Node ND_B", "Main reservoir", "Node ND_D"})
        EXPECT_GE(header(xnm, n), 0) << n;
    EXPECT_EQ(header(xnm, "Node ND_T"), -1);
    EXPECT_EQ(xnm[std::size_t(header(xnm, "Node ND_D"))],
              " Node ND_D                (ND_D        ) goes to (            )");
    EXPECT_EQ(xnm[std::size_t(header(xnm, "Node ND_A"))], " Node ND_A                (ND_A        ) goes to (ND_B        )");
    // 50 lines a page, 20 a node: the third node of a year starts a new
    // page, and so does each year.
    EXPECT_EQ(pageOf(xnm, header(xnm, "Node ND_B")), 1);
    EXPECT_EQ(pageOf(xnm, header(xnm, "Main reservoir")), 2);
    EXPECT_EQ(pageOf(xnm, lineStarting(xnm, " Node ND_A", header(xnm, "Node ND_D"))), 3);
    // Nodes A, B and D with their 29 station rows, the reservoir node with
    // its 23 reservoir rows alone; RES2, switched off, leaves ND_B a station.
    const std::vector<std::string> rows = tableRows(xnm);
    ASSERT_EQ(rows.size(), 2u * (3 * 29 + 23));
    EXPECT_TRUE(rows[2 * 29].starts_with(" Initial Storage ")) << rows[58];
    const std::vector<double> storage = numbersOf(rows[2 * 29], 24);
    EXPECT_EQ(std::vector<double>(storage.begin(), storage.begin() + 12), months);
    EXPECT_TRUE(rows[2 * 29 + 22].starts_with(" River Outflow ")) << rows[80];
    EXPECT_TRUE(rows[2 * 29 + 23].starts_with(" Total Demand ")) << rows[81];
    // The average over the two years is the years' own here (the months;
    // the totals, means of the months in cfs, are summed in another order).
    const std::vector<std::string> ave = tableRows(xna);
    ASSERT_EQ(ave.size(), 3u * 29 + 23);
    for (std::size_t i = 0; i < ave.size(); ++i) EXPECT_EQ(rows[i].substr(0, 120), ave[i].substr(0, 120));
    EXPECT_EQ(pageOf(xna, header(xna, "Node ND_D")), 4);  // a page each
}

TEST_F(Nodes, OneYearAveragesToTheYearAndAcreFeetTotalTheMonths) {
    acreFeet();
    writeResults();
    ind.iyend = 1950;
    const std::vector<std::string> xnm = report(outsyt, 16, "xnm");
    const std::vector<std::string> xna = report(outsyta, 16, "xna");
    EXPECT_EQ(tableRows(xnm), tableRows(xna));
    // Month m is m cfs over the month's days of 2 af: 2 x (31 + 2 x 28 +
    // 3 x 31 + ... + 12 x 31) = 4764 af in the year.
    const std::vector<std::string> rows = tableRows(xnm);
    EXPECT_TRUE(rows[0].starts_with(" Total Demand "));
    EXPECT_EQ(numbersOf(rows[0], 24),
              (std::vector<double>{62, 112, 186, 240, 310, 360, 434, 496, 540, 620, 660, 744, 4764}));
}

TEST_F(Nodes, TheListingsConvertTheFlowsAndKeepTheCodes) {
    acreFeet();
    writeResults();
    openReport(26, "xbr");
    const std::vector<std::string> xbn = report(outsys, 25, "xbn");
    const std::vector<std::string> xbr = reportLines(26, "xbr");
    // January, 62 af to a cfs: ND_B's record 141 + 2; its structure code 1,
    // its count 1, its call location ND_D (4) and right 3 as they are stored.
    std::string b = "  143    2   ND_B        ";
    for (int i = 1; i <= 33; ++i) b += "       62.";
    b += "        1.        1.        4.        3.";
    EXPECT_GE(lineStarting(xbn, b), 0);
    ASSERT_EQ(lineStarting(xbn, b), lineStarting(xbn, "  143 "));
    // RES1's total and two accounts, 26 values converted, the account,
    // the count of records and the reservoir number as stored.
    for (int acc = 0; acc < 3; ++acc) {
        std::string r = "  " + std::to_string(142 + acc) + "    " + std::to_string(1 + acc) + "   ND_C        ";
        for (int i = 1; i <= 26; ++i) r += "       62.";
        r += "        " + std::to_string(acc) + ".        3.        1.";
        EXPECT_GE(lineStarting(xbr, r), 0) << acc;
    }
    // Two years of twelve months: the nodes every month, RES1's three records.
    EXPECT_EQ(std::count_if(xbn.begin(), xbn.end(), [](const std::string& l) { return l.starts_with("  Year "); }), 24);
    EXPECT_EQ(std::count_if(xbr.begin(), xbr.end(), [](const std::string& l) { return l.find("ND_C") == 13; }),
              24 * 3);
    EXPECT_EQ(lineStarting(xbn, "# River Nodes"), -1);  // no echo of the header
}

TEST_F(Nodes, ListingsWithoutReservoirsAndWithTheHeaderEcho) {
    rs1.iressw(1) = 0;
    ind.nrsact = 0;
    sy2b.irsord(2, C) = 0;
    writeResults();
    ind.ichk = 21;
    openReport(26, "xbr");
    const std::vector<std::string> xbn = report(outsys, 25, "xbn");
    const std::vector<std::string> xbr = reportLines(26, "xbr");
    EXPECT_GE(lineStarting(xbn, "# River Nodes"), 0);
    // The reservoir listing: its header and the echo of *.b44's, nothing else.
    EXPECT_EQ(lineStarting(xbr, "  Reservoir data"), -1);
    EXPECT_TRUE(xbr.back().starts_with("#")) << xbr.back();
}

TEST_F(Nodes, ARecordPastTheFileStopsEachWriter) {
    struct Case {
        void (*writer)(std::int32_t, std::int32_t);
        std::int32_t unit;
        const char* name;
    } cases[] = {{outsyt, 16, "Outsyt"}, {outsyta, 16, "Outsyta"}, {outsys, 25, "Outsys"}, {outsum, 12, "Outsum"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        writeResults();
        ind.iyend = 1952;
        openReport(26, "xbr");
        EXPECT_EQ(stopCode([&] { report(c.writer, c.unit, "xrp"); }), 1);
        const std::string line = "   " + std::string(c.name) + "; Requested data exceeds binary file size\n";
        EXPECT_TRUE(console.screen().ends_with(line + "Stop 1\n")) << console.screen();
        EXPECT_TRUE(log().ends_with(line)) << log();
    }
}

TEST_F(Nodes, TheOlderSummaryAveragesEveryNodeWithATotalInThousandAcreFeet) {
    // RES2 on: its total is the fourth record of a month, after RES1's
    // total and accounts.
    res2On();
    writeResults();
    const std::vector<std::string> sum = report(outsum, 12, "xsm");
    expectKept("basin.xsm");
    // Month m of value 1 is m cfs; the year is 2 x 4764 / 1000 thousand
    // acre-feet.
    const int a = lineStarting(sum, " Node ND_A");
    ASSERT_GE(a, 0);
    EXPECT_TRUE(sum[std::size_t(a + 2)].starts_with("    FLOW FR UPSTRM NODE "));
    std::vector<double> flow = months;
    flow.push_back(4.764);
    EXPECT_EQ(numbersOf(sum[std::size_t(a + 2)], 23), flow);
    EXPECT_TRUE(sum[std::size_t(a + 2)].ends_with("12.0     4.764"));
    // The outlet's header, to no node.
    EXPECT_GE(lineStarting(sum, " Node ND_D                (ND_D        ) [GO TO (            )]---"), 0);
    // Both reservoirs' total records: their account 0, their count of
    // records and number add up to 0 + 3 + 1 and 0 + 2 + 2 (an account
    // record of RES1 would give 1 + 3 + 1); the pumping has no value 30.
    for (const char* res : {" Main reservoir           (ND_C        )", " Side reservoir           (ND_B        )"}) {
        SCOPED_TRACE(res);
        const int r = lineStarting(sum, res);
        ASSERT_GE(r, 0);
        const int fill = lineStarting(sum, "   (PAPER FILL)", r);
        ASSERT_GT(fill, r);
        std::vector<double> fours(12, 4.0);
        fours.push_back(2.92);  // 4 x 2 af x 365 days
        EXPECT_EQ(numbersOf(sum[std::size_t(fill)], 23), fours) << sum[std::size_t(fill)];
        const int pump = lineStarting(sum, "   PUMPING RELEASE", r);
        ASSERT_GT(pump, r);
        EXPECT_EQ(numbersOf(sum[std::size_t(pump)], 23)[2], 6.0) << sum[std::size_t(pump)];  // 13 + 23, 2 x 3
        EXPECT_EQ(numbersOf(sum[std::size_t(pump)], 23)[12], 9.528);
    }
    // The last node of the list has its table too.
    EXPECT_GE(lineStarting(sum, " Node ND_T"), 0);

    // The precision follows the output unit; a unit it has none for writes
    // the node headers alone.
    struct Case {
        std::int32_t iresop;
        const char* row;  // FLOW FR UPSTRM NODE's first months
    } cases[] = {{2, "    FLOW FR UPSTRM NODE       62.    112."},
                 {3, "    FLOW FR UPSTRM NODE     0.062   0.112"},
                 {4, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iresop);
        ind.iresop = c.iresop;
        for (std::int32_t m = 1; m <= 12; ++m) ind.fmo(m) = ind.faf(m) * (c.iresop == 3 ? 0.001f : 1.0f);
        const std::vector<std::string> s = report(outsum, 12, "xsm");
        const int at = lineStarting(s, " Node ND_A");
        if (*c.row == '\0') {
            EXPECT_EQ(lineStarting(s, "    FLOW FR"), -1);
            EXPECT_GE(at, 0);
        } else {
            EXPECT_TRUE(s[std::size_t(at + 2)].starts_with(c.row)) << s[std::size_t(at + 2)];
            EXPECT_TRUE(s[std::size_t(at + 2)].ends_with("     4.764"));
        }
    }
}

}  // namespace
}  // namespace tav
