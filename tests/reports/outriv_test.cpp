// The river data summary of the hand-made basin.
#include "reports/outriv.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/handmade_fixture.h"

namespace tav {
namespace {

class RiverSummary : public HandMade {
protected:
    RiverSummary() {
        const char* down[] = {"ND_B", "ND_C", "ND_D", "", "ND_C"};
        for (std::int32_t is = 1; is <= 5; ++is) cid.cstand(is) = down[is - 1];
        // DIV1 returns nothing; DIV2 60 % to ND_B and 40 % to its own node.
        dv2.nrtn(1) = dv2.nrtn(2) = 1;
        dv2.nrtn(3) = 3;
        dv2.irnsta(1) = B;
        dv2.pcttot(1) = 60;
        dv2.irnsta(2) = D;
        dv2.pcttot(2) = 40;
    }
    // The summary, with the historic flows `records` on unit 3.
    std::vector<std::string> summary(const std::string& records) {
        openText("basin.rih", records, 3);
        openReport(33, "xrx");
        outriv();
        io::close(33);
        return testkit::lines(testkit::readFile("basin.xrx"));
    }
};

// ND_T's gage has historic flows from 1951 on only.
const std::string historic = "1950 ND_A             1.\n1950 ND_D             1.\n"
                             "1951 ND_A             1.\n1951 ND_D             1.\n1951 ND_T             1.\n";

TEST_F(RiverSummary, EveryNodeWithItsStructuresThenTheReturns) {
    const std::vector<std::string> xrx = summary(historic);
    expectKept("basin.xrx");
    struct Case {
        const char* line;
    } cases[] = {
        // ID, name, downstream node, base and historic flags, the diversion,
        // instream and reservoir at the node, the count and the name of the
        // last structure found, the node's number.
        {"ND_A        Node ND_A               ND_B               0       1 0            0            0            "
         "       1                              1"},
        {"ND_B        Node ND_B               ND_C               0       0 DIV1         0            RES2         "
         "       2 Side reservoir               2"},
        {"ND_C        Node ND_C               ND_D               0       0 0            0            RES1         "
         "       1 Main reservoir               3"},
        {"ND_D        Node ND_D                                  1       1 DIV2         ISF1         0            "
         "       4 Lower minimum flow           4"},
        {"ND_T        Node ND_T               ND_C               1       0 0            0            0            "
         "       1                              5"},
        // DIV1 returns nothing: its line alone.
        {"DIV1        Upper ditch             ND_B        Node ND_B               "},
        {"DIV2        Lower ditch             ND_D        Node ND_D               "},
        // A return to ND_B names its reservoir, one to ND_D its instream station.
        {"                                                                           60.00 ND_B        Node ND_B   "
         "            RES2        Side reservoir          "},
        {"                                                                           40.00 ND_D        Node ND_D   "
         "            ISF1        Lower minimum flow      "},
    };
    std::vector<int> at;
    for (const Case& c : cases) {
        const int i = lineStarting(xrx, c.line);
        EXPECT_GE(i, 0) << c.line;
        EXPECT_EQ(i >= 0 ? xrx[std::size_t(i)] : "", c.line);
        at.push_back(i);
    }
    // In order; the two returns right after DIV2, the last lines.
    for (std::size_t k = 1; k < at.size(); ++k) EXPECT_GT(at[k], at[k - 1]) << k;
    EXPECT_EQ(at[6], at[5] + 1);
    EXPECT_EQ(at[8], int(xrx.size()) - 1);
}

TEST_F(RiverSummary, AHistoricFileOfOneYearServes) {
    const std::vector<std::string> xrx = summary("1950 ND_T             1.\n");
    EXPECT_GE(lineStarting(xrx, "ND_T        Node ND_T               ND_C               1       1 0 "), 0);
}

TEST_F(RiverSummary, AHistoricFileThatCannotBeReadStops) {
    struct Case {
        const char* records;
        const char* log;
    } cases[] = {
        {"", " Outriv.f; End of file #    3 encountered\n   File name: *.rih\n"},
        {"1950 ND_A             1.\n19x0 ND_D             1.\n",
         " Outriv.f; Problem reading file #    3\n   File name: *.rih\n   Problem record (next line):\n"
         "19x0 ND_D             1.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        again();
        EXPECT_EQ(stopCode([&] { summary(c.records); }), 1);
        EXPECT_TRUE(log().ends_with(std::string(c.log) + "  Stopped in Outriv\n")) << log();
        EXPECT_TRUE(console.screen().ends_with("  Stopped in Outriv, see the log file (*.log)\nStop 1\n"));
    }
}

}  // namespace
}  // namespace tav
