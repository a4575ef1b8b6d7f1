#include "input/outdeb.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "input/outdeb_records.h"
#include "io/clock.h"
#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

constexpr std::int32_t nxwr = 11;
constexpr std::int32_t nxou = 21;

// A small basin filled by hand:
//
//   node 1 HEAD   diversion D1 and well W2 (tied to D1)
//   node 2 ISF    instream station I1
//   node 3 RES    reservoir R1
//   node 4 WELL   well W1 (a well only)
//   node 5 GAGE   gage G1 and nothing else
//   node 6 BARE   no station
//   node 7 DIV2   diversion D2 and gage G2
//   node 8 OUT    no station
//
// IDs differ between the tables (nodes 0100..., gages 09...), so a name or
// ID taken from the wrong table shows.
class Outdeb : public FrameTest {
protected:
    Outdeb() {
        io::fixClock({2007, 7, 26, 14, 5, 9, 0});
        sy1c.ctitle(1) = "Kestrane River basin - test data set";
        sy1c.ctitle(2) = "Historic run 1950-2005";
        stations();
        rights();
        rules();
        counts();
        EXPECT_TRUE(io::open(nxwr, "basin.xwr", io::Open::replace));
        EXPECT_TRUE(io::open(nxou, "basin.xou", io::Open::replace));
    }
    ~Outdeb() override { io::releaseClock(); }

    static void stations() {
        const char* nodes[] = {"0100HEAD", "0100ISF", "0100RES", "0100WELL",
                               "0100GAGE", "0100BARE", "0100DIV2", "0100OUT"};
        ind.numsta = 8;
        for (int is = 1; is <= 8; ++is) {
            cid.cstaid(is) = nodes[is - 1];
            setWords(sy1.stanam, is, "Node " + std::string(nodes[is - 1]));
        }

        ind.numdiv = 2;
        cid.cdivid(1) = "D1_UPPER";
        setWords(sy1.divnam, 1, "Upper Ditch");
        dv1.idvsta(1) = 1;
        cid.cdivid(2) = "D2_LOWER";
        setWords(sy1.divnam, 2, "Lower Canal Company Ditch");  // 25 characters: the 24 first kept
        dv1.idvsta(2) = 7;

        ind.numifr = 1;
        cid.cifsid(1) = "I1_MINFLOW";
        setWords(sy1.ifrnam, 1, "Minimum Flow Reach");
        ifr.ifrnod(1) = 2;

        ind.numres = 1;
        cid.cresid(1) = "R1_LAKE";
        setWords(sy1.resnam, 1, "Kestrane Lake");
        rs1.irssta(1) = 3;

        wel.numdivw = 2;
        wel.cdividw(1) = "W1_FIELD";
        wel.divnmw(1) = "Field Well";
        wel.idvstaw(1) = 4;
        wel.idvdivw(1) = 0;
        wel.cdividw(2) = "W2_UPPER";
        wel.divnmw(2) = "Upper Ditch Well";
        wel.idvstaw(2) = 1;
        wel.idvdivw(2) = 1;

        ind.numrun = 2;
        cid.crisid(1) = "09GAGE";
        setWords(sy1.runnam, 1, "Gage at the Narrows");
        sy2.irusta(1) = 5;
        cid.crisid(2) = "09DIV2";
        setWords(sy1.runnam, 2, "Gage below Lower Canal");
        sy2.irusta(2) = 7;
    }

    static void rights() {
        ind.numfrr = 1;
        cid.crifid(1) = "I1_RIGHT";
        names.rifnam(1) = "Minimum flow right";
        right.rifnk(1) = 40000.00001;
        ifr.iifcod(1) = 1;
        ifr.iifron(1) = 1;
        ifr.dcrifr(1) = 12.5f;

        ind.numrsr = 1;
        cid.crrsid(1) = "R1_STORAGE";
        names.rrsnam(1) = "Lake storage right";
        right.rresnk(1) = 30000.5;
        rs1.irsres(1, 1) = 1;
        rs1.irsrsw(1) = 1;
        rs1.dcrres(1) = 1500.25f;

        ind.numdvr = 3;
        const char* ids[] = {"D1_SENIOR", "D2_RIGHT", "D1_JUNIOR"};
        const char* nm[] = {"Upper senior", "Lower canal right", "Upper junior"};
        const double admin[] = {1.00001, 50000.12345, 99999.99999};
        const std::int32_t at[] = {1, 2, 1};
        const std::int32_t on[] = {1950, -1990, 0};
        const float decree[] = {3.25f, 100.0f, 0.004f};
        for (int k = 1; k <= 3; ++k) {
            cid.cridid(k) = ids[k - 1];
            names.rdvnam(k) = nm[k - 1];
            right.rdvnk(k) = admin[k - 1];
            dv4.idivco(1, k) = at[k - 1];
            dv4.idvron(k) = on[k - 1];
            dv4.dcrdiv(k) = decree[k - 1];
        }

        welr.numdvrw = 2;
        welc.crigidw(1) = "W1_RIGHT";
        welc.namedw(1) = "Field well right";
        right.rdvnkw(1) = 60000.0;
        welr.idivcow(1, 1) = 1;
        welr.idvrsww(1) = 1;
        welr.dcrdivw(1) = 1.5f;
        welc.crigidw(2) = "W2_RIGHT";
        welc.namedw(2) = "Supplemental well right";
        right.rdvnkw(2) = 45000.0;
        welr.idivcow(1, 2) = 2;
        welr.idvrsww(2) = 1;
        welr.dcrdivw(2) = 2.0f;
    }

    // O1 type 2 to the reservoir, O2 type 1 to the instream station, O3
    // type 2 to diversion D2, O4 type 11 (no names), O5 type 2 without a
    // destination.
    static void rules() {
        ind.numopr = 5;
        const char* ids[] = {"O1_TORES", "O2_TOISF", "O3_TODIV", "O4_CARRY", "O5_NODEST"};
        const char* nm[] = {"Release to lake", "Release to reach", "Release to canal", "Carrier",
                            "Nowhere"};
        const std::int32_t type[] = {2, 1, 2, 11, 2};
        const std::int32_t dest[] = {-1, 1, 2, 3, 0};
        const std::int32_t on[] = {1, 0, 1, 1, 1960};
        for (int k = 1; k <= 5; ++k) {
            cid.corid(k) = ids[k - 1];
            names.nameo(k) = nm[k - 1];
            right.roprnk(k) = 10000.0 * k + 0.5;
            opr2.ityopr(k) = type[k - 1];
            opr2.iopdes(1, k) = dest[k - 1];
            opr2.ioprsw(k) = on[k - 1];
        }
    }

    static void counts() {
        ind.ndivin = 2;
        ind.numuse = 2;
        ind.nrsact = 1;
        ind.numown = 2;
        ind.numrtn = 3;
        wel.numrtnw = 2;
        wel.numrtnw2 = 1;
        ind.numdly = 4;
        ind.ndlymx = 36;
        ind.numpre = 1;
        ind.numeva = 1;
        ind.nwrtot = 7;
    }

    // The priority list, (type, index) per entry.
    static void order(std::initializer_list<std::pair<std::int32_t, std::int32_t>> list) {
        ind.ntorig = 0;
        for (auto [t, k] : list) {
            ++ind.ntorig;
            sy2.nwrord(1, ind.ntorig) = t;
            sy2.nwrord(2, ind.ntorig) = k;
        }
    }

    // Rules first and last, runs of one and two rules between the rights.
    static void mixedOrder() {
        order({{5, 4}, {3, 1}, {1, 1}, {5, 1}, {5, 2}, {2, 1}, {6, 2}, {3, 2}, {5, 3}, {6, 1}, {3, 3}, {5, 5}});
    }
    // The same rights without the rules: every type change, no rule.
    static void plainOrder() { order({{3, 1}, {1, 1}, {2, 1}, {6, 2}, {3, 2}, {6, 1}, {3, 3}}); }

    std::string file(const char* name) {
        io::close(nxwr);
        io::close(nxou);
        return testkit::readFile(dir.path() / name);
    }
    static std::string expected(const char* name) { return testkit::readFile(testkit::dataFile(name)); }
};

// The kept files were written by outdeb on this fixture and read through
// against it by hand; what they must hold is asserted below on its own, so
// that a file kept from a wrong run cannot pass.
//
// The list of mixedOrder, worked out from the tables above: rank l is entry
// l of the order; a rule's type code is 100 + its type and its structure #1
// is the destination of a type 1 or 2 (O4 is of type 11 and O5 has none:
// "-1" and no names); the reservoir right is in af ("a"); W2 sits at D1's
// ditch and so names it as structure #2, with its type and index; D2's name
// keeps its first 24 characters.
void expectMixedList(const std::string& xwr) {
    const std::vector<std::string> lines = xwrLines(xwr);
    std::string runs;  // the ranks, "|" for a blank line between them
    for (const std::string& l : lines) runs += (runs.empty() ? "" : " ") + (l.empty() ? "|" : xwrRecord(l).rank);
    EXPECT_EQ(runs, "1 | 2 3 | 4 5 | 6 7 8 | 9 | 10 11 | 12");

    const XwrRecord want[] = {
        {"1", "O4_CARRY", "111", "40000.50000", "1", "-1", "-1", "", "x", "", "", "", "", "", 120},
        {"2", "D1_SENIOR", "3", "1.00001", "1950", "D1_UPPER", "-1", "", "c", "", "Upper Ditch", "", "", "", 146},
        {"3", "I1_RIGHT", "1", "40000.00001", "1", "I1_MINFLOW", "-1", "", "c", "", "Minimum Flow Reach", "", "", "",
         146},
        {"4", "O1_TORES", "102", "10000.50000", "1", "R1_LAKE", "-1", "", "x", "", "Kestrane Lake", "", "", "", 146},
        {"5", "O2_TOISF", "101", "20000.50000", "0", "I1_MINFLOW", "-1", "", "x", "", "Minimum Flow Reach", "", "",
         "", 146},
        {"6", "R1_STORAGE", "2", "30000.50000", "1", "R1_LAKE", "-1", "", "a", "", "Kestrane Lake", "", "", "", 146},
        {"7", "W2_RIGHT", "6", "45000.00000", "1", "W2_UPPER", "D1_UPPER", "", "c", "", "Upper Ditch Well",
         "Upper Ditch", "6", "2", 180},
        {"8", "D2_RIGHT", "3", "50000.12345", "-1990", "D2_LOWER", "-1", "", "c", "", "Lower Canal Company Ditc", "",
         "", "", 146},
        {"9", "O3_TODIV", "102", "30000.50000", "1", "D2_LOWER", "-1", "", "x", "", "Lower Canal Company Ditc", "",
         "", "", 146},
        {"10", "W1_RIGHT", "6", "60000.00000", "1", "W1_FIELD", "-1", "", "c", "", "Field Well", "", "", "", 146},
        {"11", "D1_JUNIOR", "3", "99999.99999", "0", "D1_UPPER", "-1", "", "c", "", "Upper Ditch", "", "", "", 146},
        {"12", "O5_NODEST", "102", "50000.50000", "1960", "-1", "-1", "", "x", "", "", "", "", "", 120},
    };
    std::vector<XwrRecord> got;
    for (const std::string& l : lines)
        if (!l.empty()) got.push_back(xwrRecord(l));
    ASSERT_EQ(got.size(), std::size(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        const XwrRecord& g = got[i];
        const XwrRecord& w = want[i];
        SCOPED_TRACE(w.id);
        EXPECT_EQ(g.rank, w.rank);
        EXPECT_EQ(g.id, w.id);
        EXPECT_EQ(g.type, w.type);
        EXPECT_EQ(g.admin, w.admin);
        EXPECT_EQ(g.onOff, w.onOff);
        EXPECT_EQ(g.str1, w.str1);
        EXPECT_EQ(g.str2, w.str2);
        EXPECT_EQ(g.unit, w.unit);
        EXPECT_EQ(g.strName1, w.strName1);
        EXPECT_EQ(g.strName2, w.strName2);
        EXPECT_EQ(g.t + " " + g.k, w.t + " " + w.k);
        EXPECT_EQ(g.width, w.width);
    }
    EXPECT_EQ(got[6].amount, "2.000");
    EXPECT_EQ(got[5].amount, "1500.250");
    EXPECT_EQ(got[0].name, "Carrier");
}

TEST_F(Outdeb, FullListingMatchesTheExpectedFiles) {
    mixedOrder();
    outdeb(1);
    const std::string logText = log();
    EXPECT_EQ(logText, expected("outdeb/mixed.log"));
    const std::string xwr = file("basin.xwr");
    EXPECT_EQ(xwr, expected("outdeb/mixed.xwr"));
    const std::string xou = testkit::readFile(dir.path() / "basin.xou");
    EXPECT_EQ(xou, expected("outdeb/mixed.xou"));

    expectMixedList(xwr);
    EXPECT_NE(xwr.find("\n#        Number of rights =         12\n"), std::string::npos);

    // The log lists each entry twice, led by its type, index and rank.
    const std::vector<std::string> log = testkit::lines(logText);
    const auto list = std::find_if(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("#___"); });
    ASSERT_GE(log.end() - list, 26);
    const char* const entries[] = {"5 4 1", "3 1 2", "1 1 3", "5 1 4",  "5 2 5",  "2 1 6",
                                   "6 2 7", "3 2 8", "5 3 9", "6 1 10", "3 3 11", "5 5 12"};
    for (int i = 0; i < 24; ++i) {
        const std::string& l = list[2 + i];
        EXPECT_EQ(columns(l, 1, 8) + " " + columns(l, 9, 16) + " " + columns(l, 17, 24), entries[i / 2]) << l;
    }
    // The request file: the stations by group, the stream gages on, the
    // nodes without a station (6 and 8) and the rules, then the end mark.
    EXPECT_EQ(xouRecords(xou),
              (std::vector<std::string>{"D1_UPPER DIV 0", "D2_LOWER DIV 0", "I1_MINFLOW ISF 0", "R1_LAKE RES 0",
                                        "W1_FIELD WEL 0", "W2_UPPER WEL 0", "09GAGE FLO 1", "09DIV2 FLO 1",
                                        "0100BARE OTH 0", "0100OUT OTH 0", "O1_TORES OPR 0", "O2_TOISF OPR 0",
                                        "O3_TODIV OPR 0", "O4_CARRY OPR 0", "O5_NODEST OPR 0", "-999  "}));
    // The dimension table: what counts() and the lists above give.
    std::vector<std::string> used;
    for (const std::string& r : dimensionRows(logText)) used.push_back(columns(r, 55, 67));
    EXPECT_EQ(used, (std::vector<std::string>{"8", "2", "26", "2", "2", "2", "3",  "1", "1", "25", "2", "1", "1",
                                              "1", "2", "2",  "7", "5", "12", "3", "2", "1", "4",  "36", "1", "1"}));

    // Only the gage-only node 5 and the bare nodes 6 and 8: nodes that carry a
    // station are marked, the others stay clear.
    const float marks[] = {1, 1, 1, 1, 1, 0, 1, 0};
    for (int is = 1; is <= 8; ++is) EXPECT_EQ(sy4.nodeuse(is), marks[is - 1]) << is;
}

TEST_F(Outdeb, NoRulesNoSeparators) {
    ind.numopr = 0;
    plainOrder();
    outdeb(1);
    const std::string xwr = file("basin.xwr");
    EXPECT_EQ(xwr, expected("outdeb/plain.xwr"));
    // Checked by hand as the mixed list: the same rights in the same order,
    // ranked 1 to 7 without a blank line.
    std::string ids;
    for (const std::string& l : xwrLines(xwr)) ids += (ids.empty() ? "" : " ") + (l.empty() ? "|" : xwrRecord(l).id);
    EXPECT_EQ(ids, "D1_SENIOR I1_RIGHT R1_STORAGE W2_RIGHT D2_RIGHT W1_RIGHT D1_JUNIOR");
    EXPECT_NE(xwr.find("\n#        Number of rights =          7\n"), std::string::npos);
    // Without rules the request file ends with the bare nodes.
    const std::string xou = testkit::readFile(dir.path() / "basin.xou");
    EXPECT_EQ(xou.find("OPR"), std::string::npos);
    EXPECT_NE(xou.find("0100OUT      Node 0100OUT             OTH     0\n-999        \n"), std::string::npos);
}

TEST_F(Outdeb, ListOnlyLeavesTheRequestFileAndTable) {
    mixedOrder();
    sy4.nodeuse(6) = 1.0f;  // not cleared, not written
    outdeb(0);
    const std::string xwr = file("basin.xwr");
    EXPECT_EQ(xwr, expected("outdeb/mixed.xwr"));
    expectMixedList(xwr);
    EXPECT_EQ(file("basin.xou"), "");
    // The log holds the list, and stops where the dimension table begins.
    const std::string full = expected("outdeb/mixed.log");
    EXPECT_EQ(log(), full.substr(0, full.find('\f')));
    EXPECT_EQ(sy4.nodeuse(6), 1.0f);
}

// Each row shows its own limit and count: every count distinct, so a row
// wired to the wrong one shows.  The base-flow gages and the replacement
// reservoirs always show their limit used.
TEST_F(Outdeb, DimensionRowsFollowTheCounts) {
    order({});
    std::int32_t* counts[] = {&ind.numsta, &ind.numrun,  &ind.numdiv,   &ind.ndivin,   &ind.numuse,
                              &ind.numdvr, &ind.numres,  &ind.nrsact,   &ind.numown,   &ind.numrsr,
                              &ind.numifr, &ind.numfrr,  &wel.numdivw,  &welr.numdvrw, &ind.nwrtot,
                              &ind.numopr, &ind.numrtn,  &wel.numrtnw,  &wel.numrtnw2, &ind.numdly,
                              &ind.ndlymx, &ind.numpre,  &ind.numeva};
    std::int32_t n = 10;
    for (std::int32_t* c : counts) *c = ++n;
    ind.numsta = maxsta;  // a table used to the full
    outdeb(1);

    struct Row {
        std::int32_t maximum, used;
    } rows[] = {{maxsta, maxsta}, {maxrun, 12},  {maxbas, maxbas}, {maxdiv, 13},  {maxuse, 14},  {maxuse, 15},
                {maxdvr, 16},     {maxres, 17},  {maxres, 18},     {maxrep, maxrep}, {maxown, 19}, {maxrsr, 20},
                {maxifr, 21},     {maxfrr, 22},  {maxdivw, 23},    {maxdvrw, 24}, {maxnwr, 25},  {maxopr, 26},
                {maxnwr, 0},      {maxrtn, 27},  {maxrtnw, 28},    {maxrtnw, 29}, {maxdly, 30},  {maxdlm, 31},
                {maxpre, 32},     {maxeva, 33}};
    const std::vector<std::string> log = testkit::lines(this->log());
    const auto first = std::find(log.begin(), log.end(), "\f");
    ASSERT_NE(first, log.end());
    ASSERT_EQ(log.end() - first, 8 + std::ssize(rows));
    auto line = first + 8;
    for (const Row& r : rows) {
        EXPECT_EQ(line->substr(43), io::formatf("(i11,2i13)", {r.maximum, r.used, r.maximum - r.used}))
            << line->substr(0, 43);
        ++line;
    }
}

}  // namespace
}  // namespace tav
