/*
 * Feeds short delay table texts to getdly, then checks the stored tables, the log, the screen text
 * and the stop code. The lookup tests go on to dlyfind, which swaps the table IDs held in return
 * entries for table numbers. Both work on global state (ind, sy3, cid, dv2, wel, plancom), so a
 * test that reads more than once calls again() in between and sets its own fields after that call.
 * The order is always read, then entries, then find, since the lookup searches the tables the read
 * left behind. A stop code of -1 means the call came back without stopping.
 */
#include "input/getdly.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "input/mda_fixture.h"
#include "input/reader_data.h"
#include "io/format.h"

namespace tav {
namespace {

// Helpers shared by the read and the lookup tests. Both return the stop code rather than
// asserting, so the same helper serves tests that expect a stop.
class Delay : public MdaTest {
protected:
    // Sets interv before the read because it selects the form of the text. The heading comment put
    // before the text is accepted only there: a comment line between tables is read as a table and
    // stops the run.
    int read(std::int32_t interv, const std::string& text) {
        ind.interv = interv;
        file(slotDelayTableMonthly, "run.dly", "# delay tables\n" + text);
        // Unit 20 is where the response records come from; the delay file itself appears in
        // messages as file # 55.
        return stopCode([] { getdly(20); });
    }
    // Run this once per set of entries: dlyfind writes the table number over the ID in the same
    // field, so a second run would look up the numbers as if they were IDs.
    int find() {
        return stopCode([] { dlyfind(); });
    }
};

// Each table as "id n: values = total".
std::vector<std::string> tables() {
    // Reads the globals directly, so it describes the latest read and relies on ind.interv still
    // holding the form that read used.
    std::vector<std::string> t;
    for (int k = 1; k <= ind.numdly; ++k) {
        // In the character form (-999) the text ID goes in front and idly holds the table's
        // sequence number, hence "DEP_B/2". In the other forms idly is the ID from the file.
        std::string s = (ind.interv == -999 ? cid.cdlyid(k).str() + "/" : "") + std::to_string(sy3.idly(k)) + " " +
                        std::to_string(ind.ndly(k)) + ":";
        // The value index comes first and the table index second, both counted from 1.
        for (int j = 1; j <= ind.ndly(k); ++j) s += io::formatf("(f7.2)", {sy3.dlyrat(j, k)});
        t.push_back(s + " =" + io::formatf("(f7.2)", {sy3.dlytot(k)}));
    }
    return t;
}

// The fixed form: ID, count, then ten values of ten columns a line.
std::string fixed(std::string_view id, int n, std::initializer_list<std::string_view> values) {
    // The count is written as given and is not taken from the values, so a test can announce 241
    // values or -2 and supply only one or two.
    std::string s = io::formatf("(a12,1x,i4,1x)", {io::Text<12>(id), std::int32_t(n)});
    int i = 0;
    for (std::string_view v : values) {
        // Breaks before the 11th, 21st and later tenth steps, not after the 10th, so a table of
        // exactly ten values gets no blank line, which would read as a blank ID and end the
        // tables.
        if (i > 0 && i % 10 == 0) s += "\n";
        s += io::formatf("(a10)", {v});
        ++i;
    }
    return s + "\n";
}

TEST_F(Delay, EachFormReadsItsTablesWithItsScale) {
    struct Case {
        const char* name;
        std::int32_t interv;
        std::string text;
        std::vector<std::string> tables;
        // The largest number of values in any one table, not the number of tables: tables of 3 and
        // 12 values give 12.
        int ndlymx;
    } cases[] = {
        {"percent, a count per table, values running on", -1, "1 3 20 50 30\n7 2 60\n 40\n",
         {"1 3:  20.00  50.00  30.00 = 100.00", "7 2:  60.00  40.00 = 100.00"}, 3},
        {"fractions, a count per table", -100, "1 3 0.2 0.5 0.3\n4 2 .6 .3\n",
         {"1 3:  20.00  50.00  30.00 = 100.00", "4 2:  60.00  30.00 =  90.00"}, 3},
        {"a fixed count per table", 3, "1 20 50 30\n2 10\n 10 80\n",
         {"1 3:  20.00  50.00  30.00 = 100.00", "2 3:  10.00  10.00  80.00 = 100.00"}, 3},
        {"fixed columns, points or six implied decimals", -999,
         fixed("  RET_A", 3, {"20.", "50000000", "30.0"}) +
             fixed("DEP_B", 12, {"10", "10", "10", "10", "10", "10", "10", "10", "10", "5", "5.", "0.25"}),
         {"RET_A/1 3:  20.00  50.00  30.00 = 100.00",
          "DEP_B/2 12:   0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00   5.00   0.25 =   5.25"},
         12},
        {"an ID 0 ends the tables", -1, "1 2 50 50\n0\n9 1 100\n", {"1 2:  50.00  50.00 = 100.00"}, 2},
        {"a blank ID ends the fixed tables", -999, fixed("A", 1, {"100."}) + "\n" + fixed("B", 1, {"100."}),
         {"A/1 1: 100.00 = 100.00"}, 1},
        {"the end mark ends the tables", -1, "1 1 100\n\x1a\n2 1 100\n", {"1 1: 100.00 = 100.00"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        // A failed assertion here leaves the whole test, so the later cases do not run.
        ASSERT_EQ(read(c.interv, c.text), -1) << log();
        EXPECT_EQ(tables(), c.tables);
        EXPECT_EQ(ind.ndlymx, c.ndlymx);
        EXPECT_TRUE(logHas("\n\n  Mdainp; Number of delay tables read =     " + std::to_string(c.tables.size()) + "\n"));
    }
}

TEST_F(Delay, ATableOfTheMostValuesIsReadAndOneMoreStopsBeforeItIsStored) {
    // Splits the 240 values over two lines, so the table must also be carried on past a line end.
    // Their sum is 240 * 0.5 = 120, which shows that a total above 100 is read without a stop.
    const std::string v240 = repeat(" 0.5", 200) + "\n" + repeat(" 0.5", 40) + "\n";
    ASSERT_EQ(read(-1, "1 240" + v240), -1) << log();
    EXPECT_EQ(ind.ndly(1), 240);
    EXPECT_EQ(ind.ndlymx, 240);
    EXPECT_FLOAT_EQ(sy3.dlytot(1), 120.0f);

    again();
    // The text really holds 241 values, so the stop comes from the count and not from running out
    // of data.
    EXPECT_EQ(read(-1, "1 2 50 50\n2 241" + v240 + " 0.5\n"), 1);
    EXPECT_TRUE(logHas("\n  Mdainp; Problem.\n"
                       "          Delay table     2 exceeds the maximum   240\n"
                       "          or exceeds 100%    0.0000 in *.dly or *.urm\n"
                       " Stopped in Mdainp\n"))
        << log();
    EXPECT_EQ(sy3.dlyrat(1, 2), 0.0f) << "nothing of the long table is stored";
    EXPECT_EQ(screen(), "  Stopped in Mdainp, see log file (*.log)\nStop 1\n");

    again();
    // One value follows a count of 241. The message about the maximum shows that the count is
    // checked before the values are read; otherwise the end of the file would be reported.
    EXPECT_EQ(read(-999, fixed("LONG", 241, {"1."})), 1);
    EXPECT_TRUE(logHas("          Delay table LONG         exceeds the maximum   240\n")) << log();
}

// A negative count would leave a table of no values, and every return
// through it would vanish: the read stops on it in each form with a count.
TEST_F(Delay, ANegativeCountStopsNamingTheTable) {
    // The second case gives ID 4 to the first table, so the message has to carry the ID and not
    // the position. The form with a fixed count has no count in its text and so no case here.
    struct Case {
        std::int32_t interv;
        std::string text, line;
    } cases[] = {
        {-1, "1 2 50 50\n2 -3 50 50\n", "          Delay table     2 has a negative number of values    -3"},
        {-100, "4 -1 1.0\n", "          Delay table     4 has a negative number of values    -1"},
        {-999, fixed("A", 1, {"100."}) + fixed("NEG", -2, {"50.", "50."}),
         "          Delay table NEG          has a negative number of values    -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        again();
        EXPECT_EQ(read(c.interv, c.text), 1);
        EXPECT_TRUE(logHas("\n  Mdainp; Problem.\n" + c.line + " in *.dly or *.urm\n Stopped in Mdainp\n")) << log();
        EXPECT_EQ(screen(), "  Stopped in Mdainp, see log file (*.log)\nStop 1\n");
    }
}

TEST_F(Delay, TheMostTablesAreReadAndOneMoreStops) {
    std::string text;
    for (int k = 1; k <= maxdly; ++k) text += std::to_string(k) + " 1 100\n";
    ASSERT_EQ(read(-1, text), -1);
    EXPECT_EQ(ind.numdly, maxdly);
    // The last slot is checked as well as the count, so the final table must really have been
    // stored.
    EXPECT_EQ(sy3.idly(maxdly), maxdly);

    again();
    EXPECT_EQ(read(-1, text + "9999 1 100\n"), 1);
    EXPECT_TRUE(logHas(std::string(rule72()) + "\n\n  Mdainp; Problem TOO MANY DELAY TABLES in (*.dly or *.urm),"
                                               "    MAXIMUM =  3100\n Stopped in Mdainp\n"))
        << log().substr(log().size() - 300);
}

TEST_F(Delay, AFileThatCannotBeReadToItsEndStops) {
    // Bad records are reported with the record itself, while a table that needs more values than
    // the file holds is reported as an end of file: 3 announced and 2 given, or 12 announced and
    // 10 given.
    struct Case {
        const char* name;
        std::int32_t interv;
        std::string text;
        std::string lines;
    } cases[] = {
        {"a value that is no number", -1, "1 2 50 50\n2 2 5o 50\n",
         "\n  Mdainp; Problem reading file #   55\n          File name: run.dly\n"
         "          Problem record (next line):\n2 2 5o 50\n"},
        {"a count that is no number", -1, "1 x 50\n",
         "\n  Mdainp; Problem reading file #   55\n          File name: run.dly\n"
         "          Problem record (next line):\n1 x 50\n"},
        {"a fixed value that is no number", -999, fixed("A", 2, {"50.", "fifty"}),
         "\n  Mdainp; Problem reading file #   55\n"},
        {"a comment between the tables", -1, "1 1 100\n# two\n2 1 100\n",
         "          Problem record (next line):\n# two\n"},
        {"a table cut short by the end", -1, "1 2 50 50\n2 3 20\n 30\n",
         "\n Mdainp; Problem.\n         End of file #   55 encountered\n         File name: run.dly\n"},
        {"a fixed table cut short by the end", -999, fixed("A", 12, {"1", "1", "1", "1", "1", "1", "1", "1", "1", "1"}),
         "         End of file #   55 encountered\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        EXPECT_EQ(read(c.interv, c.text), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
        EXPECT_TRUE(logHas(" Stopped in Mdainp\n"));
    }
}

TEST_F(Delay, WithoutADelayFileThereAreNoTables) {
    // Starts from a count that is not zero, so the 0 below has to be written by getdly.
    ind.numdly = 5;
    ASSERT_EQ(stopCode([] { getdly(20); }), -1);
    EXPECT_EQ(ind.numdly, 0);
    EXPECT_TRUE(logHas("  Mdainp; Delay Table File (*.dly or *.urd) \n"
                       "  Mdainp; Warning no delay (*.dly or *.urd) file provided\n\n\n"
                       "  Mdainp; Number of delay tables read =     0\n"))
        << log();
    // No entry names a table: nothing to find.
    EXPECT_EQ(find(), -1);

    // From the old response file: its next record, "-1".
    again();
    ind.infile = 0;
    openText("run.rsp", "-1\nnext\n", 20);
    ASSERT_EQ(stopCode([] { getdly(20); }), -1);
    EXPECT_EQ(ind.numdly, 0);
    // Exactly one record may be taken from the response file; consuming more would shift every
    // later read from it.
    EXPECT_EQ(next(20), "next");
}

TEST_F(Delay, TheSummaryListsEveryTable) {
    ind.ichk = 7;
    // The summary's total adds up values, not tables: 2 + 3 = 5. The second table's percentage is
    // 3 * 25 = 75.
    ASSERT_EQ(read(-1, "11 2 60 40\n12 3 25 25 25\n"), -1);
    EXPECT_TRUE(logHas(std::string(rule72()) +
                       "\n\n  Mdainp; Delay Table Summary\n\n"
                       "       #       Tbl ID   # of values    Total %\n"
                       " _______ ____________ _____________ __________\n"
                       "       1           11             2 100.000000\n"
                       "       2           12             3  75.000000\n"
                       "         Total                    5\n"))
        << log();

    again();
    // Set once more because this follows again(). The character form shows the text ID in the
    // summary's ID column.
    ind.ichk = 7;
    ASSERT_EQ(read(-999, fixed("RET_A", 1, {"100."})), -1);
    EXPECT_TRUE(logHas("       1 RET_A                    1 100.000000\n")) << log();
}

// ---- the lookup ---------------------------------------------------------------------------------

class Lookup : public Delay {
protected:
    // Two diversion returns, a well return and a depletion, a reservoir
    // return, plans with and without a table and a plan return entry.
    void entries(std::vector<std::int32_t> ids) {
        // Takes seven IDs in the order diversion 1, diversion 2, well return, well depletion,
        // reservoir, plan 2, plan return. The counts are set along with them because they tell the
        // lookup how many entries to visit.
        ind.numrtn = 2;
        dv2.idlytb(1) = ids[0];
        dv2.idlytb(2) = ids[1];
        wel.numrtnw = 1;
        wel.idlytbw(1) = ids[2];
        wel.numrtnw2 = 1;
        wel.idlytbw2(1) = ids[3];
        plancom.nrtnrs = 1;
        plancom.idlytbr(1) = ids[4];
        plancom.nplan = 2;
        // Plan 1 carries the marker for no returns, which the lookup must leave as it is and not
        // report as a miss.
        plancom.iprf(1) = noPlanReturns;
        plancom.iprf(2) = ids[5];
        plancom.numrtnp = 1;
        plancom.idlytbp(1) = ids[6];
    }
    // Gives eight values for the seven IDs: plan 1's marker sits sixth, so plan 2 and the plan
    // return come one place later than in entries().
    static std::vector<std::int32_t> found() {
        return {dv2.idlytb(1),       dv2.idlytb(2),   wel.idlytbw(1),      wel.idlytbw2(1),
                plancom.idlytbr(1), plancom.iprf(1), plancom.iprf(2),     plancom.idlytbp(1)};
    }
};

std::string miss(std::string_view type, std::string_view id) {
    // Callers pad the type to 16 characters and the ID to the width the log uses, 10 for a number
    // and 12 for text. Joining several results into one string also checks their order and that
    // nothing is logged between them.
    return std::string(rule72()) + "\n\n  Mdainp; Problem with return data for structure type " + std::string(type) +
           "\n          Could not find return or depletion table id " + std::string(id) + "\n";
}

TEST_F(Lookup, EveryEntryTakesTheNumberOfItsTableTheLastOfAnId) {
    // Tables 10, 20, 10 again and 30: ID 10 means the third table.
    ASSERT_EQ(read(-1, "10 1 100\n20 1 100\n10 1 90\n30 1 100\n"), -1);
    entries({10, 20, 30, 20, 30, 10, 20});
    ASSERT_EQ(find(), -1) << log();
    EXPECT_EQ(found(), (std::vector<std::int32_t>{3, 2, 4, 2, 4, noPlanReturns, 3, 2}));
}

TEST_F(Lookup, EveryEntryWithoutItsTableIsListedBeforeTheStop) {
    ASSERT_EQ(read(-1, "1 1 100\n2 1 100\n"), -1);
    // IDs 1 and 2 exist and the other five do not, so five messages must come, in the order the
    // entries are visited, before the single stop line.
    entries({1, 5, 2, 6, 7, 8, 9});
    EXPECT_EQ(find(), 1);
    EXPECT_TRUE(logHas(miss("Diversion Return", "         5") + miss("Well Depletion  ", "         6") +
                       miss("Reservoir Return", "         7") + miss("Plan Return     ", "         8") +
                       miss("Plan Return     ", "         9") + " Stopped in Mdainp\n"))
        << log();
    EXPECT_EQ(dv2.idlytb(1), 1) << "the entries found before are replaced";
    EXPECT_EQ(wel.idlytbw(1), 2);
}

TEST_F(Lookup, WithoutADelayFileEveryEntryIsAMiss) {
    ASSERT_EQ(stopCode([] { getdly(20); }), -1);
    // With no tables read, one entry is enough to stop, whereas the same lookup without entries
    // returns normally.
    ind.numrtn = 1;
    dv2.idlytb(1) = 1;
    wel.numrtnw = 1;
    wel.idlytbw(1) = 1;
    plancom.nplan = 1;
    plancom.iprf(1) = noPlanReturns;
    EXPECT_EQ(find(), 1);
    EXPECT_TRUE(logHas(miss("Diversion Return", "         1") + miss("Well Return     ", "         1") +
                       " Stopped in Mdainp\n"))
        << log();
}

TEST_F(Lookup, TheCharacterFormFindsTextIdsAndNumbersBySequence) {
    ASSERT_EQ(read(-999, fixed("RET", 1, {"100."}) + fixed("DEP", 1, {"100."}) + fixed("RET", 1, {"90."})), -1);
    // Diversions and wells are matched by text here, so their numeric IDs stay 0. Reservoir and
    // plan entries give a sequence number instead: plan 2's 1 stays table 1, although the text
    // "RET" resolves to table 3, the last with that ID.
    entries({0, 0, 0, 0, 2, 1, 3});
    dv2.crtndl(1) = "  DEP";  // as a fixed column holds it
    dv2.crtndl(2) = "RET";
    wel.crtndlw(1) = "DEP";
    wel.crtndlw2(1) = "RET";
    ASSERT_EQ(find(), -1) << log();
    EXPECT_EQ(found(), (std::vector<std::int32_t>{2, 3, 2, 3, 2, noPlanReturns, 1, 3}));

    again();
    ASSERT_EQ(read(-999, fixed("RET", 1, {"100."})), -1);
    entries({0, 0, 0, 0, 1, 1, 1});
    dv2.crtndl(1) = "RET";
    // "NONE" has no special meaning to the lookup: it is searched for like other text and reported
    // as a miss.
    dv2.crtndl(2) = "NONE";
    wel.crtndlw(1) = "RET";
    wel.crtndlw2(1) = "RET";
    EXPECT_EQ(find(), 1);
    EXPECT_TRUE(logHas(miss("Diversion Return", "NONE        "))) << log();
}

}  // namespace
}  // namespace tav
