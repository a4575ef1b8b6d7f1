/*
 * Runs getwel on fixed-column well station files and checks the well tables, the log, the screen,
 * the check file and the four free-format files the reader writes from the same data. Small
 * builders put a well together as the reader expects it: record 1, record 2, twelve monthly
 * efficiencies if the average asks for them, then the return lines and the depletion lines.
 * again() puts back part of the shared state between cases, run() writes well.wes and calls the
 * reader, and records() takes a written file without its header. The later tests close the circle
 * by reading the written files with getrtnw2 and getwel2 and comparing the tables.
 */
#include "input/getwel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/frame_fixture.h"
#include "frame/getfn.h"
#include "frame/messages.h"
#include "frame/outtop.h"
#include "input/getrin.h"
#include "input/getrtn.h"
#include "input/getwel2.h"
#include "input/reader_data.h"
#include "io/clock.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// The records as the well station file lays them out.  Numbers go in as
// text, right-justified in their fields, so that a test can write a field
// without a decimal point or with a letter in it.
constexpr std::string_view nodeLayout = "(a12,a24,a12,14x,f8.0)";
// Record 1 takes the ID in columns 1-12, the name in 13-36, the node in 37-48, the on/off switch
// in 49-56, the capacity in 57-64, the daily ID in 66-77, the administration number in 79-90 and
// the plan in 92-103. The 1x items leave columns 65, 78 and 91 blank.
constexpr std::string_view wellLayout = "(a12,a24,a12,a8,a8,1x,a12,1x,a12,1x,a12)";
// Record 2 leaves the first 36 columns blank. The diversion stands in 37-48 and seven fields of
// eight columns follow, from the demand code in 49-56 to the last value in 97-104.
constexpr std::string_view supplyLayout = "(36x,a12,a8,a8,a8,a8,a8,a8,a8)";

using Id = io::Text<12>;
using Name = io::Text<24>;
using Ints = std::vector<std::int32_t>;
using Reals = std::vector<float>;
using Ids = std::vector<Id>;

// A field of the expected records: left- or right-justified in w columns.
std::string left(std::string_view s, std::size_t w) {
    // The larger of the two widths is used, so a text longer than its field is kept whole. The
    // expected line for RIVERMOUTH12 relies on this to add one more blank.
    std::string t(s);
    t.resize(std::max(w, t.size()), ' ');
    return t;
}
// The lengths are unsigned, so w - s.size() may be worked out only when w is the larger one. A
// longer text comes back as it is.
std::string right(std::string_view s, std::size_t w) {
    return std::string(w > s.size() ? w - s.size() : 0, ' ') + std::string(s);
}

// A converted return or depletion line: well ID, node ID, percent, delay
// table, label and the entry's number within the well.
std::string entry(std::string_view well, std::string_view at, std::string_view pct, std::string_view delay,
                  std::string_view label, int n) {
    return left(well, 12) + " " + left(at, 12) + right(pct, 8) + " " + right(delay, 8) + " " + std::string(label) +
           right(std::to_string(n), 2);
}
std::string entryText(std::string_view well, std::string_view at, std::string_view pct, std::string_view delay,
                      std::string_view label, int n) {
    // Same line as entry(), but the delay is an ID, set to the left in twelve columns, where the
    // table number stands to the right in eight.
    return left(well, 12) + " " + left(at, 12) + right(pct, 8) + " " + left(delay, 12) + " " + std::string(label) +
           right(std::to_string(n), 2);
}
// A line of the tie listing.
std::string tied(std::string_view well, std::string_view div) {
    return "  " + left(well, 12) + " " + left("well " + std::string(well), 24) + " " + left(div, 12);
}


// Record 1 of a well, named "well <id>".
std::string well(std::string_view id, std::string_view at = "M2", std::string_view daily = "",
                 std::string_view admn = "", std::string_view onoff = "1", std::string_view cap = "10",
                 std::string_view plan = "P1") {
    // The name is made from the left-justified ID while the ID field keeps its leading blanks.
    // well("  W1") thus writes "  W1" under the name "well W1", and a test can tell whether the
    // reader shifts the ID.
    return io::formatf(wellLayout, {Id(id), Name("well " + std::string(io::adjustl(Id(id)).trimmed())), Id(at), onoff,
                                    cap, Id(daily), io::Text<12>(right(admn, 12)), Id(plan)}) +
           "\n";
}
// Record 2.
std::string supply(std::string_view div = "NA", std::string_view idvcom = "1", std::string_view nret = "1",
                   std::string_view ndep = "1", std::string_view eff = "60", std::string_view area = "100",
                   std::string_view irturn = "1", std::string_view aux = "0") {
    // The counts nret and ndep tell the reader how many lines follow. A caller that changes them
    // has to add as many ret() lines, returns first, unless the case is about that very mismatch.
    return io::formatf(supplyLayout, {Id(div), idvcom, nret, ndep, eff, area, irturn, aux}) + "\n";
}
// A return or depletion line: the layouts of the reader, with the percent
// written with two decimals.
constexpr std::string_view returnLayout = "(36x,a12,f8.2,i8)";
// Used in place of the layout above when ind.interv is -999: the delay is then a text of twelve
// characters and not a number of eight.
constexpr std::string_view returnLayoutText = "(36x,a12,f8.2,a12)";
// Returns and depletions share this layout. Which one a line is depends on its place after record
// 2 alone.
std::string ret(std::string_view at, float pct, std::int32_t delay) {
    return io::formatf(returnLayout, {Id(at), pct, delay}) + "\n";
}
std::string retText(std::string_view at, float pct, std::string_view delay) {
    return io::formatf(returnLayoutText, {Id(at), pct, Id(delay)}) + "\n";
}
// The two lines of a well with one return (below it, at M3) and one
// depletion (at its own node M2).
const std::string oneEach = ret("M3", 100, 1) + ret("M2", 100, 2);
// A well at M2 with demand code 1, supplementing div.
std::string simple(std::string_view id, std::string_view div = "NA") { return well(id) + supply(div) + oneEach; }

// The values come in the order in which they are stored. This reader keeps monthly values as they
// stand in the file, so under a water year the first one is October.
Reals months(int nw) {
    Reals v;
    for (int m = 1; m <= 12; ++m) v.push_back(wel.diveffw(m, nw));
    return v;
}

const std::string rule(rule72());
const std::string opening = lines({rule, "  GetWel; Well Station File (*.wes) "});
const std::string stopLog = "  Stopped in GetWel\n";
const std::string stopScreen = "  Stopped in GetWel, see the log file (*.log)\nStop 1\n";
std::string counted(int sup, int sole, int total) {
    // Supplemental, sole source and total are passed separately, so a case states all three and
    // the total is not worked out from the others.
    return io::formatf("(a,i5)", {" GetWel; Number of Supplemental Wells = ", sup}) + "\n" +
           io::formatf("(a,i5)", {"         Number of Sole Source Wells  = ", sole}) + "\n" +
           io::formatf("(a,i5)", {"         Number of Wells Total        = ", total}) + "\n";
}
// The names come from filbas, which the fixture sets to "run", with the four extensions of the
// free-format family.
const char* const conversionFiles[] = {"run.wst", "run.wef", "run.wrf", "run.wde"};

// A main stem with a tributary, a second outlet in the middle of the list
// and a node with a 12-character ID:
//
//   1 A1 - 2 A2 -.
//          3 M1 - 4 M2 - 6 M3 - 7 M4 - 8 RIVERMOUTH12 - 9 OUT
//   5 C1 (an outlet)
const std::string basin = node("A1", "A2") + node("A2", "M2") + node("M1", "M2") + node("M2", "M3") + node("C1", "") +
                          node("M3", "M4") + node("M4", "RIVERMOUTH12") + node("RIVERMOUTH12", "OUT") + node("OUT", "");

// Sets up the nine-node basin, two diversions and a fixed clock, and holds the helpers that run
// the reader, check a stop and read a conversion file. The options in ind, wel and charx that are
// set in the constructor stay as a test changes them until the fixture is built again for the next
// test.
class Getwel : public FrameTest {
protected:
    Getwel() {
        // records() compares the header of a written file with one made afterwards. Whatever the
        // header takes from the clock must be the same both times, so time stands still until the
        // destructor releases it.
        io::fixClock({2007, 7, 26, 14, 5, 9, 0});
        ind.infile = 1;
        ind.interv = -1;
        wel.iwell = 1;
        wel.idemtyp = 1;
        // filbas and fpath1 decide how the conversion files are named and where they go; one test
        // below moves both to another directory.
        charx.filbas = "run";
        charx.fpath1 = "";
        charx.filreg(slotRiverNetwork) = "net.rin";
        charx.filreg(slotWellStation) = "well.wes";
        readNetwork(basin);
        again();
    }
    ~Getwel() override { io::releaseClock(); }

    // A fresh log, screen and check file, an empty structure-node list and
    // the two diversions D1 and D2, for the next case of a table.
    void again() {
        fresh();
        // The registry, ioptio, idemtyp, interv and infile are not put back here, so a case that
        // needs another value sets it after this call.
        ind.nstrnd = 0;
        cid.cdivid(1) = "D1";
        cid.cdivid(2) = "D2";
        ind.numdiv = 2;
        // Two diversions to begin with. A well that stands alone adds one, so 4 means two such
        // wells.
        wel.numdxw = 2;
    }
    int run(const std::string& text) {
        // The text always goes to well.wes. A test that registers another name has to write that
        // file and call getwel itself.
        testkit::writeFile("well.wes", text);
        return stopCode([] { getwel(1, 0, maxsta); });
    }
    // A run that must stop: its log after the opening lines and its screen.
    void expectStop(const std::string& text, const std::string& logMessage, const std::string& screenMessage) {
        EXPECT_EQ(run(text), 1);
        EXPECT_EQ(log(), opening + logMessage + stopLog);
        EXPECT_EQ(console.screen(), screenMessage + stopScreen);
    }

    // The common header the conversion files begin with.
    std::string header() {
        // The header is made with the same call on a scratch file, so the tests need not spell out
        // its text.
        io::open(30, "header.txt", io::Open::replace);
        outtop(30, 1, 48);
        io::close(30);
        return testkit::readFile(dir.path() / "header.txt");
    }
    // A conversion file without its header.
    std::string records(const char* name) {
        const std::string h = header();
        const std::string all = testkit::readFile(dir.path() / name);
        // The comparison covers the header, and the rest is handed back. A file shorter than the
        // header fails here.
        EXPECT_EQ(all.substr(0, h.size()), h) << name;
        // substr throws when its start lies past the end of the string. The smaller length keeps a
        // short file to a failed check and an empty result.
        return all.substr(std::min(h.size(), all.size()));
    }
};

// ---- the wells and their tables ----------------------------------------------------------------

TEST_F(Getwel, FillsTheWellTablesCountsAndTies) {
    // W1 supplements D2 with two returns and a depletion; W2 stands alone
    // (NA); W3 stands alone too (N/A) and takes its efficiencies month by
    // month; comments at the top and before a well.
    const std::string text = "# wells\n#\n" + well("  W1", "M2", "3", "1.5", "1", "12.5") +
                             supply("D2", "1", "2", "1", "55", "80", "2", "7") + ret("M3", 60, 1) + ret("  M4", 40, 2) +
                             ret("M2", 100, 3) + "# the next well\n" + well("W2", "A2", "W2", "", "0", "3") +
                             supply("NA", "5", "1", "1", "70", "0", "0", "0") + ret("M2", 100, 4) + ret("A2", 100, 5) +
                             well("W3", "M1", "D1") + supply("  N/A", "1", "1", "1", "-1.") +
                             "10 20 30 40 50 60\n70 80 90 100 95 85\n" + ret("M2", 100, 6) + ret("M1", 100, 7);
    // W1 brings two return lines and one depletion line, W2 and W3 one of each. The twelve
    // efficiencies of W3 stand between its record 2 and its return line, because its average of -1
    // asks for them.
    ASSERT_EQ(run(text), -1);
    EXPECT_EQ(wel.numdivw, 3);
    EXPECT_EQ(column(wel.cdividw, 3), (Ids{"W1", "W2", "W3"}));
    // The ID was written as "  W1". The full width is compared to show that it was shifted to the
    // left and padded again.
    EXPECT_EQ(wel.cdividw(1).view(), "W1          ");
    EXPECT_EQ(wel.divnmw(2).view(), "well W2                 ");
    EXPECT_EQ(words(wel.divnamw, 3), "well W3                 ");
    EXPECT_EQ(column(wel.idvstaw, 3), (Ints{4, 2, 3}));
    EXPECT_EQ(column(wel.idvonw, 3), (Ints{1, 0, 1}));
    EXPECT_EQ(column(wel.divcapw, 3), (Reals{12.5f, 3, 10}));
    EXPECT_EQ(column(wel.admnw, 3), (std::vector<double>{1.5, 0, 0}));
    EXPECT_EQ(wel.iadmnw, 1);
    EXPECT_EQ(column(daycomc.cdividyw, 3), (Ids{"W1", "W2", "D1"}));
    // A number is its own code, so W1 has 3. W2 names itself and gets 1, and W3 names another
    // station, D1, and gets 2. In the first case the text stored above is the well's own ID in
    // place of the number.
    EXPECT_EQ(column(daycom.idayw, 3), (Ints{3, 1, 2}));
    EXPECT_EQ(column(wel.idvcomw, 3), (Ints{1, 5, 1}));
    EXPECT_EQ(column(wel.areaw, 3), (Reals{80, 0, 100}));
    EXPECT_EQ(column(wel.irturnw, 3), (Ints{2, 0, 1}));
    EXPECT_EQ(column(wel.dvauxw, 3), (Reals{7, 0, 0}));
    EXPECT_EQ(months(1), Reals(12, 55.f));
    EXPECT_EQ(months(3), (Reals{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 95, 85}));

    EXPECT_EQ(column(wel.idvdivw, 3), (Ints{2, 0, 0}));
    // Diversion D2 has well 1 and D1 has none. The two wells that stand alone raise numdxw from 2
    // to 4.
    EXPECT_EQ(column(wel.idvwel, 2), (Ints{0, 1}));
    EXPECT_EQ(wel.nsupw, 1);
    EXPECT_EQ(wel.nsolew, 2);
    EXPECT_EQ(wel.numdxw, 4);

    EXPECT_EQ(wel.numrtnw, 4);
    // Position n is the first entry of well n and the next position lies one past its last. W1 has
    // entries 1 and 2, W2 has 3, W3 has 4, and the closing 5 is numrtnw + 1.
    EXPECT_EQ(column(wel.nrtnw, 4), (Ints{1, 3, 4, 5}));
    // The second return was written at "  M4" and still gives node 7, so return locations are
    // left-justified. The river location of a well is not, as the test of the stops shows.
    EXPECT_EQ(column(wel.irnstaw, 4), (Ints{6, 7, 4, 4}));
    EXPECT_EQ(column(wel.pcttotw, 4), (Reals{60, 40, 100, 100}));
    EXPECT_EQ(column(wel.idlytbw, 4), (Ints{1, 2, 4, 6}));
    EXPECT_EQ(wel.numrtnw2, 3);
    EXPECT_EQ(column(wel.nrtnw2, 4), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(column(wel.irnstaw2, 3), (Ints{4, 2, 3}));
    EXPECT_EQ(column(wel.idlytbw2, 3), (Ints{3, 5, 7}));

    // Returns and depletions register their nodes together, in node order.
    EXPECT_EQ(ind.nstrnd, 5);
    EXPECT_EQ(column(sy2.istrnd, 5), (Ints{2, 3, 4, 6, 7}));
    // iordnd runs the other way round: node 4 stands third in the list 2, 3, 4, 6, 7.
    EXPECT_EQ(sy2.iordnd(4), 3);

    for (int unit = 55; unit <= 59; ++unit) EXPECT_FALSE(io::isOpen(unit)) << unit;
    EXPECT_EQ(log(), opening + counted(1, 2, 3));
    EXPECT_EQ(console.screen(), "");
    EXPECT_EQ(chk(), "");
}

TEST_F(Getwel, TheWellSwitchAndAFileNamedMinusOne) {
    // Off: nothing is read, not even the name, and nothing is written.
    wel.numdivw = wel.nsupw = wel.nsolew = 5;
    wel.iwell = 0;
    ASSERT_EQ(run(simple("W1")), -1);
    EXPECT_EQ(wel.numdivw + wel.nsupw + wel.nsolew, 0);
    EXPECT_EQ(wel.numdxw, 2);
    EXPECT_EQ(log(), "");

    // -1 in the sequential form takes the name record and reads nothing.
    again();
    wel.iwell = -1;
    // With infile 0 the file name is the next record of the response file on unit 20. Reading
    // next.rec afterwards shows that exactly one record was taken, so a reader that follows would
    // find its own name.
    ind.infile = 0;
    openText("run.rsp", "well.wes\nnext.rec\n", 20);
    ASSERT_EQ(stopCode([] { getwel(20, 0, maxsta); }), -1);
    EXPECT_EQ(next(20), "next.rec");
    EXPECT_EQ(wel.numdivw, 0);
    EXPECT_EQ(log(), opening);

    // A file named -1: no wells, whatever the switch.
    again();
    wel.iwell = 1;
    ind.infile = 1;
    charx.filreg(slotWellStation) = "-1";
    ASSERT_EQ(stopCode([] { getwel(1, 0, maxsta); }), -1);
    EXPECT_EQ(wel.numdivw, 0);
    EXPECT_EQ(log(), opening + " GetWel; FYI no well data provided\n");

    // None of the three runs read a well, so no conversion file may be there.
    for (const char* f : conversionFiles) EXPECT_FALSE(fs::exists(f)) << f;
}

TEST_F(Getwel, TakesTheNameFromASequentialResponseFile) {
    ind.infile = 0;
    testkit::writeFile("well.wes", simple("W1"));
    openText("run.rsp", "well.wes\n", 20);
    ASSERT_EQ(stopCode([] { getwel(20, 0, maxsta); }), -1);
    EXPECT_EQ(wel.numdivw, 1);

    again();
    // An empty response file has no name to give. The message then shows "*.rsp" as the file,
    // since it is the response file that ended.
    openText("run.rsp", "", 20);
    EXPECT_EQ(stopCode([] { getwel(20, 0, maxsta); }), 1);
    EXPECT_EQ(log(),
              opening + lines({" GetWel; Problem. End of file #   20 encountered", "   File name: *.rsp"}) + stopLog);
}

TEST_F(Getwel, ReturnAndDepletionLinesFollowTheirCounts) {
    // Two returns and one depletion: the well after them reads as usual.
    ASSERT_EQ(run(well("W1") + supply("NA", "1", "2", "1") + ret("M3", 30, 1) + ret("M4", 70, 2) + ret("M2", 100, 3) +
                  simple("W2")),
              -1);
    EXPECT_EQ(wel.numdivw, 2);
    // W1 has returns 1 and 2 and W2 has return 3, which gives 1, 3, 4. With one depletion each the
    // second table goes 1, 2, 3.
    EXPECT_EQ(column(wel.nrtnw, 3), (Ints{1, 3, 4}));
    EXPECT_EQ(column(wel.nrtnw2, 3), (Ints{1, 2, 3}));
    EXPECT_EQ(column(wel.pcttotw, 3), (Reals{30, 70, 100}));
    // The 3 is from the last line of W1 and the 2 from oneEach. A line counted wrongly would put a
    // return's delay here.
    EXPECT_EQ(column(wel.idlytbw2, 2), (Ints{3, 2}));

    // The lines of the fixed form: a text delay ID with interv -999.
    again();
    ind.interv = -999;
    ASSERT_EQ(run(well("W1") + supply("NA", "1", "2", "1") + retText("M3", 30, "LAG A") + retText("M4", 70, " LAG B") +
                  retText("M2", 100, "DEP")),
              -1);
    // The leading blank of " LAG B" is kept, so a delay ID is stored as read. It is shifted to the
    // left later, when the conversion file is written.
    EXPECT_EQ(column(wel.crtndlw, 2), (Ids{"LAG A", " LAG B"}));
    EXPECT_EQ(wel.crtndlw2(1), Id("DEP"));
}

TEST_F(Getwel, TiesToDiversionsAndWellOnlyStructures) {
    // The listing goes to the check file, and the log gets just the pointer to it. getwel2 writes
    // its listing into the log instead.
    const std::string listHead =
        lines({"", "  GetWel; Warning Well structure not tied to a SW structure",
               "          and not specified as NA or a SW structure cannot",
               "          be found in the diversion station file (*.dds).",
               "          Treating these as well only structures", "", "  Well ID      Well Name                SW ID",
               "  ____________ ________________________ ____________"});
    const std::string pointer = lines({rule, "  GetWel; Warning See *.chk for details."});
    struct Case {
        const char* name;
        std::vector<std::string> divs;  // the diversion ID of each well
        Ints idvdivw, idvwel;
        std::int32_t nsupw, nsolew;
        std::string listed;  // the check-file lines after the header
    } cases[] = {
        {"three wells tied to D1: the last one is the diversion's well",
         {"D1", "  D1", "D1"},
         {1, 1, 1},
         {3, 0},
         3,
         0,
         ""},
        {"NA and N/A stand alone unlisted", {"NA", "N/A", "  N/A", "NA  X"}, {0, 0, 0, 0}, {0, 0}, 0, 4, ""},
        {"an unknown ID is listed and stands alone",
         {"D2", "DX", "NAX", ""},
         {2, 0, 0, 0},
         {0, 1},
         1,
         3,
         lines({tied("W2", "DX"), tied("W3", "NAX"), tied("W4", "")})},
        {"IDs are compared whole",
         {"D", "D1X", "d1"},
         {0, 0, 0},
         {0, 0},
         0,
         3,
         lines({tied("W1", "D"), tied("W2", "D1X"), tied("W3", "d1")})},
    };
    // NA counts as no diversion when nothing or a blank follows it: "NA  X" is unlisted while
    // "NAX" is listed as unknown. getwel2 takes NAX as no diversion too, so the two tables differ
    // on purpose. A blank ID is unknown as well and gets listed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        std::string text;
        // The wells are named W1, W2 and so on by their place in divs, and the names in the
        // expected listing depend on it.
        for (std::size_t k = 0; k < c.divs.size(); ++k) text += simple("W" + std::to_string(k + 1), c.divs[k]);
        ASSERT_EQ(run(text), -1);
        const int n = int(c.divs.size());
        EXPECT_EQ(column(wel.idvdivw, n), c.idvdivw);
        EXPECT_EQ(column(wel.idvwel, 2), c.idvwel);
        EXPECT_EQ(wel.nsupw, c.nsupw);
        EXPECT_EQ(wel.nsolew, c.nsolew);
        EXPECT_EQ(wel.numdxw, 2 + c.nsolew);
        // The header and the pointer appear only when some ID is unknown. Wells with NA alone
        // leave the check file empty.
        if (c.listed.empty()) {
            EXPECT_EQ(chk(), "");
            EXPECT_EQ(log(), opening + counted(c.nsupw, c.nsolew, n));
        } else {
            EXPECT_EQ(chk(), listHead + c.listed);
            EXPECT_EQ(log(), opening + pointer + counted(c.nsupw, c.nsolew, n));
        }
    }

    // Two diversions with the same ID: the well is tied to the last.
    again();
    // Diversion 2 is renamed for this run alone; the next again() would set it back to D2.
    cid.cdivid(2) = "D1";
    ASSERT_EQ(run(simple("W1", "D1")), -1);
    EXPECT_EQ(wel.idvdivw(1), 2);
    EXPECT_EQ(column(wel.idvwel, 2), (Ints{0, 1}));
}

TEST_F(Getwel, TheRightsAdjustmentSwitch) {
    struct Case {
        const char* field;  // columns 79-90, five implied decimals
        double admnw;
        std::int32_t iadmnw;
    } cases[] = {
        {"0.99999", 0.99999, 0}, {"99999", 0.99999, 0},           {"1.0", 1.0, 1}, {"100000", 1.0, 1}, {"", 0, 0},
        {"-2.5", -2.5, 0},       {"12345.00001", 12345.00001, 1},
    };
    // A field without a point has five implied decimals: 99999 is 0.99999 and leaves the switch
    // off, 100000 is 1.0 and turns it on. A point in the field overrides this, as in "1.0".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        again();
        ASSERT_EQ(run(well("W1", "M2", "", c.field) + supply() + oneEach), -1);
        // The implied decimals take a scaling step, so this comparison allows the last few bits to
        // differ.
        EXPECT_DOUBLE_EQ(wel.admnw(1), c.admnw);
        EXPECT_EQ(wel.iadmnw, c.iadmnw);
    }
    // One well is enough, and a later well does not clear it.
    again();
    ASSERT_EQ(run(well("W1", "M2", "", "2.") + supply() + oneEach + simple("W2")), -1);
    EXPECT_EQ(wel.iadmnw, 1);
}

TEST_F(Getwel, TheDailyIdGivesTheDailyCode) {
    // A blank gives 0 and stays blank. A number from the cases 3 and 4 becomes the code, with the
    // well's own ID stored. The well's own ID gives 1 and another ID gives 2, while "-1" and "0"
    // are codes that keep their text.
    struct Case {
        const char* daily;
        std::int32_t code;
        const char* stored;
    } cases[] = {
        {"", 0, ""},     {"3", 3, "W1"},   {"  4", 4, "W1"}, {"W1", 1, "W1"},
        {"G7", 2, "G7"}, {"-1", -1, "-1"}, {"0", 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.daily + "\"");
        again();
        // The well is written as "  W1" and the daily ID as "W1". Code 1 for that case shows that
        // the shifted ID is the one compared.
        ASSERT_EQ(run(well("  W1", "M2", c.daily) + supply() + oneEach), -1);
        EXPECT_EQ(daycom.idayw(1), c.code);
        EXPECT_EQ(daycomc.cdividyw(1).view(), Id(c.stored).view());
    }
}

TEST_F(Getwel, TheRiverLocationTakesTheLastMatchingNode) {
    // The ID A names nodes 1 and 3. Both the well and its depletion line have to give 3, the last
    // match.
    readNetwork(node("A", "B") + node("B", "C") + node("A", "C") + node("C", ""));
    again();
    ASSERT_EQ(run(well("W1", "A") + supply() + ret("B", 100, 1) + ret("A", 100, 1)), -1);
    EXPECT_EQ(wel.idvstaw(1), 3);
    EXPECT_EQ(wel.irnstaw2(1), 3);
}

TEST_F(Getwel, EfficiencyAverageOrMonthlyAndTheTransmountainCheck) {
    const Reals twelve{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 95, 85};
    const std::string transmountain = lines(
        {"", "  GetWel; Problem for Div or Well station = W1           type = 4 which indicates transmountain, but",
         "          efficiency is not 100%.          To do; Change type or efficiency data to 100%"});
    // From -0.001 upwards the field is an average; below it, as with -0.0011, twelve values
    // follow. For use type 4 an efficiency above 100 percent stops the run, with some room for
    // rounding: 100.0005 passes and 100.002 does not. Unlike the administration number, the field
    // has no implied decimals, so 7550 stays 7550.
    struct Case {
        const char* name;
        std::string field, irturn, monthly;
        bool stops;
        Reals months;
    } cases[] = {
        {"no implied decimals", "  7550", "1", "", false, Reals(12, 7550.f)},
        {"-0.001 is an average", "-0.001", "1", "", false, Reals(12, -0.001f)},
        {"-0.0011 asks for twelve values", "-0.0011", "1", "10 20 30 40 50 60\n70,80,90,100,95,85 ignored\n", false,
         twelve},
        {"transmountain at 100.0005", "100.0005", "4", "", false, Reals(12, 100.0005f)},
        {"transmountain at 100.002", "100.002", "4", "", true, {}},
        {"transmountain, one month above",
         "-1.",
         "4",
         "100 100 100 100 100 100 100 100 100 100 100 100.002\n",
         true,
         {}},
        {"not transmountain at 100.002", "100.002", "1", "", false, Reals(12, 100.002f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // W2 follows the tested well in every case. If the reader took too few or too many lines
        // for the efficiencies, W2 would not come out with its own 60.
        const std::string text =
            well("W1") + supply("NA", "1", "1", "1", c.field, "0", c.irturn) + c.monthly + oneEach + simple("W2");
        // The stop cases leave months empty, since nothing is compared after a stop.
        if (c.stops) {
            expectStop(text, transmountain, "");
            continue;
        }
        ASSERT_EQ(run(text), -1);
        EXPECT_EQ(wel.numdivw, 2);
        EXPECT_EQ(months(1), c.months);
        EXPECT_EQ(months(2), Reals(12, 60.f));
    }
}

// ---- run options ----------------------------------------------------------------------------------

TEST_F(Getwel, BaseFlowModeResetsDemandCodesAndTheDemandType) {
    const std::string annual = lines({"", "  GetWel; Warning, Annual diversions not used in base flow calcs"});
    const std::string iwr = lines({"", "  GetWel; Warning, in baseflow therefore ID W1          has had",
                                   "          its demand type (idvcomw) reset to 1.  Recall",
                                   "          the baseflow mode reads *.weh in lie of *.wem"});
    const std::string demandType =
        lines({"", "  GetWel; Warning, for baseflow calculations reset control",
               "          variable icondem (idemtyp) = 1 to insure no ",
               "          adjustments to historic diversion and well", "          pumping data"});
    // idemtypAfter is 1 in each base-flow case whatever it was before, 0 and 4 included. The
    // message about it appears only when the value changed.
    struct Case {
        std::int32_t ioptio, idemtyp;
        const char* idvcom;
        std::int32_t code, idemtypAfter;
        std::string logged;
    } cases[] = {
        {1, 1, "2", 5, 1, annual},
        {9, 1, "4", 5, 1, annual},
        {1, 1, "3", 1, 1, iwr},
        {9, 1, "6", 1, 1, iwr},
        {1, 1, "1", 1, 1, ""},
        {1, 1, "5", 5, 1, ""},
        {1, 4, "6", 1, 1, iwr + demandType},
        {9, 0, "1", 1, 1, demandType},
        // Outside base-flow mode and a simulation the codes stay.
        {0, 1, "4", 4, 1, ""},
        {0, 1, "6", 6, 1, ""},
    };
    // In modes 1 and 9 the annual codes 2 and 4 become 5, the codes 3 and 6 become 1, and 1 and 5
    // stay. With mode 1, idemtyp 4 and code 6 both messages are due, first the one for the well
    // and then the one for the demand type.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ioptio " << c.ioptio << ", idvcomw " << c.idvcom);
        again();
        ind.ioptio = c.ioptio;
        wel.idemtyp = c.idemtyp;
        ASSERT_EQ(run(well("W1") + supply("NA", c.idvcom) + oneEach), -1);
        EXPECT_EQ(wel.idvcomw(1), c.code);
        EXPECT_EQ(wel.idemtyp, c.idemtypAfter);
        EXPECT_EQ(log(), opening + c.logged + counted(0, 1, 1));
        // The converted station record carries the code as reset.
        const std::string wst = records("run.wst");
        // The code begins after 120 characters: the ID with its blank and quote takes 14, the name
        // 24, the quote and blank 2, the node 12, two numbers 16, and then daily ID,
        // administration number, plan and diversion take 13 each.
        EXPECT_EQ(wst.substr(120, 8), right(std::to_string(c.code), 8)) << wst;
    }
}

TEST_F(Getwel, ASimulationRefusesAnnualDemandsAndIwrWithoutTheDemandType) {
    const auto unsupported = [](int n) {
        return lines({"", "  GetWel; Problem well id W1           has idvcomw =     " + std::to_string(n) +
                              " which is not supported."});
    };
    const auto inconsistent = [](int idemtyp) {
        return lines({"", "  GetWel; Problem in *.wes well id W1           has idvcomw =     6",
                      "          But in *.ctl the variable icondem (idemtyp) =     " + std::to_string(idemtyp) +
                          " which is inconsitant."});
    };
    struct Case {
        std::int32_t ioptio, idemtyp;
        const char* idvcom;
        std::string message;  // "" when the run goes on
    } cases[] = {
        {2, 1, "2", unsupported(2)},
        {8, 1, "4", unsupported(4)},
        {2, 2, "6", inconsistent(2)},
        {8, 0, "6", inconsistent(0)},
        {2, 3, "6", ""},
        {8, 4, "6", ""},
        {2, 1, "1", ""},
        {2, 1, "3", ""},
        {2, 1, "5", ""},
    };
    // Modes 2 and 8 refuse codes 2 and 4 outright. Code 6 passes with idemtyp 3 or 4 and stops
    // with 0 or 2. The codes that pass stay as read, where base-flow mode would change some of
    // them.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ioptio " << c.ioptio << ", idemtyp " << c.idemtyp << ", idvcomw "
                                        << c.idvcom);
        again();
        ind.ioptio = c.ioptio;
        wel.idemtyp = c.idemtyp;
        // The first well is fine: the second one stops.
        const std::string text = simple("W0") + well("W1") + supply("NA", c.idvcom) + oneEach;
        if (c.message.empty()) {
            ASSERT_EQ(run(text), -1);
            EXPECT_EQ(wel.idvcomw(2), std::stoi(c.idvcom));
            EXPECT_EQ(wel.idemtyp, c.idemtyp);
        } else {
            expectStop(text, c.message, "");
        }
    }
}

// ---- stops ---------------------------------------------------------------------------------------

TEST_F(Getwel, EveryStopEndsTheRunWithItsMessage) {
    // The node is shown at its full twelve characters, so " M2" keeps its leading blank in the
    // message.
    const auto location = [](std::string_view at) {
        return lines({"  GetWel; Problem for well id = W2          ", "          in the well station file (*.wes) ",
                      "          the river location (cgoto) = " + std::string(Id(at).view()),
                      "          cannot be found in the network file (*.rin)",
                      "          (If the id looks ok, Check to be sure it",
                      "          does not contain a tab character"});
    };
    const std::string counts = lines(
        {"", "  GetWel; Warning, Wells must have a return & depletion location", "          Check ID W2          "});
    const std::string eof = lines({" GetWel; Problem. End of file #   55 encountered", "   File name: well.wes"});
    // The records built above end with a line break and lines() adds its own, so the last
    // character is cut off first.
    const auto readError = [](const std::string& rec) {
        return lines({" GetWel; Problem reading file #   55", "   File name: well.wes",
                      "   Problem record (next line):", rec.substr(0, rec.size() - 1)});
    };
    const std::string badCapacity = well("W2", "M2", "", "", "1", "1x");
    const std::string badCount = supply("NA", "1", "l");
    // A sign or a point alone is no number: not a well switched off, nor a
    // capacity or a count of 0.
    const std::string signSwitch = well("W2", "M2", "", "", "-");
    const std::string pointCapacity = well("W2", "M2", "", "", "1", ".");
    const std::string signCount = supply("NA", "1", "+");
    // A message goes either to the log alone or to both places, so one of the two texts is empty
    // in each case. Problems with the data of a well are shown on the screen; an end of file or an
    // unreadable record is logged only.
    struct Case {
        const char* name;
        std::string w2;       // the record group of the second well
        std::string logOnly;  // to the log alone
        std::string both;     // to the log and the screen
    } cases[] = {
        {"blank river location", well("W2", "") + supply() + oneEach, "", location("")},
        {"unknown river location", well("W2", "NOPE") + supply() + oneEach, "", location("NOPE")},
        {"locations are compared as they stand", well("W2", " M2") + supply() + oneEach, "", location(" M2")},
        {"no return line asked for", well("W2") + supply("NA", "1", "0", "1") + ret("M2", 100, 1), "", counts},
        {"no depletion line asked for", well("W2") + supply("NA", "1", "1", "0") + ret("M3", 100, 1), "", counts},
        {"a negative count", well("W2") + supply("NA", "1", "-1", "1"), "", counts},
        {"no record 2", well("W2"), eof, ""},
        {"the end mark for record 2", well("W2") + "\x1a\n", eof, ""},
        {"monthly efficiencies cut short", well("W2") + supply("NA", "1", "1", "1", "-1") + "1 2 3 4 5 6 7 8 9 10 11\n",
         eof, ""},
        {"a letter in record 1", badCapacity + supply() + oneEach, readError(badCapacity), ""},
        {"a letter in record 2", well("W2") + badCount + oneEach, readError(badCount), ""},
        {"a sign alone for the on/off switch", signSwitch + supply() + oneEach, readError(signSwitch), ""},
        {"a point alone for the capacity", pointCapacity + supply() + oneEach, readError(pointCapacity), ""},
        {"a sign alone for the return count", well("W2") + signCount + oneEach, readError(signCount), ""},
        {"a letter in a monthly efficiency",
         well("W2") + supply("NA", "1", "1", "1", "-1") + "1 2 3 4 5 6 7 8 9 10 11 x\n",
         readError("1 2 3 4 5 6 7 8 9 10 11 x\n"), ""},
    };
    // A good W1 stands before the well at fault, so each message has to name W2 or show its
    // record. An end mark in place of record 2 counts as the end of the file, and a count of -1 is
    // treated like 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        expectStop(simple("W1") + c.w2, c.logOnly + c.both, c.both);
    }

    // A return line missing is the return reader's stop.
    again();
    // Record 2 asks for one return and one depletion but a single line follows. Getrtnw ends the
    // run with its own stop line, so the check of expectStop() does not apply.
    EXPECT_EQ(run(simple("W1") + well("W2") + supply() + ret("M3", 100, 1)), 1);
    EXPECT_EQ(log(), opening + lines({" Getrtnw; End of file #   55 encountered", "   File name: well.wes",
                                      "  Stopped in Getrtnw"}));

    again();
    charx.filreg(slotWellStation) = "missing.wes";
    EXPECT_EQ(stopCode([] { getwel(1, 0, maxsta); }), 1);
    // The opening lines are in the log before the file is opened, so they are there even when it
    // is missing.
    EXPECT_EQ(log(), opening + "  GetWel; Problem opening file: missing.wes\n" + stopLog);
    EXPECT_EQ(console.screen(), stopScreen);
}

TEST_F(Getwel, AWellIdReadAgainStops) {
    // The numbers are those of the earlier well and of the one that repeats it. In the second case
    // the repeat of W2 at well 3 comes before that of W1 at well 4. A different diversion does not
    // make a repeated ID acceptable, as the last case shows.
    struct Case {
        std::string wells;
        const char* id;
        int first, again;
    } cases[] = {
        {simple("W1") + simple("W2") + simple("W1"), "W1", 1, 3},
        {simple("W1") + simple("W2") + simple("W2") + simple("W1"), "W2", 2, 3},
        {simple("W1") + simple("  W1"), "W1", 1, 2},  // IDs are left-justified first
        {simple("W1") + simple("W2", "D1") + simple("W3") + simple("W2", "D2"), "W2", 2, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wells);
        again();
        expectStop(c.wells,
                   lines({"", std::string(" GetWel; Problem two wells have the same ID = ") + c.id,
                          "         wells " + std::to_string(c.first) + " and " + std::to_string(c.again) +
                              " of well.wes"}),
                   "");
    }
    // IDs differ in any character, the case too.
    again();
    EXPECT_EQ(run(simple("W1") + simple("w1") + simple("W1A")), -1);
    EXPECT_EQ(wel.numdivw, 3);
}

TEST_F(Getwel, ABlankIdEndsTheWells) {
    // After the blank ID stand an unknown node and a line that is no record 2. Each would stop the
    // run if it were read. The end mark likewise hides W3, although a complete well follows it.
    struct Case {
        const char* name;
        std::string end;
    } cases[] = {
        {"blank ID, nothing else of it read", well("", "NOPE") + "not a record 2\n"},
        {"end mark", "\x1a\n" + simple("W3")},
        {"comments, then the end of the file", "# end\n#\n"},
        {"end of file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        ASSERT_EQ(run(simple("W1") + simple("W2") + c.end), -1);
        EXPECT_EQ(wel.numdivw, 2);
        EXPECT_EQ(wel.numrtnw, 2);
        // With one return for each of the two wells, the closing position is 3. It has to be set
        // however the list ends, because the range of the last well depends on it.
        EXPECT_EQ(wel.nrtnw(3), 3);
    }
}

// ---- limits --------------------------------------------------------------------------------------

TEST_F(Getwel, AcceptsExactlyMaxdivwWells) {
    std::string many;
    for (int i = 1; i <= maxdivw; ++i) many += simple("W" + std::to_string(i));
    ASSERT_EQ(run(many), -1);
    EXPECT_EQ(wel.numdivw, maxdivw);
    EXPECT_EQ(wel.cdividw(maxdivw), Id("W" + std::to_string(maxdivw)));
    // Each well has one return and one depletion, so position 603 after 602 wells is 603 in both
    // tables.
    EXPECT_EQ(wel.nrtnw(maxdivw + 1), maxdivw + 1);
    EXPECT_EQ(wel.nrtnw2(maxdivw + 1), maxdivw + 1);
    // The wells all stand alone, which gives 2 + 602 = 604.
    EXPECT_EQ(wel.numdxw, 2 + maxdivw);

    // A blank ID after the last well still ends the list.
    again();
    // The table is full at this point, but a blank ID is an end and not one well more. The line
    // after it stays unread.
    ASSERT_EQ(run(many + well("") + "not a record 2\n"), -1);
    EXPECT_EQ(wel.numdivw, maxdivw);

    again();
    expectStop(many + simple("ONE MORE"), lines({"", " GetWel; Problem. Too MANY Well Stations,     MAXIMUM =   602"}),
               "");
}

TEST_F(Getwel, AcceptsExactlyMaxrtnwReturnAndDepletionEntries) {
    // The same line serves for returns and depletions, because only the number of entries matters
    // here.
    const std::string line = ret("M3", 1, 1);
    // Writes a well with nret returns and ndep depletions. Both have to be at least 1, or the run
    // would stop for the missing location and not for the limit.
    const auto group = [&](const std::string& id, int nret, int ndep) {
        return well(id) + supply("NA", "1", std::to_string(nret), std::to_string(ndep)) + repeat(line, nret + ndep);
    };
    struct Case {
        const char* name;
        std::string text;
        bool fits;
    } cases[] = {
        {"returns: maxrtnw in two wells", group("W1", maxrtnw - 1, 1) + group("W2", 1, 1), true},
        {"returns: maxrtnw + 1", group("W1", maxrtnw - 1, 1) + group("W2", 2, 1), false},
        {"depletions: maxrtnw in two wells", group("W1", 1, maxrtnw - 1) + group("W2", 1, 1), true},
        {"depletions: maxrtnw + 1", group("W1", 1, maxrtnw - 1) + group("W2", 1, 2), false},
        {"a count far past the table", group("W1", 1, 1) + well("W2") + supply("NA", "1", "99999999", "1"), false},
    };
    const std::string m = lines({"", " GetWel; Problem. Too MANY RETURN FLOW STATIONS, MAX = 10000"});
    // With the limit of 10000 the first case adds 9999 and 1 to fill the return table exactly, and
    // the second goes one past it. The huge count has no lines after it, so the message shows that
    // the count is refused before any line is read. The depletion table has the same limit and the
    // same message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        if (c.fits) {
            ASSERT_EQ(run(c.text), -1);
            // Either the returns or the depletions fill their table in a case that fits, so the
            // larger number is the one to look at.
            EXPECT_EQ(std::max(wel.numrtnw, wel.numrtnw2), maxrtnw);
            EXPECT_EQ(std::max(wel.nrtnw(3), wel.nrtnw2(3)), maxrtnw + 1);
        } else {
            expectStop(c.text, m, m);
        }
    }
}

TEST_F(Getwel, StopsWhenTheStructureNodeListOverflows) {
    // The wells register two nodes, M2 and M3.
    ind.nstrnd = maxrtnst - 2;
    ASSERT_EQ(run(simple("W1") + simple("W2")), -1);
    EXPECT_EQ(ind.nstrnd, maxrtnst);
    EXPECT_EQ(sy2.istrnd(maxrtnst), 6);

    again();
    ind.nstrnd = maxrtnst - 1;
    // With one place left the second node does not fit. The counts are already in the log by then,
    // so the list is made after the wells have been counted.
    EXPECT_EQ(run(simple("W1")), 1);
    EXPECT_EQ(log(), opening + counted(0, 1, 1) +
                         lines({"", " GetWel; Problem. Too many return stations, max =  1725"}) + stopLog);
    EXPECT_EQ(console.screen(), stopScreen);
}

// ---- the conversion files ----------------------------------------------------------------------

TEST_F(Getwel, WritesTheFreeFormatFilesOfAWaterYearDataSet) {
    // The water year makes the order of the months visible: the station file has October first and
    // the efficiency file written from it has January first.
    year(1950, sy1.iyrmo, sy1.imomo, "  WYR");
    // W1 supplements D1, takes its efficiencies month by month (October
    // first) and has two returns and a depletion; W2 stands alone.
    const std::string text =
        well("W1", "M2", "3", "1.25", "1", "12.4") + supply("D1", "1", "2", "1", "-1", "80.5", "2", "7") +
        "10 20 30 40 50 60 70 80 90 100 110 120\n" + ret("M3", 62.5, 4) + ret("M4", 37.5, 12) + ret("M2", 100, 3) +
        well("W2", "A2", "", "", "0", "3") + supply("N/A", "5", "1", "1", "70.4", "0", "0", "0") +
        ret("RIVERMOUTH12", 100, 5) + ret("A2", 100, 6);
    // The values are chosen to show the rounding of the station record: 12.4 is written as 12.,
    // 80.5 as 81. and 70.4 as 70. The -1 for the efficiency of W1 is written as it was read, and
    // its monthly values go to the efficiency file.
    ASSERT_EQ(run(text), -1);

    // Station: ID "name" location on/off capacity daily admnw plan tie
    // code -1 -1 efficiency area use-type last.  The daily ID is the one
    // read ("3", not the well's own ID it stands for), a blank one is "".
    EXPECT_EQ(records("run.wst"),
              left("W1", 12) + " \"" + left("well W1", 24) + "\" " + left("M2", 12) + right("1", 8) + right("12.", 8) +
                  " " + left("3", 12) + " " + right("1.25000", 12) + " " + left("NA", 12) + " " + left("D1", 12) +
                  right("1", 8) + right("-1", 8) + right("-1", 8) + right("-1.", 8) + right("81.", 8) + right("2", 8) +
                  right("7.", 8) + "\n" + left("W2", 12) + " \"" + left("well W2", 24) + "\" " + left("A2", 12) +
                  right("0", 8) + right("3.", 8) + " " + left("\"\"", 12) + " " + right("0.00000", 12) + " " +
                  left("NA", 12) + " " + left("NA", 12) + right("5", 8) + right("-1", 8) + right("-1", 8) +
                  right("70.", 8) + right("0.", 8) + right("0", 8) + right("0.", 8) + "\n");
    // Efficiency: January first.
    std::string w1 = left("W1", 12), w2 = left("W2", 12);
    // The input begins with 10, 20, 30 for October to December, so January is the fourth value,
    // 40, and the first three go to the end.
    for (const char* e : {"40.", "50.", "60.", "70.", "80.", "90.", "100.", "110.", "120.", "10.", "20.", "30."})
        w1 += right(e, 8);
    // An average is written out for all twelve months, so W2 has a full record too.
    for (int m = 0; m < 12; ++m) w2 += right("70.", 8);
    EXPECT_EQ(records("run.wef"), w1 + "\n" + w2 + "\n");
    // Returns and depletions: a "#" line before each well's entries; a
    // node ID of 12 characters keeps a blank before the percent.
    EXPECT_EQ(records("run.wrf"),
              lines({"#", entry("W1", "M3", "62.5000", "4", "Rtn", 1), entry("W1", "M4", "37.5000", "12", "Rtn", 2),
                     "#", entry("W2", "RIVERMOUTH12 ", "100.0000", "5", "Rtn", 1)}));
    // The entries are numbered anew for each well, which is why both depletion lines end in 1.
    EXPECT_EQ(records("run.wde"), lines({"#", entry("W1", "M2", "100.0000", "3", "Dep", 1), "#",
                                         entry("W2", "A2", "100.0000", "6", "Dep", 1)}));
    for (const char* f : conversionFiles) EXPECT_TRUE(records(f).size() > 0) << f;
}

TEST_F(Getwel, TextDelayIdsAreWrittenAndReadBack) {
    ind.interv = -999;
    ASSERT_EQ(
        run(well("W1") + supply("NA", "1", "2", "1") + retText("M3", 50, "PAT-1") + retText("M4", 50, "  LAG 2") +
            retText("M2", 100, "") + well("W2") + supply() + retText("M3", 100, "PAT-1") + retText("M2", 100, "DEP-9")),
        -1);
    // A text with a blank inside is written in quotes and an empty one as a pair of quotes, since
    // a free-format read would otherwise split the first and skip the second. Leading blanks are
    // gone, as "LAG 2" shows.
    EXPECT_EQ(records("run.wrf"), lines({"#", entryText("W1", "M3", "50.0000", "PAT-1", "Rtn", 1),
                                         entryText("W1", "M4", "50.0000", "\"LAG 2\"", "Rtn", 2), "#",
                                         entryText("W2", "M3", "100.0000", "PAT-1", "Rtn", 1)}));
    EXPECT_EQ(records("run.wde"), lines({"#", entryText("W1", "M2", "100.0000", "\"\"", "Dep", 1), "#",
                                         entryText("W2", "M2", "100.0000", "DEP-9", "Dep", 1)}));

    // The free-format reader takes the texts back.
    std::int32_t iwarn = 0;
    ASSERT_TRUE(io::open(60, "run.wrf", io::Open::old));
    // The second argument selects the table: 0 for returns, 1 for depletions. The wells of the run
    // above are still in the shared tables when the lines are read.
    ASSERT_EQ(stopCode([&] { getrtnw2(60, 0, iwarn, io::Text<256>("run.wrf")); }), -1);
    ASSERT_TRUE(io::open(61, "run.wde", io::Open::old));
    ASSERT_EQ(stopCode([&] { getrtnw2(61, 1, iwarn, io::Text<256>("run.wde")); }), -1);
    EXPECT_EQ(column(wel.crtndlw, 3), (Ids{"PAT-1", "LAG 2", "PAT-1"}));
    EXPECT_EQ(column(wel.crtndlw2, 2), (Ids{"", "DEP-9"}));
    // With text delay IDs the number of the delay table stays 0, and the text alone tells which
    // one is meant.
    EXPECT_EQ(column(wel.idlytbw, 3), (Ints{0, 0, 0}));
}

// The well tables as lines of text, one per well and one per return or
// depletion entry, so that a difference shows where it is.
std::vector<std::string> wellTables() {
    // The tables are put into text because the next test empties the well block and fills it
    // again; the lines are a copy that outlasts this. The delay texts and the plan are not part of
    // them.
    std::vector<std::string> t;
    for (int nw = 1; nw <= wel.numdivw; ++nw) {
        t.push_back(io::formatl({"well ", nw, " ", wel.cdividw(nw), wel.divnmw(nw), wel.idvstaw(nw), wel.idvonw(nw),
                                 wel.divcapw(nw), " ", daycomc.cdividyw(nw), daycom.idayw(nw), wel.admnw(nw),
                                 wel.idvcomw(nw), wel.areaw(nw), wel.diveffw.seq1(1, 12, nw), wel.irturnw(nw),
                                 wel.dvauxw(nw), wel.idvdivw(nw)}));
        // The range of a well is taken from its position and the next one, so the lines also show
        // whether the closing position is right.
        for (int k = wel.nrtnw(nw); k < wel.nrtnw(nw + 1); ++k)
            t.push_back(io::formatl({"  return ", k, wel.irnstaw(k), wel.pcttotw(k), wel.idlytbw(k)}));
        for (int k = wel.nrtnw2(nw); k < wel.nrtnw2(nw + 1); ++k)
            t.push_back(io::formatl({"  depletion ", k, wel.irnstaw2(k), wel.pcttotw2(k), wel.idlytbw2(k)}));
    }
    t.push_back(io::formatl({"counts", wel.numdivw, wel.numrtnw, wel.numrtnw2, wel.numdxw, wel.nsupw, wel.nsolew,
                             wel.iadmnw, wel.idvwel(1), wel.idvwel(2)}));
    std::string nodes = "nodes";
    for (int k = 1; k <= ind.nstrnd; ++k) nodes += " " + std::to_string(sy2.istrnd(k));
    t.push_back(nodes);
    return t;
}

TEST_F(Getwel, TheConvertedFilesReadBackAsTheSameWells) {
    // A water-year data set.  IDs with blanks, an ID beginning with "#", a
    // blank daily ID, a blank diversion ID and a 12-character node taking
    // 100 percent: each must come back as itself from a free-format read.
    year(1950, sy1.iyrmo, sy1.imomo, "  WYR");
    const std::string text = well("W 1", "M2", "", "2.5", "1", "12") + supply("D2", "1", "2", "1", "-1", "40") +
                             "10 20 30 40 50 60 70 80 90 100 95 85\n" + ret("RIVERMOUTH12", 100, 4) +
                             ret("M3", 0.5f, 5) + ret("M2", 100, 6) + well("W2", "M1", "3", "", "0") +
                             supply("", "5", "1", "1", "60", "0", "2", "3") + ret("M3", 100, 7) + ret("M1", 100, 8) +
                             well("  #W3", "A1", "D 9") + supply("NA") + oneEach + simple("W4", "N/A");
    ASSERT_EQ(run(text), -1);
    ASSERT_EQ(wel.numdivw, 4);
    // Taken before the block is emptied below, because the second read uses the same shared
    // tables.
    const std::vector<std::string> read = wellTables();

    // The same data set with the free-format family in the registry, read
    // into an emptied well block.
    again();
    // Emptying the block makes sure that equal tables come from the files and not from the first
    // run. The switch, the demand type and the number of structures go with it and have to be set
    // again. The water year set above stays, as getwel2 needs it to turn the efficiencies back to
    // October first.
    wel = Wel{};
    wel.iwell = 1;
    wel.idemtyp = 1;
    wel.numdxw = ind.numdiv;
    // The daily tables lie outside wel, so they get values that no well of this data set has.
    daycom.idayw.fill(-7);
    daycomc.cdividyw.fill("X");
    charx.filreg(slotWellStation) = "-1";
    charx.filreg(slotWellStructure) = "run.wst";
    charx.filreg(slotWellEfficiency) = "run.wef";
    charx.filreg(slotWellReturn) = "run.wrf";
    charx.filreg(slotWellDepletion) = "run.wde";
    ASSERT_EQ(stopCode([] { getwel2(1, 0, maxsta); }), -1) << log();
    EXPECT_EQ(wellTables(), read);
}

TEST_F(Getwel, AConversionFileThatIsAnInputIsNotWritten) {
    const auto warning = [](std::string_view name, std::string_view where) {
        return "\n  GetWel; Warning conversion file " + std::string(name) +
               " is an input of this data set; not written\n          " + std::string(where) + "\n";
    };
    // slot 0 stands for no registry entry, which the case of the response file uses. where is the
    // text that names the clash: the entry as registered, its remark or odd spelling included.
    struct Case {
        const char* name;
        const char* filbas;
        const char* fpath1;
        int slot;
        const char* registered;  // "" for none
        const char* skipped;     // the conversion file left alone
        bool exists;             // whether that input is there before the run
        const char* where;       // the entry that names it
    } cases[] = {
        {"registered under its own name", "run", "", slotWellEfficiency, "run.wef", "run.wef", true,
         "the registry entry Well_Efficiency = run.wef"},
        {"an input that is not there yet", "run", "", slotWellEfficiency, "run.wef", "run.wef", false,
         "the registry entry Well_Efficiency = run.wef"},
        {"registered with a remark", "run", "", slotDiversionStation, "run.wst  old stations", "run.wst", true,
         "the registry entry Diversion_Station = run.wst  old stations"},
        {"a name without a directory is in the response file's", "data/run", "data/", slotWellReturn, "run.wrf",
         "data/run.wrf", true, "the registry entry Well_Return = run.wrf"},
        {"another spelling of the same file", "data/run", "data/", slotWellDepletion, "./data/../data/run.wde",
         "data/run.wde", true, "the registry entry Well_Depletion = ./data/../data/run.wde"},
        {"the station file itself", "run", "", slotWellStation, "run.wrf", "run.wrf", true,
         "the registry entry Well_Station = run.wrf"},
        {"the response file", "run.wde", "", 0, "", "run.wde", true, "the response file run.wde itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // Conversion files left from the case before would look as if this run had written them,
        // so both places are cleared first.
        fs::remove_all("data");
        for (const char* f : conversionFiles) fs::remove(f);
        fs::create_directory("data");
        charx.filbas = c.filbas;
        charx.fpath1 = c.fpath1;
        // The station name goes in first, so the case whose own slot is the station's can put
        // run.wrf over it.
        charx.filreg(slotWellStation) = "well.wes";
        if (c.slot != 0) charx.filreg(c.slot) = c.registered;
        const std::string dirName = c.fpath1;
        // A registered name without a directory is looked for where the response file lies, so the
        // station file has to be written there too.
        const std::string station = dirName + (c.slot == slotWellStation ? c.registered : "well.wes");
        if (c.exists) testkit::writeFile(c.skipped, "keep\n");
        // Comes after the "keep" text on purpose. When the station file is itself the name at
        // stake, this replaces that text with a well the reader can use.
        testkit::writeFile(station, simple("W1"));
        ASSERT_EQ(stopCode([] { getwel(1, 0, maxsta); }), -1);
        // again() leaves the registry alone, so the entry is taken out here before the next case.
        if (c.slot != 0) charx.filreg(c.slot) = "-1";

        // The input has to hold exactly what was written before the run. If it did not exist, it
        // must still be missing, because the name is reserved as soon as it is registered.
        if (c.exists)
            EXPECT_EQ(testkit::readFile(c.skipped), c.slot == slotWellStation ? simple("W1") : "keep\n");
        else
            EXPECT_FALSE(fs::exists(c.skipped));
        EXPECT_EQ(log(), opening + warning(c.skipped, c.where) + counted(0, 1, 1));
        // The others are written.
        for (const char* ext : {"wst", "wef", "wrf", "wde"}) {
            // The names are "run." and an extension even when filbas is "run.wde", so the
            // extension of the response file is dropped before the new one is added.
            const std::string f = dirName + "run." + ext;
            if (f == c.skipped) continue;
            EXPECT_TRUE(records(f.c_str()).size() > 0) << f;
        }
    }
}

}  // namespace
}  // namespace tav
