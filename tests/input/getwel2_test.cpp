/*
 * Runs getwel2 on small well files written for each case and compares the shared tables, the log
 * and the screen with what the texts should give. A case goes through three steps: again() puts
 * the shared state back, run() writes and registers up to four files and calls the reader, and the
 * checks then look into wel, sy2, sy4 and the daily tables. The reader takes its input from global
 * blocks such as ind, charx and cid, so a value set in one case stays for the next one unless
 * again() or the case itself sets it. Expected logs are put together from opening, openLine(), the
 * message and counted() in the order in which the reader writes them.
 */
#include "input/getwel2.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "frame/calendar.h"
#include "frame/frame_fixture.h"
#include "input/reader_data.h"
#include "frame/getfn.h"
#include "frame/messages.h"
#include "input/getrin.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {
namespace {

using Id = io::Text<12>;
using Name = io::Text<24>;
using Ints = std::vector<std::int32_t>;
using Reals = std::vector<float>;

// Collects the twelve efficiencies of well nw in stored order, so that a whole year compares with
// one vector. The first place is the first month of the study year, which is January under "  CYR"
// alone.
Reals months(int nw) {
    Reals v;
    for (int m = 1; m <= 12; ++m) v.push_back(wel.diveffw(m, nw));
    return v;
}


//   1 A1 - 2 A2 -.
//          3 M1 - 4 M2 - 6 M3 - 7 M4 - 8 OUT
//   5 C1 (an outlet)
const std::string basin = node("A1", "A2") + node("A2", "M2") + node("M1", "M2") + node("M2", "M3") + node("C1", "") +
                          node("M3", "M4") + node("M4", "OUT") + node("OUT", "");

// The diversions the wells may be tied to.
const std::vector<Id> diversions = {"D1", "D2", "NAVAJO"};

// One entry of the well station file, its sixteen values on one record.
struct Well {
    // The values are held as text so that a case can pass quotes, leading blanks or a blank ID
    // exactly as they should stand in the file. The defaults make a well the reader accepts: node
    // M2, no daily ID, no diversion, code 1 and an average efficiency of 50.
    std::string id, at = "M2", daily = "''", admn = "0", plan = "NA", div = "NA", idvcom = "1", returns = "-1",
                    depletions = "-1", eff = "50";
    // Five of the sixteen values are fixed here: on/off 1, capacity 2.5, area 40, use 1 and a last
    // value of 3.5. The expected columns of the first test rest on them, so a change here has to
    // be carried over there.
    std::string str() const {
        return id + " 'well " + id + "' " + at + " 1 2.5 " + daily + " " + admn + " " + plan + " " + div + " " +
               idvcom + " " + returns + " " + depletions + " " + eff + " 40 1 3.5\n";
    }
};
// Short form for the many cases in which the ID and the diversion alone matter.
std::string well(std::string id, std::string div = "NA") { return Well{.id = id, .div = div}.str(); }

// January = 1, ..., December = 12, plus base.
std::string effRecord(std::string_view id, float base = 0) {
    // Going through Id pads the ID to twelve columns, and each value takes eight more. With base
    // 50 the months hold 51 to 62, so a value tells both its month and the record it came from.
    std::string s = std::string(Id(id).view());
    for (int m = 1; m <= 12; ++m) s += io::formatf("(f8.0)", {base + float(m)});
    return s + "\n";
}

const std::string rule(rule72());
const std::string head = lines({rule, "  Subroutine GetWel2"});
// The label is padded to 24 characters because the reader prints it at that width; the file name
// follows on a line of its own.
std::string openLine(std::string_view label, std::string_view file) {
    return lines({rule, "  GetWel2; Well Station " + std::string(Name(label).view()), "    " + std::string(file)});
}
const std::string opening = head + openLine("New (*.wst)", "well.wst");
const std::string stopLog = "  Stopped in GetWel2\n";
const std::string stopScreen = "  Stopped in GetWel2, see the log file (*.log)\nStop 1\n";
// The last lines of a run that went through. A run that stops ends with stopLog instead.
std::string counted(int n) {
    return rule + "\n" + io::formatf("(a,i5)", {"  GetWel2; Number of Wells        = ", n}) + "\n";
}

// Holds what the tests share: the basin, a calendar year and the three diversions, together with
// the helpers that run the reader and check a stop. The network is read once for a test, whereas
// the diversions are set anew by again().
class Getwel2 : public FrameTest {
protected:
    // again() comes last, so a test begins with a fresh log and screen whatever the steps before
    // it wrote.
    Getwel2() {
        ind.infile = 1;
        ind.interv = -1;
        wel.iwell = 1;
        wel.idemtyp = 1;
        calendar("  CYR");
        readNetwork(basin);
        again();
    }
    // Sets the kind of study year. It can be called again within a test, after again(), which
    // leaves the calendar as it is.
    static void calendar(std::string_view cyr) {
        names.cyr1 = cyr;
        year(2000, sy1.iyrmo, sy1.imomo, names.cyr1);
    }
    // A fresh log, screen and check file, the diversions and an empty
    // structure-node list, for the next case of a table.
    void again() {
        // Run options such as ioptio, idemtyp, iwell and the calendar are not put back here. A
        // table that changes one of them has to set it in every case.
        fresh();
        ind.nstrnd = 0;
        ind.numdiv = std::int32_t(diversions.size());
        for (std::size_t k = 0; k < diversions.size(); ++k) {
            cid.cdivid(std::int32_t(k) + 1) = diversions[k];
            // The 9 is a value no test expects. A 0 found here after a run, as for NAVAJO in the
            // first test, therefore shows that the reader cleared the entry.
            wel.idvwel(std::int32_t(k) + 1) = 9;
        }
        // The count starts at the 3 diversions, and the tests expect one more for each well that
        // stands alone: 4 after one such well, 6 after three.
        wel.numdxw = ind.numdiv;
    }
    // The files of the family; an empty text leaves the file out.
    static int run(const std::string& wst, const std::string& wef = "", const std::string& wrf = "",
                   const std::string& wde = "") {
        // A slot set to "-1" means there is no such file. A file written by an earlier case may
        // still lie in the directory, but with its slot at "-1" the reader is not pointed to it.
        const auto put = [](std::int32_t slot, const char* name, const std::string& text) {
            charx.filreg(slot) = text.empty() ? "-1" : name;
            if (!text.empty()) testkit::writeFile(name, text);
        };
        put(slotWellStructure, "well.wst", wst);
        put(slotWellEfficiency, "well.wef", wef);
        put(slotWellReturn, "well.wrf", wrf);
        put(slotWellDepletion, "well.wde", wde);
        // The result is -1 when getwel2 returns normally and the stop code, 1 in these tests, when
        // it ends the run.
        return stopCode([] { getwel2(1, 0, maxsta); });
    }
    // Checks a stop in full: the code, the whole log and the whole screen. The two messages are
    // separate because some problems go to the log alone while others are shown on the screen too.
    // The expected log knows the station and efficiency files only, so it does not fit a case with
    // return or depletion files.
    void expectStop(const std::string& wst, const std::string& wef, const std::string& logMessage,
                    const std::string& screenMessage) {
        EXPECT_EQ(run(wst, wef), 1);
        const std::string open = opening + (wef.empty() ? "" : openLine("Efficiency (*.wef)", "well.wef"));
        EXPECT_EQ(log(), open + logMessage + stopLog);
        EXPECT_EQ(console.screen(), screenMessage + stopScreen);
    }
};

// ---- the wells -----------------------------------------------------------------------------

TEST_F(Getwel2, FillsTheWellTablesFromTheStationFile) {
    for (int nw = 1; nw <= 3; ++nw) sy4.ieffdef(nw) = 1;  // as the diversions left them
    // W3 runs over three records with comments between them.
    const std::string wst = "# wells\n" + Well{.id = "W1", .admn = "0.99999", .div = "D1", .eff = "-1"}.str() +
                            well("W2") +
                            "' W3' \"well three\" A2 0 1.25\n"
                            "   # inside the entry\n"
                            "  3 1.00001 '' D2 5\n"
                            "\n"
                            "  5 3 62.5 12 4 7 dropped\n";
    // The sixteen values of W3 are spread as five, five and six: ID to capacity, daily ID to
    // demand code, return marker to last value. The comment and the blank line between them count
    // for nothing, and "dropped" is a seventeenth item that is left unread.
    ASSERT_EQ(run(wst), -1);
    EXPECT_EQ(wel.numdivw, 3);
    EXPECT_EQ(column(wel.cdividw, 3), (std::vector<Id>{"W1", "W2", "W3"}));
    EXPECT_EQ(wel.divnmw(3).view(), "well three              ");
    EXPECT_EQ(words(wel.divnamw, 1), "well W1                 ");
    // Nodes are numbered in the order of the basin, so M2 is 4 and A2 is 2.
    EXPECT_EQ(column(wel.idvstaw, 3), (Ints{4, 4, 2}));
    EXPECT_EQ(column(wel.idvonw, 3), (Ints{1, 1, 0}));
    EXPECT_EQ(column(wel.divcapw, 3), (Reals{2.5f, 2.5f, 1.25f}));
    // The daily ID of W3 was the number 3. The number becomes the code in idayw and the well's own
    // ID takes its place here; an empty daily ID stays blank with code 0.
    EXPECT_EQ(column(daycomc.cdividyw, 3), (std::vector<Id>{"", "", "W3"}));
    EXPECT_EQ(column(daycom.idayw, 3), (Ints{0, 0, 3}));
    EXPECT_EQ(column(wel.admnw, 3), (std::vector<double>{0.99999, 0, 1.00001}));
    // The 1.00001 of W3 turns the switch on. The 0.99999 of W1 alone would not.
    EXPECT_EQ(wel.iadmnw, 1);
    EXPECT_EQ(column(wel.idvcomw, 3), (Ints{1, 1, 5}));
    EXPECT_EQ(column(wel.diveffwa, 3), (Reals{-1, 50, 62.5f}));
    EXPECT_EQ(months(1), Reals(12, -1.f));
    EXPECT_EQ(months(3), Reals(12, 62.5f));
    // All three were 1 before the run. Without an efficiency record the mark has to fall back to
    // 0, even for a well whose average is -1.
    EXPECT_EQ(column(sy4.ieffdef, 3), (Ints{0, 0, 0}));
    EXPECT_EQ(column(wel.areaw, 3), (Reals{40, 40, 12}));
    EXPECT_EQ(column(wel.irturnw, 3), (Ints{1, 1, 4}));
    EXPECT_EQ(column(wel.dvauxw, 3), (Reals{3.5f, 3.5f, 7}));

    EXPECT_EQ(column(wel.idvdivw, 3), (Ints{1, 0, 2}));
    // This table runs by diversion: D1 has well 1, D2 has well 3 and NAVAJO has none. The table
    // above it runs by well.
    EXPECT_EQ(column(wel.idvwel, 3), (Ints{1, 3, 0}));
    EXPECT_EQ(wel.numdxw, 4);
    EXPECT_EQ(wel.nsupw, 2);
    EXPECT_EQ(wel.nsolew, 1);

    // No return or depletion file: no entries, whatever the markers say.
    EXPECT_EQ(wel.numrtnw + wel.numrtnw2, 0);
    // The entries of well n run from nrtnw(n) up to, but not including, nrtnw(n + 1). Three wells
    // therefore need four positions, and equal neighbours mean a well without entries.
    EXPECT_EQ(column(wel.nrtnw, 4), (Ints{1, 1, 1, 1}));
    EXPECT_EQ(column(wel.nrtnw2, 4), (Ints{1, 1, 1, 1}));
    EXPECT_EQ(ind.nstrnd, 0);

    EXPECT_FALSE(io::isOpen(57));
    EXPECT_EQ(log(), opening + counted(3));
    EXPECT_EQ(console.screen(), "");
}

// With the switch at 0 the files are not even announced. The count of 7 set before the run stays
// and is the one printed. A switch of -1 reads the wells just as 1 does.
TEST_F(Getwel2, TheWellSwitch) {
    wel.numdivw = 7;
    wel.iwell = 0;
    ASSERT_EQ(run(well("W1")), -1);
    EXPECT_EQ(wel.numdivw, 7);
    EXPECT_EQ(log(), head + counted(7));

    again();
    wel.iwell = -1;
    ASSERT_EQ(run(well("W1") + well("W2")), -1);
    EXPECT_EQ(wel.numdivw, 2);

    again();
    // With no station file the efficiency file is still opened, and its record for W1 does not
    // stop the run although W1 is no well. Once there are wells, an unknown ID in that file does
    // stop it.
    ASSERT_EQ(run("", effRecord("W1")), -1);
    EXPECT_EQ(wel.numdivw, 0);
    EXPECT_EQ(log(), head + openLine("Efficiency (*.wef)", "well.wef") + " GetWel2; FYI no well data provided\n" +
                         counted(0));
    EXPECT_FALSE(io::isOpen(58));
}

TEST_F(Getwel2, AdministrationAdjustment) {
    // The switch goes on from 1 upwards: 0.99999 and -2.5 leave it at 0, 1.0 sets it. The last
    // number has more digits than a float can hold, so the exact comparison below also shows that
    // the value is kept as a double.
    struct Case {
        const char* admn;
        double stored;
        std::int32_t iadmnw;
    } cases[] = {{"0", 0, 0}, {"0.99999", 0.99999, 0}, {"1.0", 1, 1}, {"-2.5", -2.5, 0}, {"12345.678901234", 12345.678901234, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.admn);
        again();
        ASSERT_EQ(run(Well{.id = "W1", .admn = c.admn}.str()), -1);
        EXPECT_EQ(wel.admnw(1), c.stored);
        EXPECT_EQ(wel.iadmnw, c.iadmnw);
    }
    // Nothing of an entry with a blank ID is kept.
    again();
    // The case before left iadmnw at 1 and again() does not touch it, so the 0 expected below has
    // to come from the run. The blank ID also ends the list: neither its unknown node NOPE nor W3
    // after it is taken.
    ASSERT_EQ(run(well("W1") + Well{.id = "''", .at = "NOPE", .admn = "5"}.str() + well("W3")), -1);
    EXPECT_EQ(wel.numdivw, 1);
    EXPECT_EQ(wel.iadmnw, 0);
}

// ---- ties ---------------------------------------------------------------------------------------

TEST_F(Getwel2, TheDiversionAWellSupplements) {
    // A whole match with a diversion comes first, then a beginning of NA or N/A, which means no
    // diversion is wanted. What is left is unknown and gets listed. So NAVAJO gives 3, NAX stands
    // alone unlisted, and "na" is listed because the case of the letters counts.
    struct Case {
        const char* div;
        std::int32_t idvdivw;
        bool listed;
    } cases[] = {
        {"D2", 2, false},    {"NA", 0, false},    {"N/A", 0, false}, {"NAX", 0, false}, {"N/Ab", 0, false},
        {"NAVAJO", 3, false},  // a diversion whose ID begins with NA is found first
        {"' D1'", 1, false}, {"D9", 0, true},     {"na", 0, true},   {"N-A", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.div);
        again();
        ASSERT_EQ(run(well("W1", c.div)), -1);
        EXPECT_EQ(wel.idvdivw(1), c.idvdivw);
        EXPECT_EQ(wel.numdxw, c.idvdivw == 0 ? 4 : 3);
        EXPECT_EQ(wel.nsupw, c.idvdivw == 0 ? 0 : 1);
        EXPECT_EQ(wel.nsolew, c.idvdivw == 0 ? 1 : 0);
        // Diversions are numbered from 1, so an idvdivw of 0 is no place in idvwel.
        if (c.idvdivw != 0) {
            EXPECT_EQ(wel.idvwel(c.idvdivw), 1);
        }
        EXPECT_EQ(log().find("Well structure not tied") != std::string::npos, c.listed);
    }

    // Several wells on one diversion: the last one is its well.
    again();
    // W1, W2 and W4 all name D1, and idvwel(1) ends as 4, the last of them. The count of
    // supplemental wells is 4 all the same, since it counts wells and not diversions.
    ASSERT_EQ(run(well("W1", "D1") + well("W2", "D1") + well("W3", "D2") + well("W4", "D1")), -1);
    EXPECT_EQ(column(wel.idvdivw, 4), (Ints{1, 1, 2, 1}));
    EXPECT_EQ(column(wel.idvwel, 3), (Ints{4, 3, 0}));
    EXPECT_EQ(wel.nsupw, 4);
    EXPECT_EQ(wel.numdxw, 3);

    // Of two diversions with the ID the last one counts.
    again();
    cid.cdivid(3) = "D1";
    ASSERT_EQ(run(well("W1", "D1")), -1);
    EXPECT_EQ(wel.idvdivw(1), 3);
    EXPECT_EQ(column(wel.idvwel, 3), (Ints{0, 0, 1}));

    // The unknown IDs are listed under one header.
    again();
    // All three wells stand alone, which takes the count from 3 to 6, but W2 asked for no
    // diversion and so is missing from the list.
    ASSERT_EQ(run(well("W1", "D9") + well("W2", "NA") + well("W3", "X")), -1);
    EXPECT_EQ(wel.numdxw, 6);
    EXPECT_EQ(log(), opening +
                         lines({rule, "  GetWel2; Warning Well structure not tied to a SW structure",
                                "          and not specified as N/A or a SW structure cannot",
                                "          be found in the diversion station file (*.dds).",
                                "          Treating these as well only structures", "",
                                "  Well ID      Well Name                SW ID",
                                "  ____________ ________________________ ____________", "", rule,
                                "GetWel2;   W1           well W1                  D9          ", "", rule,
                                "GetWel2;   W3           well W3                  X           "}) +
                         counted(3));
}

// ---- returns and depletions ---------------------------------------------------------------------

TEST_F(Getwel2, WellsMustHaveReturnAndDepletionMarkers) {
    const std::string m = lines({"", "  GetWel2; Warning, Wells must have a return & depletion location",
                                 "          Check ID W2          "});
    // One marker of 0 is enough to stop, whichever of the two it is. W1 comes before it with good
    // markers, so the message has to name the second well.
    for (auto [r, d] : {std::pair{"0", "-1"}, std::pair{"1", "0"}}) {
        SCOPED_TRACE(testing::Message() << r << " " << d);
        again();
        expectStop(well("W1") + Well{.id = "W2", .returns = r, .depletions = d}.str(), "", m, m);
    }
}

TEST_F(Getwel2, TheReturnAndDepletionFilesGiveTheEntries) {
    // The markers say nothing of the entries.
    const std::string wst = Well{.id = "W1", .returns = "5", .depletions = "3"}.str() + well("W2") +
                            Well{.id = "W3", .at = "M1"}.str();
    // The line of W3 stands before those of W1 on purpose. The entries come out in well order: 1
    // and 2 for W1, none for W2, 3 for W3, which gives the positions 1, 3, 3, 4.
    const std::string wrf = "# returns\nW3 M3 100 1\nW1 M3 60 2\nW1 M4 40 3\n";
    const std::string wde = "W2 M2 100 4\n";
    ASSERT_EQ(run(wst, "", wrf, wde), -1);
    EXPECT_EQ(wel.numrtnw, 3);
    EXPECT_EQ(column(wel.nrtnw, 4), (Ints{1, 3, 3, 4}));
    EXPECT_EQ(column(wel.irnstaw, 3), (Ints{6, 7, 6}));
    EXPECT_EQ(column(wel.pcttotw, 3), (Reals{60, 40, 100}));
    EXPECT_EQ(column(wel.idlytbw, 3), (Ints{2, 3, 1}));
    EXPECT_EQ(wel.numrtnw2, 1);
    EXPECT_EQ(column(wel.nrtnw2, 4), (Ints{1, 1, 2, 2}));
    EXPECT_EQ(wel.irnstaw2(1), 4);
    // The return and depletion nodes join the list together, in node order.
    EXPECT_EQ(ind.nstrnd, 3);
    // M3 takes returns from two wells but is listed once. M2 comes from the depletion file, and
    // the list is still in rising order.
    EXPECT_EQ(column(sy2.istrnd, 3), (Ints{4, 6, 7}));
    // The lines between the opening and the count are left unchecked here.
    EXPECT_TRUE(log().starts_with(opening + openLine("Return Flow (*.wrf)", "well.wrf") +
                                  openLine("Depletion (*.wde)", "well.wde")));
    EXPECT_TRUE(log().ends_with(counted(3)));
    for (int u : {57, 59, 60}) EXPECT_FALSE(io::isOpen(u));

    // Without the depletion file no well has depletion entries.
    again();
    // well.wde is still on disk from the first run, but its slot is now "-1", so the depletion
    // tables have to come out empty.
    ASSERT_EQ(run(wst, "", wrf), -1);
    EXPECT_EQ(wel.numrtnw, 3);
    EXPECT_EQ(wel.numrtnw2, 0);
    EXPECT_EQ(column(wel.nrtnw2, 4), (Ints{1, 1, 1, 1}));
}

TEST_F(Getwel2, StopsWhenTheStructureNodeListOverflows) {
    const std::string wst = well("W1") + well("W2");
    // One place is left. Both files name M3, so a single new node fills the list exactly. In the
    // second part M3 and M4 need two places and the run stops.
    ind.nstrnd = maxrtnst - 1;
    ASSERT_EQ(run(wst, "", "W1 M3 100 1\n", "W2 M3 100 1\n"), -1);
    EXPECT_EQ(ind.nstrnd, maxrtnst);

    again();
    ind.nstrnd = maxrtnst - 1;
    EXPECT_EQ(run(wst, "", "W1 M3 100 1\n", "W2 M4 100 1\n"), 1);
    EXPECT_TRUE(log().ends_with(lines({"", rule, " GetWel2; Problem. Too many return stations, max =  1725"}) +
                                stopLog));
    EXPECT_EQ(console.screen(), stopScreen);
}

// ---- efficiencies ---------------------------------------------------------------------------------

TEST_F(Getwel2, MonthlyEfficienciesGoToTheMonthsOfTheStudyYear) {
    // The records run from January to December with the month number as the value. Under "  WYR"
    // the year begins in October, so 10 is stored first; under "  IYR" it begins in November with
    // 11.
    struct Case {
        const char* cyr;
        Reals w1;
    } cases[] = {
        {"  CYR", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"  WYR", {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"  IYR", {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    // W1 twice: the second record counts; W2 keeps its average.
    const std::string wef = "# header\n" + effRecord("W1", 50) + "  # note\n" + effRecord("W1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cyr);
        again();
        calendar(c.cyr);
        ASSERT_EQ(run(well("W1") + Well{.id = "W2", .eff = "-1"}.str(), wef), -1);
        EXPECT_EQ(months(1), c.w1);
        EXPECT_EQ(months(2), Reals(12, -1.f));
        EXPECT_EQ(column(sy4.ieffdef, 2), (Ints{1, 0}));
        // The station file's average of 50 stays in diveffwa although the monthly values have
        // replaced it in diveffw.
        EXPECT_EQ(wel.diveffwa(1), 50.f);
        EXPECT_EQ(log(), opening + openLine("Efficiency (*.wef)", "well.wef") + counted(2));
    }

    again();
    // This stop is written by Stafind with its own last line, so expectStop(), which looks for the
    // one of GetWel2, does not fit.
    EXPECT_EQ(run(well("W1"), effRecord("W1") + effRecord("W9")), 1);
    EXPECT_EQ(log(), opening + openLine("Efficiency (*.wef)", "well.wef") +
                         lines({"", rule,
                                "  Stafind; Problem Structure ID W9           of type    6 could not be found in "
                                "its station file",
                                "  Stopped in Stafind, see the log file (*.log)"}));
}

// ---- demand codes, locations -----------------------------------------------------------------------

TEST_F(Getwel2, DemandCodesAgainstTheRunOption) {
    const auto unsupported = [](int n) {
        return lines({"", rule, "  GetWel2; Problem well id W1           has idvcomw =     " + std::to_string(n) +
                                    " which is not supported."});
    };
    const std::string inconsistent =
        lines({"", rule, "  GetWel2; Problem in *.wes well id W1           has idvcomw =     6",
               "          But in *.ctl the variable icondem (idemtyp) =     2 which is inconsitant."});
    const std::string annual = lines({rule, "  DetWel2; Warning, Annual diversions not used in base flow calcs"});
    const std::string reset =
        lines({rule,
               "  DetWel2; Warning, in baseflow therefore ID W1          has had          its demand type (idvcomw) "
               "reset to 1.  Recall",
               "          the baseflow mode reads *.weh in lie of *.wem"});
    const std::string demandType =
        lines({rule, "  DetWel2; Warning, for baseflow calculations reset control",
               "          variable icondem (idemtyp) = 1 to insure no ",
               "          adjustments to historic diversion and well", "          pumping data"});
    struct Case {
        // For a case that stops, code and idemtypAfter are not looked at and are simply 0.
        std::int32_t ioptio, idemtyp;
        const char* idvcom;
        bool stops;
        std::int32_t code, idemtypAfter;
        std::string logged;
    } cases[] = {
        {2, 1, "2", true, 0, 0, unsupported(2)},
        {8, 1, "4", true, 0, 0, unsupported(4)},
        {2, 2, "6", true, 0, 0, inconsistent},
        {8, 3, "6", false, 6, 3, ""},
        {2, 1, "3", false, 3, 1, ""},
        {1, 1, "2", false, 5, 1, annual},
        {9, 1, "4", false, 5, 1, annual},
        {1, 1, "3", false, 1, 1, reset},
        {9, 3, "6", false, 1, 1, reset + demandType},
        {1, 2, "1", false, 1, 1, demandType},
        // Other options keep every code.
        {0, 1, "4", false, 4, 1, ""},
    };
    // With ioptio 2 or 8 the codes 2 and 4 stop the run, and 6 needs a fitting idemtyp: 2 stops, 3
    // goes on. With 1 or 9 nothing stops: 2 and 4 become 5, 3 and 6 become 1, and idemtyp goes to
    // 1. So 9 with idemtyp 3 and code 6 logs both the reset and the demand type.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ioptio " << c.ioptio << ", code " << c.idvcom);
        again();
        ind.ioptio = c.ioptio;
        wel.idemtyp = c.idemtyp;
        const std::string wst = Well{.id = "W1", .idvcom = c.idvcom}.str();
        if (c.stops) {
            expectStop(wst, "", c.logged, "");
            continue;
        }
        ASSERT_EQ(run(wst), -1);
        EXPECT_EQ(wel.idvcomw(1), c.code);
        EXPECT_EQ(wel.idemtyp, c.idemtypAfter);
        EXPECT_EQ(log(), opening + c.logged + counted(1));
    }
}

TEST_F(Getwel2, ARiverLocationMustBeANodeOfTheNetwork) {
    const auto message = [](std::string_view at) {
        return lines({"", rule, "  GetWel2; Problem for well id = W2          ",
                      "          in the well station file (*.wes) ",
                      "          the river location (cgoto) = " + std::string(Id(at).view()),
                      "          cannot be found in the network file (*.rin)",
                      "          (If the id looks ok, Check to be sure it", "          does not contain a tab character"});
    };
    // A location is compared as it stands, so " M2" with its leading blank is not the node M2.
    // Well and diversion IDs, in contrast, are left-justified first.
    for (const char* at : {"''", "NOPE", "' M2'"}) {
        SCOPED_TRACE(at);
        again();
        const std::string shown = std::string(at) == "''" ? "" : std::string(at) == "NOPE" ? "NOPE" : " M2";
        const std::string m = message(shown);
        expectStop(well("W1") + Well{.id = "W2", .at = at}.str(), "", m, m);
    }

    // Of two nodes with the ID the last one counts.
    again();
    // again() does not restore node IDs, so the test puts the outlet's back itself. The run is
    // checked with EXPECT_EQ because a failing ASSERT_EQ would leave the test before that happens.
    const Id outlet = cid.cstaid(5);
    cid.cstaid(5) = "M2";
    EXPECT_EQ(run(well("W1")), -1);
    cid.cstaid(5) = outlet;
    EXPECT_EQ(wel.idvstaw(1), 5);
}

// ---- files and read errors ------------------------------------------------------------------------

TEST_F(Getwel2, ReadErrorsShowTheRecord) {
    const auto report = [](int unit, std::string_view file, std::string_view record) {
        return lines({" GetWel2; Problem reading file #   " + std::to_string(unit), "   File name: " + std::string(file),
                      "   Problem record (next line):", record});
    };
    const std::string w1 = well("W1");
    // The report shows the last record taken as data. For the entry cut short this is the line
    // with the markers, not the comment after it, though the end of the file is what ended the
    // read.
    struct Case {
        const char* name;
        std::string wst, wef, logged;
    } cases[] = {
        {"a letter in a number", w1 + "W2 'w' M2 1 2.5 '' 0 NA NA 1 -1 -1 5O 40 1 3.5\n", "",
         report(57, "well.wst", "W2 'w' M2 1 2.5 '' 0 NA NA 1 -1 -1 5O 40 1 3.5")},
        {"an entry cut short", w1 + "W2 'w' M2 1 2.5 '' 0\n NA NA 1 -1 -1\n  # end\n", "",
         report(57, "well.wst", " NA NA 1 -1 -1")},
        {"a bad efficiency", w1, "W1 1 2 3 4 5 6 7 8 9 10 11 x\n",
         report(58, "well.wef", "W1 1 2 3 4 5 6 7 8 9 10 11 x")},
        {"an efficiency record cut short", w1, "W1 1 2 3 4 5 6\n", report(58, "well.wef", "W1 1 2 3 4 5 6")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        expectStop(c.wst, c.wef, c.logged, "");
    }

    again();
    charx.filreg(slotWellStructure) = "missing.wst";
    // getwel2 is called directly because run() would register well.wst over the missing name.
    EXPECT_EQ(stopCode([] { getwel2(1, 0, maxsta); }), 1);
    EXPECT_EQ(log(), head +
                         lines({rule, "  GetWel2; Well Station New (*.wst)             ",
                                "  GetWel2; Problem opening file: missing.wst"}) +
                         stopLog);
    EXPECT_EQ(console.screen(), stopScreen);
}

// ---- limits -----------------------------------------------------------------------------------------

TEST_F(Getwel2, AWellIdReadAgainStops) {
    // The stop comes at the first repeat in reading order. In the second case W2 is repeated as
    // well 3, before W1 comes again as well 4, so W2 is the one reported.
    struct Case {
        std::string wells;
        const char* id;
        int first, again;
    } cases[] = {
        {well("W1") + well("W2") + well("W1"), "W1", 1, 3},
        {well("W1") + well("W2") + well("W2") + well("W1"), "W2", 2, 3},
        // IDs are left-justified first.
        {well("W1") + "'  W1' 'well two' M2 1 2.5 '' 0 NA NA 1 -1 -1 50 40 1 3.5\n", "W1", 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wells);
        again();
        expectStop(c.wells, "",
                   lines({"", rule, std::string(" GetWel2; Problem two wells have the same ID = ") + c.id,
                          "          wells " + std::to_string(c.first) + " and " + std::to_string(c.again) +
                              " of well.wst"}),
                   "");
    }
    again();
    EXPECT_EQ(run(well("W1") + well("w1")), -1);
    EXPECT_EQ(wel.numdivw, 2);
}

TEST_F(Getwel2, AcceptsExactlyMaxdivwWells) {
    std::string many;
    // Odd wells go to D1 and even ones stand alone. With the limit of 602 the last well on D1 is
    // 601, and 301 wells are added to the 3 diversions. The entry with a blank ID after them must
    // not count as one too many.
    for (int i = 1; i <= maxdivw; ++i) many += well("W" + std::to_string(i), i % 2 ? "D1" : "NA");
    ASSERT_EQ(run(many + Well{.id = "''"}.str()), -1);
    EXPECT_EQ(wel.numdivw, maxdivw);
    EXPECT_EQ(wel.nrtnw(maxdivw + 1), 1);
    EXPECT_EQ(wel.idvwel(1), maxdivw - 1);
    EXPECT_EQ(wel.numdxw, 3 + maxdivw / 2);

    again();
    const std::string m = lines({"", rule, " GetWel2; Problem. Too MANY Well Stations,     MAXIMUM =   602"});
    expectStop(many + well("ONE_MORE"), "", m, "");
}

TEST_F(Getwel2, AcceptsExactlyMaxdivwPlusOneEfficiencyRecords) {
    const std::string wst = well("W1") + well("W2");
    // The 602 records of W1 and one of W2 make 603, the most that is taken. The 11 found for
    // January of W2 shows that the last record was still used; one more record of W1 stops the
    // run.
    ASSERT_EQ(run(wst, repeat(effRecord("W1"), maxdivw) + effRecord("W2", 10)), -1);
    EXPECT_EQ(months(2)[0], 11.f);

    again();
    const std::string m = lines({"", rule, " GetWel2; Problem. Too MANY Well Efficiency Records, MAXIMUM =   603"});
    expectStop(wst, repeat(effRecord("W1"), maxdivw + 1) + effRecord("W2"), m, "");
}

}  // namespace
}  // namespace tav
