/*
 * Runs getres() on reservoir station files built from Res values and checks the common tables, the
 * log, the check file and the screen. Res::text() lays out the records of one reservoir in the
 * order the reader takes them, file() joins reservoirs, and run() writes the result and returns
 * the stop code, -1 when getres() returns normally. A river network must be read first, because
 * reservoirs are placed on its nodes; SetUp does this with a basin of six nodes. The common tables
 * keep their values between runs of a test, while again() empties the outputs that are compared.
 * Further tests cover the optional return file and the exact limits of the tables.
 */
#include "input/getres.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "input/reader_data.h"
#include "frame/getfn.h"
#include "frame/messages.h"
#include "input/getrin.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {
namespace {

// The records as the files lay them out.  Numbers go in as text, written
// right-justified like numbers; IDs as 12-character texts, so a leading
// blank stays where the test puts it.
constexpr std::string_view nodeLayout = "(a12,a24,a12,14x,f8.0)";
// Station record: ID, name, river node, switch, one-fill month and daily ID. The 1x leaves one
// blank column before the daily ID.
constexpr std::string_view stationLayout = "(a12,a24,a12,a8,a8,1x,a12)";
// Capacity record: smallest and largest volume, largest release and dead storage, then the counts
// of accounts, evaporation stations, precipitation stations and curve points.
constexpr std::string_view capacityLayout = "(24x,8a8)";
// Account record: name, capacity, content, evaporation share and type.
constexpr std::string_view accountLayout = "(12x,a12,4a8)";
// One layout for evaporation and precipitation stations; only the counts in the capacity record
// tell the reader where one list ends and the other begins.
constexpr std::string_view weightLayout = "(24x,a12,a8)";
constexpr std::string_view curveLayout = "(24x,8a8)";

using Id = io::Text<12>;
using Name = io::Text<24>;


// 1 T1 -.
// 2 N1 - 3 N2 - 4 N3 - 5 N4 - 6 OUT
const std::string basin =
    node("T1", "N2") + node("N1", "N2") + node("N2", "N3") + node("N3", "N4") + node("N4", "OUT") + node("OUT", "");
// Node numbers follow the order of the records in basin. Adding or moving a node there shifts
// these, and with them the expected icalst, irssta and irsord values.
constexpr std::int32_t T1 = 1, N1 = 2, N2 = 3, N3 = 4, N4 = 5, OUT = 6;

// K1 - K2 - ... - Kn
std::string chain(int n) {
    // The last node names no downstream node, which ends the network.
    std::string t;
    for (int i = 1; i <= n; ++i) t += node("K" + std::to_string(i), i < n ? "K" + std::to_string(i + 1) : "");
    return t;
}

// Numbers are kept as text so that a test can write a blank, a negative or an unreadable value. A
// share of 0 means that evaporation is prorated.
struct Account {
    std::string name, capacity, content, share = "0", type = "1";
};
struct Station {
    std::string id, weight;
};
// The content of each point should lie above that of the point before it; the curve tests break
// this on purpose.
struct Point {
    std::string content, area, seepage = "0";
};

// One reservoir of a *.res file: a full one by default, with one account
// filling the volume, one evaporation station and a two-point curve.
struct Res {
    std::string id;
    std::string node = "N1";
    std::string onoff = "1";
    // A blank month counts as 11, as the one-fill tests show.
    std::string rdate = "";
    std::string daily = "";
    std::string name = "";  // "res <id>" when empty
    std::string volmin = "0", volmax = "100", flomax = "500", dead = "0";
    // The capacity of 100 equals volmax, so a default reservoir gives no account report. A test
    // that changes volmax has to change the accounts too, or expect that report.
    std::vector<Account> accounts = {{"OWN", "100", "50"}};
    // One station by default, because a reservoir without evaporation data draws a warning that
    // would show up in every expected log.
    std::vector<Station> evap = {{"EV", "100"}};
    std::vector<Station> prec = {};
    std::vector<Point> curve = {{"0", "0"}, {"100", "10"}};
    // The counts the capacity record states, when not the sizes above.
    std::optional<std::string> nown = {}, nevap = {}, nprec = {}, ncap = {};

    // The records have no marks of their own; the reader goes by their order and by the counts. So
    // the loops below must stay in this order: accounts, evaporation, precipitation, curve.
    std::string text() const {
        // Takes the stated count if the test gives one, else the real size. Only with a stated
        // count can a record promise more entries than follow, or a negative number.
        const auto n = [](const std::optional<std::string>& given, std::size_t size) {
            return given ? *given : std::to_string(size);
        };
        std::string s = io::formatf(stationLayout, {Id(id), Name(name.empty() ? "res " + id : name), Id(node), onoff,
                                                    rdate, Id(daily)}) +
                        "\n";
        s += io::formatf(capacityLayout, {volmin, volmax, flomax, dead, n(nown, accounts.size()),
                                          n(nevap, evap.size()), n(nprec, prec.size()), n(ncap, curve.size())}) +
             "\n";
        for (const Account& a : accounts)
            s += io::formatf(accountLayout, {Id(a.name), a.capacity, a.content, a.share, a.type}) + "\n";
        for (const Station& e : evap) s += io::formatf(weightLayout, {Id(e.id), e.weight}) + "\n";
        for (const Station& p : prec) s += io::formatf(weightLayout, {Id(p.id), p.weight}) + "\n";
        // The five fields after seepage are filled with 9, so a reader that takes a wrong column
        // picks up a 9 and not a harmless blank.
        for (const Point& p : curve)
            s += io::formatf(curveLayout, {p.content, p.area, p.seepage, "9", "9", "9", "9", "9"}) + "\n";
        return s;
    }
};

// file({}) gives just the two comment lines, which tests use as a start for records written by
// hand.
std::string file(std::initializer_list<Res> rs) {
    std::string s = "# reservoirs\n#\n";
    for (const Res& r : rs) s += r.text();
    return s;
}


const std::string rule(rule72());
const std::string logOpen = lines({rule, "  GetRes; Reservoir Station File (*.res) ", "    res.res"});
// The screen gets a line with the routine's name but, unlike the log, not the name of the file.
const std::string screenOpen = lines({" Subroutine GetRes", rule, "  GetRes; Reservoir Station File (*.res) "});
const std::string stopLog = "  Stopped in GetRes\n";
const std::string stopScreen = lines({rule, " GetRes; Stopped in GetRes, see the log file (*.log)", "Stop 1"});

// Written after the station list has been read to its end, so a stop inside the list leaves this
// line out of the log.
std::string numres(int n) { return io::formatf("('  GetRes; Number of Reservoirs = ',i5)", {n}) + "\n"; }

using Ints = std::vector<std::int32_t>;
using Reals = std::vector<float>;

class GetresTest : public FrameTest {
protected:
    // Each test starts without a return file; "-1" stands for no file, and returns() replaces it.
    void SetUp() override {
        ind.infile = 1;
        charx.filreg(slotRiverNetwork) = "net.rin";
        charx.filreg(slotReservoirStation) = "res.res";
        charx.filreg(slotReservoirReturn) = "-1";
        network(basin);
    }
    // Reads a network, then starts a fresh log, screen and check file.
    void network(const std::string& text) {
        // Reading the network writes output of its own, so the outputs are started afresh before a
        // test compares them.
        readNetwork(text);
        again();
    }
    void again() {
        fresh();
    }
    // Writes res.res whatever filreg names; a test that registers another name, such as -1, leaves
    // this file unread.
    static int run(const std::string& res) {
        testkit::writeFile("res.res", res);
        return stopCode([] { getres(1, 0, maxsta); });
    }
    // A return file registered and written.
    static void returns(const std::string& rrf) {
        charx.filreg(slotReservoirReturn) = "res.rrf";
        testkit::writeFile("res.rrf", rrf);
    }
};

// ---- what a reservoir file fills ------------------------------------------------------

TEST_F(GetresTest, FillsTheReservoirTablesPointersAndNodeOrder) {
    // Left-overs of an earlier read that getres must replace.
    rs1.ownacc(2, 1) = 7;
    rs1.ownacc(2, 4) = 7;
    plancom.iplnres(2) = 9;
    sy2b.irsord(1, T1) = 3;
    sy2b.irsord(2, T1) = 3;
    // The accounts add up to volmax, 100 + 200 = 300, and the shares to 100, so this reservoir
    // passes the account checks without a message. The leading blanks in the name and in A2 are
    // there to see which tables keep them.
    const Res r1{.id = "R1",
                 .node = "N3",
                 .onoff = "1",
                 .rdate = "4",
                 .daily = "R1",
                 .name = "  First lake",
                 .volmin = "10",
                 .volmax = "300",
                 .flomax = "250.5",
                 .dead = "5",
                 .accounts = {{"A1", "100", "40", "25", "1"}, {" A2", "200", "60", "75", "2"}},
                 .evap = {{"EV1", "60"}, {"EV2", "40"}},
                 .prec = {{"PR1", "100"}},
                 .curve = {{"0", "0", "0"}, {"150", "20", "1.5"}, {"300", "35", "2"}}};
    // Leading blanks in the ID and the node must not prevent a match. The switch of 0 takes the
    // reservoir out of the active ones but not out of the tables.
    const Res r2{.id = " R2", .node = "  N1", .onoff = "0", .evap = {{"EV3", "100"}}};
    // A share of -1 takes no part in the check of the shares, so the remaining total of 0 passes
    // as proration.
    const Res r3{.id = "R3",
                 .node = "N4",
                 .onoff = "3",
                 .accounts = {{"C1", "100", "0", "-1", "3"}},
                 .prec = {{"PR2", "50"}, {"PR3", "50"}}};
    ASSERT_EQ(run(file({r1, r2, r3})), -1);

    ASSERT_EQ(ind.numres, 3);
    // The ID is moved to the left, while the owner name further down keeps its blank.
    EXPECT_EQ(cid.cresid(2).view(), "R2          ");
    // Two copies of the name are kept: resnm is moved to the left and resnam stays as read.
    EXPECT_EQ(name1.resnm(1).view(), "First lake              ");
    EXPECT_EQ(words(sy1.resnam, 1), "  First lake            ");
    EXPECT_EQ(column(rs1.irssta, 3), (Ints{N3, N1, N4}));
    // A node with a reservoir holds 7500 plus the reservoir's number: N1 has reservoir 2 and so
    // 7502, N3 has 7501 and N4 has 7503. The reservoir that is switched off is marked as well.
    EXPECT_EQ(column(callcom.icalst, OUT), (Ints{0, 7502, 0, 7501, 7503, 0}));
    EXPECT_EQ(column(rs1.iressw, 3), (Ints{1, 0, 3}));
    EXPECT_EQ(rs1.volmin(1), 10.f);
    EXPECT_EQ(rs1.volmax(1), 300.f);
    EXPECT_EQ(rs1.flomax(1), 250.5f);
    EXPECT_EQ(rs1.vol4(1), 5.f);
    // The start content is the sum of the accounts: 40 + 60 = 100 for R1.
    EXPECT_EQ(column(rs1.cursto, 3), (Reals{100, 50, 0}));
    EXPECT_EQ(column(plancom.iplnres, 3), (Ints{0, 0, 0}));

    EXPECT_EQ(ind.numown, 4);
    EXPECT_EQ(cid.cownam(2).view(), " A2         ");  // as read
    EXPECT_EQ(cid.cownam(4).view(), "C1          ");
    // Accounts of all reservoirs lie one behind the other: entries 1 and 2 are R1's, 3 is R2's and
    // 4 is R3's.
    EXPECT_EQ(column(rs1.ownmax, 4), (Reals{100, 200, 100, 100}));
    EXPECT_EQ(column(rs1.curown, 4), (Reals{40, 60, 50, 0}));
    EXPECT_EQ(column(rs1.pcteva, 4), (Reals{25, 75, 0, -1}));
    EXPECT_EQ(column(account.iowntyp, 4), (Ints{1, 2, 1, 3}));
    EXPECT_EQ(rs1.ownacc(2, 1), 0.f);
    EXPECT_EQ(rs1.ownacc(2, 4), 0.f);

    EXPECT_EQ(ind.numevc, 4);
    EXPECT_EQ(cid.cresev(3).view(), "EV3         ");
    EXPECT_EQ(column(rs1.wevap, 4), (Reals{60, 40, 100, 100}));
    EXPECT_EQ(ind.numprc, 3);
    EXPECT_EQ(cid.crespr(3).view(), "PR3         ");
    EXPECT_EQ(column(rs1.wprec, 3), (Reals{100, 50, 50}));

    EXPECT_EQ(column(rs1.nrcap, 3), (Ints{3, 2, 2}));
    // The first index is the point and the second the reservoir. contv2 is a second table that
    // holds the same contents.
    EXPECT_EQ(rs1.contv(2, 1), 150.f);
    EXPECT_EQ(rs1.contv2(3, 1), 300.f);
    EXPECT_EQ(rs1.areav(3, 1), 35.f);
    EXPECT_EQ(rs1.seepv(2, 1), 1.5f);
    EXPECT_EQ(rs1.contv(2, 3), 100.f);

    // Entries of reservoir nr are pointer(nr) .. pointer(nr+1)-1.
    EXPECT_EQ(column(rs1.nowner, 4), (Ints{1, 3, 4, 5}));
    EXPECT_EQ(column(rs1.ievap, 4), (Ints{1, 3, 4, 5}));
    // R2 has no precipitation station, so its start equals that of R3: 2 up to 2 - 1 is an empty
    // range. The entry after the last reservoir closes R3's range at 4 - 1 = 3.
    EXPECT_EQ(column(rs1.iprec, 4), (Ints{1, 2, 2, 4}));

    // R2 is switched off: it has its node but no place among the active.
    EXPECT_EQ(ind.nrsact, 2);
    for (int is = 1; is <= OUT; ++is) {
        SCOPED_TRACE(is);
        // Column 1 of irsord gives the reservoir at a node, column 2 its rank among the active
        // ones. R3 is reservoir 3 but has rank 2, because R2 is skipped in the count.
        const std::int32_t nr = is == N3 ? 1 : is == N1 ? 2 : is == N4 ? 3 : 0;
        const std::int32_t on = is == N3 ? 1 : is == N4 ? 2 : 0;
        EXPECT_EQ(sy2b.irsord(1, is), nr);
        EXPECT_EQ(sy2b.irsord(2, is), on);
    }

    // No return file: every reservoir has an empty range.
    EXPECT_EQ(plancom.nrtnrs, 0);
    // Equal starts give empty ranges, so a loop over a reservoir's returns does nothing.
    EXPECT_EQ(column(plancom.nrtnr, 4), (Ints{1, 1, 1, 1}));
    EXPECT_EQ(ind.nstrnd, 0);

    EXPECT_FALSE(io::isOpen(3));
    EXPECT_EQ(log(), logOpen + numres(3));
    EXPECT_EQ(console.screen(), screenOpen);
    EXPECT_EQ(chk(), "");
}

TEST_F(GetresTest, AFileNamedMinusOneMeansNoReservoirsAndNoReturnFile) {
    // Counts left by an earlier read have to go back to 0, or later code would go on with
    // reservoirs that are no longer there.
    ind.numres = 4;
    ind.numown = 4;
    ind.nrsact = 2;
    charx.filreg(slotReservoirStation) = "-1";
    returns("Lake N3 100 1\n");  // would stop: no reservoir Lake
    // The written res.res is not opened, as the name is -1. A return code of -1 also shows that
    // the return file was left alone, since its entry names an unknown reservoir.
    ASSERT_EQ(run(""), -1);
    EXPECT_EQ(ind.numres, 0);
    EXPECT_EQ(ind.numown, 0);
    EXPECT_EQ(ind.nrsact, 0);
    EXPECT_EQ(log(),
              lines({rule, "  GetRes; Reservoir Station File (*.res) ", " GetRes; FYI no reservoir data provided"}));
    EXPECT_EQ(console.screen(), screenOpen);
}

// The first two cases put a good reservoir R3 behind the end of the list; a count of 1 proves that
// it is not read. A file without any record is accepted and gives 0 reservoirs.
TEST_F(GetresTest, TheListEndsAtABlankIdTheEndMarkOrTheEndOfTheFile) {
    struct Case {
        const char* name;
        std::string text;
        int numres;
    } cases[] = {
        {"blank ID", file({{.id = "R1"}, {.id = "", .node = "N2"}, {.id = "R3", .node = "N3"}}), 1},
        {"end mark", file({{.id = "R1"}}) + "\x1a\n" + Res{.id = "R3", .node = "N3"}.text(), 1},
        {"only comments", "# none\n", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        ASSERT_EQ(run(c.text), -1);
        EXPECT_EQ(ind.numres, c.numres);
        EXPECT_EQ(log(), logOpen + numres(c.numres));
    }
}

TEST_F(GetresTest, TheNameCanComeFromTheSequentialResponseFile) {
    // With infile at 0 the name is read from unit 1, the response file, instead of filreg. The
    // next line opens that unit with a single line naming the file.
    ind.infile = 0;
    openText("data.rsp", "res.res\n", 1);
    ASSERT_EQ(run(file({{.id = "R1"}})), -1);
    EXPECT_EQ(ind.numres, 1);
    EXPECT_EQ(log(), logOpen + numres(1));
}

// ---- one-fill month --------------------------------------------------------------------

TEST_F(GetresTest, OneFillMonthIsCountedFromTheFirstMonthOfTheYearType) {
    // The result is the place of the month in the year, counted from 1. With October first, month
    // 9 gives 12 and month 10 gives 1; with November first, month 4 is the sixth month. Blank and
    // 0 stand for 11, and -1 is kept. The name " OCT" shows that a leading blank in xmonam does
    // not matter.
    struct Case {
        const char* first;  // xmonam(1)
        const char* rdate;
        float expected;
    } cases[] = {
        {"OCT ", "9", 12},  {"OCT ", "10", 1},   {"OCT ", "11", 2},  {"OCT ", "", 2},   {"OCT ", "0", 2},
        {"OCT ", "12", 3},  {" OCT", "9", 12},   {"JAN ", "11", 11}, {"JAN ", "", 11},  {"JAN ", "1", 1},
        {"JAN ", "12", 12}, {"NOV ", "11", 1},   {"NOV ", "10", 12}, {"NOV ", "", 1},   {"NOV ", "4", 6},
        {"OCT ", "-1", -1}, {"NOV ", "-1", -1},  {"JAN ", "-1", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "first month \"" << c.first << "\", rdate \"" << c.rdate << "\"");
        again();
        // Set anew in every case, because the earlier case leaves its own first month in the
        // common block.
        charx.xmonam(1) = c.first;
        ASSERT_EQ(run(file({{.id = "R1", .rdate = c.rdate}})), -1);
        EXPECT_EQ(rs1.rdate(1), c.expected);
    }
}

// ---- daily codes -------------------------------------------------------------------------

TEST_F(GetresTest, DailyCodesIncludeTheReservoirCodeFive) {
    // Codes 3, 4 and 5 are kept, and the daily ID is replaced by the reservoir's own ID. The
    // reservoir's own ID gives 1 and another ID gives 2. "55" is not a code, so it counts as
    // another ID, and "  5" shows that the position in the field does not matter.
    struct Case {
        const char* daily;
        std::int32_t code;
        const char* after;
    } cases[] = {
        {"", 0, ""},     {"0", 0, "0"},   {"-1", -1, "-1"}, {"3", 3, "R1"},      {"4", 4, "R1"},
        {"5", 5, "R1"},  {"  5", 5, "R1"}, {"R1", 1, "R1"},  {"OTHER", 2, "OTHER"}, {"55", 2, "55"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.daily + "\"");
        again();
        // With iday at 0 the codes 1 and 2 are accepted; a daily run stops on them.
        daycom.iday = 0;
        ASSERT_EQ(run(file({{.id = "R1", .daily = c.daily}})), -1);
        EXPECT_EQ(daycom.idayr(1), c.code);
        EXPECT_EQ(daycomc.cresidy(1).view(), Id(c.after).view());
    }
    // A daily run takes every code but those of a monthly pattern.
    for (const char* daily : {"", "3", "4", "5", "-1"}) {
        SCOPED_TRACE(std::string("daily run, \"") + daily + "\"");
        again();
        daycom.iday = 1;
        EXPECT_EQ(run(file({{.id = "R1", .daily = daily}})), -1);
    }
}

TEST_F(GetresTest, ADailyRunStopsAtAMonthlyDailyPattern) {
    // The two IDs give code 1, the reservoir's own ID, and code 2, another ID. Both name a monthly
    // pattern, which iday = 1 does not allow.
    for (const char* daily : {"R1", "OTHER"}) {
        SCOPED_TRACE(daily);
        again();
        daycom.iday = 1;
        EXPECT_EQ(run(file({{.id = "R1", .daily = daily}})), 1);
        EXPECT_EQ(log(), logOpen +
                             lines({"", rule,
                                    "  GetRes; Problem res. ID R1           has a daily ID = " +
                                        std::string(Id(daily).view()),
                                    "          which says monthly data controls.  This approach ",
                                    "          is not supported since it is EOM data.",
                                    "          To do: set daily ID to type 0 (average) or type 3 (daily controls)"}) +
                             stopLog);
        // The reason goes to the log alone; the screen shows just the stop lines that point there.
        EXPECT_EQ(console.screen(), screenOpen + stopScreen);
    }
}

// ---- accounts ---------------------------------------------------------------------------------

TEST_F(GetresTest, AccountsThatDoNotMakeTheVolumeAreListedInTheCheckFile) {
    // Against a volume of 100 the accounts add up to 80, to 100.005 and to 150. The middle one
    // lies within the tolerance and is not listed.
    const Res below{.id = "R1", .volmax = "100", .accounts = {{"A", "50", "10"}, {"B", "30", "10"}}};
    const Res exact{.id = "R2", .node = "N2", .volmax = "100", .accounts = {{"A", "60", "10"}, {"B", "40.005", "0"}}};
    const Res above{.id = "R3", .node = "N3", .volmax = "100", .accounts = {{"A", "150", "10"}}};
    ASSERT_EQ(run(file({below, exact, above})), -1);
    EXPECT_EQ(ind.numres, 3);
    // The log points to the check file once, however many reservoirs are listed there.
    EXPECT_EQ(log(), logOpen +
                         lines({"", rule,
                                "  GetRes; Warning See *.chk for details regarding: Reservoir Accounts      "}) +
                         numres(3));
    // The first column numbers the listed rows, so R3 is row 2. Delta is the sum of the accounts
    // minus the volume: 80 - 100 = -20 and 150 - 100 = 50.
    EXPECT_EQ(chk(),
              lines({"", rule, "  GetRes; Warning", "    Reservoir with volume < total accounts",
                     "    (May be ok if tied to refill accounts)", "",
                     "      # ID           Name                          Volume      Owners       Delta",
                     "  _____ ____________ ________________________ ___________ ___________ ___________",
                     "      1 R1           res R1                          100.         80.        -20.",
                     "      2 R3           res R3                          100.        150.         50."}));
    EXPECT_EQ(console.screen(), screenOpen);
}

TEST_F(GetresTest, ContentAboveCapacityStops) {
    const std::string id = "    Reservoir ID             R1          ";
    const std::string name = "    Name                             res R1                  ";
    // One account holding more than it can.
    EXPECT_EQ(run(file({{.id = "R1", .accounts = {{"A", "100", "20"}, {"B", "50", "50.01"}, {"C", "0", "9"}}}})), 1);
    const std::string account = lines({"", rule, "  GetRes;  Problem", id, name,
                                       "    Has a total or account volume of          50.",
                                       "    but initial content of                    50."});
    EXPECT_EQ(log(), logOpen + account + stopLog);
    EXPECT_EQ(console.screen(), screenOpen + stopScreen);
    // The accounts add up to 150 against a volume of 100, yet no account report is written: the
    // stop comes while the accounts are still being read.
    EXPECT_EQ(chk(), "");

    // Accounts each within their capacity holding more than the reservoir:
    // the reason goes to the check file (after the account report) and the
    // log.
    again();
    // Each account is within its own capacity, 60 of 80 and 41 of 50, but together they hold 101
    // in a reservoir of 100.
    EXPECT_EQ(run(file({{.id = "R1", .volmax = "100", .accounts = {{"A", "80", "60"}, {"B", "50", "41"}}}})), 1);
    const std::string reservoir = lines({"", rule, "  GetRes;  Problem", id, name,
                                         "    Has a total or account volume of         100.",
                                         "    but initial content of                   101."});
    EXPECT_EQ(log(), logOpen +
                         lines({"", rule,
                                "  GetRes; Warning See *.chk for details regarding: Reservoir Accounts      "}) +
                         reservoir + stopLog);
    // Only the tail is compared: the row of the account report with 80 + 50 = 130 and a delta of
    // 30, followed by the reason for the stop.
    EXPECT_TRUE(chk().ends_with("        100.        130.         30.\n" + reservoir)) << chk();
    EXPECT_EQ(console.screen(), screenOpen + stopScreen);
}

TEST_F(GetresTest, EvaporationSharesAreAllProratedOrPercentsAddingUpToOneHundred) {
    // Two states pass: a total of about 0, where every share is prorated, or a total of 100 within
    // a small tolerance with no zero among the shares. 100 and 0 add up to 100 but mix the two, so
    // they stop.
    struct Case {
        std::vector<const char*> shares;
        bool stops;
        const char* total;  // as the message prints it
    } cases[] = {
        {{"50", "50"}, false, ""},
        {{"100", "0"}, true, "      100.00"},  // mixed: percents and proration
        {{"40", "40"}, true, "       80.00"},
        {{"60", "60"}, true, "      120.00"},
        {{"0", "0"}, false, ""},
        {{"-1", "100"}, false, ""},  // the -1 takes no part
        {{"-1", "0"}, false, ""},
        {{"100"}, false, ""},
        {{"100.001"}, false, ""},
        {{"100.002"}, true, "      100.00"},
        {{"99.99", "0.01"}, false, ""},
        {{"0.0005", "0"}, false, ""},  // a total of 0.001 or less is proration
        {{"-0.5", "100"}, false, ""},            // counts as 0, but is no zero share
        {{"-0.0005", "100"}, true, "      100.00"},  // a zero share
    };
    for (const Case& c : cases) {
        std::string label;
        for (const char* s : c.shares) (label += s) += " ";
        SCOPED_TRACE(label);
        again();
        Res r{.id = "R1", .volmax = "100", .accounts = {}};
        // The capacity is split evenly, 100 for one share and 50 each for two, so the accounts
        // match volmax and no account report gets into the expected log.
        for (const char* s : c.shares) r.accounts.push_back({"A", std::to_string(100 / c.shares.size()), "0", s});
        const int code = run(file({r}));
        EXPECT_EQ(code, c.stops ? 1 : -1);
        // The cases that pass are judged by the return code alone; the rest of the loop builds the
        // message of the failing ones.
        if (!c.stops) continue;
        // The total has two decimals, so the rejected 100.002 reads 100.00 in the message.
        const std::string message =
            lines({"", rule, "  GetRes; Warning Reservor ID R1          ",
                   "          Has a precip type total = " + std::string(c.total),
                   "          Note: Total of non negatives should be 0 for",
                   "          proration or 100% for percentage approach.",
                   "          Also cannot mix approaches (prorate and %)", "          at one reservoir"});
        EXPECT_EQ(log(), logOpen + message + stopLog);
        EXPECT_EQ(console.screen(), screenOpen + message + stopScreen);
    }
}

TEST_F(GetresTest, SwitchTwoTakesTheDeadStorageOutOfTheLastAccount) {
    const Res r{.id = "R1",
                .onoff = "2",
                .volmax = "300",
                .dead = "50",
                .accounts = {{"A", "100", "80"}, {"B", "200", "150"}}};
    // The second reservoir has the same dead storage but the default switch 1, for comparison.
    ASSERT_EQ(run(file({r, {.id = "R2", .node = "N2", .dead = "50"}})), -1);
    EXPECT_EQ(rs1.cursto(1), 180.f);
    // Only the last account of R1 gives up the 50 of dead storage, from both numbers: capacity 200
    // - 50 = 150 and content 150 - 50 = 100. The reservoir then holds 80 + 100 = 180.
    EXPECT_EQ(column(rs1.ownmax, 3), (Reals{100, 150, 100}));
    EXPECT_EQ(column(rs1.curown, 3), (Reals{80, 100, 50}));
    // Other switches keep the dead storage in the accounts.
    EXPECT_EQ(rs1.cursto(2), 50.f);
    EXPECT_EQ(rs1.vol4(2), 50.f);
    // Switch 2 counts as active, just like 1.
    EXPECT_EQ(ind.nrsact, 2);
}

TEST_F(GetresTest, SwitchTwoWithoutAccountsStops) {
    // R1's last account must not be taken for R2's.
    EXPECT_EQ(run(file({{.id = "R1"}, {.id = "R2", .node = "N2", .onoff = "2", .volmax = "0", .dead = "50",
                                       .accounts = {}}})),
              1);
    // The last account in the table at that point belongs to R1. Taking 50 from it would leave 50
    // and 0 here instead of 100 and 50.
    EXPECT_EQ(rs1.ownmax(1), 100.f);
    EXPECT_EQ(rs1.curown(1), 50.f);
    EXPECT_EQ(log(), logOpen +
                         lines({"", rule, "  GetRes; Problem Reservoir ID R2          ",
                                "          has the on/off switch 2 (dead storage taken from its last account)",
                                "          but no accounts.  Add an account or change the switch"}) +
                         stopLog);
    EXPECT_EQ(console.screen(), screenOpen + stopScreen);
}

// ---- evaporation and precipitation stations ----------------------------------------------------

TEST_F(GetresTest, AReservoirWithoutEvaporationIsAWarningWithTheRecordFound) {
    const Res noEvap{.id = "R1", .evap = {}, .prec = {{"PR1", "100"}}};
    // With a volume of 0 the empty account list adds up correctly, so the missing evaporation data
    // is the only thing to report.
    const Res lastNoEvap{.id = "R2", .node = "N2", .volmax = "0", .accounts = {}, .evap = {}, .curve = {}};
    ASSERT_EQ(run(file({noEvap, lastNoEvap})), -1);
    EXPECT_EQ(ind.numres, 2);
    EXPECT_EQ(ind.numevc, 0);
    // The record shown in the warning must still be read as the precipitation station it is;
    // showing it may not use it up.
    EXPECT_EQ(ind.numprc, 1);
    EXPECT_EQ(cid.crespr(1).view(), "PR1         ");
    // All starts are 1, so both reservoirs have an empty range.
    EXPECT_EQ(column(rs1.ievap, 3), (Ints{1, 1, 1}));
    const std::string warning1 = "  GetRes; Warning Reservoir ID R1           has no evap data";
    const std::string warning2 = "  GetRes; Warning Reservoir ID R2           has no evap data";
    // R2 is the last reservoir and has no records after its capacity
    // record: nothing to show.
    EXPECT_EQ(log(), logOpen +
                         lines({"", rule, warning1, io::formatf(weightLayout, {Id("PR1"), "100"}), "", rule,
                                warning2}) +
                         numres(2));
}

// ---- area-capacity curve -------------------------------------------------------------------------

TEST_F(GetresTest, AnEqualContentIsRaisedAndReported) {
    // Point 3 lies only 0.0005 above point 2. That counts as equal, so it is raised to the content
    // before it plus 0.002, which is 100.002.
    const Res r{.id = "R1",
                .volmax = "200",
                .accounts = {{"A", "200", "0"}},
                .curve = {{"0", "0"}, {"100", "10"}, {"100.0005", "10"}, {"200", "20"}}};
    ASSERT_EQ(run(file({r})), -1);
    EXPECT_FLOAT_EQ(rs1.contv(3, 1), 100.002f);
    // The second contents table gets the raised value as well; the two must not drift apart.
    EXPECT_FLOAT_EQ(rs1.contv2(3, 1), 100.002f);
    EXPECT_EQ(rs1.contv(4, 1), 200.f);
    EXPECT_EQ(log(), logOpen +
                         lines({"", rule,
                                "  GetRes; Warning See *.chk for details regarding: Reservoir Area Capacity "}) +
                         numres(1));
    // The report shows the point before and the raised point, each with the value as read and as
    // adjusted.
    EXPECT_EQ(chk(), lines({"", rule, "  GetRes; Warning", "    Capacity in area-capacity curve for reservoir",
                            "   R1           entry     3 is not increasing.", "    Value adjusted by   0.0020", "",
                            "            Entry       Value   Adj Value", "         ________ ___________ ___________",
                            "                2    100.0000    100.0000", "                3    100.0005    100.0020"}));
}

TEST_F(GetresTest, RaisedContentsAfterAnAccountReportGoToTheCheckFileOnly) {
    // One account of 100 in a volume of 300 brings up the account report, and with it the log's
    // pointer to the check file.
    const Res accounts{.id = "R1", .volmax = "300"};
    // Point 2 repeats the 0 of point 1 and becomes 0.002. Point 3 reads 0.002, now equals its
    // neighbour and becomes 0.004, while 5 is far enough away to stay.
    const Res flat{.id = "R2", .node = "N2", .curve = {{"0", "0"}, {"0", "0"}, {"0.002", "0"}, {"5", "1"}}};
    ASSERT_EQ(run(file({accounts, flat})), -1);
    // Each raised point is compared with the raised one before it.
    EXPECT_FLOAT_EQ(rs1.contv(2, 2), 0.002f);
    EXPECT_FLOAT_EQ(rs1.contv(3, 2), 0.004f);
    // Just the accounts pointer is expected: the log names the check file once per run, so the
    // curve report does not add a second pointer.
    EXPECT_EQ(log(), logOpen +
                         lines({"", rule,
                                "  GetRes; Warning See *.chk for details regarding: Reservoir Accounts      "}) +
                         numres(2));
    const std::string c = chk();
    EXPECT_NE(c.find("   R2           entry     2 is not increasing."), std::string::npos);
    EXPECT_NE(c.find("   R2           entry     3 is not increasing."), std::string::npos);
    EXPECT_NE(c.find("                3      0.0020      0.0040"), std::string::npos);
}

TEST_F(GetresTest, AFallingCurveStops) {
    // Both columns are checked: contents falling from 100 to 99, and areas falling from 10 to
    // 9.99. The expected lines show the two neighbouring values of the column that falls.
    struct Case {
        const char* name;
        std::vector<Point> curve;
        const char* before;
        const char* at;
    } cases[] = {
        {"content", {{"0", "0"}, {"100", "10"}, {"99", "12"}},
         "                2    100.0000", "                3     99.0000"},
        {"area", {{"0", "0"}, {"100", "10"}, {"200", "9.99"}},
         "                2     10.0000", "                3      9.9900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        EXPECT_EQ(run(file({{.id = "R1", .curve = c.curve}})), 1);
        // Nothing goes to the check file's pointer or the screen first; the reason stands in the
        // log, followed by the stop.
        EXPECT_EQ(log(), logOpen +
                             lines({"", rule, " GetRes: Problem",
                                    "         Area capacity curve for reservoir R1          ",
                                    "         is not increasing", "", "            Entry       Value",
                                    "         ________ ___________", c.before, c.at, "",
                                    "         Problem could be number of accounts specified",
                                    "         is not consistent with the ownership data"}) +
                             stopLog);
        EXPECT_EQ(console.screen(), screenOpen + stopScreen);
    }
    // Within 0.001 a falling content is not a fall: it is raised.
    again();
    // 99.9995 is 0.0005 below the point before it, so it is treated like an equal content: 100 +
    // 0.002.
    EXPECT_EQ(run(file({{.id = "R1", .curve = {{"0", "0"}, {"100", "10"}, {"99.9995", "10"}}}})), -1);
    EXPECT_FLOAT_EQ(rs1.contv(3, 1), 100.002f);
}

// ---- nodes ---------------------------------------------------------------------------------------

TEST_F(GetresTest, TwoReservoirsOnOneNodeStopNamingTheFirstPair) {
    // Two pairs clash, R2 with R3 on N2 and R1 with R4 on N1. The message names R1 and R4, as the
    // search starts from the first reservoir and not from the closest pair.
    EXPECT_EQ(run(file({{.id = "R1", .node = "N1"}, {.id = "R2", .node = "N2"}, {.id = "R3", .node = "N2"},
                        {.id = "R4", .node = "N1"}})),
              1);
    // The count of 4 comes before the message: the nodes are compared after the whole list has
    // been read.
    EXPECT_EQ(log(), logOpen + numres(4) +
                         lines({"", rule, " GetRes; Problem two reservoirs at the same river node",
                                "         Reservor IDs = R1           R4          "}) +
                         stopLog);
    EXPECT_EQ(console.screen(), screenOpen + stopScreen);
}

// ---- stops ----------------------------------------------------------------------------------------

TEST_F(GetresTest, StopsOnBadRecordsWithTheirLines) {
    // An x inside the largest volume makes the field unreadable as a number; the whole record is
    // then shown in the message.
    const std::string badVolume = io::formatf(capacityLayout, {"0", "1x0", "0", "0", "1", "1", "0", "2"});
    const std::string station = io::formatf(stationLayout, {Id("R1"), Name("res R1"), Id("N1"), "1", "", Id("")});
    const std::string badSwitch = io::formatf(stationLayout, {Id("R1"), Name("x"), Id("N1"), "on", "", Id("")});
    // Announces one account, so the end mark that follows is met inside a reservoir. There it is
    // an error, while between reservoirs it just ends the list.
    const std::string oneAccount = io::formatf(capacityLayout, {"0", "100", "0", "0", "1", "0", "0", "0"});
    // The curve case states 3 points but writes 2, so the reader runs into the end of the file.
    // "screenToo" marks the one case whose message is repeated on the screen; the others appear
    // there only as the stop lines.
    struct Case {
        const char* name;
        std::string text;
        std::string message;
        bool screenToo;
    } cases[] = {
        {"river node not in the network", file({{.id = "R1"}, {.id = "R2", .node = "NOPE"}}),
         lines({"", rule, " GetRes; Problem.",
                "   Reservoir R2           not found in the network (*.rin) file   at location NOPE        "}),
         true},
        {"end of file after the station record", file({}) + station + "\n",
         lines({"", rule, " GetRes; Problem. End of file #    3 encountered", "         File name: res.res"}), false},
        {"end of file in the curve", file({{.id = "R1", .ncap = "3"}}),
         lines({"", rule, " GetRes; Problem. End of file #    3 encountered", "         File name: res.res"}), false},
        {"end mark in the accounts", file({}) + station + "\n" + oneAccount + "\n\x1a\n",
         lines({"", rule, " GetRes; Problem. End of file #    3 encountered", "         File name: res.res"}), false},
        {"a letter in a number", file({}) + station + "\n" + badVolume + "\n",
         lines({"", rule, " GetRes; Problem reading file #    3", "   File name: res.res",
                "   Problem record (next line):", badVolume}),
         false},
        {"a letter in the switch", file({}) + badSwitch + "\n",
         lines({"", rule, " GetRes; Problem reading file #    3", "   File name: res.res",
                "   Problem record (next line):", badSwitch}),
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        EXPECT_EQ(run(c.text), 1);
        EXPECT_EQ(log(), logOpen + c.message + stopLog);
        EXPECT_EQ(console.screen(), screenOpen + (c.screenToo ? c.message : "") + stopScreen);
    }
}

TEST_F(GetresTest, StopsWhenAFileCannotBeHad) {
    // The heading is written before the file is opened, but the line with its name only after
    // that, so logOpen cannot be used here.
    charx.filreg(slotReservoirStation) = "none.res";
    EXPECT_EQ(stopCode([] { getres(1, 0, maxsta); }), 1);
    EXPECT_EQ(log(), lines({rule, "  GetRes; Reservoir Station File (*.res) ", "", rule,
                            "  GetRes; Problem opening file: none.res"}) +
                         stopLog);
    EXPECT_EQ(console.screen(), screenOpen + stopScreen);

    // The sequential response file at its end.
    again();
    // The response file is open but empty, so no name can be read. The message then gives unit 1
    // and the general name *.rsp.
    ind.infile = 0;
    openText("data.rsp", "", 1);
    EXPECT_EQ(stopCode([] { getres(1, 0, maxsta); }), 1);
    EXPECT_EQ(log(), lines({rule, "  GetRes; Reservoir Station File (*.res) ", "", rule,
                            " GetRes; Problem. End of file #    1 encountered", "         File name: *.rsp"}) +
                         stopLog);
}

// ---- limits ----------------------------------------------------------------------------------------

// n accounts, evaporation stations, precipitation stations or points.
std::vector<Account> accounts(int n) { return std::vector<Account>(std::size_t(n), Account{"A", "1", "0"}); }
std::vector<Station> stations(int n) { return std::vector<Station>(std::size_t(n), Station{"S", "1"}); }
// Contents go up by 10 and areas by 1, so no point is raised or rejected: rising(3) is 0, 10, 20
// with areas 0, 1, 2.
std::vector<Point> rising(int n) {
    std::vector<Point> p;
    for (int j = 0; j < n; ++j) p.push_back({std::to_string(10 * j), std::to_string(j)});
    return p;
}

TEST_F(GetresTest, EachTableTakesExactlyItsLimitAndStopsAtOneMore) {
    // The entries split between two reservoirs: the limit is on the total.
    const auto twoRes = [](int n, auto part) {
        // Both start empty with a volume of 0, so that only the table under test fills up.
        Res a{.id = "R1", .node = "N1", .volmax = "0", .accounts = {}, .evap = {}};
        Res b{.id = "R2", .node = "N2", .volmax = "0", .accounts = {}, .evap = {}};
        // The split of 300 and 255 or 256 keeps each reservoir well below 555 by itself; just the
        // sum over both reaches or passes the limit.
        part(a, 300);
        part(b, n - 300);
        return std::vector<Res>{a, b};
    };
    struct Table {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*part)(Res&, int);
        std::string message;  // of limit + 1
    } tables[] = {
        {"accounts",
         [](Res& r, int n) {
             r.accounts = accounts(n);
             // Each account has a capacity of 1, so a volume of n matches their sum and the
             // account check stays quiet.
             r.volmax = std::to_string(n);
         },
         " GetRes; Problem\n   TOO MANY RESERVOIR OWNERSHIPS   556 MAXIMUM =   555\n"},
        {"evaporation", [](Res& r, int n) { r.evap = stations(n); },
         "  GetRes; Problem\n    Too MANY EVAPO. COMBINATIONS   556 MAXIMUM =   555\n"},
        {"precipitation", [](Res& r, int n) { r.prec = stations(n); },
         " GetRes; Problem\n   Too MANY RAINFALL COMBINATIONS   556 MAXIMUM =   555\n"},
    };
    for (const Table& t : tables) {
        for (int n : {555, 556}) {
            SCOPED_TRACE(testing::Message() << t.name << " " << n);
            again();
            const std::vector<Res> rs = twoRes(n, t.part);
            const int code = run(rs[0].text() + rs[1].text());
            if (n == 555) {
                EXPECT_EQ(code, -1);
                EXPECT_EQ(ind.numres, 2);
                continue;
            }
            EXPECT_EQ(code, 1);
            const std::string message = "\n" + rule + "\n" + t.message;
            // Only the end is compared, as the rows without evaporation stations also bring
            // warnings into the log before the stop.
            EXPECT_TRUE(log().ends_with(message + stopLog)) << log();
            EXPECT_EQ(console.screen(), screenOpen + message + stopScreen);
        }
    }
    // Points of one reservoir's curve.
    for (int n : {555, 556}) {
        // This limit holds for a single curve, so one reservoir is enough and the message names
        // it.
        SCOPED_TRACE(testing::Message() << "points " << n);
        again();
        const int code = run(file({{.id = "R1", .curve = rising(n)}}));
        if (n == 555) {
            EXPECT_EQ(code, -1);
            EXPECT_EQ(rs1.nrcap(1), 555);
            // Point 555 has the content 10 * 554 = 5540, which shows that the last place of the
            // table is really filled.
            EXPECT_EQ(rs1.contv(555, 1), 5540.f);
            continue;
        }
        EXPECT_EQ(code, 1);
        const std::string message = lines({"", rule, " GetRes; Problem",
                                           "   Too MANY AREA CAPACITY POINTS   556 MAXIMUM =   555",
                                           "   for reservoir ID R1          "});
        EXPECT_EQ(log(), logOpen + message + stopLog);
        EXPECT_EQ(console.screen(), screenOpen + message + stopScreen);
    }
}

TEST_F(GetresTest, NegativeCountsStop) {
    // The negative number is stated in the capacity record through the optional counts, while the
    // real entries still follow it. The sign must be caught before the number is used as a loop
    // limit or added to a pointer.
    struct Case {
        const char* name;
        Res r;
        const char* line;
    } cases[] = {
        {"accounts", {.id = "R1", .nown = "-1"}, "   Reservoir R1           has a negative number of accounts =    -1"},
        {"evaporation", {.id = "R1", .nevap = "-2"},
         "   Reservoir R1           has a negative number of evaporation stations =    -2"},
        {"precipitation", {.id = "R1", .nprec = "-1"},
         "   Reservoir R1           has a negative number of precipitation stations =    -1"},
        {"points", {.id = "R1", .ncap = "-1"},
         "   Reservoir R1           has a negative number of area capacity points =    -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        EXPECT_EQ(run(file({c.r})), 1);
        const std::string message = lines({"", rule, " GetRes; Problem", c.line});
        EXPECT_EQ(log(), logOpen + message + stopLog);
        EXPECT_EQ(console.screen(), screenOpen + message + stopScreen);
    }
}

TEST_F(GetresTest, TakesExactlyMaxresReservoirs) {
    // Each reservoir needs a node of its own, or the check for shared nodes would stop the run;
    // basin has only six.
    network(chain(600));
    std::string many;
    // The text grows by one reservoir per turn. At maxres it is run and must pass; the last turn
    // adds one more, and the run after the loop must stop.
    for (int i = 1; i <= maxres + 1; ++i) {
        const std::string k = std::to_string(i);
        // One evaporation station each avoids the missing data warning and fills that table to its
        // limit of 555 too. The empty accounts and curve keep the records few.
        many += Res{.id = "R" + k, .node = "K" + k, .volmax = "0", .accounts = {}, .evap = {{"E", "1"}}, .curve = {}}
                    .text();
        if (i == maxres) {
            ASSERT_EQ(run(many), -1);
            EXPECT_EQ(ind.numres, maxres);
            EXPECT_EQ(ind.numevc, maxres);
            // The pointer table needs one place more than there are reservoirs, to close the range
            // of the last one.
            EXPECT_EQ(rs1.ievap(maxres + 1), maxres + 1);
            EXPECT_EQ(sy2b.irsord(1, maxres), maxres);
            EXPECT_EQ(callcom.icalst(maxres), 7500 + maxres);
            again();
        }
    }
    EXPECT_EQ(run(many), 1);
    const std::string message = lines({"", rule, " GetRes; Problem ", "   Too MANY RESERVOIRS, MAXIMUM =   555"});
    // The log also holds other lines before the stop, so just its end is compared.
    EXPECT_TRUE(log().ends_with(message + stopLog));
    EXPECT_EQ(console.screen(), screenOpen + message + stopScreen);
}

// ---- the return file ---------------------------------------------------------------------------------

TEST_F(GetresTest, ReturnEntriesAreGroupedByReservoirAndTheirNodesRegisteredFirst) {
    // R2 comes first in the file and R1 is split by a comment, so the result is right only if the
    // entries are sorted by reservoir. One record uses commas in place of blanks.
    returns("# returns\nR2 N4 100 1\nR1 N3 40 2\n# more\nR1,N4,60,3\n");
    ind.nstrnd = 0;
    ASSERT_EQ(run(file({{.id = "R1", .node = "N1"}, {.id = "R2", .node = "T1"}, {.id = "R3", .node = "N2"}})), -1);
    EXPECT_EQ(plancom.nrtnrs, 3);
    // R1 has entries 1 and 2, R2 has entry 3 and R3 has none: its start, 4, equals the closing
    // pointer.
    EXPECT_EQ(column(plancom.nrtnr, 4), (Ints{1, 3, 4, 4}));
    // Within a reservoir the order of the file is kept: N3 before N4 for R1, then N4 for R2. The
    // percents and the delay tables below move along with their entry.
    EXPECT_EQ(column(plancom.irnstr, 3), (Ints{N3, N4, N4}));
    EXPECT_EQ(column(plancom.pcttotr, 3), (Reals{40, 60, 100}));
    EXPECT_EQ(column(plancom.idlytbr, 3), (Ints{2, 3, 1}));
    // The two receiving nodes, in node order.
    EXPECT_EQ(ind.nstrnd, 2);
    // N4 receives from two reservoirs but is registered once; iordnd leads back from a node to its
    // place in this list.
    EXPECT_EQ(column(sy2.istrnd, 2), (Ints{N3, N4}));
    EXPECT_EQ(sy2.iordnd(N3), 1);
    EXPECT_EQ(sy2.iordnd(N4), 2);
    EXPECT_FALSE(io::isOpen(55));

    const std::string l = log();
    const std::string opening = logOpen + numres(3) +
                                lines({rule, "  GetRes; Reservoir Station Return File (*.rrf) ",
                                       "    Reservoir Return Flow (*.rrf) ", "    res.rrf"});
    EXPECT_TRUE(l.starts_with(opening)) << l;
    EXPECT_EQ(console.screen(), screenOpen + lines({rule, "  GetRes; Reservoir Station Return File (*.rrf) "}));
}

TEST_F(GetresTest, ReturnNodesFollowThoseAnEarlierReaderRegistered) {
    returns("R1 N3 100 1\n");
    // Stands in for a reader that has already put N3 in the list at place 1.
    ind.nstrnd = 1;
    sy2.istrnd(1) = N3;
    sy2.iordnd(N3) = 1;
    ASSERT_EQ(run(file({{.id = "R1"}})), -1);
    EXPECT_EQ(ind.nstrnd, 2);
    // The node is added again behind the earlier entry and not merged with it; iordnd then points
    // to the new place, 2.
    EXPECT_EQ(sy2.istrnd(2), N3);
    EXPECT_EQ(sy2.iordnd(N3), 2);
}

TEST_F(GetresTest, TheStructureNodeListTakesExactlyItsLimit) {
    // Two nodes are added in both runs: 1723 + 2 fits the 1725 places exactly, and 1724 + 2 = 1726
    // is one too many.
    for (int before : {maxrtnst - 2, maxrtnst - 1}) {
        SCOPED_TRACE(before);
        again();
        returns("R1 N3 50 1\nR1 N4 50 1\n");
        // Setting the count is enough; the places before it are not filled.
        ind.nstrnd = before;
        const int code = run(file({{.id = "R1"}}));
        if (before == maxrtnst - 2) {
            EXPECT_EQ(code, -1);
            EXPECT_EQ(ind.nstrnd, maxrtnst);
            EXPECT_EQ(sy2.istrnd(maxrtnst), N4);
            continue;
        }
        EXPECT_EQ(code, 1);
        EXPECT_TRUE(log().ends_with(lines({"", rule,
                                           " GetRes; Problem. Number of return stations =  1726         Exceeds the "
                                           "dimension =  1725",
                                           " Reconmend you revise the common block size"}) +
                                    stopLog))
            << log();
        // The reason is in the log only; the screen shows the heading of the return file and then
        // the stop.
        EXPECT_EQ(console.screen(), screenOpen + lines({rule, "  GetRes; Reservoir Station Return File (*.rrf) "}) +
                                        stopScreen);
    }
}

TEST_F(GetresTest, TheReturnTableTakesExactlyItsLimit) {
    std::string entries;
    // The limit is on entries, so all may name the same reservoir and node; the shares of 0.1 keep
    // their sum below 100, at 55.5.
    for (int i = 1; i <= maxrtnrs; ++i) entries += "R1 N3 0.1 1\n";
    // Comments and blank records after the last entry are not entries.
    for (const std::string& tail : {std::string(""), std::string("\n# end\n  \n")}) {
        SCOPED_TRACE(testing::Message() << "tail of " << tail.size());
        again();
        returns(entries + tail);
        ASSERT_EQ(run(file({{.id = "R1"}})), -1);
        EXPECT_EQ(plancom.nrtnrs, maxrtnrs);
        // Reservoir 1 owns all entries, so its range closes at 555 + 1.
        EXPECT_EQ(plancom.nrtnr(2), maxrtnrs + 1);
    }
    again();
    // The comment before the surplus entry shows that reading goes on past a full table, and that
    // only a further real entry stops it.
    returns(entries + "# one more\nR1 N4 0.1 1\n");
    EXPECT_EQ(run(file({{.id = "R1"}})), 1);
    const std::string message =
        lines({"", rule, " GetRes; Problem", "   Too MANY RESERVOIR RETURN ENTRIES, MAXIMUM =   555"});
    EXPECT_TRUE(log().ends_with(message + stopLog));
    EXPECT_EQ(console.screen(), screenOpen + lines({rule, "  GetRes; Reservoir Station Return File (*.rrf) "}) +
                                    message + stopScreen);
}

TEST_F(GetresTest, AMissingReturnFileStops) {
    charx.filreg(slotReservoirReturn) = "none.rrf";
    EXPECT_EQ(run(file({{.id = "R1"}})), 1);
    // The reservoirs are read and counted before the return file is opened, so the count line
    // stands above the problem. As with the station file, the name line is missing because the
    // file did not open.
    EXPECT_EQ(log(), logOpen + numres(1) +
                         lines({rule, "  GetRes; Reservoir Station Return File (*.rrf) ",
                                "    Reservoir Return Flow (*.rrf) ", "", rule,
                                "  GetRes; Problem opening file: none.rrf"}) +
                         stopLog);
}

}  // namespace
}  // namespace tav
