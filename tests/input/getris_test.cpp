/*
 * Runs the gage and instream-flow station readers over small generated files and checks the tables
 * they fill and the exact text they write. A test first loads a river network into the shared
 * tables, since both readers turn node IDs into node numbers and walk downstream from there. It
 * then writes the station file, runs the reader with a stop caught as an exit code, and compares
 * tables, log and screen. The network stays in place from case to case while log and screen start
 * fresh, so one test can run several files on it.
 */
#include "input/getris.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "input/reader_data.h"
#include "frame/getfn.h"
#include "frame/messages.h"
#include "input/getrin.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {
namespace {

// The records as the files lay them out.  Numbers go in as text, written
// right-justified like numbers; IDs as 12-character texts, so a leading
// blank stays where the test puts it.
constexpr std::string_view nodeLayout = "(a12,a24,a12,14x,f8.0)";
// Columns 1-12 hold the gage ID, 13-36 the name, 37-48 the node ID and 50-61 the daily ID; column
// 49 stays blank.
constexpr std::string_view gageLayout = "(a12,a24,a12,1x,a12)";
// After ID, name and node come the switch in columns 49-56, the downstream node in 58-69, the
// daily ID in 71-82 and the source in 83-90.
constexpr std::string_view instreamLayout = "(a12,a24,a12,a8,1x,a12,1x,a12,a8)";

using Id = io::Text<12>;
using Name = io::Text<24>;

// The IDs go through Id so that they fill their 12 columns from the left; a shorter bare text in
// an a12 field would be set to the right. The name is built from the ID, which shows later which
// record a stored name came from.
std::string gage(std::string_view id, std::string_view at, std::string_view daily = "") {
    return io::formatf(gageLayout, {Id(id), Name("gage " + std::string(id)), Id(at), Id(daily)}) + "\n";
}
// A blank down, or one equal to at, makes a point; another node makes a reach. The switch and the
// source stay bare texts, so "2" lands in the last of its 8 columns.
std::string instream(std::string_view id, std::string_view at, std::string_view down, std::string_view source = "2",
                     std::string_view daily = "", std::string_view onoff = "1") {
    return io::formatf(instreamLayout, {Id(id), Name("ifs " + std::string(id)), Id(at), onoff, Id(down), Id(daily),
                                        source}) +
           "\n";
}


const std::string rule(rule72());
// A stop leaves one line in the log, while the screen line also points to the log and is followed
// by the exit code. The two expected texts are therefore not interchangeable.
const std::string stopLog = "  Stopped in Datinp\n";
const std::string stopScreen = "  Stopped in Datinp, see the log file (*.log)\nStop 1\n";

// Two tributaries on a main stem, and a separate branch whose outlet ID is
// not in the file:
//
//   1 A1 - 2 A2 -.
//          3 M1 - 5 M2 - 6 M3 - 9 OUT
//                 4 B1 -'
//   7 C1 - 8 C2 - (GONE)
const std::string basin = node("A1", "A2") + node("A2", "M2") + node("M1", "M2") + node("B1", "M3") +
                          node("M2", "M3") + node("M3", "OUT") + node("C1", "C2") + node("C2", "GONE") +
                          node("OUT", "");

// N1 - N2 - ... - Nn
std::string chain(int n) {
    // The last node gets a blank downstream ID and so becomes the outlet: chain(3) links N1 to N2
    // and N2 to N3, and leaves N3 open.
    std::string t;
    for (int i = 1; i <= n; ++i) t += node("N" + std::to_string(i), i < n ? "N" + std::to_string(i + 1) : "");
    return t;
}

// Holds the file names and the run helpers for both readers. network() has to come before gages()
// and instreams(), because the readers look their nodes up in the tables it fills.
class StationTest : public FrameTest {
protected:
    StationTest() {
        ind.infile = 1;
        // These names must match the ones gages() and instreams() write. A test can overwrite a
        // slot to try another name.
        charx.filreg(slotRiverNetwork) = "net.rin";
        charx.filreg(slotStreamGageStation) = "gage.ris";
        charx.filreg(slotInstreamStation) = "flow.ifs";
    }
    // Reads a network, then starts a fresh log and screen for the station
    // file.  The network stays.
    void network(const std::string& text) {
        readNetwork(text);
        fresh();
    }
    // Returns -1 when the reader comes back normally, otherwise the exit code of its stop, which
    // is 1 in these tests.
    int gages(const std::string& text) {
        testkit::writeFile("gage.ris", text);
        return stopCode([] { getris(1); });
    }
    int instreams(const std::string& text) {
        testkit::writeFile("flow.ifs", text);
        return stopCode([] { getifs(1); });
    }
};

using Ints = std::vector<std::int32_t>;

// ---- daily codes ----------------------------------------------------------------

TEST(DailyCode, FollowsTheDailyIdAndReplacesThreeAndFourByTheOwnId) {
    // daily is the text from the record, code the expected result, and after what dailyCode must
    // leave in the variable it was given.
    struct Case {
        const char* daily;
        std::int32_t code;
        const char* after;
    } cases[] = {
        {"", 0, ""},
        {"-1", -1, "-1"},
        {"0", 0, "0"},
        {"3", 3, "G1"},
        {"4", 4, "G1"},
        {"G1", 1, "G1"},
        {"G2", 2, "G2"},
        {"     3", 3, "G1"},   // adjusted to the left first
        {"   G1", 1, "G1"},
        {"  G2", 2, "G2"},
        {"30", 2, "30"},
        {"-1 x", 2, "-1 x"},
    };
    // A text is a code only as a whole. "30" and "-1 x" begin like codes but count as the ID of
    // some other station, which gives 2.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.daily + "\"");
        // dailyCode changes its first argument, so each case needs a variable of its own.
        io::Text<12> daily(c.daily);
        EXPECT_EQ(dailyCode(daily, io::Text<12>("G1")), c.code);
        EXPECT_EQ(daily.view(), io::Text<12>(c.after).view());
    }
}

// ---- stream gages -------------------------------------------------------------------

TEST_F(StationTest, GagesFindTheirNodesAndTheNextGageDownstream) {
    // GM2a and GM2b share node M2. The search for the next gage starts below a gage's own node, so
    // both get GOUT, gage 5, and neither gets the other.
    network(basin);
    ASSERT_EQ(gages("# gages\n#\n" + gage("GA", "A1", "3") + gage("GM2a", "M2", "GM2a") + gage("GB", "B1", "GA") +
                    gage("  GM2b", "M2", "-1") + gage("GOUT", "OUT", "0") + gage("GC1", "C1")),
              -1);
    ASSERT_EQ(ind.numrun, 6);
    // Nodes are numbered in the order of the basin text, so gages at A1, M2, B1, M2, OUT and C1
    // give 1, 5, 4, 5, 9 and 7.
    EXPECT_EQ(column(sy2.irusta, 6), (Ints{1, 5, 4, 5, 9, 7}));
    // The last gage read at a node is the node's gage.
    EXPECT_EQ(column(sy2.irunod, 9), (Ints{1, 0, 0, 3, 4, 0, 6, 0, 5}));
    // GA finds the second gage at M2; GC1 has none below it; GOUT sits at
    // an outlet.
    EXPECT_EQ(column(sy2.irudn, 6), (Ints{4, 5, 5, 5, 0, 0}));
    // GA has code 3, GM2a names itself (1), GB names another gage (2) and GM2b has -1. The "0" of
    // GOUT and the blank of GC1 both give 0.
    EXPECT_EQ(column(daycom.idays, 6), (Ints{3, 1, 2, -1, 0, 0}));
    // The 3 in the record was replaced by the gage's own ID, while GB below keeps the ID it named.
    EXPECT_EQ(daycomc.crunidy(1).view(), "GA          ");
    EXPECT_EQ(daycomc.crunidy(3).view(), "GA          ");
    EXPECT_EQ(daycomc.crunidy(6).view(), std::string(12, ' '));
    // This ID was written with two leading blanks and is stored moved to the left.
    EXPECT_EQ(cid.crisid(4).view(), "GM2b        ");
    EXPECT_EQ(name1.runnm(3).view(), "gage GB                 ");
    // The name is kept twice, as a text in runnm and as words in runnam, and both have to hold the
    // same 24 characters.
    EXPECT_EQ(words(sy1.runnam, 3), "gage GB                 ");
    // The reader has to close its unit when it is done.
    EXPECT_FALSE(io::isOpen(55));
    EXPECT_EQ(log(), lines({rule, "  Datinp; River Station File (*.ris)", "    gage.ris",
                            "  Datinp; Number of river stations (*.ris) =     6"}));
    // The screen gets the heading alone; the file name and the count go to the log.
    EXPECT_EQ(console.screen(), lines({rule, "  Datinp; River Station File (*.ris)"}));
}

// A blank ID or the end mark closes the list, so G3 behind it is not stored and the count stays 1.
TEST_F(StationTest, GageListEndsAtABlankIdAndCommentsCountOnlyAtTheTop) {
    network(basin);
    struct Case {
        const char* name;
        std::string text;
        int numrun;
    } cases[] = {
        {"blank ID", gage("G1", "A1") + gage("", "A2") + gage("G3", "M1"), 1},
        {"end mark", gage("G1", "A1") + "\x1a\n" + gage("G3", "M1"), 1},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ASSERT_EQ(gages(c.text), -1);
        EXPECT_EQ(ind.numrun, c.numrun);
    }
    // A "#" record below the first gage is a gage whose node is unknown.
    fresh();
    // The first 12 characters are taken as the gage ID. The text ends before the node columns, so
    // the node ID is blank, and the message shows 12 blanks in its place.
    EXPECT_EQ(gages(gage("G1", "A1") + "# not a comment here\n"), 1);
    EXPECT_TRUE(logHas("STATION              OF *.ris file"));
}

// These messages go to the log and the screen alike, between the opening and the stop lines. Gage
// IDs are moved to the left but node IDs are not, so " A1" does not match node A1.
TEST_F(StationTest, GageStops) {
    network(basin);
    const std::string logOpen = lines({rule, "  Datinp; River Station File (*.ris)", "    gage.ris"});
    const std::string screenOpen = lines({rule, "  Datinp; River Station File (*.ris)"});
    struct Case {
        const char* name;
        std::string text;
        std::string message;  // to the log and the screen
    } cases[] = {
        {"node not in the network", gage("G1", "A1") + gage("G2", "NOPE"),
         lines({"", rule,
                "  Datinp; Problem.  STATION NOPE         OF *.ris file not found in the river network (*.rin) "
                "file"})},
        {"node IDs are compared as they stand", gage("G1", " A1"),
         lines({"", rule,
                "  Datinp; Problem.  STATION  A1          OF *.ris file not found in the river network (*.rin) "
                "file"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        EXPECT_EQ(gages(c.text), 1);
        EXPECT_EQ(log(), logOpen + c.message + stopLog);
        EXPECT_EQ(console.screen(), screenOpen + c.message + stopScreen);
    }

    // The gage file is required: "-1" names no file.
    fresh();
    // The gage reader takes "-1" as a file name and fails to open it, whereas the instream reader
    // takes it to mean that there are no stations.
    charx.filreg(slotStreamGageStation) = "-1";
    EXPECT_EQ(stopCode([] { getris(1); }), 1);
    EXPECT_EQ(log(), lines({rule, "  Datinp; River Station File (*.ris)", "", rule,
                            "  Datinp; Problem opening file: -1", "  Stopped in Datinp"}));
}

// Gages may share a node, so the table can be filled without a longer network. Node 5 (M2) ends up
// with the last gage, number maxrun.
TEST_F(StationTest, AcceptsExactlyMaxrunGages) {
    network(basin);
    std::string many;
    for (int i = 1; i <= maxrun; ++i) many += gage("G" + std::to_string(i), "M2");
    ASSERT_EQ(gages(many), -1);
    EXPECT_EQ(ind.numrun, maxrun);
    EXPECT_EQ(sy2.irunod(5), maxrun);

    // A full table is no error in itself; the stop comes with the gage after it. The expected text
    // spells the limit out as 3000 and does not follow maxrun by itself.
    fresh();
    EXPECT_EQ(gages(many + gage("ONE MORE", "M2")), 1);
    const std::string msg = lines({"", rule, "  Datinp; Problem.  Too MANY INPUT VIRGIN FLOWS,   MAXIMUM =  3000"});
    EXPECT_EQ(log(), lines({rule, "  Datinp; River Station File (*.ris)", "    gage.ris"}) + msg + stopLog);
    EXPECT_EQ(console.screen(), lines({rule, "  Datinp; River Station File (*.ris)"}) + msg + stopScreen);
}

// ---- instream-flow stations -------------------------------------------------------------

const std::string ifsOpening = lines({rule, "  Datinp; Instream Flow Station File (*.ifs) ", "    flow.ifs"});

TEST_F(StationTest, InstreamPointsAndReachesCoverTheirNodes) {
    network(basin);
    // With ireach 1 reaches are allowed. I3 and I4 are reaches; I1 is a point because its
    // downstream ID is blank, I2 because it names its own node.
    ifr.ireach = 1;
    ASSERT_EQ(instreams("# instream flows\n" + instream("I1", "A1", "", "1", "3", "1") +
                        instream("  I2", "M1", "M1", "0", "", "0") + instream("I3", "A2", "M3", "2", "I3") +
                        instream("I4", "C1", "C2", "3", "I1")),
              -1);
    ASSERT_EQ(ind.numifr, 4);
    EXPECT_EQ(cid.cifsid(2).view(), "I2          ");
    EXPECT_EQ(name1.ifrnm(3).view(), "ifs I3                  ");
    EXPECT_EQ(words(sy1.ifrnam, 3), "ifs I3                  ");
    EXPECT_EQ(column(ifr.ifrson, 4), (Ints{1, 0, 1, 1}));
    EXPECT_EQ(column(ifr.ifrnod, 4), (Ints{1, 3, 2, 7}));
    EXPECT_EQ(column(ifr.ifrdnd, 4), (Ints{1, 3, 6, 8}));
    // I3 covers A2, M2 and M3, hence 3 entries. Each station begins where the one before ends: 1,
    // 1 + 1 = 2, 2 + 1 = 3, 3 + 3 = 6, and the next free entry is 6 + 2 = 8.
    EXPECT_EQ(column(ifr.ifrcnt, 4), (Ints{1, 1, 3, 2}));
    EXPECT_EQ(column(ifr.ifrbeg, 4), (Ints{1, 2, 3, 6}));
    EXPECT_EQ(ind.ifrnxt, 8);
    // The sources in the file are 1, 0, 2 and 3. The 0 is stored as 2, so I2 and I3 both count in
    // numifa.
    EXPECT_EQ(column(ifr.iifcom, 4), (Ints{1, 2, 2, 3}));
    EXPECT_EQ(ind.numifm, 1);
    EXPECT_EQ(ind.numifa, 2);
    EXPECT_EQ(ind.numrgf, 1);
    EXPECT_EQ(ind.ifrfil, 3);
    // A node on a reach carries the station's number, so I3 shows at nodes 2, 5 and 6.
    EXPECT_EQ(column(sy4.ifrloc, 9), (Ints{1, 3, 2, 0, 3, 3, 4, 4, 0}));
    // This one is set at the upstream node alone, as 5000 plus the station number: I3 gives 5003
    // at node 2 and nothing at nodes 5 and 6.
    EXPECT_EQ(column(callcom.icalst, 9), (Ints{5001, 5003, 5002, 0, 0, 0, 5004, 0, 0}));
    EXPECT_EQ(column(daycom.idayi, 4), (Ints{3, 0, 1, 2}));
    EXPECT_EQ(daycomc.cifridy(1).view(), "I1          ");
    EXPECT_EQ(daycomc.cifridy(4).view(), "I1          ");
    EXPECT_FALSE(io::isOpen(55));
    EXPECT_EQ(log(), ifsOpening + "  Datinp; Number of instream flow stations (*.ifr) =     4\n");
    // Unlike the gage reader, this one leaves the screen empty when all goes well.
    EXPECT_EQ(console.screen(), "");
}

TEST_F(StationTest, InstreamDemandFilesFollowTheSources) {
    network(basin);
    struct Case {
        std::vector<const char*> sources;
        // ifrfil is 1 when some station has an average monthly source, plus 2 when some station
        // has source 1. Both together give 3, and source 3 adds nothing.
        int numifm, numifa, numrgf, ifrfil;
    } cases[] = {
        {{"2"}, 0, 1, 0, 1},
        {{"0"}, 0, 1, 0, 1},  // 0 is average monthly
        {{""}, 0, 1, 0, 1},   // blank reads as 0
        {{"1"}, 1, 0, 0, 2},
        {{"1", "0"}, 1, 1, 0, 3},
        {{"3", "3"}, 0, 0, 2, 0},
        {{}, 0, 0, 0, 0},
    };
    // The nodes differ because two points at one node are an overlap and would stop the reader.
    const char* at[] = {"A1", "A2", "M1"};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sources.size() << " stations, first " << (c.sources.empty() ? "-" : c.sources[0]));
        fresh();
        std::string text;
        for (std::size_t k = 0; k < c.sources.size(); ++k)
            text += instream("I" + std::to_string(k + 1), at[k], "", c.sources[k]);
        ASSERT_EQ(instreams(text), -1);
        EXPECT_EQ(ind.numifr, std::int32_t(c.sources.size()));
        EXPECT_EQ(ind.numifm, c.numifm);
        EXPECT_EQ(ind.numifa, c.numifa);
        EXPECT_EQ(ind.numrgf, c.numrgf);
        EXPECT_EQ(ind.ifrfil, c.ifrfil);
        // Of the sources tried this leaves "2", "0" and blank, and each of them is stored as 2.
        if (!c.sources.empty() && std::string_view(c.sources[0]) != "1" && std::string_view(c.sources[0]) != "3") {
            EXPECT_EQ(ifr.iifcom(1), 2);
        }
    }
}

TEST_F(StationTest, AnInstreamFileNamedMinusOneMeansNoStations) {
    network(basin);
    // A count left from before, to show that the reader sets it to 0 itself.
    ind.numifr = 9;
    charx.filreg(slotInstreamStation) = "-1";
    ASSERT_EQ(stopCode([] { getifs(1); }), -1);
    EXPECT_EQ(ind.numifr, 0);
    EXPECT_EQ(log(), lines({rule, "  Datinp; Instream Flow Station File (*.ifs) ",
                            " Datinp; FYI no instream data provided"}));
    EXPECT_EQ(console.screen(), "");
}

// The texts that begin with Warning end the run just like the Problem ones. The same not-found
// text reaches the screen when a node ID is unknown, but stays in the log when both nodes exist
// and the walk misses the lower one.
TEST_F(StationTest, InstreamStops) {
    network(basin);
    // Kept in a variable because the expected log repeats this record without its line end.
    const std::string badSwitch = instream("I1", "A1", "", "2", "", "on");
    struct Case {
        const char* name;
        int ireach;
        std::string text;
        std::string log;     // after the opening
        std::string screen;  // the message, when it goes to the screen too
    } cases[] = {
        {"a reach while ireach is 0", 0, instream("I1", "A1", "A2"),
         lines({"", rule, "  Datinp; Warning. Instream station A1           is specified to be",
                "                   a reach but control variable ireach =     0",
                "                   Check documentation and revise to be consistent"}),
         ""},
        {"a reach while ireach is 2", 2, instream("I1", "A1", "A2"),
         lines({"", rule, "  Datinp; Warning. Instream station A1           is specified to be",
                "                   a reach but control variable ireach =     2",
                "                   Check documentation and revise to be consistent"}),
         ""},
        {"a reach over an earlier point", 1, instream("PT", "M2", "") + instream("RCH", "A2", "M3"),
         lines({"", rule, "  Datinp; Warning.  Instream flow points or reaches RCH          and PT          ",
                "                   overlap befor the downstream point is found"}),
         ""},
        {"two points at one node", 3, instream("P1", "B1", "") + instream("P2", "B1", "B1"),
         lines({"", rule, "  Datinp; Warning.  Instream flow points or reaches P2           and P1          ",
                "                   overlap befor the downstream point is found"}),
         ""},
        {"a reach ending upstream of its node", 1, instream("I1", "M3", "A1"),
         lines({"", rule, "  Datinp; Problem. Station M3          ", " or downstream station A1          ",
                " of the Instream (*.ifs) file not found"}),
         ""},
        {"a reach ending on another branch", 1, instream("I1", "A1", "B1"),
         lines({"", rule, "  Datinp; Problem. Station A1          ", " or downstream station B1          ",
                " of the Instream (*.ifs) file not found"}),
         ""},
        {"a node not in the network", 1, instream("I1", "A1", "") + instream("I2", "NOPE", "M3"),
         lines({"", rule, "  Datinp; Problem. Station NOPE        ", " or downstream station M3          ",
                " of the Instream (*.ifs) file not found"}),
         lines({"", rule, "  Datinp; Problem. Station NOPE        ", " or downstream station M3          ",
                " of the Instream (*.ifs) file not found"})},
        {"a switch that is no integer", 1, badSwitch,
         lines({"", rule, " Datinp; Problem reading file #   55", "   File name: flow.ifs",
                "   Problem record (next line):",
                badSwitch.substr(0, badSwitch.size() - 1)}),
         ""},
    };
    // RCH runs over A2, M2 and M3 and so meets PT at M2. From M3 the walk goes to OUT and never
    // passes A1; from A1 it goes over A2, M2, M3 and OUT and never passes B1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        ifr.ireach = c.ireach;
        EXPECT_EQ(instreams(c.text), 1);
        EXPECT_EQ(log(), ifsOpening + c.log + stopLog);
        EXPECT_EQ(console.screen(), c.screen + stopScreen);
    }
}

// Both walks of the reader go to the outlet: where the network tables
// disagree (a downstream count longer than the chain) they stop naming the
// node, not as a gage without one below or a reach without its end.
TEST_F(StationTest, BothWalksStopOnAChainShorterThanItsCount) {
    network(basin);
    sy2.ndnnod(2) = 5;  // A2 - M2 - M3 - OUT holds 4 nodes
    const std::string broken = lines({"", rule, "  Datinp; Problem the river network below node     2 A2",
                                      "          reaches the outlet after 4 of the 5 nodes its downstream count "
                                      "gives; check the network tables"});
    // Both stops name node 2: the gage at A1 begins its search one node below, at A2, and the
    // reach begins at A2 itself.
    EXPECT_EQ(gages(gage("GA", "A1")), 1);
    EXPECT_TRUE(log().ends_with(broken + stopLog)) << log();
    EXPECT_TRUE(console.screen().ends_with(broken + stopScreen)) << console.screen();

    fresh();
    ifr.ireach = 1;
    // NOPE is never met, so the walk has to run to the end of the chain, where the wrong count is
    // reported ahead of the missing end of the reach.
    EXPECT_EQ(instreams(instream("I1", "A2", "NOPE")), 1);
    EXPECT_EQ(log(), ifsOpening + broken + stopLog);
}

TEST_F(StationTest, AcceptsExactlyMaxifrStations) {
    // One node for each point and a spare one, so that the station too many fails on the limit and
    // not on an overlap.
    network(chain(maxifr + 1));
    std::string many;
    for (int i = 1; i <= maxifr; ++i) many += instream("I" + std::to_string(i), "N" + std::to_string(i), "");
    ASSERT_EQ(instreams(many), -1);
    EXPECT_EQ(ind.numifr, maxifr);
    EXPECT_EQ(ind.ifrnxt, maxifr + 1);

    fresh();
    EXPECT_EQ(instreams(many + instream("ONE MORE", "N" + std::to_string(maxifr + 1), "")), 1);
    const std::string msg = lines({"", rule, "  Datinp; Problem. Too MANY .REAM FLOW REQ.,    MAXIMUM =   546"});
    EXPECT_EQ(log(), ifsOpening + msg + stopLog);
    EXPECT_EQ(console.screen(), msg + stopScreen);
}

TEST_F(StationTest, AcceptsExactlyMaxircReachEntries) {
    // Longer than the longest reach tried, which has maxirc + 1 nodes.
    network(chain(maxirc + 5));
    ifr.ireach = 1;
    const auto n = [](int i) { return "N" + std::to_string(i); };
    struct Case {
        const char* name;
        std::string text;
        // The entries all stations need together. A point at N1 takes 1 and a reach from N2 to
        // N(maxirc) takes maxirc - 1, which makes maxirc.
        int entries;
    } cases[] = {
        {"one reach of maxirc nodes", instream("R", n(1), n(maxirc)), maxirc},
        {"a point and a reach, maxirc in all", instream("P", n(1), "") + instream("R", n(2), n(maxirc)), maxirc},
        {"one reach of maxirc + 1 nodes", instream("R", n(1), n(maxirc + 1)), maxirc + 1},
        {"a point and a reach, maxirc + 1 in all", instream("P", n(1), "") + instream("R", n(2), n(maxirc + 1)),
         maxirc + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        const bool fits = c.entries <= maxirc;
        EXPECT_EQ(instreams(c.text), fits ? -1 : 1);
        // This holds after a stop as well: with maxirc + 1 entries it ends at maxirc + 2, so the
        // entry that does not fit has been counted too.
        EXPECT_EQ(ind.ifrnxt, c.entries + 1);
        if (fits) {
            EXPECT_TRUE(logHas("  Datinp; Number of instream flow stations (*.ifr) =     1\n") ||
                        logHas("  Datinp; Number of instream flow stations (*.ifr) =     2\n"));
        } else {
            EXPECT_EQ(log(), ifsOpening + "\n  Datinp; too many instream reach values, max =  2299\n" + stopLog);
        }
    }
}

}  // namespace
}  // namespace tav
