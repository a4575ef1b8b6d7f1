// The lookups of the report writers, on the small basin of the result tests.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "reports/average.h"
#include "reports/backfil.h"
#include "reports/getid.h"
#include "reports/getpar.h"
#include "reports/getrch.h"
#include "results/results_fixture.h"

namespace tav {
namespace {

// Runs the lookups and the averaging against global tables that hold a small basin. Each fixture
// test alters those tables first, calls one routine, then compares its output arguments, the log
// text and the stop code. Lookups adds an entry for each kind the basin lacks, and Getrch builds
// on it with a third diversion and a reach file given as text. The test of backfil needs no tables
// and stands without a fixture.
class Lookups : public ResultsTest {
protected:
    // The cases of kinds 3 and 8 find these two entries. PLN1 is placed at node A, which is the
    // node its case expects, while OPR1 has no node and is reported with -1.
    Lookups() {
        ind.numopr = 1;
        cid.corid(1) = "OPR1";
        plancom.nplan = 1;
        cid.cplnid(1) = "PLN1";
        plancom.ipsta(1) = A;
    }
};

TEST_F(Lookups, GetidSearchesTheTablesOfItsKindInOrder) {
    // DIV2 takes the ID of a river node: kinds that search diversions first
    // find the diversion.
    cid.cdivid(2) = "ND_A";
    // The last three fields are the expected outputs. An ID that is not found gives 0 in all
    // three, as DIV1X does, and so does an ID of another kind, such as GAGE1 under kind 0. Kinds 6
    // and 7 both find WEL2 at place 2, but kind 7 returns a count of 1 where kind 6 returns 0.
    struct Case {
        std::int32_t itype;
        const char* id;
        std::int32_t node, index, count;
    } cases[] = {
        {0, "DIV1", B, 1, 0},   {-3, "DIV1", B, 1, 0},  {-1, "ND_A", D, 2, 0},  {4, "ND_A", A, 1, 0},
        {0, "ND_C", C, 3, 0},   {0, "ISF1", D, 1, 0},   {-2, "ISF1", D, 1, 0},  {-3, "ISF1", 0, 0, 0},
        {1, "GAGE1", T, 1, 0},  {0, "GAGE1", 0, 0, 0},  {-1, "GAGE2", D, 2, 0}, {2, "RES2", T, 2, 0},
        {3, "OPR1", -1, 1, 0},  {0, "OPR1", 0, 0, 0},   {6, "WEL2", T, 2, 0},   {7, "WEL2", T, 2, 1},
        {7, "WEL1", B, 1, 0},   {-1, "WEL1", B, 1, 0},  {8, "PLN1", A, 1, 0},   {-1, "PLN1", 0, 0, 0},
        {0, "DIV1X", 0, 0, 0},  {99, "DIV1", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.itype) + " " + c.id);
        // No case expects -9, so an output the lookup leaves unset fails the comparison.
        std::int32_t node = -9, index = -9, count = -9;
        getid(c.itype, node, index, count, c.id);
        EXPECT_EQ(node, c.node);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(Lookups, GetstaGivesTheLastStructureOfItsKindAtANode) {
    dv1.idvsta(1) = D;  // both diversions at ND_D
    struct Case {
        std::int32_t itype, node;
        std::int32_t index;
        const char* id;
    } cases[] = {{0, D, 2, "DIV2"}, {1, D, 2, "GAGE2"}, {3, D, 1, "ISF1"}, {6, T, 2, "WEL2"},
                 {0, A, 0, ""},     {2, C, 0, ""}};
    for (const Case& c : cases) {
        // The old index and ID must not survive a search without a match: at ND_A with kind 0 the
        // 7 becomes 0 and OLD becomes blank.
        std::int32_t out = -9, index = 7;
        io::Text<12> id = "OLD";
        getsta(c.itype, c.node, out, index, id);
        EXPECT_EQ(out, c.node);
        EXPECT_EQ(index, c.index);
        EXPECT_EQ(id, c.id);
    }
    // The logged values are those on entry, before the search replaces them: kind 0, node 4
    // (ND_D), then the -9, 7 and OLD set above.
    EXPECT_TRUE(logHas("  Getsta;  idiv,n,is1,ifound,idreqx\n        0 4 -9 7OLD         \n")) << log();
}

TEST_F(Lookups, GetparFindsAValueByItsName) {
    struct Case {
        std::int32_t itype;
        const char* name;
        std::int32_t number;
    } cases[] = {
        {0, "Total_Demand", 1},   {1, "Available_Flow", 29}, {0, "Control_Right", 37}, {2, "Sim_EOM", 16},
        {2, "Total_Release", 13},  // the first of its two places
        // Well records: the carried water at 13, the names after it one
        // place further than the name table has them.
        {6, "Total_Demand", 1},   {6, "Loss", 12},           {6, "Carried", 13},       {6, "Total_Use", 14},
        {6, "From_River", 15},    {6, "From_Salvage", 17},
    };
    for (const Case& c : cases) {
        std::int32_t number = 0;
        getpar(c.itype, number, c.name);
        EXPECT_EQ(number, c.number) << c.itype << " " << c.name;
    }
    EXPECT_EQ(wellValueName(19), "Total_Supply");
    EXPECT_EQ(wellValueName(20), "NA");
    // A table that names the carried water already is taken as it stands.
    parmcom.prmwel(13) = "Carried";
    // Without that entry the name numbered 14, Total_Use, comes from place 13 of the table; with
    // it, number and place agree.
    EXPECT_EQ(wellValueName(14), parmcom.prmwel(14));
}

TEST_F(Lookups, GetparListsTheNamesAndStopsOnAnUnknownOne) {
    std::int32_t number = -1;
    // A blank name asks for the lists alone: the call returns and leaves the number at -1.
    getpar(99, number, "");
    EXPECT_EQ(number, -1);
    const std::string list = log();
    EXPECT_NE(list.find("\n Available diversion or streamflow parameters:\n      1 Total_Demand"), std::string::npos);
    EXPECT_NE(list.find("     37 Control_Right           \n\n Available reservoir parameters:\n"), std::string::npos);
    EXPECT_NE(list.find("     26 ridr                    \n\n Available well parameters:\n"), std::string::npos);
    EXPECT_NE(list.find("     13 Carried                 \n     14 Total_Use"), std::string::npos);
    EXPECT_TRUE(list.ends_with("     19 Total_Supply            \n")) << list;

    // Total_Demand is a valid name for kinds 0 and 6, yet it stops here because a name is sought
    // only among those of the given kind.
    EXPECT_EQ(stopCode([&] { getpar(2, number, "Total_Demand"); }), 1);
    EXPECT_TRUE(logHas(" \n   Getpar; For type = Reservoir\n           Parameter not found = Total_Demand            \n"
                       "\n Available diversion"));
    EXPECT_TRUE(log().ends_with("     19 Total_Supply            \n  Stopped in Getpar\n"));
    EXPECT_TRUE(console.screen().ends_with("  Stopped in Getpar, see the log file (*.log)\nStop 1\n"));
}

class Getrch : public Lookups {
protected:
    Getrch() {
        ind.numdiv = 3;
        station(cid.cdivid, sy1.divnam, dv1.idvsta, 3, "DIV3", "Third ditch", A);
    }
    // Returns -1 when getrch comes back normally, otherwise the code it stopped with. The results
    // are left in the members below: rchid is indexed by structure, rchidr by reach.
    int read(const std::string& text, std::int32_t itype = 0, const char* type = "Div") {
        openText("basin.rch", text, 55);
        return stopCode([&] { getrch(ind.nlog, maxrch, maxdiv, itype, type, count, nrch, rchid, rchidr); });
    }
    std::int32_t count = -1, nrch = -1;
    Arr1<io::Text<12>> rchid{maxsta}, rchidr{maxrch};
};

TEST_F(Getrch, EachReachOnceInTheOrderOfTheStructures) {
    // The text mixes blanks and commas, both kinds of quotes, and comments with and without
    // indent. The Well line is passed over because the type asked for is Div.
    ASSERT_EQ(read("# reaches\n"
                   "DIV1 'Upper ditch' Div A\n"
                   "  # a comment\n"
                   "WEL1, 'Upper ditch well', Well, W\n"
                   "DIV2 \"Lower ditch\" Div B\n"
                   "DIV3,Third,Div,A\n"),
              -1)
        << log();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(rchid(1), "A");
    EXPECT_EQ(rchid(2), "B");
    EXPECT_EQ(rchid(3), "A");
    // DIV1 and DIV3 share reach A, so three structures give two reaches.
    ASSERT_EQ(nrch, 2);
    EXPECT_EQ(rchidr(1), "A");
    EXPECT_EQ(rchidr(2), "B");
    EXPECT_TRUE(logHas("  GetRch; Reach Report Data for Structure Type Div \n\n    # Type Reach ID\n"
                       " ____ ____ ____________\n    1 Div  A               1\n    2 Div  B               2\n"))
        << log();

    // The wells of the same file, found among the well structures.
    fresh();
    // WEL2 is the second well, so its reach goes to place 2 although it is the first Well line in
    // the text.
    ASSERT_EQ(read("DIV1 x Div A\nWEL2 x Well W2\n", 6, "Well"), -1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(rchid(2), "W2");
}

TEST_F(Getrch, AFileThatNamesLaterStructuresOnlyListsTheirReaches) {
    ASSERT_EQ(read("DIV3 x Div C\nDIV2 x Div C\n"), -1);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(nrch, 1);
    EXPECT_EQ(rchidr(1), "C");
    // The row ends in 2, the lowest structure on reach C, although the file names DIV3 first. DIV1
    // has no reach and adds no row.
    EXPECT_TRUE(logHas("    1 Div  C               2\n"));
}

TEST_F(Getrch, AStructureThatIsNotFoundStops) {
    EXPECT_EQ(read("DIV1 x Div A\nDIV9 x Div B\n"), 1);
    EXPECT_TRUE(logHas(" GetRch; Problem cannot find the Ditch ID DIV9        \n"
                       "         for Reach ID B            in *.rch\n"
                       "         Reconmend you revise the Ditch ID in *.rch\n"
                       + std::string(72, '_') + "\n  GetRch; Stopped in GetRch\n"))
        << log();
    EXPECT_TRUE(console.screen().ends_with("  Stopped in GetRch, see the log file (*.log)\nStop 1\n"));
    // A river node found with kind 0 lies beyond a table of three places.
    fresh();
    openText("basin.rch", "ND_D x Div A\n", 55);
    // The third argument is the size of the structure table, here 3 instead of maxdiv, so place 4
    // is out of range.
    EXPECT_EQ(stopCode([&] { getrch(ind.nlog, maxrch, 3, 0, "Div", count, nrch, rchid, rchidr); }), 1);
    EXPECT_TRUE(logHas(" GetRch; Problem structure ND_D         is number     4\n"));
}

TEST_F(Lookups, AverageSumsByMonthAndYearAndMarksShortYears) {
    constexpr std::int32_t n = 8;  // five months' columns and three years
    // In columns 1 to 5 the row is the month and the column the value; in columns 6 to 8 the row
    // is the value and the column is 5 plus the year. The fill of 7 shows which cells get cleared.
    Arr2<float> t{13, n, 7.0f}, b{13, n, 7.0f};
    Arr3<float> r{maxrch, 3, 13, 7.0f};
    std::int32_t nmon = 0;
    const std::array<float, 5> v{1, 2, 3, 4, 5};
    average(n, 0, 1, 0, 0, nmon, 1, v, t, b, 0, 0, 0, r);
    average(n, -1, 1, 0, 0, nmon, 1, v, t, b, 2, 2, 3, r);
    EXPECT_EQ(t(13, n), 0);
    EXPECT_EQ(b(13, n), 0);
    EXPECT_EQ(r(2, 3, 13), 0);
    EXPECT_EQ(r(3, 1, 1), 7);  // past the reaches cleared

    // Year 1: all twelve months at factor 2; year 2: eleven months, then 12.
    for (std::int32_t m = 1; m <= 12; ++m) {
        // The caller counts the months that have data; average sets the count back to 0 after the
        // twelfth month, ready for the next year.
        ++nmon;
        average(n, 1, 1, m, 1, nmon, 2, v, t, b, 2, 2, 3, r);
    }
    EXPECT_EQ(t(3, 3), 2 * 3);            // month 3, value 3
    EXPECT_EQ(t(4, 1 + 5), 2 * 4 * 12);   // year 1, value 4
    EXPECT_EQ(b(4, 1 + 5), 2 * 4 * 12);
    EXPECT_EQ(r(2, 1, 4), 2 * 4 * 12);
    EXPECT_EQ(nmon, 0);
    // Year 2 at factor 3, May missing: a missing value stays out of the
    // sums whatever the factor.
    for (std::int32_t m = 1; m <= 12; ++m) {
        if (m != 5) ++nmon;
        // May is passed with its first value missing and is not counted, so the year closes with
        // 11 months and its sums for values 1 to 4 are marked missing.
        average(n, 1, 1, m, 2, nmon, 3, m == 5 ? std::array<float, 5>{missing, 0, 0, 0, 0} : v, t, b, 2, 2, 3, r);
    }
    for (std::int32_t i = 1; i <= 4; ++i) {
        EXPECT_EQ(t(i, 2 + 5), missing) << i;
        EXPECT_EQ(b(i, 2 + 5), missing) << i;
        EXPECT_EQ(r(2, 2, i), missing) << i;
    }
    // 3 x 5 x 11 = 165, the eleven months with data.
    EXPECT_EQ(t(5, 2 + 5), 3 * 5 * 11);  // value 5 keeps its sum
    EXPECT_EQ(t(12, 1), 2 * 1 + 3 * 1);  // December of both years
    EXPECT_EQ(t(5, 1), 2 * 1);           // May of year 2 was missing

    // A year past the tables stops.
    EXPECT_EQ(stopCode([&] { average(n, 1, 1, 1, 4, nmon, 1, v, t, b, 2, 2, 3, r); }), 1);
    EXPECT_TRUE(log().ends_with("  Average: Local dimension exceeded \n           local, n2 850 9\n"
                                "  Stopped in Average\n"))
        << log();
}

TEST(Backfil, RightJustifiesAnId) {
    io::Text<12> out = "junk";
    backfil("AB", out);
    // Comparing the whole view as a string checks the padding too: AB gets ten blanks in front.
    EXPECT_EQ(std::string(out.view()), "          AB");
    backfil(" A B", out);
    EXPECT_EQ(std::string(out.view()), "         A B");
    backfil("", out);
    EXPECT_EQ(std::string(out.view()), "            ");
    backfil("ABCDEFGHIJKL", out);
    // An ID that fills all twelve places has no room for padding and comes back unchanged.
    EXPECT_EQ(std::string(out.view()), "ABCDEFGHIJKL");
}

}  // namespace
}  // namespace tav
