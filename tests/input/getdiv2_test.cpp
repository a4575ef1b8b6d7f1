/*
 * Checks the reader getdiv2 by writing small station, efficiency and return files to disk, running
 * the reader over an eight-node river network and comparing the global tables, the log and the
 * screen with exact expected values. Text builders compose the records, and the fixture's run()
 * writes them, registers their names and gives -1 for a normal return or 1 for a stop. The results
 * lie in globals that outlive a run, so a test that runs the reader more than once calls again()
 * in between. Expected logs are pieced together in the order the reader writes them: opening
 * lines, warnings, the count of structures, then errors found in the later files.
 */
#include "input/getdiv2.h"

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

// The first index of diveff is a position in the study year, not a calendar month. With the year
// type "  WYR", element 0 of the result is October's value.
Reals months(int nu) {
    Reals v;
    for (int m = 1; m <= 12; ++m) v.push_back(dv3.diveff(m, nu));
    return v;
}


// A main stem with a tributary, and a second outlet in the middle of the
// list:
//
//   1 A1 - 2 A2 -.
//          3 M1 - 4 M2 - 6 M3 - 7 M4 - 8 OUT
//   5 C1 (an outlet)
const std::string basin = node("A1", "A2") + node("A2", "M2") + node("M1", "M2") + node("M2", "M3") + node("C1", "") +
                          node("M3", "M4") + node("M4", "OUT") + node("OUT", "");

// One entry of the station file, its fifteen values on one record.
struct Entry {
    // Every member is text that goes into the record unchanged. A blank value must therefore be
    // written as a quoted pair, "''", because an empty string would leave a gap and shift the
    // later values forward by one.
    std::string id, at;
    std::string owners = "1", daily = "''", idvcom = "1", nret = "0", eff = "60", irturn = "1";
    std::string name = "", name2 = "";  // blank: "ditch <id>"

    // Writes the values in the order the reader takes them. With the defaults, D1 at A2 gives: D1
    // 'ditch D1' A2 1 25.5 1 0 '' "ditch D1" 1 0 60 100 1 7. One name stands in single and the
    // other in double quotes, so both styles are read in each entry.
    std::string str() const {
        // The defaults chain: name2 falls back to the id, and name falls back to name2. An id that
        // carries its own quotes, such as ' D1', would put them inside the single-quoted name and
        // break it, so such an entry has to set name2.
        const std::string n2 = name2.empty() ? "ditch " + id : name2;
        const std::string n1 = name.empty() ? n2 : name;
        return id + " '" + n1 + "' " + at + " 1 25.5 " + owners + " 0 " + daily + " \"" + n2 + "\" " + idvcom + " " +
               nret + " " + eff + " 100 " + irturn + " 7\n";
    }
};
std::string entry(std::string id, std::string at) { return Entry{.id = id, .at = at}.str(); }

// The twelve efficiencies of an efficiency record: January = 1, ...,
// December = 12, plus the month shifted by base.
std::string effRecord(std::string_view id, float base = 0) {
    // The id is padded to twelve characters. The reader takes these records by value and not by
    // column, as shorter hand-written records in the tests are accepted too.
    std::string s = "     " + std::string(Id(id).view());
    for (int m = 1; m <= 12; ++m) s += io::formatf("(f8.0)", {base + float(m)});
    // The words after the twelfth value must be ignored, so each use of this record also checks
    // that the reader stops after twelve numbers.
    return s + " from drumlex\n";
}

// Must stay above opening, which is built through openLine() from this string. Namespace-scope
// variables in one source file are initialised from top to bottom.
const std::string rule(rule72());
// Name pads the label to 24 characters, and the log is compared with those blanks in place: "New
// (*.dst)" has 11 characters, so 13 blanks follow it.
std::string openLine(std::string_view label, std::string_view file) {
    return lines({rule, "  GetDiv2; Diversion Station " + std::string(Name(label).view()), "    " + std::string(file)});
}
const std::string opening = openLine("New (*.dst)", "div.dst");
const std::string stopLog = "  Stopped in GetDiv2\n";
const std::string stopScreen = "  Stopped in GetDiv2, see the log file (*.log)\nStop 1\n";
// The count line is logged after the opening lines of the files and before any efficiency record
// is read. An expected log thus has it for a fault in the efficiency file and lacks it for a fault
// in the station file.
std::string counted(int n) {
    return rule + "\n" + io::formatf("(a,i5)", {"  GetDiv2; Number of Diversions       = ", n}) + "\n";
}

// Fixture that puts the shared globals into a known state: a calendar year, the network above and
// no efficiency or return file unless a test asks for one. GoogleTest constructs it anew for each
// test, but cases inside one test share it.
class Getdiv2 : public FrameTest {
protected:
    // The network has to be read before any run, because getdiv2 looks up each river location
    // among its nodes. The value 1 for idemtyp is the one that base-flow mode leaves alone, so no
    // reset warning appears unless a test changes it.
    Getdiv2() {
        ind.infile = 1;
        ind.interv = -1;
        wel.idemtyp = 1;
        calendar("  CYR");
        readNetwork(basin);
        again();
    }
    // Sets the kind of study year and rebuilds the month tables from it. It has to come before
    // run(), since the monthly efficiencies are stored in study-year order while they are read.
    static void calendar(std::string_view cyr) {
        names.cyr1 = cyr;
        year(2000, sy1.iyrmo, sy1.imomo, names.cyr1);
    }
    // A fresh log, screen and check file, and an empty structure-node
    // list, for the next case of a table.
    void again() {
        fresh();
        // The reader appends return nodes to whatever the list already holds, so nodes from the
        // case before would stay in it. The counts of structures, owners and returns need no such
        // reset, because the reader sets them itself.
        ind.nstrnd = 0;
    }
    // The files of the family; an empty text leaves the file out.
    static int run(const std::string& dst, const std::string& def = "", const std::string& drf = "") {
        // The name "-1" tells the reader that there is no such file. An empty text gives that
        // name, so this helper cannot express a file that exists but holds nothing.
        const auto put = [](std::int32_t slot, const char* name, const std::string& text) {
            charx.filreg(slot) = text.empty() ? "-1" : name;
            if (!text.empty()) testkit::writeFile(name, text);
        };
        put(slotDiversionStructure, "div.dst", dst);
        put(slotDiversionEfficiency, "div.def", def);
        put(slotDiversionReturn, "div.drf", drf);
        // The lambda captures nothing, so everything the reader sees comes from its arguments and
        // the globals. A stop comes back as a code instead of ending the test program.
        return stopCode([] { getdiv2(1, 0, maxsta); });
    }
    // A run that must stop: its log after the opening lines of the
    // station file, and its screen.
    void expectStop(const std::string& dst, const std::string& def, const std::string& logMessage,
                    const std::string& screenMessage) {
        // EXPECT rather than ASSERT, so the log and the screen are still compared when the code is
        // wrong, which shows where the run went. The caller adds counted() to logMessage itself
        // when the fault comes after the structures.
        EXPECT_EQ(run(dst, def), 1);
        const std::string open = opening + (def.empty() ? "" : openLine("Efficiency (*.def)", "div.def"));
        EXPECT_EQ(log(), open + logMessage + stopLog);
        EXPECT_EQ(console.screen(), screenMessage + stopScreen);
    }
};

// ---- the structures ------------------------------------------------------------------------

TEST_F(Getdiv2, FillsTheStructureTablesFromTheStationFile) {
    // D2 runs over three records with comments between them; its second
    // name is the one kept; its return count is not used.
    const std::string dst = "# diversion structures\n#\n" + entry("D1", "A2") +
                            "  D2, 'first name', M1 0 12.5 0 1\n"
                            "   # a comment inside the entry\n"
                            "\n"
                            "  D2 \"Second Name\" 2 3\n"
                            "\t# another one\n"
                            "  55.5 50 2 3 what follows is dropped\n" +
                            Entry{.id = "D3", .at = "M3", .daily = "3", .idvcom = "5", .eff = "-1"}.str() +
                            "# the end\n";
    // ASSERT, because after a stop the tables would be half filled and the comparisons below would
    // say nothing useful.
    ASSERT_EQ(run(dst), -1);
    EXPECT_EQ(ind.numdiv, 3);
    EXPECT_EQ(ind.numuse, 3);
    EXPECT_EQ(wel.numdxw, 3);
    EXPECT_EQ(column(cid.cdivid, 3), (std::vector<Id>{"D1", "D2", "D3"}));
    EXPECT_EQ(name1.divnm(2).view(), "Second Name             ");
    EXPECT_EQ(words(sy1.divnam, 2), "Second Name             ");
    // Node numbers are places in the basin list: A2 is 2, M1 is 3 and M3 is 6. The next table is
    // the inverse, from node to structure, with 0 where no structure stands.
    EXPECT_EQ(column(dv1.idvsta, 3), (Ints{2, 3, 6}));
    EXPECT_EQ(column(callcom.icalst, 8), (Ints{0, 1, 2, 0, 0, 3, 0, 0}));
    EXPECT_EQ(column(dv1.idvon, 3), (Ints{1, 0, 1}));
    EXPECT_EQ(column(dv1.divcap, 3), (Reals{25.5f, 12.5f, 25.5f}));
    EXPECT_EQ(column(repx.ireptyp, 3), (Ints{0, 1, 0}));
    EXPECT_EQ(column(dv1.idvcod, 3), (Ints{20100, 20100, 20100}));
    // D2 names itself as its daily station and gets code 1. D3 gives the number 3, which becomes
    // the code, and its own ID is stored in place of the number.
    EXPECT_EQ(column(daycom.idayd, 3), (Ints{0, 1, 3}));
    EXPECT_EQ(column(daycomc.cdividy, 3), (std::vector<Id>{"", "D2", "D3"}));

    // One entry more than there are structures: the uses of structure k run from iusbeg(k) to
    // iusbeg(k+1) - 1, so the last structure also needs an end.
    EXPECT_EQ(column(dv1.iusbeg, 4), (Ints{1, 2, 3, 4}));
    EXPECT_EQ(column(dv1.idvcom, 3), (Ints{1, 2, 5}));
    EXPECT_EQ(column(dv1.area, 3), (Reals{100, 50, 100}));
    EXPECT_EQ(column(dv2.irturn, 3), (Ints{1, 2, 1}));
    EXPECT_EQ(column(dv1.dvaux, 3), (Reals{7, 3, 7}));
    EXPECT_EQ(column(dv3.diveffa, 3), (Reals{60, 55.5f, -1}));
    // No efficiency file: the average in every month, a negative one too.
    EXPECT_EQ(months(2), Reals(12, 55.5f));
    EXPECT_EQ(months(3), Reals(12, -1.f));
    EXPECT_EQ(column(sy4.ieffdef, 3), (Ints{0, 0, 0}));
    // D3 has demand code 5, which is not counted, so D1 and D2 give 2.
    EXPECT_EQ(ind.ndivin, 2);
    EXPECT_EQ(ind.idemsrc, 3);

    // D2 has no owner entry; D1 and D3 one each: the structure, 100.
    EXPECT_EQ(divownc.numdown, 2);
    // D2's range runs from 2 to 1 and is therefore empty. The owner entries of D1 and D3 are 1 and
    // 2.
    EXPECT_EQ(column(divownc.ndowner, 4), (Ints{1, 2, 2, 3}));
    EXPECT_EQ(column(divownc.cdivown, 2), (std::vector<Name>{"ditch D1", "ditch D3"}));
    EXPECT_EQ(column(divownc.pctown, 2), (Reals{100, 100}));

    // No return file: no structure has return entries.
    EXPECT_EQ(ind.numrtn, 0);
    // Equal neighbours mean empty ranges, although D2's entry gives a return count of 3.
    EXPECT_EQ(column(dv2.nrtn, 4), (Ints{1, 1, 1, 1}));
    EXPECT_EQ(ind.nstrnd, 0);

    // Unit 54 is the station file; it must be closed again after a normal run.
    EXPECT_FALSE(io::isOpen(54));
    EXPECT_EQ(log(), opening + counted(3));
    EXPECT_EQ(console.screen(), "");
}

TEST_F(Getdiv2, CommentAndBlankRecordsStandAnywhere) {
    const std::string d1 = entry("D1", "A2");
    const std::string d2 = entry("D2", "M1");
    // The same values that entry("D1", "A2") writes, one per element, so that they can be spread
    // over up to fifteen records. They must be kept in step with Entry::str().
    const std::vector<std::string> d1Values = {"D1", "'ditch D1'", "A2", "1", "25.5", "1", "0", "''",
                                               "'ditch D1'", "1", "0", "60", "100", "1", "7"};
    const auto join = [](const std::vector<std::string>& v, const std::string& between) {
        std::string s;
        // The separator goes in front of every value but the first, which is recognised by s still
        // being empty. This works because the first value is not an empty string.
        for (const std::string& x : v) s += (s.empty() ? "" : between) + x;
        return s + "\n";
    };
    struct Case {
        const char* name;
        std::string dst;
    } cases[] = {
        {"blanks before the #", d1 + "   # note\n" + d2},
        {"a tab before the #", d1 + "\t#note\n" + d2},
        {"comments and blank records at the end", d1 + d2 + "\n   # last\n\n"},
        {"values separated by commas", "D1,'ditch D1',A2,1,25.5,1,0,'','ditch D1',1,0,60,100,1,7\n" + d2},
        {"one value per record", join(d1Values, "\n") + d2},
        {"a comment between every two records", join(d1Values, "\n  # x\n") + d2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        ASSERT_EQ(run(c.dst), -1);
        EXPECT_EQ(ind.numdiv, 2);
        EXPECT_EQ(column(cid.cdivid, 2), (std::vector<Id>{"D1", "D2"}));
        EXPECT_EQ(name1.divnm(1).view(), "ditch D1                ");
        EXPECT_EQ(dv1.divcap(1), 25.5f);
        // The last value of D1's entry. If it is right, no comment or record break shifted the
        // values before it, and D2's node below shows that the next entry began in the right
        // place.
        EXPECT_EQ(dv1.dvaux(1), 7.f);
        EXPECT_EQ(column(dv1.idvsta, 2), (Ints{2, 3}));
    }
}

TEST_F(Getdiv2, ABlankIdEndsTheStructures) {
    // The entry with the blank ID has an unknown location and a negative owner count, and either
    // would stop the run if it were looked at. D3 after it must not be read either, so one
    // structure remains.
    ASSERT_EQ(run(entry("D1", "A2") + Entry{.id = "''", .at = "NOPE", .owners = "-5"}.str() + entry("D3", "M1")), -1);
    EXPECT_EQ(ind.numdiv, 1);
    EXPECT_EQ(divownc.numdown, 1);

    // A blank river location stops the run.
    again();
    const std::string m = lines({"  GetDiv2; Problem for diversion id = D2          ",
                                 "          in the diversion station file (*.dds) ",
                                 "          the river location (cgoto) = " + std::string(12, ' '),
                                 "          cannot be found in the network file (*.rin)",
                                 "          (If the id looks ok, Check to be sure it",
                                 "          does not contain a tab character"});
    // The blank location is caught by getdiv2 itself, which writes the same text to the log and to
    // the screen.
    expectStop(entry("D1", "A2") + Entry{.id = "D2", .at = "''"}.str(), "", m, m);

    // A location not in the network stops in the search.
    again();
    // Here the search routine stops the run and writes its own closing line. The log does not end
    // in stopLog, so expectStop() cannot be used.
    EXPECT_EQ(run(entry("D1", "NOPE")), 1);
    EXPECT_EQ(log(), opening +
                         lines({"", rule,
                                "  Stafind; Problem Structure ID NOPE         of type    0 could not be found in "
                                "its station file",
                                "  Stopped in Stafind, see the log file (*.log)"}));
}

// A blank, a number, the structure's own ID and another ID each take a different path. A blank and
// "0" both give code 0 and differ in what is stored: nothing or "0". The values 3 and 4 store the
// structure's own ID, while -1 stays as text.
TEST_F(Getdiv2, TheDailyIdGivesTheDailyCode) {
    struct Case {
        const char* daily;
        std::int32_t code;
        const char* stored;
    } cases[] = {
        {"''", 0, ""}, {"3", 3, "D1"}, {"' 4'", 4, "D1"}, {"D1", 1, "D1"}, {"G7", 2, "G7"}, {"-1", -1, "-1"}, {"0", 0, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.daily);
        again();
        // The ID is given with a leading blank and must be stored shifted left. The daily ID D1
        // then counts as the structure itself and gives code 1 rather than 2.
        ASSERT_EQ(run(Entry{.id = "' D1'", .at = "M2", .daily = c.daily, .name2 = "ditch D1"}.str()), -1);
        EXPECT_EQ(cid.cdivid(1).view(), "D1          ");
        EXPECT_EQ(daycom.idayd(1), c.code);
        EXPECT_EQ(daycomc.cdividy(1).view(), Id(c.stored).view());
    }
}

// ---- owners ---------------------------------------------------------------------------------

TEST_F(Getdiv2, OwnerCounts) {
    // The family gives no owner shares: a structure of several owners
    // cannot have shares that add to 100.
    const auto ownership = [](int n) {
        // The expected list has a line for each owner, with a blank name and zero percent, because
        // no shares were read. With n = 2 the lines are numbered 1 and 2, right-justified in five
        // columns.
        std::string s = lines({"", rule, "  GetDiv2; Problem diversion ownership is less than 100% for ID: D2          ",
                               "          (the percents must add to 100 within 0.001)",
                               "          (the diversion station file (*.dst) gives no owner shares)"});
        for (int k = 1; k <= n; ++k)
            s += io::formatf("(i5)", {k}) + " Owner Name = " + std::string(24, ' ') + " Percent =         0.\n";
        return s;
    };
    const std::string tooMany = lines({"", rule, " GetDiv2; Problem. Too MANY DIVERSION OWNERS,       MAXIMUM =  2400"});
    const std::string negative = lines({"", rule, "  GetDiv2; Problem. Negative number of owners =    -1",
                                        "          for diversion ID: D2          "});
    // D1 already holds one of the 2400 owner entries. A count of 2400 for D2 would need 2401 and
    // stops on the limit before any share is checked, whereas 2399 just fits and goes on to fail
    // on the shares.
    struct Case {
        const char* owners;
        std::string logged, screen;
    } cases[] = {
        {"2", ownership(2), ""},
        // D1's entry and 2399 fill the table: the shares stop it.
        {"2399", ownership(2399), ""},
        {"2400", tooMany, tooMany},
        {"-1", negative, negative},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owners);
        again();
        expectStop(entry("D1", "A2") + Entry{.id = "D2", .at = "M1", .owners = c.owners}.str(), "", c.logged,
                   c.screen);
    }
}

// ---- efficiencies -------------------------------------------------------------------------------

TEST_F(Getdiv2, MonthlyEfficienciesGoToTheMonthsOfTheStudyYear) {
    // Each value equals its calendar month, so the expected list shows the order directly: "  WYR"
    // starts with 10 for October and "  IYR" with 11 for November.
    struct Case {
        const char* cyr;
        Reals d1;
    } cases[] = {
        {"  CYR", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"  WYR", {10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"  IYR", {11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    // D1 twice: the second record counts.  D3's record runs over two
    // records.  D2 is not in the file and keeps its average.
    const std::string def = "# header\n" + effRecord("D1", 50) + "   # note\n" + effRecord("D1") +
                            "D3 1 2 3 4 5 6\n  7 8 9 10 11 12 ignored\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cyr);
        again();
        // Set again for each case, as the month tables left by the case before would put the
        // values in the wrong places.
        calendar(c.cyr);
        ASSERT_EQ(run(entry("D1", "A2") + Entry{.id = "D2", .at = "M1", .eff = "-1"}.str() + entry("D3", "M3"), def),
                  -1);
        // If D1's first record counted, January would be 51 instead of 1.
        EXPECT_EQ(months(1), c.d1);
        EXPECT_EQ(months(2), Reals(12, -1.f));
        EXPECT_EQ(months(3), c.d1);
        // Marks the structures that had a record in the efficiency file, and a structure that
        // keeps its average stays 0.
        EXPECT_EQ(column(sy4.ieffdef, 3), (Ints{1, 0, 1}));
        // The monthly values leave the average itself as the station file gave it.
        EXPECT_EQ(dv3.diveffa(1), 60.f);
        EXPECT_EQ(log(), opening + openLine("Efficiency (*.def)", "div.def") + counted(3));
    }
}

TEST_F(Getdiv2, AnEfficiencyRecordMustNameAStructure) {
    EXPECT_EQ(run(entry("D1", "A2"), effRecord("D1") + effRecord("D9")), 1);
    // The record for D1 is taken and the one for D9 ends the run in the search routine. The
    // message gives type 3 for a diversion, where the search for a river node gives type 0.
    EXPECT_EQ(log(), opening + openLine("Efficiency (*.def)", "div.def") + counted(1) +
                         lines({"", rule,
                                "  Stafind; Problem Structure ID D9           of type    3 could not be found in "
                                "its station file",
                                "  Stopped in Stafind, see the log file (*.log)"}));
    EXPECT_EQ(console.screen(), "  Stopped in Stafind, see the log file (*.log)\nStop 1\n");
}

TEST_F(Getdiv2, TransmountainEfficiencyMayNotPass100) {
    const std::string message =
        lines({"", rule,
               "  GetDiv2; Problem for Div station = D2           type = 4 which indicates transmountain, but",
               "          efficiency is not 100%.          To do; Change type or efficiency data to 100%"});
    // A little over 100 is tolerated: 100.0005 passes and 100.002 stops. Values below 100 pass as
    // well, and use types other than 4 are not held to the limit in the case given here. In the
    // last case, 12*100 is a repeat count that stands for twelve values of 100.
    struct Case {
        const char* name;
        std::string irturn, eff, def;  // def: D2's monthly values, if any
        bool stops;
    } cases[] = {
        {"average 100.0005", "4", "100.0005", "", false},
        {"average 100.002", "4", "100.002", "", true},
        {"average 80", "4", "80", "", false},
        {"average 150, use type 1", "1", "150", "", false},
        {"one month 100.002", "4", "100", "D2 100 100 100 100 100 100 100 100 100 100 100 100.002\n", true},
        // The monthly values replace the average before the check.
        {"average 150, months 100", "4", "150", "D2 12*100\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        const std::string dst = entry("D1", "A2") + Entry{.id = "D2", .at = "M1", .eff = c.eff, .irturn = c.irturn}.str();
        const int code = run(dst, c.def);
        // The count belongs to the expected log even when the run stops, because the check waits
        // until the structures are counted and the monthly values are in.
        const std::string logged =
            opening + (c.def.empty() ? "" : openLine("Efficiency (*.def)", "div.def")) + counted(2);
        if (c.stops) {
            EXPECT_EQ(code, 1);
            EXPECT_EQ(log(), logged + message + stopLog);
            EXPECT_EQ(console.screen(), stopScreen);
        } else {
            EXPECT_EQ(code, -1);
            EXPECT_EQ(log(), logged);
        }
    }
}

// ---- returns -----------------------------------------------------------------------------------

TEST_F(Getdiv2, TheReturnFileGivesTheReturnEntries) {
    // The return counts of the station file do not matter.
    const std::string dst = Entry{.id = "D1", .at = "A2", .nret = "0"}.str() + entry("D2", "M1") +
                            Entry{.id = "D3", .at = "M3", .nret = "5"}.str();
    // The lines are out of structure order on purpose. The reader must group them by structure:
    // D1's two lines become entries 1 and 2 in file order, and D3's line, first in the file,
    // becomes entry 3.
    const std::string drf = "# returns\nD3 M4 100 3\nD1 M2 60 1\nD1 M3 40 2\n";
    ASSERT_EQ(run(dst, "", drf), -1);
    EXPECT_EQ(ind.numrtn, 3);
    // D1 owns entries 1 to 2, D2 none, and D3 entry 3. The count of 5 in D3's station entry has no
    // effect.
    EXPECT_EQ(column(dv2.nrtn, 4), (Ints{1, 3, 3, 4}));
    EXPECT_EQ(column(dv2.irnsta, 3), (Ints{4, 6, 7}));
    EXPECT_EQ(column(dv2.pcttot, 3), (Reals{60, 40, 100}));
    EXPECT_EQ(column(dv2.idlytb, 3), (Ints{1, 2, 3}));
    // The return nodes join the structure-node list in node order.
    EXPECT_EQ(ind.nstrnd, 3);
    EXPECT_EQ(column(sy2.istrnd, 3), (Ints{4, 6, 7}));
    // Compares just the beginning, so the test makes no claim about what the log holds after the
    // count.
    EXPECT_TRUE(log().starts_with(opening + openLine("Return Flow (*.drf)", "div.drf") + counted(3)));
    EXPECT_FALSE(io::isOpen(59));
}

TEST_F(Getdiv2, StopsWhenTheStructureNodeListOverflows) {
    const std::string dst = entry("D1", "A2") + entry("D2", "M1");
    // Earlier readers left one free entry: one new node fits, two do not.
    ind.nstrnd = maxrtnst - 1;
    ASSERT_EQ(run(dst, "", "D1 M2 50 1\nD2 M2 100 1\nD1 M2 50 1\n"), -1);
    // Three return lines share the node M2, so the list grows by one, from 1724 to 1725, and M2
    // (node 4) takes the last place.
    EXPECT_EQ(ind.nstrnd, maxrtnst);
    EXPECT_EQ(sy2.istrnd(maxrtnst), 4);

    again();
    ind.nstrnd = maxrtnst - 1;
    // M2 and M3 are two new nodes and would need place 1726.
    EXPECT_EQ(run(dst, "", "D1 M2 50 1\nD1 M3 50 1\n"), 1);
    EXPECT_TRUE(log().ends_with(lines({"", rule, " GetDiv2; Problem. Too many return stations, max =  1725"}) +
                                stopLog));
    EXPECT_EQ(console.screen(), stopScreen);
}

// ---- base-flow mode ------------------------------------------------------------------------

TEST_F(Getdiv2, BaseFlowModeDropsAnnualDemandsAndEfficiencyWeighting) {
    const std::string annual = lines({rule, "  GetDiv2; Warning, Annual diversions not used in base flow calcs"});
    const std::string iwr = lines(
        {rule,
         "  GetDiv2; Problem, In Baseflow mode yet diversion code in *.dds says IWR data provided (idvcom = 3). for ID "
         "= D1          ",
         "          Set to 1 to avoid having historic diversion data weighted by efficiency."});
    const std::string demandType =
        lines({rule, "  GetDiv2; Warning, for baseflow calculations reset control",
               "          variable icondem (idemtyp) = 1 to insure no ",
               "          adjustments to historic diversion and well", "          pumping data"});
    // The modes 1 and 9 are base flow; 0 and 2 are not and leave the codes as read. In base flow
    // the codes 2 and 4 become 5, and 3 becomes 1. A code turned into 5 is no longer counted, so
    // ndivin falls from 2 to 1.
    struct Case {
        std::int32_t ioptio, idemtyp;
        const char* idvcom;
        std::int32_t code, ndivin, idemtypAfter;
        std::string logged;
    } cases[] = {
        {1, 1, "4", 5, 1, 1, annual},  {9, 1, "2", 5, 1, 1, annual},
        {1, 1, "3", 1, 2, 1, iwr},     {1, 3, "4", 5, 1, 1, annual + demandType},
        {0, 3, "4", 4, 2, 3, ""},      {2, 1, "3", 3, 2, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ioptio " << c.ioptio << ", code " << c.idvcom);
        again();
        ind.ioptio = c.ioptio;
        wel.idemtyp = c.idemtyp;
        ASSERT_EQ(run(Entry{.id = "D1", .at = "M2", .idvcom = c.idvcom}.str() + entry("D2", "M1")), -1);
        EXPECT_EQ(dv1.idvcom(1), c.code);
        EXPECT_EQ(ind.ndivin, c.ndivin);
        EXPECT_EQ(ind.idemsrc, 3);
        EXPECT_EQ(wel.idemtyp, c.idemtypAfter);
        // The warnings come before the count, since the codes are changed while the structures are
        // read.
        EXPECT_EQ(log(), opening + c.logged + counted(2));
    }
}

// ---- files and read errors ---------------------------------------------------------------------

TEST_F(Getdiv2, WithoutAStationFileThereAreNoDiversions) {
    // Values other than zero are put in first. Without them, a reader that returned early and
    // cleared nothing would pass.
    ind.numdiv = 5;
    ind.numuse = ind.ndivin = ind.idemsrc = ind.numrtn = divownc.numdown = wel.numdxw = 4;
    ASSERT_EQ(run("", effRecord("D1")), -1);
    EXPECT_EQ(ind.numdiv, 0);
    EXPECT_EQ(wel.numdxw, 0);
    EXPECT_EQ(ind.numuse + ind.ndivin + ind.idemsrc + ind.numrtn + divownc.numdown, 0);
    // The first start index must be 1 even with no structures, so that a loop over the ranges
    // finds them empty.
    EXPECT_EQ(dv1.iusbeg(1), 1);
    EXPECT_EQ(dv2.nrtn(1), 1);
    EXPECT_EQ(log(), openLine("Efficiency (*.def)", "div.def") + " GetDiv2; FYI no diversion data provided\n");
    // The efficiency file is opened, as the log shows, and must be closed although there is no
    // structure to use it.
    EXPECT_FALSE(io::isOpen(55));
}

TEST_F(Getdiv2, ReadErrorsShowTheRecord) {
    // Builds the read-error block, which shows the one record where reading failed and not the
    // whole entry.
    const auto report = [](int unit, std::string_view file, std::string_view record) {
        return lines({"", rule, " GetDiv2; Problem reading file #   " + std::to_string(unit),
                      "   File name: " + std::string(file), "   Problem record (next line):", record});
    };
    const std::string d1 = entry("D1", "A2");
    // For an entry cut short, the record shown is the last one with data, not the comments or
    // blank records after it. The end mark \x1a counts as the end of the file, so the entry for D3
    // behind it is not used to complete D2.
    struct Case {
        const char* name;
        std::string dst, def, logged;
    } cases[] = {
        {"a letter in a number", d1 + "D2 'ditch' M1 1 25 1 0 '' 'ditch' x1 0 60 100 1 7\n", "",
         report(54, "div.dst", "D2 'ditch' M1 1 25 1 0 '' 'ditch' x1 0 60 100 1 7")},
        {"a letter in a later record of the entry", d1 + "D2 'ditch' M1 1\n 25 1 0 '' 'ditch'\n 1 0 6O 100 1 7\n", "",
         report(54, "div.dst", " 1 0 6O 100 1 7")},
        {"an entry cut short by the end of the file", d1 + "D2 'ditch' M1 1 25\n 1 0 '' 'ditch' 1 0\n# end\n\n", "",
         report(54, "div.dst", " 1 0 '' 'ditch' 1 0")},
        {"an entry cut short by the end mark", d1 + "D2 'ditch' M1 1 25\n\x1a\n" + entry("D3", "M1"), "",
         report(54, "div.dst", "D2 'ditch' M1 1 25")},
        {"a bad efficiency", d1, "D1 1 2 3 4 5 6 7 8 9 10 11 1.2.3\n",
         counted(1) + report(55, "div.def", "D1 1 2 3 4 5 6 7 8 9 10 11 1.2.3")},
        {"an efficiency record cut short", d1, effRecord("D1") + "D1 1 2 3 4 5 6 7 8 9 10 11\n",
         counted(1) + report(55, "div.def", "D1 1 2 3 4 5 6 7 8 9 10 11")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        expectStop(c.dst, c.def, c.logged, "");
    }

    again();
    testkit::writeFile("div.def", effRecord("D1"));
    // Set by hand because run() would write the file it names. The log then holds no opening lines
    // for the efficiency file: the station file is opened first, and its failure ends the run.
    charx.filreg(slotDiversionStructure) = "missing.dst";
    charx.filreg(slotDiversionEfficiency) = "div.def";
    EXPECT_EQ(stopCode([] { getdiv2(1, 0, maxsta); }), 1);
    EXPECT_EQ(log(), lines({rule, "  GetDiv2; Diversion Station New (*.dst)             ",
                            "  GetDiv2; Problem opening file: missing.dst"}) +
                         stopLog);
    EXPECT_EQ(console.screen(), stopScreen);
}

// ---- limits ---------------------------------------------------------------------------------------

TEST_F(Getdiv2, AcceptsExactlyMaxdivStructures) {
    std::string many;
    for (int i = 1; i <= maxdiv; ++i) many += entry("D" + std::to_string(i), "M2");
    // The table is full when the blank ID comes. It must end the list and not be taken for one
    // structure too many.
    ASSERT_EQ(run(many + Entry{.id = "''", .at = "M2"}.str()), -1);
    EXPECT_EQ(ind.numdiv, maxdiv);
    // The start-index tables need a place past the last structure, here number 2289.
    EXPECT_EQ(dv1.iusbeg(maxdiv + 1), maxdiv + 1);
    EXPECT_EQ(divownc.ndowner(maxdiv + 1), maxdiv + 1);
    EXPECT_EQ(dv2.nrtn(maxdiv + 1), 1);
    // All the structures stand at M2, and the node keeps the number of the last one read.
    EXPECT_EQ(callcom.icalst(4), maxdiv);

    again();
    const std::string m = lines({"", rule, " GetDiv2; Problem. Too MANY DIVERSION PROJECTS,     MAXIMUM =  2288"});
    // The ID is written with an underscore because the values are separated by blanks, and an
    // unquoted "ONE MORE" would be read as two.
    expectStop(many + entry("ONE_MORE", "M2"), "", m, m);
}

TEST_F(Getdiv2, AcceptsExactlyMaxdivPlusOneEfficiencyRecords) {
    const std::string dst = entry("D1", "A2") + entry("D2", "M1");
    ASSERT_EQ(run(dst, repeat(effRecord("D1"), maxdiv) + effRecord("D2", 10)), -1);
    // D2's record is the last one allowed, number 2289. January reads 10 + 1 = 11, which shows
    // that it was not just accepted but stored.
    EXPECT_EQ(months(2)[0], 11.f);

    again();
    const std::string m =
        lines({"", rule, " GetDiv2; Problem. Too MANY DIVERSION EFFICIENCY RECORDS, MAXIMUM =  2289"});
    // One record more for D1 makes 2290. The limit counts records and not structures, as nearly
    // all of them repeat D1.
    expectStop(dst, repeat(effRecord("D1"), maxdiv + 1) + effRecord("D2"), counted(2) + m, m);
}

}  // namespace
}  // namespace tav
