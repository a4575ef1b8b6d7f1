/*
 * Runs getplnw() on small plan well files and compares the ties it leaves in plancom.iplnw, the
 * log, the check file and the screen with complete expected texts. SetUp fills the common tables
 * with wells, rights and plans; run() writes the file and gives back the stop code, -1 for a
 * normal return and 1 for a stop. The common tables are global, so a test that calls getplnw()
 * again first calls fresh() and sets again what the next run depends on. The expected texts are
 * built once from the constants at the top and put together per test in the order the reports are
 * written.
 */
#include "input/getplnw.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/getfn.h"
#include "frame/messages.h"
#include "input/reader_data.h"
#include "io/units.h"

namespace tav {
namespace {

using Ints = std::vector<std::int32_t>;

// A text left-justified in a field of n characters.
std::string pad(std::string_view s, std::size_t n) {
    // Cuts before filling, so the result has exactly n characters: pad("W1", 12) is W1 and ten
    // blanks, and a longer text loses its tail.
    std::string t(s.substr(0, std::min(s.size(), n)));
    t.resize(n, ' ');
    return t;
}
// A number right-justified in a field of w characters.
std::string num(long v, std::size_t w) {
    // The test on the width keeps the unsigned subtraction from wrapping: num(4, 5) gives four
    // blanks and 4, while a number wider than w comes out whole.
    const std::string s = std::to_string(v);
    return std::string(w > s.size() ? w - s.size() : 0, ' ') + s;
}
// Indent of the continuation lines, which start under the text that follows "  GetPlnW;  ".
const std::string b12(12, ' ');

// Must stay above the texts below. Globals of one source file are initialised in the order they
// are defined, so a text placed above this line would read rule before it exists.
const std::string rule(rule72());
const std::string logOpen = lines({rule, "  GetPlnW; Plan Well File (*.plw) ", "    plan.plw"});
const std::string stopLog = lines({"", rule, " GetPlnW; Stopped in GetPlnW"});
// The screen form differs from the log form: two blanks after the semicolon, a pointer to the log
// and the closing Stop line.
const std::string stopScreen = lines({"", rule, " GetPlnW;  Stopped in GetPlnW, see the log file (*.log)", "Stop 1"});
const std::string oprfindStop = "  Stopped in Oprfind, see the log file (*.log)\n";

// The summary, in the log and the check file alike.
std::string summary(int records, int rights, int tied, int multiple) {
    // The NOT TIED count is derived, not passed: summary(5, 4, 3, 0) prints 5 plans, 4 rights, 3
    // tied and 5 - 3 = 2 not tied. Here "records" counts the records of the file, not the plans of
    // the plan table.
    return lines({rule, "  GetPlnW;  Number of Well Plans                            = " + num(records, 5),
                  b12 + "Number of Well Rights                           = " + num(rights, 5),
                  b12 + "Number of Well Plans TIED to a Well Right       = " + num(tied, 5),
                  b12 + "Number of Well Plans NOT TIED to Well Right     = " + num(records - tied, 5),
                  b12 + "Number of Well Plans TIED TO MORE than 1 Right  = " + num(multiple, 5),
                  b12 + "Note Tavilent expects a free format for this file.",
                  b12 + "Therefore be sure Names and IDs have no blanks",
                  b12 + "or enclosed in double quotes (e.g. revise My Name", b12 + "to My_Name or \"My Name\")."});
}

// Records not found: the log's pointer, the check file's header and a row.
const std::string notFoundLog =
    lines({rule, "  GetPlnW;  Warning data in Plan Well file (*.plw)", b12 + "not found in Well Right File (*.wer)",
           b12 + "See *.chk for a listing of all occurances", b12 + "Note: OK if this wells pumping is not simulated"});
// Differs from the log text in its second and third lines and carries the column heads, so neither
// text can be built from the other.
const std::string notFoundChk =
    lines({rule, "  GetPlnW;  Warning data in Plan Well file (*.plw)", b12 + "not found in Well Right File (*.wer) or",
           b12 + "the Structure ID in *.wer and *.plw are not equal", b12 + "See *.chk for a listing of all occurances",
           b12 + "Note: OK if this wells pumping is not simulated", "",
           "    # W.Right ID   W.Right Name             Plan ID      Structure ID",
           "_____ ____________ ________________________ ____________ ____________"});
// The right's name column stays blank, since the record matched no right to take a name from.
std::string notFoundRow(int n, std::string_view right, std::string_view plan, std::string_view structure) {
    return num(n, 5) + " " + pad(right, 12) + " " + pad("", 24) + " " + pad(plan, 12) + " " + pad(structure, 12) + "\n";
}

// Rights tied more than once.
const std::string multipleLog = lines({rule, "  GetPlnW;  Warning data in Plan Well file (*.plw)",
                                       b12 + "tied to more than one Well Right",
                                       b12 + "See *.chk for a listing of all occurances"});
// Only the last plan of a right is listed. "# Plans" counts the records of that right, and "Total"
// is the running sum of the records beyond the first of each right.
const std::string multipleChk = lines(
    {rule, "  GetPlnW;  Warning data in Plan Well file (*.plw)", b12 + "tied to more than one Augmentation Plan",
     b12 + "Note: Only last Plan is listed", "",
     "    # W.Right ID   W.Right Name             Plan ID      Plan Name                 # Plans    Total",
     "_____ ____________ ________________________ ____________ ________________________ ________ ________"});

// Rights without a plan.
const std::string unassignedLog =
    lines({rule, "  GetPlnW;  Warning wells not assigned to a plan in the Plan Well file (*.plw)",
           b12 + "See *.chk for a listing of all occurances"});
const std::string unassignedChk =
    lines({rule, "  GetPlnW;  Warning wells not assigned to a plan in the ",
           b12 + "Plan Well file (*.plw) or the Structure ID ", b12 + "in the well right file (*.wer) and Plan well",
           b12 + "file (*.plw) are not equal", "    # W.Right ID   W.Right Name             Structure ID    Right",
           "_____ ____________ ________________________ ____________ ________"});

// Plans of a type other than 2 or 10.
const std::string wrongTypeLog =
    lines({rule, "  GetplnW;  Problem the Plan specified is incorrect for ",
           b12 + "the following: It should be type 2 (well augmentation)", b12 + "or type 10 (Special Well Augmentation)",
           "", "    # Right ID     Plan ID       Type", "_____ ____________ ____________ _____"});

// Follows the reports and comes just before stopLog when no right has been tied.
const std::string noTie = lines({"", rule,
                                 "  GetPlnW;  Problem provided a plan file but number of well plans read =     0",
                                 b12 + "Reconmmend you check plan input or remove the file",
                                 b12 + "Note an inital plan storage is required on input"});

// The data each test starts from: four rights on three wells and four plans, of which P3 has a
// type that is not accepted and P4 is switched off. W1 carries two rights, so a structure alone
// does not identify a right.
class GetplnwTest : public FrameTest {
protected:
    void SetUp() override {
        // With infile at 1 the file name comes from the filreg slot set in the next line.
        ind.infile = 1;
        charx.filreg(slotPlanWells) = "plan.plw";
        // Wells W1..W3; rights R1 (W1), R2 (W2), R3 (W3), R4 (W1).
        wel.numdivw = 3;
        // Records name the structure by its ID, while a right holds the number of its well; this
        // table links the two.
        for (int nw = 1; nw <= 3; ++nw) wel.cdividw(nw) = "W" + std::to_string(nw);
        // The order fixes the numbers the tests expect: R1 to R4 are rights 1 to 4, and P1 to P4
        // below are plans 1 to 4, the values found in iplnw.
        addRight("R1", "Right one", 1, 1.5f);
        addRight("R2", "Right two", 2, 2.25f);
        addRight("R3", "Right three", 3, 10.f);
        addRight("R4", "Right four", 1, 0.5f);
        // P1 and P4 well augmentation (P4 off), P2 special well
        // augmentation, P3 a reuse plan.
        addPlan("P1", "Augmentation one", 2, 1);
        addPlan("P2", "Special aug", 10, 1);
        addPlan("P3", "Reuse plan", 4, 1);
        addPlan("P4", "Off plan", 2, 0);
    }
    // Adds one right behind the last one. The tables count from 1, so the counter is raised before
    // it is used as the index; a test can set numdvrw first to choose the row that is filled next.
    // A well of 0 stands for a right without a well.
    static void addRight(const std::string& id, const std::string& name, int well, float decree) {
        const int l = ++welr.numdvrw;
        welc.crigidw(l) = id;
        welc.namedw(l) = name;
        welr.idivcow(1, l) = well;
        welr.idivcow(2, l) = 1;
        welr.dcrdivw(l) = decree;
    }
    // Same scheme as addRight: the plan's number is its place in the table. An "on" of 0 switches
    // the plan off.
    static void addPlan(const std::string& id, const std::string& name, int type, float on) {
        const int np = ++plancom.nplan;
        cid.cplnid(np) = id;
        names.plnnam(np) = name;
        plancom.iplntyp(np) = type;
        plancom.pon(np) = on;
    }
    // The file is written anew on each call, so cases in a loop do not see each other's records.
    // The name must match the one SetUp puts in filreg.
    static int run(const std::string& plw) {
        testkit::writeFile("plan.plw", plw);
        return stopCode([] { getplnw(); });
    }
    // One entry per right: the number of its plan, or 0 without one. The length follows numdvrw,
    // so the result also depends on how many rights the test has added.
    static Ints ties() { return column(plancom.iplnw, welr.numdvrw); }
};

// ---- ties --------------------------------------------------------------------------------------------

TEST_F(GetplnwTest, TiesEachRightToItsPlanAndWritesTheSummary) {
    // Plan 3 is not in the file below, so a 3 left in any of the four entries would show that old
    // ties survive a read.
    for (int l = 1; l <= 4; ++l) plancom.iplnw(l) = 3;  // left-overs
    // Mixes the accepted forms: comments and blank lines between records, commas or several blanks
    // as separators, and a quoted ID whose leading blanks do not keep it from matching P2. The
    // four records give R1=1, R2=2, R3=1 and R4=2.
    const std::string plw = "# plan wells\n#\nP1 R1 W1\n\"  P2\" , R2,W2\n\n# between\n   \nP1 R3 W3\nP2  R4  W1\n";
    ASSERT_EQ(run(plw), -1);
    EXPECT_EQ(plancom.iplnwf, 1);
    EXPECT_EQ(ties(), (Ints{1, 2, 1, 2}));
    // Unit 55 is the one the plan well file is read on; it has to be free again for later readers.
    EXPECT_FALSE(io::isOpen(55));
    EXPECT_EQ(log(), logOpen + summary(4, 4, 4, 0));
    // With nothing to warn about, the check file holds the summary alone, without the opening
    // lines of the log.
    EXPECT_EQ(chk(), summary(4, 4, 4, 0));
    // The summary as a user reads it.
    EXPECT_TRUE(logHas("  GetPlnW;  Number of Well Plans                            =     4\n"
                       "            Number of Well Rights                           =     4\n"));
    EXPECT_EQ(console.screen(), "");
}

TEST_F(GetplnwTest, ARecordWhoseRightIsNotFoundIsListedAndTheRightLeftUnassigned) {
    // No record ties R2 here, so its entry must be cleared to 0 and not just left alone.
    plancom.iplnw(2) = 4;  // a left-over
    // R2 is at W2, not W1; RX is no right.
    const std::string plw = "P1 R1 W1\nP2 R2 W1\nP1 RX W3\nP2 R4 W1\nP1 R3 W3\n";
    ASSERT_EQ(run(plw), -1);
    // Records 2 and 3 fail, the first by its structure and the other by its right. That leaves 3
    // of 5 records tied and R2 as the one right without a plan.
    EXPECT_EQ(ties(), (Ints{1, 0, 1, 2}));
    EXPECT_EQ(log(), logOpen + notFoundLog + unassignedLog + summary(5, 4, 3, 0));
    // This row is spelled out instead of using notFoundRow, so the column positions are checked
    // without help from pad and num.
    EXPECT_EQ(chk(), notFoundChk +
                         "    1 R2                                    P2           W1          \n" +
                         notFoundRow(2, "RX", "P1", "W3") + unassignedChk +
                         "    1 R2           Right two                W2               2.25\n" + summary(5, 4, 3, 0));
}

TEST_F(GetplnwTest, RecordsForARightTiedBeforeWinAndAreListedWithTheirCount) {
    // R1 three times (the last plan wins), R3 twice.
    const std::string plw = "P1 R1 W1\nP2 R1 W1\nP2 R1 W1\nP2 R2 W2\nP2 R3 W3\nP1 R3 W3\nP2 R4 W1\n";
    ASSERT_EQ(run(plw), -1);
    // Later records overwrite earlier ones: R1 goes 1, 2, 2 and R3 goes 2, 1.
    EXPECT_EQ(ties(), (Ints{2, 2, 1, 2}));
    // All 7 records count as tied. The last number counts the surplus records, two for R1 and one
    // for R3, so it is 3 although only two rights are affected.
    EXPECT_EQ(log(), logOpen + multipleLog + summary(7, 4, 7, 3));
    // The last two columns are the records of the right and the running surplus: R1 has 3 records
    // and a total of 2, R3 has 2 records and brings the total to 2 + 1 = 3.
    EXPECT_EQ(chk(), multipleChk +
                         "    1 R1           Right one                P2           Special aug                     3"
                         "        2\n" +
                         "    2 R3           Right three              P1           Augmentation one                2"
                         "        3\n" +
                         summary(7, 4, 7, 3));
}

// Two rights share the ID R5. With both on W3 the first record takes right 6, the second takes
// right 5 because 6 is tied, and the third finds none free and falls back to right 6, replacing
// plan 1 by 4 and counting as one multiple tie.
TEST_F(GetplnwTest, ARecordTiesTheLastMatchingRightNotTiedYet) {
    struct Case {
        const char* name;
        int well5, well6;  // wells of rights 5 and 6, both R5
        std::string plw;
        // Expected plan numbers of rights 5 and 6, in that order.
        Ints ties56;
        int multiple;
    } cases[] = {
        {"one record: the last right", 3, 3, "P1 R5 W3\n", {0, 1}, 0},
        {"two records: one each, the last first", 3, 3, "P1 R5 W3\nP2 R5 W3\n", {2, 1}, 0},
        {"three records: the last right again", 3, 3, "P1 R5 W3\nP2 R5 W3\nP4 R5 W3\n", {2, 4}, 1},
        {"the structure decides", 1, 2, "P1 R5 W1\n", {1, 0}, 0},
        {"a right without a well never matches", 0, 2, "P1 R5 W1\nP2 R5 W2\n", {0, 2}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Takes the count back to the four rights of SetUp, so that the two R5 land in rows 5 and
        // 6 in every case instead of growing the table.
        welr.numdvrw = 4;
        addRight("R5", "Right five a", c.well5, 1);
        addRight("R5", "Right five b", c.well6, 1);
        ASSERT_EQ(run(c.plw), -1);
        // Reads entries 5 to 6 only: the last index comes before the first in this call.
        EXPECT_EQ(column(plancom.iplnw, 6, 5), c.ties56);
        EXPECT_TRUE(logHas(b12 + "Number of Well Plans TIED TO MORE than 1 Right  = " + num(c.multiple, 5) + "\n"));
    }
}

TEST_F(GetplnwTest, APlanSwitchedOffDrawsTheLookupsWarningAndIsTied) {
    ASSERT_EQ(run("P4 R1 W1\nP1 R2 W2\nP1 R3 W3\nP1 R4 W1\n"), -1);
    // P4 is off yet R1 is tied to it as plan 4; the warning does not reject the record or end the
    // run.
    EXPECT_EQ(ties(), (Ints{4, 1, 1, 1}));
    EXPECT_EQ(log(), logOpen +
                         lines({"", rule, "  Oprfind; Warning Operating Right R1           Type 0",
                                "Has a source Plan ID      =    P4          ", "That is turned off"}) +
                         summary(4, 4, 4, 0));
}

// ---- stops -----------------------------------------------------------------------------------------

TEST_F(GetplnwTest, APlanOfAnotherTypeIsListedAndStopsAfterTheReports) {
    const int code = run("P3 R1 W1\nP1 R2 W2\nP3 R3 W3\nP1 R4 W1\n");
    EXPECT_EQ(code, 1);
    // The wrong type does not undo the tie: R1 and R3 hold plan 3 when the stop comes, since the
    // stop waits until the whole file is read and reported.
    EXPECT_EQ(ties(), (Ints{3, 1, 3, 1}));
    // Rows are numbered by problem, not by record: the third record is row 2. The last column is
    // the type of P3, 4.
    EXPECT_EQ(log(), logOpen + wrongTypeLog + "    1 R1           P3               4\n" +
                         "    2 R3           P3               4\n" + summary(4, 4, 4, 0) + stopLog);
    EXPECT_EQ(chk(), summary(4, 4, 4, 0));
    EXPECT_EQ(console.screen(), stopScreen);
}

TEST_F(GetplnwTest, APlanNotFoundStopsInTheLookup) {
    // Unlike a wrong type, an unknown plan ends the run at once, inside the lookup. So there is no
    // summary, and both the log and the screen carry the stop text of Oprfind in place of that of
    // GetPlnW.
    EXPECT_EQ(run("P1 R1 W1\nPX R2 W2\nP1 R3 W3\n"), 1);
    EXPECT_EQ(log(), logOpen +
                         lines({"", rule, "  Oprfind; Problem  with Right ID = R2          ",
                                " The Destination or Source or Reuse type = Plan", " with ID = PX          ",
                                " is not in the Plan file (*.pln)", " Remember enter NA if none are required",
                                " Number of entries read from the file = 4"}) +
                         oprfindStop);
    EXPECT_EQ(console.screen(), oprfindStop + "Stop 1\n");
}

TEST_F(GetplnwTest, AFileThatTiesNoRightStops) {
    // The rows every case shares, as no right gets a plan. The last column is the decree from
    // SetUp with two decimals, so 0.5 prints as 0.50.
    const std::string allUnassigned = unassignedChk + "    1 R1           Right one                W1               1.50\n" +
                                      "    2 R2           Right two                W2               2.25\n" +
                                      "    3 R3           Right three              W3              10.00\n" +
                                      "    4 R4           Right four               W1               0.50\n";
    // With records read, the summary is still printed before the stop; with none read it is left
    // out. In the end mark case the valid record behind the mark is not read, so it behaves like a
    // file of comments.
    struct Case {
        const char* name;
        std::string plw, log, chk;
    } cases[] = {
        {"no right found", "P1 R1 W2\nP1 RX W1\n", notFoundLog + unassignedLog + summary(2, 4, 0, 0),
         notFoundChk + notFoundRow(1, "R1", "P1", "W2") + notFoundRow(2, "RX", "P1", "W1") + allUnassigned +
             summary(2, 4, 0, 0)},
        {"only comments", "# only\n# comments\n\n", unassignedLog, allUnassigned},
        {"empty", "", unassignedLog, allUnassigned},
        {"the end mark", "# c\n\x1a\nP1 R1 W1\n", unassignedLog, allUnassigned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        EXPECT_EQ(run(c.plw), 1);
        // Parentheses matter: Ints(4, 0) is four zeros, while Ints{4, 0} would be the two values 4
        // and 0.
        EXPECT_EQ(ties(), Ints(4, 0));
        EXPECT_EQ(log(), logOpen + c.log + noTie + stopLog);
        EXPECT_EQ(chk(), c.chk);
        EXPECT_EQ(console.screen(), stopScreen);
    }
}

TEST_F(GetplnwTest, ARecordInADataSetWithoutPlansStops) {
    // Without plans the lookup finds nothing and does not stop: the record
    // must not pass as tied.
    plancom.nplan = 0;
    // The message names the first record, so the run ends there. The check file stays empty
    // because no report has been reached.
    EXPECT_EQ(run("# no plans\nP1 R1 W1\nP2 R2 W2\n"), 1);
    EXPECT_EQ(ties(), Ints(4, 0));
    EXPECT_EQ(log(), logOpen +
                         lines({"", rule, "  GetPlnW;  Problem the Plan Well file (*.plw) ties Well Right R1",
                                b12 + "(Structure ID W1) to Plan ID P1",
                                b12 + "but the data set has no plans (no Plan file (*.pln) or no plan read).",
                                b12 + "Recommend you provide the plan file or remove the Plan Well file"}) +
                         stopLog);
    EXPECT_EQ(chk(), "");
    EXPECT_EQ(console.screen(), stopScreen);

    // The same for a record whose right is not found.
    fresh();
    // The common tables keep nplan at 0 across fresh(). The missing plans are reported before the
    // unknown right matters, so RX is named in the message instead of being listed as not found.
    EXPECT_EQ(run("P1 RX W1\n"), 1);
    EXPECT_TRUE(logHas("  GetPlnW;  Problem the Plan Well file (*.plw) ties Well Right RX\n"));
    EXPECT_EQ(chk(), "");
}

TEST_F(GetplnwTest, AFileThatCannotBeOpenedOrReadStops) {
    // Builds the read error text; "shown" holds the lines printed below the heading as the problem
    // record.
    const auto problem = [](std::string_view name, std::initializer_list<std::string_view> shown) {
        std::string s = lines({"", rule, " GetPlnW; Problem reading file #   55", "   File name: " + std::string(name),
                               "   Problem record (next line):"});
        for (std::string_view l : shown) (s += l) += '\n';
        return s;
    };
    // A record needs three values and may run on over lines, so a short one takes its missing
    // values from the next line until the file ends. Just the first line of such a record is
    // shown: P2, not R2.
    struct Case {
        const char* name;
        std::string plw;
        std::string log;
    } cases[] = {
        {"end of file inside the record", "P1 R1 W1\nP2 R2\n", logOpen + problem("plan.plw", {"P2 R2"})},
        {"end of file inside a record of two lines", "P1 R1 W1\nP2\nR2\n\n", logOpen + problem("plan.plw", {"P2"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        EXPECT_EQ(run(c.plw), 1);
        EXPECT_EQ(log(), c.log + stopLog);
        EXPECT_EQ(console.screen(), stopScreen);
    }

    fresh();
    // getplnw() is called directly, since run() would write plan.plw, which this name does not
    // refer to. The log has no opening lines here, because the stop comes before the heading.
    charx.filreg(slotPlanWells) = "missing.plw";
    EXPECT_EQ(stopCode([] { getplnw(); }), 1);
    EXPECT_EQ(plancom.iplnwf, 0);
    EXPECT_EQ(log(), problem("missing.plw", {" GetPlnW; Problem. End of file #   55 encountered",
                                             "   File name: missing.plw"}) +
                         stopLog);
    EXPECT_EQ(console.screen(), stopScreen);
}

TEST_F(GetplnwTest, ANameOfMinusOneMeansNoFile) {
    plancom.iplnwf = 1;
    // A left-over flag and tie from an earlier read: both must be cleared even though no file is
    // opened.
    plancom.iplnw(1) = 2;
    charx.filreg(slotPlanWells) = "-1";
    ASSERT_EQ(stopCode([] { getplnw(); }), -1);
    EXPECT_EQ(plancom.iplnwf, 0);
    EXPECT_EQ(ties(), Ints(4, 0));
    EXPECT_EQ(log(), "");
    EXPECT_EQ(chk(), "");
}

// ---- limits -------------------------------------------------------------------------------------------

TEST_F(GetplnwTest, ExactlyTwiceMaxdvrwRecordsAreAcceptedAndOneMoreStops) {
    // The limit counts records, not rights; the message prints it as 8000, so maxdvrw is 4000.
    constexpr int limit = 2 * maxdvrw;
    // Every right the table holds, each with two records.
    welr.numdvrw = 0;
    for (int l = 1; l <= maxdvrw; ++l) addRight("R" + std::to_string(l), "", 1, 1);
    std::string plw = "# many\n";
    for (int l = 1; l <= maxdvrw; ++l) {
        const std::string r = "R" + std::to_string(l);
        // Two records per right reach the limit exactly. The second one wins, so each right ends
        // with plan 2.
        plw += "P1 " + r + " W1\nP2 " + r + " W1\n";
    }
    // The trailing comment and blank line must not count as records, or this file would already be
    // one over the limit.
    ASSERT_EQ(run(plw + "# end\n\n"), -1);
    EXPECT_EQ(plancom.iplnw(1), 2);
    EXPECT_EQ(plancom.iplnw(maxdvrw), 2);
    // Each record finds its right, so all count as tied, and each right has one surplus record,
    // which makes maxdvrw multiples.
    EXPECT_TRUE(log().ends_with(summary(limit, maxdvrw, limit, maxdvrw)));

    fresh();
    // Record 8001 would be a valid tie to R1; only its number makes it stop. The stop comes before
    // any report, so no summary is expected.
    EXPECT_EQ(run(plw + "P1 R1 W1\n"), 1);
    EXPECT_EQ(log(), logOpen +
                         lines({"", rule, "  GetPlnW; Problem number of Plan Wells exceeds the dimension of  8000",
                                "           Revise Tavile and Common."}) +
                         stopLog);
    EXPECT_EQ(console.screen(), stopScreen);
}

}  // namespace
}  // namespace tav
