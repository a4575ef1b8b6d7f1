// The graph files of a diversion or node, a reservoir and a well structure,
// from result files filled by hand.
#include "reports/outplt.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reports/handmade_fixture.h"

namespace tav {
namespace {

class Graphs : public HandMade {
protected:
    // The comma-separated fields of a line (the last, after the final
    // comma, empty).
    static std::vector<std::string> fields(const std::string& line) {
        std::vector<std::string> f;
        std::size_t b = 0;
        for (std::size_t e = line.find(','); e != std::string::npos; e = line.find(',', b)) {
            f.push_back(line.substr(b, e - b));
            b = e + 1;
        }
        f.push_back(line.substr(b));
        return f;
    }
    // The lines of a graph file, in blocks: a header of the period line,
    // its title rows and the underline, then a line a month.
    struct Block {
        std::vector<std::string> head, months;
    };
    static std::vector<Block> blocks(const std::vector<std::string>& lines, std::size_t titleRows) {
        std::vector<Block> b;
        for (std::size_t i = 0; i < lines.size();) {
            Block k;
            k.head.assign(lines.begin() + long(i), lines.begin() + long(i + titleRows + 2));
            i += titleRows + 2;
            while (i < lines.size() && !lines[i].starts_with(" 1950")) k.months.push_back(lines[i++]);
            b.push_back(k);
        }
        return b;
    }
    // A month's line as the writers make it: the leading fields, then the
    // month number in every value field.
    static std::string line(const std::string& lead, std::int32_t m, int values) {
        std::string l = lead;
        char v[16];
        std::snprintf(v, sizeof v, "%7d.,", m);
        for (int i = 0; i < values; ++i) l += v;
        return l;
    }
};

TEST_F(Graphs, EveryMonthIsOneLineOfAsManyFieldsAsTheHeaderHasColumns) {
    writeResults();
    // DIV2 takes the ID of the river node ND_A: graphed as the diversion.
    cid.cdivid(2) = "ND_A";
    openReport(9, "xdg");
    std::int32_t status = 0;
    outpltd(0, status, "DIV1");
    outpltd(0, status, "ND_A");
    outpltd(0, status, "ND_T");
    io::close(9);
    openReport(9, "xwg");
    outpltw(0, status, "WEL2");
    io::close(9);
    EXPECT_EQ(status, 0);
    expectKept("basin.xdg");
    expectKept("basin.xwg");

    struct Case {
        const char* ext;
        std::size_t titleRows, blocks, columns;
        const char* firstLine;  // of each block's months, in its order
    } cases[] = {
        // 4 leading fields and 31 values; 4 and 19.
        {"xdg", 4, 3, 35, "DIV1        ,ND_B        , 1950,  JAN,|ND_A        ,ND_D        , 1950,  JAN,|"
                          "ND_T        ,ND_T        , 1950,  JAN,"},
        {"xwg", 2, 1, 23, "WEL2        ,ND_T        , 1950,  JAN,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        const std::vector<Block> b = blocks(reportLines(9, c.ext), c.titleRows);
        ASSERT_EQ(b.size(), c.blocks);
        std::string firsts;
        for (const Block& k : b) {
            EXPECT_EQ(k.head[0], " 1950, 1951,  CFS,  CYR,");
            for (std::size_t r = 1; r < k.head.size(); ++r) EXPECT_EQ(fields(k.head[r]).size(), c.columns + 1) << r;
            // Two years of twelve months, every one a line of the header's columns.
            ASSERT_EQ(k.months.size(), 24u);
            for (const std::string& l : k.months) {
                EXPECT_EQ(fields(l).size(), c.columns + 1) << l;
                EXPECT_TRUE(fields(l).back().empty()) << l;
            }
            firsts += (firsts.empty() ? "" : "|") + k.months[0].substr(0, 38);
        }
        EXPECT_EQ(firsts, c.firstLine);
    }
    // March of 1951 is month 3 in every value; the titles name the last two
    // columns, for instream flow and power.
    const std::vector<Block> xdg = blocks(reportLines(9, "xdg"), 4);
    EXPECT_EQ(xdg[0].months[14], line("DIV1        ,ND_B        , 1951,  MAR,", 3, 31));
    EXPECT_TRUE(xdg[0].head[4].ends_with(" Outflow,    Flow,Instream,   Power,")) << xdg[0].head[4];
    const std::vector<Block> xwg = blocks(reportLines(9, "xwg"), 2);
    EXPECT_EQ(xwg[0].months[23], line("WEL2        ,ND_T        , 1951,  DEC,", 12, 19));
    EXPECT_EQ(fields(xwg[0].head[1])[16], " Carried");  // value 13, the water carried away
}

TEST_F(Graphs, AReservoirGivesItsTotalThenEachAccount) {
    writeResults();
    openReport(9, "xrg");
    std::int32_t status = 0;
    outpltr(0, status, "RES1");
    expectKept("basin.xrg");
    const std::vector<Block> b = blocks(reportLines(9, "xrg"), 4);
    ASSERT_EQ(b.size(), 3u);
    for (std::size_t acc = 0; acc < 3; ++acc) {
        SCOPED_TRACE(acc);
        // The account from the record, the values in output units: 26 of them.
        ASSERT_EQ(b[acc].months.size(), 24u);
        EXPECT_EQ(b[acc].months[1], line("RES1        ,    " + std::to_string(acc) + ", 1950,  FEB,", 2, 26));
        EXPECT_EQ(fields(b[acc].head[4]).size(), 31u);
        EXPECT_EQ(fields(b[acc].months[23]).size(), 31u);
    }
}

TEST_F(Graphs, AStructureNotThereOrSwitchedOffAndARecordPastTheFileStop) {
    struct Case {
        void (*writer)(std::int32_t, std::int32_t&, const io::Text<12>&);
        const char* id;
        std::int32_t lastYear;
        const char* screen;  // before the stop's lines
        const char* log;
        const char* graph;   // what the graph file receives
        const char* name;
    } cases[] = {
        {outpltd, "DIV9", 1951, "  Outdiv: Diversion id DIV9         not found\n", "  Outdiv: Diversion id DIV9         not found\n",
         "", "Outpltd"},
        {outpltd, "DIV1", 1952, "   Outdiv; Requested data exceeds binary file size\n",
         "   Outdiv; Requested data exceeds binary file size\n", "DIV1        ,ND_B        , 1951,  DEC,", "Outpltd"},
        {outpltr, "RES9", 1951, "", "", "  Outplr: Reservoir id RES9         not found", "Outplr"},
        {outpltr, "RES2", 1951, "", "  Outplr; Reservoir ID RES2         is turned off\n", "", "Outplr"},
        // The total's 1952 is not there.
        {outpltr, "RES1", 1952, "   Outplr; Requested data exceeds binary file size\n",
         "   Outplr; Requested data exceeds binary file size\n", "RES1        ,    0, 1951,  DEC,", "Outplr"},
        {outpltw, "WEL9", 1951, "", "  Otupltw; Problem well ID not found WEL9        \n", "", "Outpltw"},
        {outpltw, "WEL1", 1952, "   Outpltw; Requested data .gt. binary file size\n",
         "   Outpltw; Requested data .gt. binary file size\n", "WEL1        ,ND_B        , 1951,  DEC,", "Outpltw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.id);
        again();
        writeResults();
        ind.iyend = c.lastYear;
        openReport(9, "xgr");
        std::int32_t status = 0;
        EXPECT_EQ(stopCode([&] { c.writer(0, status, c.id); }), 1);
        const std::string stop = "    Stopped in " + std::string(c.name);
        EXPECT_TRUE(console.screen().ends_with(c.screen + stop + "\n    See the *.log file\nStop 1\n")) << console.screen();
        EXPECT_TRUE(log().ends_with(c.log + stop + "\n")) << log();
        const std::vector<std::string> g = testkit::lines(testkit::readFile("basin.xgr"));
        if (*c.graph == '\0') {
            EXPECT_TRUE(g.empty() || !g.back().starts_with(c.id));
        } else {
            ASSERT_FALSE(g.empty());
            EXPECT_TRUE(g.back().starts_with(c.graph)) << g.back();
        }
    }
}

TEST_F(Graphs, WithAStopSwitchTheWritersReturnOrEndWithoutTheStopLine) {
    writeResults();
    openReport(9, "xgr");
    std::int32_t status = 0;
    outpltr(1, status, "RES2");
    EXPECT_EQ(status, 2);
    status = 0;
    outpltw(1, status, "WEL9");
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(console.screen().ends_with("    Stopped in Outpltw\n    See the *.log file\n"));
    EXPECT_EQ(stopCode([&] { outpltd(1, status, "DIV9"); }), 1);
    EXPECT_TRUE(console.screen().ends_with("    Stopped in Outpltd\n    See the *.log file\n"));
}

}  // namespace
}  // namespace tav
