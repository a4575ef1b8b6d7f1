// The operating-rule tables of the documentation tables and the names of
// the rule types.
#include "input/oprtbl.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using testkit::lines;
using testkit::repeat;

// The unit the tables are written to; the fixture opens it as run.xtb and xtb() reads that file
// back.
constexpr std::int32_t nxtb = 19;

// The column heads shared by the expected rule tables. The text begins with the blank line that
// follows the "Operating Rules" title, so a test appends it straight after that title.
const std::string ruleHeader =
    lines({"", "     ,                         ,        Admin,  1=On, Destination ,  Destination            ,      ," +
                   std::string(31, ' '),
           "    #, System                  ,       Number, 0=Off, ID          ,  Name                   ,  Type, Description",
           "_____, ________________________, ____________, _____, ____________, ________________________, _____," +
               repeat("_", 31)});

// Two reservoirs (R1 of two accounts, R2 of one) with their rights, a
// diversion, an instream station and a plan.
class OprtblTest : public FrameTest {
protected:
    // Fills the common blocks by hand with the least that the tables look up: names, accounts,
    // rights and one structure of each kind. Tests add only rules.
    OprtblTest() {
        io::open(nxtb, "run.xtb", io::Open::replace);
        ind.numres = 2;
        cid.cresid(1) = "R1";
        cid.cresid(2) = "R2";
        setWords(sy1.resnam, 1, "Reservoir One");
        setWords(sy1.resnam, 2, "Reservoir Two");
        // nowner holds where each reservoir's accounts begin, with one closing entry. R1 has
        // accounts 1 and 2, R2 has account 3, and the 4 ends the last range; without it the
        // accounts of R2 would have no end.
        rs1.nowner(1) = 1;
        rs1.nowner(2) = 3;
        rs1.nowner(3) = 4;
        const char* owners[] = {"Own A", "Own B", "Solo"};
        const float caps[] = {100, 50, 30};
        for (std::int32_t a = 1; a <= 3; ++a) {
            // The model counts accounts from 1 and the C++ arrays from 0, hence a - 1; the rights
            // below do the same.
            cid.cownam(a) = owners[a - 1];
            rs1.ownmax(a) = caps[a - 1];
        }
        ind.numrsr = 3;
        // The rights of R1 are numbers 1 and 3, with the one of R2 between them. A table for R1
        // has to pick its own out and number them afresh, 1 and 2. Right 3 is switched off and is
        // still listed, with 0 in the last column.
        const std::int32_t res[] = {1, 2, 1}, fill[] = {1, 0, 0}, sw[] = {1, 1, 0};
        const double admin[] = {10, 30, 20};
        const float decree[] = {150, 40, 5};
        for (std::int32_t l = 1; l <= 3; ++l) {
            rs1.irsres(1, l) = res[l - 1];
            right.rresnk(l) = admin[l - 1];
            rs1.dcrres(l) = decree[l - 1];
            rs1.n2fill(l) = fill[l - 1];
            rs1.irsrsw(l) = sw[l - 1];
        }
        ind.numdiv = 1;
        cid.cdivid(1) = "D1";
        setWords(sy1.divnam, 1, "Ditch One");
        ind.numifr = 1;
        cid.cifsid(1) = "I1";
        setWords(sy1.ifrnam, 1, "Instream One");
        plancom.nplan = 1;
        cid.cplnid(1) = "P1";
        names.plnnam(1) = "Plan One";
    }
    // Rule k: ID, name, number, switch, type, source 1, destination and the
    // destination as read.
    static void rule(std::int32_t k, const char* id, const char* name, double admin, std::int32_t sw, std::int32_t type,
                     std::int32_t source, std::int32_t dest, const char* asRead = "NA") {
        // The number of rules becomes k, so rules have to be added in rising order from 1: a lower
        // k afterwards would cut off those above it.
        ind.numopr = k;
        cid.corid(k) = id;
        names.nameo(k) = name;
        right.roprnk(k) = admin;
        opr2.ioprsw(k) = sw;
        opr2.ityopr(k) = type;
        opr2.iopsou(1, k) = source;
        opr2.iopdes(1, k) = dest;
        // The ID as the rule gave it, printed when the destination's index is not looked up.
        oprc.ciopdeX(k) = asRead;
    }
    std::string xtb() {
        // The unit stays open while the test reads the file, so buffered lines have to be written
        // out first.
        io::flush(nxtb);
        return testkit::readFile(dir.path() / "run.xtb");
    }
};

// A group is an unbroken run of rules with the same ID before the point. The seven rules make four
// groups, ABC, X, ABC again and ONE, numbered 1 to 4, with the tables of a group lettered from a.
TEST_F(OprtblTest, EachRunOfAGroupGetsItsTableAndAReservoirGroupItsAccountsAndRights) {
    // Source 1 makes R1 the reservoir whose accounts and rights come before the rules. The
    // destination -2 is negative and so means reservoir 2, not diversion 2.
    rule(1, "ABC.01", "rule one", 1.5, 1, 2, 1, -2);
    // This rule has no source of its own, yet it stays in the tables of the group that ABC.01
    // opened.
    rule(2, "ABC.02", "rule two", 2.0, 1, 1, 0, 1);
    // No source reservoir, so the group has the rule table alone, and that table takes the letter
    // a.
    rule(3, "X", "carrier x", 3.0, 1, 11, 0, 1);
    rule(4, "ABC.03", "rule three", 4.0, 0, 5, 0, 0, "R1dest");  // off: not looked up
    // The source is R2, whose single account is listed without a total line or its footnote.
    rule(5, "ONE.01", "one account", 5.0, 1, 9, 2, 0);
    // Type 44 has no printed name, so its description stays blank. The destination index is 1, but
    // the row shows the ID as read, with NA for the name.
    rule(6, "ONE.02", "recharge", 6.0, 1, 44, 0, 1, "R1");
    // For this type the index is that of a plan, and -1 finds P1 just as 1 does in the table of
    // destinations below.
    rule(7, "ONE.03", "plan rule", 7.0, 1, 26, 0, -1);
    oprtbl(nxtb);
    // The whole listing is compared, blank lines included. A line of one blank stands before the
    // title of groups 2 and 3, which have no reservoir tables, but not before groups 1 and 4. The
    // total of R1 is 100 + 50 = 150.
    EXPECT_EQ(xtb(),
              lines({"", "Table 4.5. 1a", "Operating Rules for ID = ABC         ", "Reservoir Account Summary", "",
                     "Reservoir               ,  Acct, Owner       , Cap (af)",
                     "________________________, _____, ____________, ________",
                     "Reservoir One           ,     1, Own A       ,     100.",
                     "Reservoir One           ,     2, Own B       ,      50.",
                     "________________________, _____, ____________, ________",
                     "Total (1)               ,      ,             ,     150.",
                     "(1) May exceed reservoir capacity if accounts share the same space", "", "Table 4.5. 1b",
                     "Operating Rules for ID = ABC         ", "Reservoir Water Right Summary (af)", "",
                     "    #, ID          , Name                    , Admin #     ,     Decree,       Fill,  On/Off",
                     " ____, ____________, ________________________, ____________, __________, __________, _______",
                     "    1, R1          , Reservoir One           ,     10.00000,     150.00,          1,       1",
                     "    2,             ,                         ,     20.00000,       5.00,          0,       0", "",
                     "Table 4.5. 1c", "Operating Rules for ID = ABC         "}) +
                  ruleHeader +
                  lines({"    1, rule one                ,      1.50000,     1, R2          , Reservoir Two           ,"
                         "     2, Res to Diversion by River     ",
                         "    2, rule two                ,      2.00000,     1, I1          , Instream One            ,"
                         "     1, Res to Instream by River      ",
                         // A group of a carrier: its rules only.
                         " ", "", "Table 4.5. 2a", "Operating Rules for ID = X           "}) +
                  ruleHeader +
                  lines({"    1, carrier x               ,      3.00000,     1, D1          , Ditch One               ,"
                         "    11, Carrier                       ",
                         // ABC again: a group of its own, its first rule off.
                         " ", "", "Table 4.5. 3a", "Operating Rules for ID = ABC         "}) +
                  ruleHeader +
                  lines({"    1, rule three              ,      4.00000,     0, R1dest      , NA                      ,"
                         "     5, Res to Reservoir by Exchange  ",
                         // A reservoir of one account: no total.
                         "", "Table 4.5. 4a", "Operating Rules for ID = ONE         ", "Reservoir Account Summary", "",
                         "Reservoir               ,  Acct, Owner       , Cap (af)",
                         "________________________, _____, ____________, ________",
                         "Reservoir Two           ,     1, Solo        ,      30.", "", "Table 4.5. 4b",
                         "Operating Rules for ID = ONE         ", "Reservoir Water Right Summary (af)", "",
                         "    #, ID          , Name                    , Admin #     ,     Decree,       Fill,  On/Off",
                         " ____, ____________, ________________________, ____________, __________, __________, _______",
                         "    1, R2          , Reservoir Two           ,     30.00000,      40.00,          0,       1",
                         "", "Table 4.5. 4c", "Operating Rules for ID = ONE         "}) +
                  ruleHeader +
                  lines({"    1, one account             ,      5.00000,     1, NA          , NA                      ,"
                         "     9, Res to River by Target        ",
                         "    2, recharge                ,      6.00000,     1, R1          , NA                      ,"
                         "    44,                               ",
                         "    3, plan rule               ,      7.00000,     1, P1          , Plan One                ,"
                         "    26, Various to a T&C or Aug Plan  "}));
}

// The destination columns of a rule row by its type: the instream station,
// diversion, reservoir or plan its index names, else the ID as read.
TEST_F(OprtblTest, TheDestinationOfARuleByItsType) {
    // The sign matters for the types that can serve two kinds of structure: type 11 with 1 is the
    // diversion D1 in the test above, and with -1 it is the reservoir R1 here. An index of 0 names
    // nothing, so type 3 falls back to the ID as read.
    const struct {
        std::int32_t type, dest;
        const char* id;
        const char* name;
    } cases[] = {
        {1, 1, "I1", "Instream One"},  {15, 1, "I1", "Instream One"}, {17, 1, "I1", "Instream One"},
        {40, 1, "I1", "Instream One"}, {2, 1, "D1", "Ditch One"},     {3, -2, "R2", "Reservoir Two"},
        {4, 1, "D1", "Ditch One"},     {11, -1, "R1", "Reservoir One"}, {14, 1, "D1", "Ditch One"},
        {5, 2, "R2", "Reservoir Two"}, {6, 1, "R1", "Reservoir One"}, {16, 2, "R2", "Reservoir Two"},
        {26, 1, "P1", "Plan One"},     {37, -1, "P1", "Plan One"},    {43, 1, "P1", "Plan One"},
        // Without a structure, and every other type: the ID as read.
        {3, 0, "asRead", "NA"},        {24, 1, "asRead", "NA"},       {45, 1, "asRead", "NA"},
    };
    std::int32_t k = 0;
    for (const auto& c : cases) {
        ++k;
        // Each rule gets a group of its own, so each row is number 1 in its table, which is what
        // the row filter below relies on.
        rule(k, ("G" + std::to_string(k)).c_str(), "r", double(k), 1, c.type, 0, c.dest, "asRead");
    }
    oprtbl(nxtb);
    const std::vector<std::string> rows = [&] {
        std::vector<std::string> r;
        // Titles, heads and rulers are dropped; what is left is one row for each case, in the
        // order of the cases.
        for (const std::string& l : testkit::lines(xtb()))
            if (l.starts_with("    1, r ")) r.push_back(l);
        return r;
    }();
    // This has to stop the test if a row is lost, since the loop below uses the row number as an
    // index into cases.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string id = cases[i].id, name = cases[i].name;
        // The columns are padded with blanks to their full width, 12 for the ID and 24 for the
        // name, so the expected text is padded too.
        id.resize(12, ' ');
        name.resize(24, ' ');
        // The fields before it take 5, 24, 12 and 5 characters, each followed by a comma and a
        // blank: 46 + 4 * 2 = 54. The name follows at 54 + 12 + 2 = 68 and the type at 68 + 24 + 2
        // = 94.
        EXPECT_EQ(rows[i].substr(54, 12), id) << rows[i];
        EXPECT_EQ(rows[i].substr(68, 24), name) << rows[i];
        // The number is right-aligned in five columns; stoi skips the leading blanks.
        EXPECT_EQ(std::stoi(rows[i].substr(94, 5)), cases[i].type) << rows[i];
    }
}

TEST_F(OprtblTest, AHundredGroupsAndMoreKeepTheirNumbers) {
    // 101 groups of one carrier each: tables 1 to 99 in two columns, then
    // 100 and 101 in three.
    for (std::int32_t k = 1; k <= 101; ++k) rule(k, ("G" + std::to_string(k)).c_str(), "c", double(k), 1, 11, 0, 1);
    oprtbl(nxtb);
    const std::string text = xtb();
    // Each title is searched together with the line breaks around it, so "4.5. 1a" has to fill a
    // line by itself. The number has a leading blank below 10 and grows to three digits from 100
    // on.
    for (const char* title : {"\nTable 4.5. 1a\nOperating Rules for ID = G1          \n",
                              "\nTable 4.5.99a\nOperating Rules for ID = G99         \n",
                              "\nTable 4.5.100a\nOperating Rules for ID = G100        \n",
                              "\nTable 4.5.101a\nOperating Rules for ID = G101        \n"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
    // A Fortran-style field that is too narrow for its number is filled with asterisks, which is
    // what a two-digit field would give for table 100.
    EXPECT_EQ(text.find('*'), std::string::npos);
}

TEST_F(OprtblTest, ARuleIdBeginningWithAPointHasNoGroupAsTheFirstRule) {
    // With nothing before the point the key is blank, and a blank key at the start opens no group.
    rule(1, ".lead", "lead", 1.0, 1, 12, 0, 0);
    rule(2, "NOPOINTID123", "whole", 2.0, 1, 12, 0, 0);
    oprtbl(nxtb);
    const std::string text = xtb();
    // The listing starts with the row itself, without a title or column heads.
    EXPECT_TRUE(text.starts_with("    1, lead                    ,")) << text;
    // An ID without a point is its own key, all twelve characters.
    EXPECT_NE(text.find(lines({" ", "", "Table 4.5. 1a", "Operating Rules for ID = NOPOINTID123"})), std::string::npos)
        << text;
}

// view() gives the full width with its trailing blanks and str() the text without them, so the
// first line also checks the padding.
TEST_F(OprtblTest, EveryRuleTypeHasItsPrintedNameOfThirtyCharacters) {
    EXPECT_EQ(std::string(ruleTypeName(1).view()), "Res to Instream by River      ");
    EXPECT_EQ(ruleTypeName(10).str(), "General Replacement Reservoir");
    EXPECT_EQ(ruleTypeName(34).str(), "Reservoir to Reservoir Transfr");
    EXPECT_EQ(ruleTypeName(43).str(), "In Priority Well Depletion");
    // Numbers outside the named range give a blank name and not a fault, on both sides: 0 below it
    // and 44 to 46 above.
    for (std::int32_t t : {0, 44, 45, 46}) EXPECT_TRUE(ruleTypeName(t).blank()) << t;
    for (std::int32_t t = 1; t <= 43; ++t) EXPECT_FALSE(ruleTypeName(t).blank()) << t;
    EXPECT_EQ(ruleGroup("ABC.01").str(), "ABC");
    EXPECT_EQ(ruleGroup("ABC").str(), "ABC");
    // A leading point leaves nothing for the key.
    EXPECT_TRUE(ruleGroup(".x").blank());
}

// The printed name of every rule type, as the rule tables show it.
TEST(RuleTypeName, EveryTypeByNumber) {
    const char* names[] = {
        "Res to Instream by River",       "Res to Diversion by River",      "Res to Diversion by Carrier",
        "Res to Diversion by Exchange",   "Res to Reservoir by Exchange",   "Res to Reservoir by Bookover",
        "Res to Carrier by Exchange",     "Out of Priority Bookover",       "Res to River by Target",
        "General Replacement Reservoir",  "Carrier",                        "Reoperation",
        "Instream by Index Flow",         "Carrier with Diversion Limit",   "Interruptable Supply",
        "Direct Flow Storage",            "Rio Grande Compact Rio Grande",  "Rio Grande Compact Conejos",
        "Split Channel Operation",        "San Juan RIP Operation",         "Wells with Sprinkler",
        "Soil Moisture",                  "Downstream Call",                "Direct Flow Exchange",
        "Direct Flow Bypass",             "Various to a T&C or Aug Plan",   "Reuse Plan to Various Direct",
        "Reuse Plan to Various Exchange", "Reuse Plan Spill",               "Reservoir ReDiversion",
        "Carrier with Reuse",             "Various with Reuse Direct",      "Various with Reuse Exchange",
        "Reservoir to Reservoir Transfr", "Import with Reuse",              "Seasonal Operation",
        "Well Augmentation to a Plan",    "Out of Priority Diversion",      "Alternate Point",
        "South Platte Compact",           "Storage with Special Limits",    "Plan Reset",
        "In Priority Well Depletion",     "",                               "",
    };
    // The list is read by position, with type t at t - 1. The count catches an entry dropped or
    // added by mistake, which would shift the names after it; types 44 and 45 are the two empty
    // ones at the end.
    static_assert(std::size(names) == 45);
    for (std::int32_t t = 1; t <= 45; ++t) {
        std::string want = names[t - 1];
        // The name comes back in a field of thirty characters, so the short ones are filled up
        // with blanks before the comparison.
        want.resize(30, ' ');
        EXPECT_EQ(std::string(ruleTypeName(t).view()), want) << t;
    }
}

// The group of a rule ID: its part before the first point.
TEST(RuleGroup, ThePartBeforeTheFirstPoint) {
    // The first point decides, so "A.B.C" gives "A"; a blank inside the key is kept, as in "Elk
    // Lk". The last two IDs fill all twelve characters, one without a point and one with the point
    // as its last character, which leaves eleven.
    const struct {
        const char* id;
        const char* key;
    } cases[] = {
        {"ABC.01", "ABC"},       {"ABC.02", "ABC"},          {"ABC", "ABC"},       {"A.B.C", "A"},
        {"ABC.", "ABC"},         {".01", ""},                {"", ""},             {"Elk Lk.01", "Elk Lk"},
        {"NOPOINTID123", "NOPOINTID123"}, {"ABCDEFGHIJK.", "ABCDEFGHIJK"},
    };
    for (const auto& c : cases) {
        std::string want = c.key;
        // Like the ID, the key is a field of twelve characters; the empty key is compared as
        // twelve blanks.
        want.resize(12, ' ');
        EXPECT_EQ(std::string(ruleGroup(c.id).view()), want) << c.id;
    }
}

}  // namespace
}  // namespace tav
