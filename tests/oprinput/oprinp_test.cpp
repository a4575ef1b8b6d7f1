// The operating-rule reader: the file, both record forms, the year window,
// the IDs, the records of rules that are off, and the limits of the table.
#include "oprinput/oprinp.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/messages.h"
#include "oprinput/opr_fixture.h"

namespace tav {
namespace {

using testkit::lines;
using Ints = std::vector<std::int32_t>;

// Declared before heading and stopScreen because both are built from it, and objects at namespace
// scope in one source file are initialized in the order they are declared.
const std::string rule(rule72());
const std::string heading = lines({rule, "  Oprinp; Operational File (*.opr) "});
// The log and the screen word the stop differently ("see log file" against "see the log file"), so
// each has its own constant and neither can be derived from the other.
const std::string stopLog = " Stopped in Oprinp, see log file (*.log)\n";
const std::string stopScreen = lines({rule, "  Oprinp;  Stopped in Oprinp, see the log file (*.log)", "Stop 1"});

// The rules read: their IDs.
std::vector<std::string> ruleIds() {
    // Walks the table from 1 to ind.numopr, so entries that an earlier read left beyond the
    // current count do not show up.
    std::vector<std::string> v;
    for (std::int32_t k = 1; k <= ind.numopr; ++k) v.push_back(cid.corid(k).str());
    return v;
}

// A plain rule that is on and has no follow-on records: a target release
// from R1.
Rule tail(const char* id = "TAIL") { return {.id = id, .type = "9", .s1 = "R1"}; }

// Throughout these tests -1 means that the reader returned normally and 1 means that it stopped
// the run. Having no rules is a normal return; a named file that cannot be opened is a stop.
TEST_F(OprTest, NoFileOrACommentOnlyFileGivesNoRules) {
    for (const char* name : {"NA", "-1", ""}) {
        SCOPED_TRACE(name);
        fresh();
        // A count left over from an earlier read: the 0 expected below shows that the reader
        // clears it even when there is no file to read.
        ind.numopr = 7;
        charx.filreg(slotOperationalRight) = name;
        EXPECT_EQ(stopCode([] { oprinp(0); }), -1);
        EXPECT_EQ(ind.numopr, 0);
        // The whole log is compared, not searched, so an extra line would fail the test. The
        // screen gets the heading alone; the notice goes to the log.
        EXPECT_EQ(log(), heading + "  Oprinp; FYI no operational rights provided\n");
        EXPECT_EQ(console.screen(), heading);
    }
    fresh();
    charx.filreg(slotOperationalRight) = "rules.opr";
    EXPECT_EQ(runText("# only\n# comments\n"), -1);
    EXPECT_EQ(ind.numopr, 0);
    // A file with nothing but comments is still opened and read, so the log names it and reports a
    // count of 0 in place of the "no operational rights" notice.
    EXPECT_EQ(log(), heading + lines({"    rules.opr", "", rule, "  Oprinp; FYI Number of Operating    Rights =     0"}));

    // A file that is named but missing stops.
    fresh();
    charx.filreg(slotOperationalRight) = "none.opr";
    EXPECT_EQ(stopCode([] { oprinp(0); }), 1);
    EXPECT_EQ(log(), heading + lines({"", rule, "  Oprinp; Problem opening file: none.opr"}) + stopLog);
}

TEST_F(OprTest, TheSequentialResponseFileNamesTheRuleFile) {
    // With infile at 0 the rule file's name comes from the response file, which must already be
    // open on the unit passed to oprinp, here 20. The other direct calls pass 0 and take the name
    // from charx.filreg.
    ind.infile = 0;
    testkit::writeFile("list.rsp", "rules.opr\n");
    testkit::writeFile("rules.opr", Rule{.id = "A"}.text());
    ASSERT_TRUE(io::open(20, "list.rsp", io::Open::old));
    EXPECT_EQ(stopCode([] { oprinp(20); }), -1);
    EXPECT_EQ(ruleIds(), std::vector<std::string>{"A"});
}

TEST_F(OprTest, ANewFormRecordFillsEveryFieldOfTheRule) {
    // The values are picked to show conversions as well as copying: the leading blanks of the ID
    // and of source 1 are dropped, and a destination or reuse plan of "N/A" and a source 2 of "0"
    // are all stored as "NA".
    ASSERT_EQ(run({{.id = "  NEW1", .type = "12", .on = "1", .dumx = "0", .dest = "N/A", .dacc = "3.7", .s1 = "  S1",
                    .s1acc = "-2.9", .s2 = "0", .s2acc = "4", .admin = "12345.67891", .reuse = "N/A",
                    .divType = "Depletion", .loss = "12.5", .limit = "30", .beg = "1976", .end = "1979",
                    .name = "The new rule"}}),
              -1);
    const std::int32_t k = 1;
    EXPECT_EQ(ind.numopr, 1);
    EXPECT_EQ(cid.corid(k).str(), "NEW1");
    EXPECT_EQ(names.nameo(k).str(), "The new rule");
    // Compared as a double because the ten digits of 12345.67891 are more than a float can hold; a
    // reader that went through a float would fail here.
    EXPECT_DOUBLE_EQ(right.roprnk(k), 12345.67891);
    EXPECT_EQ(opr2.ityopr(k), 12);
    EXPECT_EQ(opr2.ioprsw(k), 1);
    EXPECT_EQ(oprc.ciopdeX(k).str(), "NA");
    EXPECT_EQ(oprc.ciopsoX1(k).str(), "S1");
    EXPECT_EQ(oprc.ciopsoX2(k).str(), "NA");
    EXPECT_EQ(oprc.creuse(k).str(), "NA");
    // The accounts keep their integer parts, toward zero.
    EXPECT_EQ(opr2.iopdes(2, k), 3);
    // The negative account tells truncation from rounding down: -2.9 gives -2, where a floor would
    // give -3. Slot 2 of iopsou holds the account of source 1 and slot 4 that of source 2.
    EXPECT_EQ(opr2.iopsou(2, k), -2);
    EXPECT_EQ(opr2.iopsou(4, k), 4);
    EXPECT_EQ(oprc.CdivTyp(k).str(), "Depletion");
    EXPECT_EQ(opr2.idepl, 1);
    EXPECT_FLOAT_EQ(opr2.OprLoss(k), 12.5f);
    EXPECT_FLOAT_EQ(opr2.OprLimit(k), 30.0f);
    EXPECT_EQ(opr2.ioBeg(k), 1976);
    EXPECT_EQ(opr2.ioEnd(k), 1979);
    EXPECT_TRUE(logHas("  Oprinp; FYI new *.opr file determined\nThat includes variable OprLoss and OprLimit\n"));
    EXPECT_TRUE(logHas("  Oprinp; Warning Tavilent Version 11.46 and greater revised\n"));
    EXPECT_FALSE(logHas("old *.opr file"));
}

TEST_F(OprTest, AnOldFormRecordHasNoLossLimitYearsOrReusePlan) {
    // One rule is on and one is off, to show that the defaults of the old form do not depend on
    // the switch.
    ASSERT_EQ(run({{.id = "OLD1", .type = "12", .old = true}, {.id = "OLD2", .type = "11", .on = "0", .old = true}}),
              -1);
    EXPECT_EQ(ind.numopr, 2);
    for (std::int32_t k = 1; k <= 2; ++k) {
        EXPECT_FLOAT_EQ(opr2.OprLimit(k), 9999.0f);
        EXPECT_FLOAT_EQ(opr2.OprLoss(k), 0.0f);
        EXPECT_EQ(oprc.creuse(k).str(), "NA");
        EXPECT_EQ(oprc.CdivTyp(k).str(), "NA");
        // These defaults do not go through the switch as the zero years of a new-form record do:
        // there a rule that is off gets 0 to 0 and a switch of 1 gets 1975 to 1980, while here
        // both rules get 0 to 9999.
        EXPECT_EQ(opr2.ioBeg(k), 0);
        EXPECT_EQ(opr2.ioEnd(k), 9999);
    }
    // The warning once, in the log and the check file.
    const std::string warning = "  Oprinp; Warning old *.opr file determined\n";
    const std::string l = log();
    EXPECT_NE(l.find(warning), std::string::npos);
    // The first and the last occurrence are at the same place, so two old records give one
    // warning.
    EXPECT_EQ(l.find(warning), l.rfind(warning));
    EXPECT_NE(chk().find(warning), std::string::npos);
    EXPECT_FALSE(logHas("new *.opr file"));
}

TEST_F(OprTest, ALongRecordThatCannotBeReadIsAFaultNotAnOldRecord) {
    // A letter in the loss field, past column 151.
    Rule bad{.id = "BAD", .type = "12", .loss = "1x"};
    ASSERT_EQ(run({bad}), 1);
    std::string shown = bad.text();
    // The record's text ends in a newline, and lines() adds one of its own; without this the
    // expected message would hold an empty line that the log does not have.
    shown.pop_back();
    EXPECT_TRUE(logHas(lines({"  Oprinp; Problem reading file # 55", "File name: rules.opr",
                              "Problem record (next line):", shown, "        Check input data of *.opr",
                              "        Also be sure Names and IDs have no blanks",
                              "        (e.g. revise \"My Name\" to \"My_Name\")."}) +
                       stopLog));
    EXPECT_EQ(console.screen(), heading + stopScreen);
    // The same fault in the old form's fields.
    fresh();
    ASSERT_EQ(run({{.id = "BAD", .type = "1x", .old = true}}), 1);
    EXPECT_TRUE(logHas("Problem record (next line):\n"));
}

TEST_F(OprTest, TheYearWindowComesFromTheSwitchWhenTheRecordGivesNone) {
    struct Case {
        const char* on;
        const char* beg;
        const char* end;
        std::int32_t ioBeg, ioEnd;
    } cases[] = {
        {"0", "0", "0", 0, 0},          {"1", "0", "0", 1975, 1980},    {"1977", "0", "0", 1977, 1980},
        {"-1990", "0", "0", 1974, 1990}, {"1", "1976", "1978", 1976, 1978}, {"1", "0", "1978", 0, 1978},
    };
    // What the cases show: with both years 0, a switch of 1 gives 1975 to 1980, a positive year
    // such as 1977 starts the window there and keeps the end of 1980, and a negative one such as
    // -1990 sets the end, giving 1974 to 1990. One year in the record is enough to bypass the
    // switch: 0 and 1978 stay 0 and 1978.
    std::vector<Rule> rules;
    // The six rules share one ID, which the reader accepts, so they are told apart by position:
    // rule k in the table, counted from 1, is cases[k - 1].
    for (const Case& c : cases) rules.push_back({.id = "Y", .type = "12", .on = c.on, .beg = c.beg, .end = c.end});
    ASSERT_EQ(run(rules), -1);
    for (std::int32_t k = 1; k <= std::int32_t(std::size(cases)); ++k) {
        SCOPED_TRACE(cases[k - 1].on);
        EXPECT_EQ(opr2.ioBeg(k), cases[k - 1].ioBeg);
        EXPECT_EQ(opr2.ioEnd(k), cases[k - 1].ioEnd);
    }
}

TEST_F(OprTest, AnEndIdABlankIdOrZeroEndsTheRules) {
    // The whole ID has to match: "End" closes the list, but "END_OF_DATA", which merely starts
    // with those letters, is an ordinary rule, and B after it is read too.
    for (const char* end : {"End", "END_OF_DATA", "0", ""}) {
        SCOPED_TRACE(end);
        fresh();
        world();
        // B follows the closing record, so its absence from the table shows that reading stopped
        // there and that the record was not just passed over.
        const int code = run({{.id = "A"}, {.id = end}, {.id = "B"}});
        EXPECT_EQ(code, -1);
        const bool ends = std::string(end) != "END_OF_DATA";
        const std::vector<std::string> want =
            ends ? std::vector<std::string>{"A"} : std::vector<std::string>{"A", "END_OF_DATA", "B"};
        EXPECT_EQ(ruleIds(), want);
    }
}

TEST_F(OprTest, SourceAndReuseIdsMeaningNoneBecomeNa) {
    ASSERT_EQ(run({{.id = "A", .dest = "D1", .s2 = "N/A"}, {.id = "B", .s2 = "", .reuse = ""},
                   {.id = "C", .dest = "N/A", .s2 = "X2", .reuse = "PL3"}}),
              -1);
    EXPECT_EQ(oprc.ciopdeX(1).str(), "D1");
    EXPECT_EQ(oprc.ciopsoX2(1).str(), "NA");
    EXPECT_EQ(oprc.ciopsoX2(2).str(), "NA");
    EXPECT_EQ(oprc.creuse(2).str(), "NA");
    EXPECT_EQ(oprc.ciopdeX(3).str(), "NA");
    EXPECT_EQ(oprc.ciopsoX2(3).str(), "X2");
    EXPECT_EQ(oprc.creuse(3).str(), "PL3");
}

TEST_F(OprTest, ARuleTypeOutsideTheTableStops) {
    // The values just outside the range of 1 to 45, one at each end.
    for (const char* type : {"0", "46"}) {
        SCOPED_TRACE(type);
        fresh();
        EXPECT_EQ(run({{.id = "T", .type = type}}), 1);
        EXPECT_TRUE(logHas(lines({"  Oprinp; Problem with Operation right = T           ",
                                  std::string("Operation type  = ") + type, "Allowable range = 45"}) +
                           stopLog));
    }
}

TEST_F(OprTest, ThereIsRoomFor601RulesAndThe602ndStops) {
    std::string text = "# many\n";
    // The rules are off, so they are stored and counted without having their sources and
    // destinations checked, and the test needs no matching structures.
    for (int k = 1; k <= maxopr; ++k) text += Rule{.id = "K" + std::to_string(k), .on = "0"}.text();
    EXPECT_EQ(runText(text), -1);
    EXPECT_EQ(ind.numopr, maxopr);
    fresh();
    // Now there are 602 rules and one comment. That is well under the 1202 records the message
    // also mentions, so it is the limit of 601 rules that stops the run, at the rule named LAST.
    text += Rule{.id = "LAST", .on = "0"}.text();
    EXPECT_EQ(runText(text), 1);
    EXPECT_TRUE(logHas(lines({"  Oprinp; Problem with operating right       = LAST        ",
                              " too many operation rights in *.opr,  maximum = 601",
                              " or number of operation rights plus comment is gt max * 2 = 1202"})));
}

TEST_F(OprTest, TheFlagsOfTheSimulationAreSetByTheTypesRead) {
    // All three rules are off and the flags are still expected, so they follow from the types read
    // and not from the switch. Rule A also carries its record of maxima, which has to be passed
    // over for B and C to be found.
    ASSERT_EQ(run({{.id = "A", .type = "24", .on = "0", .follow = {thirteen}}, {.id = "B", .type = "14", .on = "0"},
                   {.id = "C", .type = "15", .on = "0"}}),
              -1);
    EXPECT_EQ(ind.numopr, 3);
    EXPECT_EQ(opr2.iexchg, 1);
    // Indexed by the rule's position: 0 for rule 1 of type 24, and 1 for rules 2 and 3 of types 14
    // and 15.
    EXPECT_EQ(opr2.iopty13(1), 0);
    EXPECT_EQ(opr2.iopty13(2), 1);
    EXPECT_EQ(opr2.iopty13(3), 1);
    EXPECT_EQ(opr2.idepl, 0);
}

TEST_F(OprTest, TheSource2AccountOfAReleaseIsItsReleaseSwitch) {
    // Types 2, 3, 7, 10: 1 or more moves to iopsou(6) and is kept only with
    // the variable efficiency on; below 1 it stays where it is.
    for (std::int32_t ieffmax : {0, 1}) {
        SCOPED_TRACE(ieffmax);
        fresh();
        world();
        // Set after fresh() and world() and just before the run, so that this is the value the
        // reader sees.
        effmaxc.ieffmax = ieffmax;
        ASSERT_EQ(run({{.id = "A", .type = "3", .on = "0", .s2acc = "2"}, {.id = "B", .type = "2", .on = "0", .s2acc = "-1"},
                       {.id = "C", .type = "9", .on = "0", .s2acc = "2"}}),
                  -1);
        EXPECT_EQ(opr2.iopsou(4, 1), 0);
        EXPECT_EQ(opr2.iopsou(6, 1), ieffmax == 1 ? 2 : 0);
        EXPECT_EQ(opr2.iopsou(4, 2), -1);
        // A switch below 1 also appears in slot 6, whatever ieffmax is: the -1 of rule B ends up
        // in both slots. For rule C, of type 9, the 2 is a plain account, so it stays in slot 4
        // and slot 6 remains 0.
        EXPECT_EQ(opr2.iopsou(6, 2), -1);
        EXPECT_EQ(opr2.iopsou(4, 3), 2);
        EXPECT_EQ(opr2.iopsou(6, 3), 0);
    }
}

// ---- rules that are off -----------------------------------------------------------------------

// Each kind of follow-on record, behind a rule that is off: the next rule
// must be read from its own record.
TEST_F(OprTest, TheRecordsOfARuleThatIsOffAreSkippedExactly) {
    // How dumx announces records in the cases below: 12 means a monthly record, a small positive
    // number is a count of carriers, and a negative number beyond -12 means both, with 12 taken
    // off its size. So -14 is a monthly record and two carriers, and -13 a monthly record and one.
    // Some types depart from this: 12 and 21 have no such records whatever dumx is, and 43 with
    // -14 has the monthly record alone.
    const std::string m = twelve;
    // Other fields add records too. With a loss set, type 24 has a line for each carrier in place
    // of the list of IDs, and a limit on types 27, 28 and 29 adds the ID of a limiting rule. Types
    // 24 and 25 end with their maxima, even with dumx left out.
    const std::string c = ids({"D1", "D2"});
    struct Case {
        const char* what;
        Rule off;
    } cases[] = {
        {"monthly", {.type = "9", .dumx = "12", .follow = {m}}},
        {"carriers", {.type = "9", .dumx = "2", .follow = {c}}},
        {"monthly and carriers", {.type = "9", .dumx = "-14", .follow = {m, c}}},
        {"24: monthly, carriers, maxima", {.type = "24", .dumx = "-13", .follow = {m, ids({"D2"}), thirteen}}},
        {"24: a loss line a carrier", {.type = "24", .dumx = "2", .loss = "10",
                                       .follow = {lossLine("D2", "5"), lossLine("D3", "5"), thirteen}}},
        {"25: maxima only", {.type = "25", .follow = {thirteen}}},
        {"27: limiting rule", {.type = "27", .limit = "5", .follow = {ids({"X"})}}},
        {"28: carriers and limit", {.type = "28", .dumx = "1", .limit = "5", .follow = {ids({"D1"}), ids({"X"})}}},
        {"29: monthly and limit, no carriers", {.type = "29", .dumx = "12", .limit = "5", .follow = {m, ids({"X"})}}},
        {"17: second record and monthly", {.type = "17", .dumx = "12", .follow = {"second", m}}},
        {"18: second record", {.type = "18", .follow = {"second"}}},
        {"20: second record", {.type = "20", .dumx = "12", .follow = {"second", m}}},
        {"15: codes", {.type = "15", .dumx = "1", .follow = {"1 1 2 1 1 1 1 1 -1 1 1 1"}}},
        {"8: two rights", {.type = "8", .dumx = "2", .follow = {ids({"RR1", "OOP"})}}},
        {"8: monthly and two rights", {.type = "8", .dumx = "-14", .follow = {m, ids({"RR1", "OOP"})}}},
        {"40: instream right", {.type = "40", .dumx = "1", .follow = {ids({"IR1"})}}},
        {"40: monthly and instream right", {.type = "40", .dumx = "-13", .follow = {m, ids({"IR1"})}}},
        {"41: plans", {.type = "41", .dumx = "3", .follow = {ids({"PL9", "PL9", "PL9"})}}},
        {"41: monthly and a plan", {.type = "41", .dumx = "-13", .follow = {m, ids({"PL9"})}}},
        {"45: a line a carrier", {.type = "45", .dumx = "3",
                                  .follow = {lossLine("D1", "1"), lossLine("D2", "2"), lossLine("D3", "3")}}},
        {"12: nothing", {.type = "12", .dumx = "5"}},
        {"19: monthly, no carriers", {.type = "19", .dumx = "5"}},
        {"21: nothing", {.type = "21", .dumx = "12"}},
        {"43: monthly, no carriers", {.type = "43", .dumx = "-14", .follow = {m}}},
    };
    // Taken by value, so that the ID and the switch can be filled in without changing the table.
    for (Case c1 : cases) {
        SCOPED_TRACE(c1.what);
        fresh();
        world();
        c1.off.id = "OFF";
        c1.off.on = "0";
        // TAIL catches a miscount either way: with one record too many skipped it would be
        // swallowed, and with one too few a follow-on record would be taken for a rule.
        ASSERT_EQ(run({c1.off, tail()}), -1) << log();
        EXPECT_EQ(ruleIds(), (std::vector<std::string>{"OFF", "TAIL"}));
        EXPECT_EQ(opr2.ityopr(2), 9);
        // R1 resolved to index 1 shows that TAIL was read from its own columns and, being on, had
        // its source looked up.
        EXPECT_EQ(opr2.iopsou(1, 2), 1);
        // An off rule is stored but not checked.
        EXPECT_EQ(opr2.iopsou(1, 1), 0);
    }
}

// The file ends at three different points, each giving the same message: type 24 with a loss and
// two carriers has one loss line, type 9 with -13 has its monthly record but not the carrier
// record, and type 17, which is on, lacks its second record. Skipping the records of an off rule
// must therefore notice the end of the file just as reading them does.
TEST_F(OprTest, TheEndOfTheFileAmongTheRecordsOfARuleStops) {
    const std::string eof = lines({"", rule, "  Oprinp; Problem. End of file # 55 encountered", "   File name: rules.opr"}) +
                            stopLog;
    // Off: one carrier line of two; on: the monthly switches and the second
    // record of a compact rule missing.
    for (const Rule& r : {Rule{.id = "OFF", .type = "24", .on = "0", .dumx = "2", .loss = "10",
                               .follow = {lossLine("D2", "5")}},
                          Rule{.id = "OFF", .type = "9", .on = "0", .dumx = "-13", .follow = {twelve}},
                          Rule{.id = "ON", .type = "17", .dest = "I1", .dacc = "1", .s1 = "N1", .s2 = "N2"}}) {
        SCOPED_TRACE(r.type);
        fresh();
        world();
        EXPECT_EQ(run({r}), 1);
        EXPECT_TRUE(logHas(eof)) << log();
    }
}

}  // namespace
}  // namespace tav
