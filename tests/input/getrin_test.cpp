/*
 * Writes small river network files, runs getrin on them and compares the resulting station tables,
 * log, screen and check file with exact expected values. Most cases go through the fixture's run,
 * which puts the text in net.rin and turns the outcome into a stop code: -1 when getrin returns
 * normally, 1 when it stops. Station data are then read from shared program state (ind, sy1, sy2,
 * cid, name1, wel), indexed from 1 in file order with comment lines not counted. Table-driven
 * tests call again before each case so that one case's output does not end up in the next.
 */
#include "input/getrin.h"

#include <filesystem>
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
#include "io/format.h"
#include "io/units.h"

namespace tav {
namespace {

// The network record, as the file lays it out.
constexpr std::string_view nodeLayout = "(a12,a24,a12,14x,f8.0)";

// Builds one full-width record: ID in columns 1-12, name in 13-36, downstream ID in 37-48, gwmax
// in 63-70. An empty down gives a blank downstream field, which is how the tests mark an outlet.
// The f8.0 edit writes no decimals, so a record that needs a fraction, such as 1.4, has to be
// spelled out by hand.
std::string node(std::string_view id, std::string_view name, std::string_view down, float gwmax = 0) {
    return io::formatf(nodeLayout, {io::Text<12>(id), io::Text<24>(name), io::Text<12>(down), gwmax}) + "\n";
}

// Lines joined, each with its line end.

const std::string rule(rule72());
// Uses rule, so it must stay below it: globals of one source file are initialised in order of
// definition.
const std::string logOpening = lines({rule, "  Datinp; River Network File (*.rin)", "    net.rin"});
// The file name goes to the log only, so the screen opening is one line shorter.
const std::string screenOpening = lines({rule, "  Datinp; River Network File (*.rin)"});

// Two tributaries on a main stem:
//
//   A1 - A2 -.
//        M1 - M2 - M3 - OUT
//             B1 -'
const std::string twoTributaries = "# the test basin\n#\n" + node("A1", "Trib A top", "A2", 10) +
                                   node("A2", "Trib A mouth", "M2", 20) + node("M1", "Main top", "M2", 30) +
                                   "# tributary B\n" + node("B1", "Trib B", "M3", 40) +
                                   node("M2", "Main middle", "M3", 50) + node("M3", "Main lower", "OUT", 60) +
                                   node("OUT", "Basin outlet", "", 70);

// GoogleTest builds a new fixture object for each test, so the constructor gives every test these
// settings. The lower-case setUp is not GoogleTest's own SetUp hook, which is why the constructor
// calls it.
class Getrin : public FrameTest {
protected:
    Getrin() { setUp(); }

    void setUp() {
        // With infile 1 the network name is taken from filreg, so run needs no response file. With
        // infile 0 it comes from the next response file record instead.
        ind.infile = 1;
        charx.filreg(slotRiverNetwork) = "net.rin";
    }
    // A fresh log, screen and check file for the next case of a table.
    void again() {
        fresh();
    }
    // Overwrites net.rin on each call, so a test can run several networks in turn. gwmaxrc shows
    // up in the results only when wel.iwell is 2.
    int run(const std::string& text, float gwmaxrc = 0) {
        testkit::writeFile("net.rin", text);
        return stopCode([&] { getrin(1, gwmaxrc); });
    }
};

// Copies elements 1 to n of a 1-based array into a vector, so that a whole column is compared, and
// printed on failure, in one go.
std::vector<std::int32_t> column(const Arr1<std::int32_t>& a, int n) {
    std::vector<std::int32_t> v;
    for (int i = 1; i <= n; ++i) v.push_back(a(i));
    return v;
}

TEST_F(Getrin, LinksEachNodeToTheFirstNodeOfItsDownstreamIdAndCountsThePathToTheOutlet) {
    ASSERT_EQ(run(twoTributaries), -1);
    ASSERT_EQ(ind.numsta, 7);
    // Stations are numbered in file order: A1 1, A2 2, M1 3, B1 4, M2 5, M3 6, OUT 7. B1 drains to
    // M3, hence 6 in fourth place; 0 marks the outlet.
    EXPECT_EQ(column(sy2.idncod, 7), (std::vector<std::int32_t>{2, 5, 5, 6, 6, 7, 0}));
    // The count includes the station itself, so an outlet has 1. A1 has 5: A1, A2, M2, M3, OUT.
    EXPECT_EQ(column(sy2.ndnnod, 7), (std::vector<std::int32_t>{5, 4, 4, 3, 3, 2, 1}));
    EXPECT_EQ(cid.cstaid(4).view(), "B1          ");
    EXPECT_EQ(cid.cstand(4).view(), "M3          ");
    EXPECT_EQ(cid.cstand(7).view(), std::string(12, ' '));
    EXPECT_EQ(name1.stanmc(5).view(), "Main middle             ");
    EXPECT_EQ(words(sy1.stanam, 5), "Main middle             ");
    // stanam holds the name in pieces of four characters, first index the piece: "Main" is piece 1
    // and " mid" piece 2.
    EXPECT_EQ(sy1.stanam(2, 5).view(), " mid");
    EXPECT_EQ(wel.gwmaxr(1), 10.f);
    EXPECT_EQ(wel.gwmaxr(7), 70.f);
    // Ties the two arrays together: following idncod for ndnnod - 1 steps must land exactly on a
    // station with no downstream link. From A1 that is four steps, 2, 5, 6, 7. A count one too
    // high would end on 0, which the check on j catches.
    for (int is = 1; is <= 7; ++is) {
        int j = is;
        for (int k = 1; k < sy2.ndnnod(is); ++k) j = sy2.idncod(j);
        EXPECT_NE(j, 0);
        EXPECT_EQ(sy2.idncod(j), 0) << "from node " << is;
    }

    // getrin must close unit 2, on which it reads the network, before it returns.
    EXPECT_FALSE(io::isOpen(2));
    EXPECT_EQ(log(), logOpening + " Datinp; Stations read from the network (*.rin) = 7\n");
    EXPECT_EQ(console.screen(), screenOpening);
    outlet();
    EXPECT_EQ(chk(), "") << "one outlet, ichk 0: nothing in the check file";
}

TEST_F(Getrin, ReadsTheColumnsOfTheTable) {
    // Columns 49-62 are not read; GWMax (63-70) with or without a decimal
    // point, blank as 0; a record may end early.
    ASSERT_EQ(run("N1          Upper node with a name  N2          not read here     12.5\n"
                  "N2          Second                  N3          ..............     250\n"
                  "N3          Third                   N4\n"
                  " N4         Indented ID\n"),
              -1);
    ASSERT_EQ(ind.numsta, 4);
    EXPECT_EQ(name1.stanmc(1).view(), "Upper node with a name  ");
    EXPECT_EQ(cid.cstand(1).view(), "N2          ");
    EXPECT_EQ(wel.gwmaxr(1), 12.5f);
    EXPECT_EQ(wel.gwmaxr(2), 250.f);
    EXPECT_EQ(wel.gwmaxr(3), 0.f);
    // IDs are taken as they stand: " N4" is not "N4".
    EXPECT_EQ(cid.cstaid(4).view(), " N4         ");
    // N3 names "N4", but the only candidate is stored with a leading blank, so no ID matches and
    // N3 becomes an outlet.
    EXPECT_EQ(sy2.idncod(3), 0);
}

TEST_F(Getrin, DuplicateIdsLinkToTheFirstAndUnknownIdsMakeExtraOutlets) {
    ind.ichk = 0;
    ASSERT_EQ(run(node("X", "First X", "Y") + node("A", "Drains to X", "X") + node("X", "Second X", "Y") +
                  node("C", "Drains nowhere known", "NOWHERE") + node("Y", "Outlet", "")),
              -1);
    // Both X records drain to Y, station 5, while A links to station 1, the first X. Station 4
    // names an ID that is not in the file and gets 0, the same value as the true outlet. This
    // passes because the last station, Y, has a blank downstream ID.
    EXPECT_EQ(column(sy2.idncod, 5), (std::vector<std::int32_t>{5, 1, 5, 0, 0}));
    EXPECT_EQ(column(sy2.ndnnod, 5), (std::vector<std::int32_t>{2, 3, 2, 1, 1}));
    EXPECT_EQ(log(), logOpening + " Datinp; Stations read from the network (*.rin) = 5\n")
        << "an unknown downstream ID is not reported by itself";

    const std::string before = log();
    outlet();
    // The warning appears although ichk is 0, so it does not depend on the check level. The table
    // lists each station whose idncod is 0, here 4 and 5.
    EXPECT_EQ(chk(), lines({"", rule, "  Datinp;  Warning more than one final outlet",
                            "           Will treat tributary like a futile call", "",
                            "           See column To node = 0 in the following table",
                            "      #  Fr node Fr Name                  To node  # down",
                            "  _____ ________ ________________________ _______ _______",
                            "      1        4 Drains nowhere known           0       1",
                            "      2        5 Outlet                         0       1"}));
    EXPECT_EQ(log(), before);
}

// Where records follow the end of the list, the last of them has a non-blank downstream ID.
// Reading on by mistake would therefore change the count and also make getrin stop on its
// last-station check.
TEST_F(Getrin, CommentsAreSkippedAnywhereAndABlankIdEndsTheNetwork) {
    struct Case {
        const char* name;
        std::string text;
        int numsta;
    } cases[] = {
        {"comments between nodes", "#top\n" + node("A", "a", "B") + "# between\n#\n" + node("B", "b", "") + "# end\n",
         2},
        {"blank ID ends the list", node("A", "a", "B") + node("B", "b", "") + node("", "not a node", "") +
                                       node("C", "after the blank", "D") + node("D", "d", "E"),
         2},
        {"blank record ends the list", node("A", "a", "") + "\n" + node("C", "c", "D"), 1},
        {"end mark", node("A", "a", "") + "\x1a\n" + node("C", "c", "D"), 1},
        {"an indented # is data", node("A", "a", "B") + " # data\n" + node("B", "b", ""), 3},
        {"only comments", "# nothing\n", 0},
        {"empty file", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // "an indented # is data" makes " # data" a node with a blank
        // downstream ID: an extra outlet, not an error.
        ASSERT_EQ(run(c.text), -1);
        EXPECT_EQ(ind.numsta, c.numsta);
        EXPECT_EQ(log(), logOpening + " Datinp; Stations read from the network (*.rin) = " +
                             std::to_string(c.numsta) + "\n");
    }
}

// N2 is written by hand because node would round 1.4 to "1.". After "Lower" come 19 blanks to fill
// the name, 12 for the downstream ID and 14 unread columns, which puts the number in columns
// 63-70.
TEST_F(Getrin, CheckFileEchoesTheFileAndSummarisesTheLinks) {
    // N2's GWMax of 1.4 is echoed as "1." and stored as read.
    const std::string net = node("N1", "Upper", "N2", 250) + "# a comment\n" + "N2          Lower" +
                            std::string(19 + 12 + 14, ' ') + "     1.4\n";
    // The comment record is neither echoed nor numbered, so N2 is row 2.
    const std::string echo = lines({"", rule, "  Datinp; Network file (*.rin)", "",
                                    "    # ID          Name                    DownStream   GWMax    Comment",
                                    " ___exb__________eb______________________eb__________exb______exb__________________e",
                                    "    1 N1          Upper                   N2               250.",
                                    "    2 N2          Lower                                      1."});
    const std::string summary = lines({"", rule, "  Datinp; River Network Summary", "",
                                       "  Is cstaid       cstand         idncod  ndnnod",
                                       "____ ___________ ____________    _______ _______",
                                       "   1 N1           N2                  2       2",
                                       "   2 N2                               0       1"});
    struct Case {
        int ichk;
        int iwell;
        std::string chk;
        float gwmax1;  // stored for N1
    } cases[] = {
        {0, 0, "", 250.f},
        {1, 0, echo + summary, 250.f},
        {2, 0, echo, 250.f},
        {-1, 0, "", 250.f},
        // With iwell 2 the echo shows the file's value; gwmaxrc is stored.
        {1, 2, echo + summary, 7.5f},
        {1, 1, echo + summary, 250.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ichk " << c.ichk << " iwell " << c.iwell);
        again();
        ind.ichk = c.ichk;
        wel.iwell = c.iwell;
        // gwmaxrc is 7.5 in every case, so the rows with iwell 0 and 1 also prove that it is
        // ignored there. With iwell 2 it replaces the value of every station.
        ASSERT_EQ(run(net, 7.5f), -1);
        EXPECT_EQ(chk(), c.chk);
        EXPECT_EQ(wel.gwmaxr(1), c.gwmax1);
        EXPECT_EQ(wel.gwmaxr(2), c.iwell == 2 ? 7.5f : 1.4f);
    }
}

TEST_F(Getrin, TakesTheNameWholeFromTheRegistryOrTheResponseFile) {
    // A name far past 72 characters is used whole.
    const std::string deep = std::string(40, 'd') + "/" + std::string(45, 'e');
    std::filesystem::create_directories(deep);
    testkit::writeFile(deep + "/net.rin", node("A", "a", ""));
    charx.filreg(slotRiverNetwork) = deep + "/net.rin";
    ASSERT_EQ(stopCode([] { getrin(1, 0); }), -1);
    EXPECT_EQ(ind.numsta, 1);
    // The path is 94 characters long (40 + 1 + 45 + 8) and must reach the log uncut.
    EXPECT_TRUE(logHas("    " + deep + "/net.rin\n"));

    // The sequential form: the next record of the response file, with the
    // response file's directory in front.
    again();
    std::filesystem::create_directories("set");
    testkit::writeFile("set/basin.rin", node("A", "a", "B") + node("B", "b", ""));
    ind.infile = 0;
    charx.fpath1 = "set/";
    openText("basin.rsp", "basin.rin\nnext.ris\n", 20);
    ASSERT_EQ(stopCode([] { getrin(20, 0); }), -1);
    EXPECT_EQ(ind.numsta, 2);
    // Exactly one record of the response file may be consumed, since later readers carry on from
    // the same unit.
    EXPECT_EQ(next(20), "next.ris");
    EXPECT_EQ(log(), lines({rule, "  Datinp; River Network File (*.rin)", "    set/basin.rin",
                            " Datinp; Stations read from the network (*.rin) = 2"}));
}

// ---- stops ----------------------------------------------------------------------

TEST_F(Getrin, StopsOnABadNetworkWithItsMessage) {
    // The stop notice differs by destination: the screen version points to the log and adds the
    // stop code.
    const std::string stopLog = "  Stopped in Datinp\n";
    const std::string stopScreen = "  Stopped in Datinp, see the log file (*.log)\nStop 1\n";
    // Each network breaks one rule only; the ring cases, for instance, end in a blank downstream
    // ID so that the last-station check does not fire first. The expected logs also fix the order
    // of checks: a station draining to itself or a bad number stops the run before the station
    // count is logged, the last-station and loop checks come after it. Loop and bad-number details
    // go to the log alone. The ID named for a loop is the one just below the first station whose
    // path never ends: A gives B, P gives Q.
    struct Case {
        const char* name;
        std::string text;
        std::string log;     // after the opening
        std::string screen;  // after the opening
    } cases[] = {
        {"a node drains to itself", node("A", "a", "B") + node("B", "b", "B") + node("C", "c", ""),
         lines({"", rule, "  Datinp; Problem. Network file (*.rin), station B            goes to B           "}),
         lines({"", rule, "  Datinp; Problem. Network file (*.rin), station B            goes to B           "})},
        {"the last node drains to an earlier one", node("A", "a", "") + node("B", "b", "A"),
         " Datinp; Stations read from the network (*.rin) = 2\n" +
             lines({"", rule, " Datinp; Problem The last downstream station should be blank"}),
         lines({"", rule, " Datinp; Problem The last downstream station should be blank"})},
        {"the last node before a blank ID drains away", node("A", "a", "") + node("B", "b", "Z") + node("", "", ""),
         " Datinp; Stations read from the network (*.rin) = 2\n" +
             lines({"", rule, " Datinp; Problem The last downstream station should be blank"}),
         lines({"", rule, " Datinp; Problem The last downstream station should be blank"})},
        {"a ring of two nodes", node("A", "a", "B") + node("B", "b", "A") + node("C", "c", ""),
         " Datinp; Stations read from the network (*.rin) = 3\n" +
             lines({"", rule, "  Datinp; Problem the network loops onto itself",
                    "          Check the *.rin file ID = B           "}),
         ""},
        {"a path into a ring names where it enters",
         node("OK", "fine", "OUT") + node("P", "p", "Q") + node("Q", "q", "R") + node("R", "r", "S") +
             node("S", "s", "Q") + node("OUT", "out", ""),
         " Datinp; Stations read from the network (*.rin) = 6\n" +
             lines({"", rule, "  Datinp; Problem the network loops onto itself",
                    "          Check the *.rin file ID = Q           "}),
         ""},
        {"a bad number",
         node("A", "a", "") + "B           b                                   not read here     1x.5\n",
         lines({"", rule, " Datinp; Problem reading file #    2", "   File name: net.rin",
                "   Problem record (next line):",
                "B           b                                   not read here     1x.5"}),
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        EXPECT_EQ(run(c.text), 1);
        EXPECT_EQ(log(), logOpening + c.log + stopLog);
        EXPECT_EQ(console.screen(), screenOpening + c.screen + stopScreen);
    }

    again();
    charx.filreg(slotRiverNetwork) = "none.rin";
    EXPECT_EQ(stopCode([] { getrin(1, 0); }), 1);
    // logOpening does not fit here: when the open fails, the indented line with the file name is
    // missing and the name appears only in the problem message.
    EXPECT_EQ(log(), lines({rule, "  Datinp; River Network File (*.rin)", "", rule,
                            "  Datinp; Problem opening file: none.rin", "  Stopped in Datinp"}));
    EXPECT_EQ(console.screen(), screenOpening + stopScreen);
}

TEST_F(Getrin, AcceptsExactlyMaxstaNodes) {
    std::string chain;
    // Links N1 to N2 and so on up to the last node, which is added separately with a blank
    // downstream ID. The single chain also gives the longest possible path, so ndnnod(1) reaches
    // maxsta.
    for (int i = 1; i < maxsta; ++i) chain += node("N" + std::to_string(i), "chain", "N" + std::to_string(i + 1));
    const std::string last = node("N" + std::to_string(maxsta), "last", "");

    ASSERT_EQ(run(chain + last), -1);
    EXPECT_EQ(ind.numsta, maxsta);
    EXPECT_EQ(sy2.ndnnod(1), maxsta);
    EXPECT_EQ(sy2.idncod(maxsta - 1), maxsta);
    EXPECT_TRUE(logHas(" Datinp; Stations read from the network (*.rin) = 3000\n"));

    again();
    // The extra node has a blank downstream ID, so only the size limit can stop this run. It does
    // so before the count line is logged.
    ASSERT_EQ(run(chain + last + node("EXTRA", "one too many", "")), 1);
    const std::string msg = lines({"", rule, " Datinp; Problem. Too Many Stations, Maximum =  3000"});
    EXPECT_EQ(log(), logOpening + msg + "  Stopped in Datinp\n");
    EXPECT_EQ(console.screen(), screenOpening + msg + "  Stopped in Datinp, see the log file (*.log)\nStop 1\n");
}

}  // namespace
}  // namespace tav
