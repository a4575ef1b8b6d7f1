/*
 * Runs the ID lookup and follow-on record reads behind oprfind against small tables and checks the
 * result, stop code, log and switches they leave. The fixture fills the shared tables through
 * world(), and most tests go through find(), which packs the rule and lookup options, calls
 * oprfind and catches a stop as a code. Expected messages are built by small text helpers and
 * compared with the whole log, so an extra or missing line fails a test. The tables are global
 * state that outlives fresh(), so cases that need switches back at their starting values call
 * world() again after it. Tests of follow-on records first put text on the operating-rule unit,
 * then read the line after it to prove how much was consumed.
 */
#include "oprinput/oprfind.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using Id = io::Text<12>;
using testkit::lines;
using Ints = std::vector<std::int32_t>;

// An ID as the messages print it: all 12 characters.
std::string v(std::string_view id) { return std::string(Id(id).view()); }

// The second line of nearly every expected message, after a blank one; tests append their own text
// to it.
const std::string rule(rule72());
const std::string stopLine = "  Stopped in Oprfind, see the log file (*.log)";
const std::string stopLog = stopLine + "\n";
// A stop shows on the screen as its last log line followed by the stop code, while the log holds
// the full message before that line.
const std::string stopScreen = lines({stopLine, "Stop 1"});

// The rule being read and its ID.
constexpr std::int32_t K = 4;
// Must stay equal to the ID that world() stores at position K, since the earlier-rule tests rely
// on OP4 being the rule's own entry.
const char* const ruleId = "OP4";

using Kind = OprKind;

// The rule and the lookup of a call; the defaults are those of a plain
// search for rule K of type 3.
struct Args {
    // Count field, used by the follow-on record kinds. A positive value counts structures, except
    // that 12 means twelve monthly codes; from -13 down it means twelve codes plus iabs(n)-12
    // structures, so -14 gives two.
    std::int32_t n = 0;
    std::int32_t k = K;
    // Differs from the default of a bare lookup, which switches nothing: here a right that is off
    // also switches rule K off.
    OnMode on = OnMode::follow;
    bool check = false;
    Missing missing = Missing::stop;
    std::int32_t account = 0;
    std::int32_t type = 3;
};

// When the call stops, the assignment in find() is never reached, so index, pos and account keep
// their defaults and just the code is meaningful.
struct Result : OprFound {
    int code = -1;  // the stop code, -1 none
};

class OprfindTest : public FrameTest {
protected:
    // GoogleTest builds a new fixture for each test, so every test starts from these table values
    // even when the one before it changed switches or IDs.
    OprfindTest() { world(); }

    // One or more entries of every table; the second of each is off.
    static void world() {
        ind.numsta = 3;
        cid.cstaid(1) = "N1";
        cid.cstaid(2) = "N2";
        // N1 stands at positions 1 and 3, so a search that kept the last match would return 3
        // instead of 1.
        cid.cstaid(3) = "N1";

        ind.numifr = 2;
        cid.cifsid(1) = "I1";
        ifr.ifrson(1) = 1;
        cid.cifsid(2) = "I2";
        ifr.ifrson(2) = 0;

        // R1 has two accounts, R2 one.
        ind.numres = 2;
        cid.cresid(1) = "R1";
        rs1.iressw(1) = 1;
        cid.cresid(2) = "R2";
        rs1.iressw(2) = 0;
        // Running start positions of the accounts: a reservoir owns the entries from its own start
        // up to the next one's. R1 has 3 - 1 = 2 accounts and R2 has 4 - 3 = 1, which is why a
        // third value is needed for two reservoirs.
        rs1.nowner(1) = 1;
        rs1.nowner(2) = 3;
        rs1.nowner(3) = 4;

        // D1 twice: searches take the first, intervening structures the last.
        ind.numdiv = 3;
        cid.cdivid(1) = "D1";
        dv1.idvon(1) = 1;
        cid.cdivid(2) = "D2";
        dv1.idvon(2) = 0;
        cid.cdivid(3) = "D1";
        dv1.idvon(3) = 1;

        wel.numdivw = 2;
        wel.cdividw(1) = "W1";
        wel.idvonw(1) = 1;
        wel.cdividw(2) = "W2";
        wel.idvonw(2) = 0;

        // A plan whose switch rounds to 0 is off.
        plancom.nplan = 2;
        cid.cplnid(1) = "P1";
        plancom.pon(1) = 1;
        cid.cplnid(2) = "P2";
        plancom.pon(2) = 0.4f;

        ind.numfrr = 2;
        cid.crifid(1) = "IR1";
        ifr.iifron(1) = 1;
        cid.crifid(2) = "IR2";
        ifr.iifron(2) = 0;
        ind.numrsr = 2;
        cid.crrsid(1) = "RR1";
        rs1.irsrsw(1) = 1;
        cid.crrsid(2) = "RR2";
        rs1.irsrsw(2) = 0;
        ind.numdvr = 2;
        cid.cridid(1) = "DR1";
        dv4.idvron(1) = 1;
        cid.cridid(2) = "DR2";
        dv4.idvron(2) = 0;
        welr.numdvrw = 6;
        // The IDs are chosen to trip a plain prefix search: ST10W1 comes before ST1W01, so looking
        // for structure ST1 by its first letters would give 3 instead of 4. WXW1 has a W inside
        // its structure part, and ST2.1 separates its suffix with a dot.
        const char* wr[] = {"WR1", "WR2", "ST10W1", "ST1W01", "WXW1", "ST2.1"};
        const Ints wsw = {1, 0, 1, 1, 0, 1};
        for (int l = 1; l <= 6; ++l) {
            welc.crigidw(l) = wr[l - 1];
            welr.idvrsww(l) = wsw[std::size_t(l - 1)];
        }

        // Rules 1..3 come before the one being read (4); 5 after it.
        ind.numopr = 5;
        const char* ids[] = {"OP1", "OP2", "OP3", "OP4", "OP5"};
        // Types 11 and 19 are the ones a carrier lookup accepts; OP3 has type 1 so that an ID that
        // exists but has the wrong type can be tested.
        const Ints types = {11, 19, 1, 3, 11};
        const Ints sw = {1, 0, 0, 1, 1};
        for (int j = 1; j <= 5; ++j) {
            cid.corid(j) = ids[j - 1];
            opr2.ityopr(j) = types[std::size_t(j - 1)];
            opr2.ioprsw(j) = sw[std::size_t(j - 1)];
            // A distinct source for each rule, so a carrier result shows which rule it came from:
            // OP2 gives -20.
            opr2.iopsou(1, j) = 10 * j;
        }
        // The name is printed in the table of rights that are off, so fyiRow() must carry the same
        // text.
        names.nameo(K) = "Rule four";
    }

    static Result find(Kind kind, std::string_view id, Args a = {}) {
        Result r;
        // A new row counter for each call, so a lookup that lists a right prints the header and
        // starts again at row 1. Numbering across calls needs one counter shared by the caller.
        std::int32_t nfyi = 0;
        const OprRule rule{a.type, a.k, Id(ruleId), nfyi};
        const OprLookup how{.n = a.n, .on = a.on, .account = a.account, .checkAccount = a.check, .missing = a.missing};
        // Assigns just the OprFound part of the result, because oprfind returns the base type and
        // the stop code is stored separately.
        r.code = stopCode([&] { static_cast<OprFound&>(r) = oprfind(rule, kind, Id(id), how); });
        return r;
    }
    // The follow-on records of the rule, on the operating-rule unit.
    void records(const std::string& text) { openText("rule.opr", text, oprUnit); }
};

// ---- river nodes ----------------------------------------------------------------------------

TEST_F(OprfindTest, RiverNodesAreFoundFirstMatchAndAMissingOneAlwaysStops) {
    Result r = find(Kind::riverNode, "N1");
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.index, 1);
    EXPECT_EQ(r.pos, 1);
    EXPECT_EQ(find(Kind::riverNode, "N2").index, 2);
    EXPECT_EQ(log(), "");

    // For river nodes the missing mode has no effect: quiet and report stop with the same message
    // as stop.
    for (Missing m : {Missing::stop, Missing::quiet, Missing::report}) {
        SCOPED_TRACE(int(m));
        fresh();
        EXPECT_EQ(find(Kind::riverNode, "NX", {.missing = m}).code, 1);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Problem with Right ID " + v(ruleId),
                                " Source Stream ID = " + v("NX") + " in operations file (*.opr) ",
                                " is not in the steam network file (*.rin)"}) +
                             stopLog);
        EXPECT_EQ(console.screen(), stopScreen);
    }
}

// ---- stations and plans -----------------------------------------------------------------------

struct Station {
    // One row of the station tests: an ID that is on at position 1, one that is off at position 2,
    // and the words the messages use for that kind.
    Kind kind;
    const char* on;    // found, switched on
    const char* off;   // found, switched off
    const char* what;  // the not-found message
    const char* file;
    const char* source;  // the warning
};
// The order matters: the missing-station test pairs these rows by index with its own list of table
// sizes.
const Station stations[] = {
    {Kind::instream, "I1", "I2", "Instream", "(*.ifs)", "Isf"},
    {Kind::reservoir, "R1", "R2", "Reservoir", "(*.res)", "Res"},
    {Kind::diversion, "D1", "D2", "Diversion", "(*.dds)", "Div"},
    {Kind::well, "W1", "W2", "Well", "(*.wel)", "Well"},
    {Kind::plan, "P1", "P2", "Plan", "(*.pln)", "Plan"},
};

// Expected text for an ID that is not in its table. The count is the number of entries the table
// holds, so it changes with the fixture's sizes; the stop line is left out because report mode
// logs this text and returns.
std::string notFound(std::string_view what, std::string_view file, std::string_view id, int count) {
    const std::string w(what);
    return lines({"", rule, "  Oprfind; Problem  with Right ID = " + v(ruleId),
                  " The Destination or Source or Reuse type = " + w, " with ID = " + v(id),
                  " is not in the " + w + " file " + std::string(file), " Remember enter NA if none are required",
                  " Number of entries read from the file = " + std::to_string(count)});
}

TEST_F(OprfindTest, StationsAreFoundWarnedWhenOffAndNeverSwitchAnything) {
    for (const Station& s : stations) {
        SCOPED_TRACE(int(s.kind));
        fresh();
        world();
        // (An instream station's one account.)
        Result r = find(s.kind, s.on, {.on = OnMode::control, .account = 1});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.index, 1);
        EXPECT_EQ(r.pos, 1);
        EXPECT_EQ(log(), "");

        // Control mode is the strictest choice here, as it would turn off a right or a rule
        // elsewhere; for a station it leads to no more than a warning. Type 27 shows that the rule
        // type in the message is the one passed in.
        r = find(s.kind, s.off, {.on = OnMode::control, .account = 1, .type = 27});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.index, 2);
        EXPECT_EQ(r.pos, 2);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Warning Operating Right " + v(ruleId) + " Type 27",
                                "Has a source " + std::string(s.source) + " ID      =    " + v(s.off),
                                "That is turned off"}));
        // The rule stays on although its source is off; for stations the caller gets the warning
        // and nothing is switched.
        EXPECT_EQ(opr2.ioprsw(K), 1);
        EXPECT_EQ(console.screen(), "");
    }
    // A plan is on from a switch that rounds to 1.
    fresh();
    // Half is the lowest switch tried that counts as on: 0.5 rounds to 1 and gives no warning,
    // while the 0.4 set by world() rounds to 0.
    plancom.pon(2) = 0.5f;
    EXPECT_EQ(find(Kind::plan, "P2").code, -1);
    EXPECT_EQ(log(), "");
}

TEST_F(OprfindTest, TheFirstOfTwoEqualStructureIdsIsFound) {
    // Moves the pair of equal IDs to positions 2 and 3, so the expected 2 proves that the first
    // match is taken and not simply entry 1.
    cid.cdivid(1) = "DX";
    cid.cdivid(2) = "D1";
    EXPECT_EQ(find(Kind::diversion, "D1").index, 2);
}

TEST_F(OprfindTest, AMissingStationStopsReturnsQuietlyOrIsReportedByTheStopMode) {
    // Table sizes in the order of the stations list; diversions have three entries because D1 is
    // stored twice.
    const int counts[] = {2, 2, 3, 2, 2};
    for (std::size_t i = 0; i < std::size(stations); ++i) {
        const Station& s = stations[i];
        SCOPED_TRACE(int(s.kind));
        fresh();
        Result r = find(s.kind, "NONE", {.missing = Missing::stop});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(log(), notFound(s.what, s.file, "NONE", counts[i]) + stopLog);
        EXPECT_EQ(console.screen(), stopScreen);

        fresh();
        // A quiet miss returns index 0 and pos -1 and hands the account back as given, here 5, so
        // it does not get the value 1 that some kinds set on a match.
        r = find(s.kind, "NONE", {.missing = Missing::quiet, .account = 5});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.index, 0);
        EXPECT_EQ(r.pos, -1);
        EXPECT_EQ(r.account, 5);
        EXPECT_EQ(log(), "");

        // -1 reports and returns for wells only.
        fresh();
        r = find(s.kind, "NONE", {.missing = Missing::report});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.index, 0);
        // The other station kinds treat report like quiet: they return not found and log nothing.
        EXPECT_EQ(log(), s.kind == Kind::well ? notFound(s.what, s.file, "NONE", counts[i]) : "");
    }
}

TEST_F(OprfindTest, AnEmptyTableStopsEvenWhenNotFoundMayReturnButPlansNeverStop) {
    // An empty table is handled apart from an ID that is missing from a filled one: quiet mode
    // returns in the second case but stops here, and the message gives 0 entries.
    ind.numres = 0;
    EXPECT_EQ(find(Kind::reservoir, "R1", {.missing = Missing::quiet}).code, 1);
    EXPECT_EQ(log(), notFound("Reservoir", "(*.res)", "R1", 0) + stopLog);

    fresh();
    welr.numdvrw = 0;
    EXPECT_EQ(find(Kind::wellRight, "WR1", {.missing = Missing::report}).code, 1);
    EXPECT_EQ(log(), notFound("W-Right", "(*.wer)", "WR1", 0) + stopLog);

    fresh();
    // With no plans at all the lookup returns not found even in stop mode, whereas a missing ID in
    // a table that has plans does stop.
    plancom.nplan = 0;
    const Result r = find(Kind::plan, "P1", {.missing = Missing::stop});
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.pos, -1);
    EXPECT_EQ(log(), "");
}

// ---- accounts ----------------------------------------------------------------------------------

TEST_F(OprfindTest, AReservoirAccountMustBeOneOfTheReservoirsAccounts) {
    struct Case {
        std::int32_t acc;
        // The size of the account must lie between 1 and the reservoir's number of accounts, 2 for
        // R1. The sign is accepted and returned unchanged, so -2 passes and comes back as -2,
        // while 0, 3 and -3 stop.
        bool ok;
    } cases[] = {{1, true}, {2, true}, {-2, true}, {-1, true}, {0, false}, {3, false}, {-3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acc);
        fresh();
        const Result r = find(Kind::reservoir, "R1", {.check = true, .account = c.acc});
        if (c.ok) {
            EXPECT_EQ(r.code, -1);
            EXPECT_EQ(r.index, 1);
            EXPECT_EQ(r.account, c.acc);
            continue;
        }
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(log(), lines({"", rule, "  OprFind; Problem with *.opr rule ID = " + v(ruleId),
                                "It has a source or destination account = " + std::to_string(c.acc),
                                "which is not associated with this reservoir",
                                "Reconmend you revise the reservoir data (*.res)", "or operating rule (*.opr) data"}) +
                             stopLog);
    }
    // R2 has one account; without the check any account passes.
    fresh();
    // Account 2 is valid for R1 but not for R2, so the limit comes from the reservoir that was
    // found and not from the table as a whole.
    EXPECT_EQ(find(Kind::reservoir, "R2", {.check = true, .account = 2}).code, 1);
    fresh();
    EXPECT_EQ(find(Kind::reservoir, "R1", {.check = false, .account = 7}).code, -1);
}

TEST_F(OprfindTest, InstreamStructureAndWellAccountsMustBeOneAndSomeAreSetToOne) {
    struct Case {
        Kind kind;
        const char* id;
        // Whether a match replaces an unchecked account by 1. A well turns 5 into 1, a diversion
        // keeps the 5; the instream value is not used, because that kind stops on 5.
        bool setsOne;
    } cases[] = {{Kind::instream, "I1", true}, {Kind::diversion, "D1", false}, {Kind::well, "W1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        fresh();
        Result r = find(c.kind, c.id, {.check = true, .account = 2});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(log(), lines({"", rule,
                                " Oprfind; Problem with *.opr rule ID = " + v(ruleId) + " Oprfind type " +
                                    std::to_string(int(c.kind)),
                                "Destination account = 2 but it should be 1"}) +
                             stopLog);
        fresh();
        EXPECT_EQ(find(c.kind, c.id, {.check = true, .account = 1}).code, -1);
        // An instream station refuses any account but 1 even without the check, so the unchecked
        // case below would stop for it.
        if (c.kind == Kind::instream) continue;
        r = find(c.kind, c.id, {.check = false, .account = 5});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.account, c.setsOne ? 1 : 5);
    }
    // An instream station has one account whether the account is checked
    // or not.
    for (std::int32_t acc : {0, 2, -1}) {
        SCOPED_TRACE(acc);
        fresh();
        const Result r = find(Kind::instream, "I1", {.check = false, .account = acc});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(log(), lines({"", rule, " Oprfind; Problem with *.opr rule ID = " + v(ruleId) + " Oprfind type 1",
                                "Destination account = " + std::to_string(acc) + " but it should be 1"}) +
                             stopLog);
    }
    fresh();
    const Result one = find(Kind::instream, "I1", {.check = false, .account = 1});
    EXPECT_EQ(one.code, -1);
    EXPECT_EQ(one.account, 1);
    // A plan found sets the account to 1 as well.
    EXPECT_EQ(find(Kind::plan, "P1", {.account = 0}).account, 1);
    // The account is set by a match alone: a plan that is not found leaves the 0 as it was.
    EXPECT_EQ(find(Kind::plan, "NONE", {.missing = Missing::quiet, .account = 0}).account, 0);
}

// ---- rights ------------------------------------------------------------------------------------------

const std::string fyiHeader =
    lines({"", rule, "  OprFind; FYI the following Rights are off because", "           1. the source is off,",
           "           2. the on date is after the starting year,", "           3. the user set iopsou(4,k)=1, or",
           "           4. Tavilent expects this right to be controlled", "              by an operating rule.", "",
           "      # Type Rule ID      Rule Name                Source ID     Swch  Pos Turned Off",
           "  _____ ____ ____________ ________________________ ____________  ____ ____ ____________"});

// One row of the table of rights that are off: row number, rule type, rule ID and name, then the
// source with its switch and position, and last the ID that was turned off. The type is fixed at
// 3, so it fits lookups made with the default type.
std::string fyiRow(int row, std::string_view source, int sw, int pos, std::string_view off) {
    return io::formatf("(2x,i5,i5,1x,a12,1x,a24,1x,a12,1x,2i5,1x,a12)",
                       {row, 3, Id(ruleId), io::Text<24>("Rule four"), Id(source), sw, pos, Id(off)}) +
           "\n";
}

// One row of the right tests. The on ID is found switched on, the off ID is found at offPos
// switched off.
struct RightKind {
    Kind kind;
    const char* on;
    const char* off;
    std::int32_t offPos;
    // True for reservoir and diversion rights. Instream and well rights are turned off too, but
    // without a row in the log.
    bool secondRow;  // a right the rule turns off is listed
};
const RightKind rights[] = {
    {Kind::instreamRight, "IR1", "IR2", 2, false},  {Kind::reservoirRight, "RR1", "RR2", 2, true},
    {Kind::diversionRight, "DR1", "DR2", 2, true}, {Kind::wellRight, "WR1", "WR2", 2, false},
    {Kind::wellRightOfStructure, "ST1", "WX", 5, false},
};

// Gives the switch entry that belongs to a kind. Both well kinds use the same table, since they
// differ in how the ID is matched and not in what is switched.
std::int32_t& rightSwitch(Kind kind, std::int32_t l) {
    switch (kind) {
        case Kind::instreamRight: return ifr.iifron(l);
        case Kind::reservoirRight: return rs1.irsrsw(l);
        case Kind::diversionRight: return dv4.idvron(l);
        default: return welr.idvrsww(l);
    }
}

TEST_F(OprfindTest, ARuleWhoseRightIsOffIsSwitchedOffAndAControlledRightIsTurnedOff) {
    for (const RightKind& rk : rights) {
        SCOPED_TRACE(int(rk.kind));
        // Structure ST1 matches right ST1W01 at position 4; the on IDs of the other kinds are at
        // position 1.
        const std::int32_t onPos = rk.kind == Kind::wellRightOfStructure ? 4 : 1;
        const std::string offRight(welc.crigidw(5).view());

        // On-mode -1 switches nothing.
        fresh();
        world();
        Result r = find(rk.kind, rk.off, {.on = OnMode::never});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.index, rk.offPos);
        EXPECT_EQ(r.pos, rk.offPos);
        EXPECT_EQ(opr2.ioprsw(K), 1);
        EXPECT_EQ(log(), "");
        // Neither direction switches anything in this mode: the off right left the rule on, and
        // the right that is on keeps its 1.
        r = find(rk.kind, rk.on, {.on = OnMode::never});
        EXPECT_EQ(rightSwitch(rk.kind, onPos), 1);

        // On-mode 0: a right that is off switches the rule off.
        r = find(rk.kind, rk.on, {.on = OnMode::follow});
        EXPECT_EQ(r.index, onPos);
        EXPECT_EQ(opr2.ioprsw(K), 1);
        EXPECT_EQ(log(), "");
        // The off right takes the rule with it: rule K goes from 1 to 0, the right itself keeps
        // its 0, and the row names the rule as the thing turned off.
        r = find(rk.kind, rk.off, {.on = OnMode::follow});
        EXPECT_EQ(opr2.ioprsw(K), 0);
        EXPECT_EQ(rightSwitch(rk.kind, rk.offPos), 0);
        EXPECT_EQ(log(), fyiHeader + fyiRow(1, rk.off, 0, rk.offPos, ruleId));

        // On-mode 1: the rule controls the right, which is turned off.
        fresh();
        // Needed before the next mode, because the step above left rule K off and the check below
        // expects it to be on.
        world();
        r = find(rk.kind, rk.on, {.on = OnMode::control});
        EXPECT_EQ(r.index, onPos);
        // Control mode reverses the roles: the right that was on goes to 0 and the rule stays on,
        // so that the water is not used by both.
        EXPECT_EQ(rightSwitch(rk.kind, onPos), 0);
        EXPECT_EQ(opr2.ioprsw(K), 1);
        const std::string rightId(rk.kind == Kind::wellRightOfStructure ? "ST1W01" : rk.on);
        // The row prints the switch as it was before the change, hence 1 although the table now
        // holds 0.
        EXPECT_EQ(log(), rk.secondRow ? fyiHeader + fyiRow(1, rk.on, 1, onPos, rightId) : "");
    }
}

TEST_F(OprfindTest, TheFyiTableHasOneHeaderAndNumbersItsRowsAcrossCalls) {
    // Held outside the calls and passed in the rule, so the second lookup sees rows already
    // written, skips the header and carries on the numbering.
    std::int32_t nfyi = 0;
    const OprRule rule{3, K, ruleId, nfyi};
    // RR2 is already off, so control mode writes two rows from one call: the rule is turned off
    // because of its source, and the right is listed as controlled. DR1 is on and adds one row,
    // which makes three.
    oprfind(rule, Kind::reservoirRight, "RR2", {.on = OnMode::control});
    oprfind(rule, Kind::diversionRight, "DR1", {.on = OnMode::control});
    EXPECT_EQ(nfyi, 3);
    EXPECT_EQ(log(), fyiHeader + fyiRow(1, "RR2", 0, 2, ruleId) + fyiRow(2, "RR2", 0, 2, "RR2") +
                         fyiRow(3, "DR1", 1, 1, "DR1"));
    // Turned off by the first lookup; the second one finds a right that is on and does not turn
    // the rule back on.
    EXPECT_EQ(opr2.ioprsw(K), 0);
}

TEST_F(OprfindTest, ARightAccountOfZeroStopsWithTheAccountCheck) {
    struct Case {
        Kind kind;
        const char* id;
    } cases[] = {{Kind::diversionRight, "DR1"}, {Kind::wellRight, "WR1"}, {Kind::wellRightOfStructure, "ST1"}};
    for (const auto& [kind, id] : cases) {
        SCOPED_TRACE(int(kind));
        fresh();
        world();
        // With the check, account 0 stops for these three kinds. The limit is greater than zero
        // and not exactly one, so account 2 passes below.
        EXPECT_EQ(find(kind, id, {.on = OnMode::control, .check = true, .account = 0}).code, 1);
        EXPECT_EQ(log(), lines({"", rule,
                                " Oprfind; Problem with *.opr rule ID = " + v(ruleId) + " Oprfind type " +
                                    std::to_string(int(kind)),
                                "Destination Account = 0 but it should be >0"}) +
                             stopLog);
        fresh();
        // Restores the switches after the control lookup, so the two calls below differ from it in
        // their options and not in the state of the tables.
        world();
        EXPECT_EQ(find(kind, id, {.check = true, .account = 2}).code, -1);
        EXPECT_EQ(find(kind, id, {.check = false, .account = 0}).code, -1);
    }
    // Instream and reservoir rights take any account.
    EXPECT_EQ(find(Kind::instreamRight, "IR1", {.check = true, .account = 0}).code, -1);
    EXPECT_EQ(find(Kind::reservoirRight, "RR1", {.check = true, .account = 0}).code, -1);
}

TEST_F(OprfindTest, MissingRightsStopOrReturnByTheStopMode) {
    struct Case {
        Kind kind;
        const char* what;
        const char* file;
        // Both well kinds count the same six entries and give the same message, even though one of
        // them searches by structure.
        int count;
    } cases[] = {{Kind::instreamRight, "Isf-Right", "(*.ifr)", 2},
                 {Kind::reservoirRight, "Res-Right", "(*.rer)", 2},
                 {Kind::diversionRight, "D-Right", "(*.ddr)", 2},
                 {Kind::wellRight, "W-Right", "(*.wer)", 6},
                 {Kind::wellRightOfStructure, "W-Right", "(*.wer)", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        fresh();
        EXPECT_EQ(find(c.kind, "NONE").code, 1);
        EXPECT_EQ(log(), notFound(c.what, c.file, "NONE", c.count) + stopLog);
        fresh();
        const Result r = find(c.kind, "NONE", {.missing = Missing::quiet});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.index, 0);
        EXPECT_EQ(r.pos, -1);
        EXPECT_FALSE(r.found());
        EXPECT_EQ(log(), "");
        fresh();
        EXPECT_EQ(find(c.kind, "NONE", {.missing = Missing::report}).code, -1);
        // Among the rights just the whole-ID well lookup reports a miss; the lookup by structure
        // returns silently, although its stop message is the same.
        EXPECT_EQ(log(), c.kind == Kind::wellRight ? notFound(c.what, c.file, "NONE", c.count) : "");
    }
}

TEST_F(OprfindTest, ALookupWithoutOptionsSwitchesNothingAndStopsOnAMissingId) {
    std::int32_t nfyi = 0;
    const OprRule rule{3, K, ruleId, nfyi};
    // Calls oprfind directly, because find() fills in its own defaults. Without options DR2 is
    // found off and rule K stays on, where follow mode would switch it off.
    const OprFound off = oprfind(rule, Kind::diversionRight, "DR2");
    EXPECT_TRUE(off.found());
    EXPECT_EQ(off.index, 2);
    EXPECT_EQ(off.id.view(), v("DR2"));
    EXPECT_EQ(opr2.ioprsw(K), 1);
    EXPECT_EQ(oprfind(rule, Kind::diversionRight, "DR1").index, 1);
    EXPECT_EQ(dv4.idvron(1), 1);
    EXPECT_EQ(nfyi, 0);
    EXPECT_EQ(log(), "");
    EXPECT_EQ(stopCode([&] { oprfind(rule, Kind::diversionRight, "NONE"); }), 1);
}

TEST_F(OprfindTest, WellRightsAreFoundByTheStructurePartOfTheirId) {
    struct Case {
        const char* id;
        // Expected position in the well-right table, 0 when no right belongs to the structure.
        std::int32_t found;
    } cases[] = {
        {"ST1", 4},   // ST1W01, not ST10W1
        {"ST10", 3},  // ST10W1
        {"ST2", 6},   // ST2.1
        {"WX", 5},    // a structure ID with a W of its own: WXW1
        {"WR1", 1},   // a right ID without a suffix
        {"ST", 0},    // a part of the structure ID is not the structure
        {"W", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Never mode keeps the off right WXW1 from switching the rule off, and quiet mode turns a
        // miss into index 0 instead of a stop.
        EXPECT_EQ(find(Kind::wellRightOfStructure, c.id, {.on = OnMode::never, .missing = Missing::quiet}).index, c.found);
    }
    // Kind 16 takes the whole right ID.
    EXPECT_EQ(find(Kind::wellRight, "ST1", {.missing = Missing::quiet}).index, 0);
    // The whole-ID search needs the suffix: ST1 alone finds nothing, ST1W01 gives 4.
    EXPECT_EQ(find(Kind::wellRight, "ST1W01", {.missing = Missing::quiet}).index, 4);
}

// ---- earlier rules --------------------------------------------------------------------------

TEST_F(OprfindTest, EarlierRulesAreSearchedAboveTheRuleBeingRead) {
    // The search covers positions 1 to K - 1, here 1 to 3; OP2 is off but is still found.
    Result r = find(Kind::earlierRule, "OP2");
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.index, 2);
    EXPECT_EQ(r.pos, 2);
    EXPECT_EQ(opr2.ioprsw(K), 1);  // on-mode 0 does not switch

    const std::string missing = [](std::string_view id) {
        return lines({"", rule, "  Oprfind; Problem  Operating Right " + v(ruleId),
                      " Cannot find an Operating Right = " + v(id),
                      " in the Operating Right (*.opr) file above this opr rule"});
    }("OP5");
    // OP4 is the rule being read and OP5 comes after it. Both are in the table, yet neither counts
    // as an earlier rule, so a rule cannot refer to itself.
    for (const char* later : {"OP4", "OP5"}) {
        SCOPED_TRACE(later);
        fresh();
        EXPECT_EQ(find(Kind::earlierRule, later).code, 1);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Problem  Operating Right " + v(ruleId),
                                " Cannot find an Operating Right = " + v(later),
                                " in the Operating Right (*.opr) file above this opr rule"}) +
                             stopLog);
    }
    fresh();
    r = find(Kind::earlierRule, "OP5", {.missing = Missing::quiet});
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.pos, -1);
    EXPECT_EQ(log(), "");

    // The first rule has none above it: not found stops whatever the mode.
    EXPECT_EQ(find(Kind::earlierRule, "OP5", {.k = 1, .missing = Missing::quiet}).code, 1);
    // The message still names OP4, because find() passes the same rule ID whatever position k is
    // given.
    EXPECT_EQ(log(), missing + stopLog);

    // On-mode 1: a rule whose earlier rule is off is switched off.
    fresh();
    world();
    // OP1 is on and leaves the rule on; OP3 is off and takes it to 0. For earlier rules this
    // happens in control mode, while for rights follow mode is enough.
    EXPECT_EQ(find(Kind::earlierRule, "OP1", {.on = OnMode::control}).index, 1);
    EXPECT_EQ(opr2.ioprsw(K), 1);
    EXPECT_EQ(find(Kind::earlierRule, "OP3", {.on = OnMode::control}).index, 3);
    EXPECT_EQ(opr2.ioprsw(K), 0);
}

TEST_F(OprfindTest, Type11And19RulesGiveMinusTheirFirstSource) {
    Result r = find(Kind::carrierRule, "OP1", {.account = 0});
    EXPECT_EQ(r.code, -1);
    // The index is minus the first source of the rule that was found: iopsou(1, 1) is 10, so -10.
    // The position in the rule table is returned apart from it in pos.
    EXPECT_EQ(r.index, -10);
    EXPECT_EQ(r.pos, 1);
    EXPECT_TRUE(r.found());  // by its position: the result is negative
    // A match sets the account to 1, replacing the 0 that was passed.
    EXPECT_EQ(r.account, 1);
    EXPECT_EQ(opr2.ioprsw(K), 1);

    // OP2 (type 19) is off: on-mode 1 or more switches the rule off, 0 not.
    r = find(Kind::carrierRule, "OP2", {.on = OnMode::follow});
    EXPECT_EQ(r.index, -20);
    EXPECT_EQ(opr2.ioprsw(K), 1);
    // The on-mode is compared as a number, so 2 also switches the rule off because OP2 is off.
    r = find(Kind::carrierRule, "OP2", {.on = OnMode(2)});
    EXPECT_EQ(opr2.ioprsw(K), 0);

    // OP3 is of type 1.
    fresh();
    // OP3 lies above the rule, but its type is neither 11 nor 19, so it is treated as not found
    // and gets the same message as an ID that does not exist.
    EXPECT_EQ(find(Kind::carrierRule, "OP3").code, 1);
    EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Problem  Operating Right " + v(ruleId),
                            " Cannot find an Operating Right = " + v("OP3"),
                            " in the Operating Right (*.opr) file above this opr rule"}) +
                         stopLog);
}

TEST_F(OprfindTest, Kind24ReadsTheEarlierRuleFromTheNextRecord) {
    // The record has a 36-character label and then the 12-character ID, so the ID starts in column
    // 37.
    const auto record = [](std::string_view id) {
        return io::formatf("(a36,a12)", {"limit adjustment", Id(id)}) + "\n";
    };
    // The leading blank in the ID must be dropped, or it would not match OP2 in the table.
    records(record(" OP2") + "next\n");
    Result r = find(Kind::ruleOnRecord, "");
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.id.view(), v("OP2"));
    EXPECT_EQ(r.index, 2);
    EXPECT_EQ(r.pos, 2);
    // Exactly one record is consumed; the reader of the rule file continues with the one after it.
    EXPECT_EQ(next(oprUnit), "next");

    fresh();
    records(record("OP5"));
    EXPECT_EQ(find(Kind::ruleOnRecord, "").code, 1);
    EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Problem  Operating Right " + v(ruleId),
                            " Cannot find an Operating Right = " + v("OP5"),
                            " in the Operating Right (*.opr) file above this opr rule"}) +
                         stopLog);

    fresh();
    records(record("OP5"));
    r = find(Kind::ruleOnRecord, "", {.missing = Missing::quiet});
    EXPECT_EQ(r.code, -1);
    // The ID read from the record is returned even when no earlier rule matches, so the caller can
    // still tell what was asked for.
    EXPECT_EQ(r.id.view(), v("OP5"));
    EXPECT_EQ(r.index, 0);
    EXPECT_EQ(r.pos, -1);
    EXPECT_EQ(log(), "");

    fresh();
    // An empty unit gives a read error, which stops with its own message; that message prints the
    // rule type, hence the 45.
    records("");
    EXPECT_EQ(find(Kind::ruleOnRecord, "", {.type = 45}).code, 1);
    EXPECT_EQ(log(), lines({"", rule, " Oprfind; Problem with *.opr rule ID = " + v(ruleId) + " itype 45",
                            "Cannot read the operating rule associated with a monthly",
                            "or annual limitation adustment"}) +
                         stopLog);
}

// ---- follow-on records ------------------------------------------------------------------------------

const std::string readFailed =
    lines({"", rule, " Oprfind; Problem with *.opr rule ID = " + v(ruleId) + " itype 3",
           "Cannot read monthly on/off or intervening structures",
           "or (for a Oprfind type 24 or 25) exchange % and 13 maximum exchange values (one per month plus an "
           "annual)"}) +
    stopLog;

// The twelve monthly switches of rule K as a vector, so that a case can compare them at once.
Ints months() {
    Ints m;
    for (int i = 1; i <= 12; ++i) m.push_back(opr1.imonsw(K, i));
    return m;
}

TEST_F(OprfindTest, MonthlySwitchesByTheCountField) {
    const Ints given = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1};
    const Ints kept = {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    const Ints on = Ints(12, 1);
    struct Case {
        // What the count does: 0 and -8 switch all months on without reading, 12 and values from
        // -13 down read twelve codes, and small positive counts are structures, so the months are
        // left alone.
        std::int32_t n;
        Ints months;
        bool reads;
    } cases[] = {{0, on, false}, {-8, on, false}, {12, given, true}, {-13, given, true},
                 {-20, given, true}, {5, kept, false}, {1, kept, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        fresh();
        // A value that no case writes, so months that were left alone can be told from months set
        // to 1 or read from the record.
        for (int i = 1; i <= 12; ++i) opr1.imonsw(K, i) = 7;
        // Twelve values spread over two records. Reading continues into the second one, ignores
        // the surplus 9 and leaves the unit at the start of the third.
        records("1 0 1 0 1 0 1 0 1 0\n 1 1 9\nnext\n");
        EXPECT_EQ(find(Kind::monthlySwitches, "", {.n = c.n}).code, -1);
        EXPECT_EQ(months(), c.months);
        EXPECT_EQ(next(oprUnit), c.reads ? "next" : "1 0 1 0 1 0 1 0 1 0");
        EXPECT_EQ(log(), "");
    }
}

TEST_F(OprfindTest, ANegativeCountThatIsNotACodeStops) {
    // Values next to the valid codes: -8 is accepted and -13 is the first with codes and
    // structures, but -12 is refused, as twelve codes alone are asked for with plain 12.
    for (std::int32_t n : {-12, -1, -7, -9}) {
        SCOPED_TRACE(n);
        fresh();
        records("1 1 1 1 1 1 1 1 1 1 1 1\n");
        EXPECT_EQ(find(Kind::monthlySwitches, "", {.n = n}).code, 1);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind;  Problem Operating Right " + v(ruleId),
                                " Do not expect " + std::to_string(n) + " structures or",
                                " month codes for this type of operating rule.",
                                " Note: a negative value indicates 12 monthly codes will",
                                " be provided plus iabs(n)-12 intervening structures"}) +
                             stopLog);
        EXPECT_EQ(console.screen(), stopScreen);
    }
}

TEST_F(OprfindTest, UnreadableFollowOnRecordsStop) {
    struct Case {
        Kind kind;
        std::int32_t n;
        // Text on the unit for each failure: a value that is not a number, too few values before
        // the end, no record at all, or a record with nothing but the character 0x1a.
        const char* text;
    } cases[] = {
        {Kind::monthlySwitches, 12, "1 1 x 1\n"}, {Kind::monthlySwitches, 12, "1 1 1\n"},
        {Kind::maxima, 0, "1 2 3\n"},             {Kind::maxima, 0, ""},
        {Kind::intervening, 2, ""},               {Kind::interveningLosses, 1, ""},
        {Kind::intervening, 1, "\x1a\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " " << c.text);
        fresh();
        records(c.text);
        EXPECT_EQ(find(c.kind, "", {.n = c.n}).code, 1);
        // All these kinds share one message, so it does not tell which of the reads failed.
        EXPECT_EQ(log(), readFailed);
    }
}

TEST_F(OprfindTest, MaximaAreThirteenValues) {
    // Twelve monthly values and an annual one, read across two records; the 99 after the
    // thirteenth value is ignored along with the rest of its record.
    records("1 2 3 4 5 6\n7 8 9 10 11 12 1300.5 99\nnext\n");
    EXPECT_EQ(find(Kind::maxima, "").code, -1);
    std::vector<float> m;
    for (int i = 1; i <= 13; ++i) m.push_back(opr1.oprmax(K, i));
    // Exact comparison works because 1300.5 and the whole numbers have exact float values.
    EXPECT_EQ(m, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1300.5f}));
    EXPECT_EQ(next(oprUnit), "next");
}

// Builds a record with a 36-character label followed by the IDs, each filled to 12 characters, so
// they start in columns 37, 49, 61 and so on.
std::string internLine(std::initializer_list<std::string_view> ids) {
    std::string s = io::formatf("(a36)", {"intervening"});
    for (std::string_view id : ids) s += Id(id).view();
    return s + "\n";
}

TEST_F(OprfindTest, InterveningStructuresAreTheLastStructureWithTheirId) {
    struct Case {
        std::int32_t n;
        // Expected structure positions. D1 is stored at 1 and 3 and gives 3, the last match,
        // unlike a diversion lookup, which gives 1. A count of -13 reads 13 - 12 = 1 structure, so
        // the second entry stays 0.
        Ints intern;
    } cases[] = {{2, {3, 2, 0}}, {-13, {3, 0, 0}}, {-14, {3, 2, 0}}, {3, {3, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        fresh();
        for (int i = 1; i <= maxintern; ++i) {
            // Cleared for each case, because entries from a longer list would otherwise remain and
            // hide that a shorter count writes fewer.
            opr2.intern(K, i) = 0;
            oprc.cntern(i) = "";
        }
        records(internLine({"D1", " D2", "D1"}) + "next\n");
        EXPECT_EQ(find(Kind::intervening, "", {.n = c.n}).code, -1);
        EXPECT_EQ((Ints{opr2.intern(K, 1), opr2.intern(K, 2), opr2.intern(K, 3)}), c.intern);
        EXPECT_EQ(oprc.cntern(1).view(), v("D1"));
        EXPECT_EQ(oprc.cntern(2).view(), c.intern[1] ? v("D2") : v(""));
        EXPECT_EQ(next(oprUnit), "next");
    }
    // No count, nothing read.
    for (std::int32_t n : {0, 12, -12, -8, -5}) {
        SCOPED_TRACE(n);
        fresh();
        records("next\n");
        EXPECT_EQ(find(Kind::intervening, "", {.n = n}).code, -1);
        EXPECT_EQ(next(oprUnit), "next");
    }
}

TEST_F(OprfindTest, AMissingInterveningStructureStopsUnlessTheStopModeSaysNot) {
    records(internLine({"D1", "DX"}));
    EXPECT_EQ(find(Kind::intervening, "", {.n = 2}).code, 1);
    EXPECT_EQ(log(), lines({"", rule, "  Oprfind;  Problem Operating Right " + v(ruleId),
                            " Cannot find intervening ID  " + v("DX")}) +
                         stopLog);

    fresh();
    // A leftover value, to show that a missing structure writes 0 over the old position instead of
    // skipping the entry.
    opr2.intern(K, 2) = 9;
    records(internLine({"D1", "DX"}));
    EXPECT_EQ(find(Kind::intervening, "", {.n = 2, .missing = Missing::quiet}).code, -1);
    EXPECT_EQ(opr2.intern(K, 1), 3);
    EXPECT_EQ(opr2.intern(K, 2), 0);
    EXPECT_EQ(log(), "");

    // Without diversion structures no ID can be found.
    fresh();
    // As with other empty tables, quiet mode does not help when there are no structures to search.
    ind.numdiv = 0;
    records(internLine({"D1"}));
    EXPECT_EQ(find(Kind::intervening, "", {.n = 1, .missing = Missing::quiet}).code, 1);
    EXPECT_TRUE(logHas(" Cannot find intervening ID  " + v("D1")));
}

TEST_F(OprfindTest, MoreInterveningStructuresThanARuleHoldsStop) {
    // Both counts ask for eleven structures, the negative one as 23 - 12, so the limit applies to
    // the decoded number and not to the field.
    for (std::int32_t n : {11, -23}) {
        SCOPED_TRACE(n);
        fresh();
        records(internLine({"D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1"}));
        EXPECT_EQ(find(Kind::intervening, "", {.n = n}).code, 1);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind;  Problem Operating Right " + v(ruleId),
                                " Number of intervening structures = 11 exceeds the dimension of 10"}) +
                             stopLog);
    }
    fresh();
    records(internLine({"D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1"}));
    // Ten is the largest number that fits, and the last entry is filled as well.
    EXPECT_EQ(find(Kind::intervening, "", {.n = 10}).code, -1);
    EXPECT_EQ(opr2.intern(K, 10), 3);
}

// A record with one structure and its loss: a 36-character label, the 12-character ID, one blank
// and a loss field of 4 characters. Unlike the plain list, each structure has a record of its own.
std::string lossLine(std::string_view id, std::string_view loss) {
    return io::formatf("(a36,a12,1x,a4)", {"carrier", Id(id), loss}) + "\n";
}

TEST_F(OprfindTest, InterveningStructuresWithLossesAreEchoedAndChecked) {
    records(lossLine("D2", "12.5") + lossLine(" D1", "100") + "next\n");
    EXPECT_EQ(find(Kind::interveningLosses, "", {.n = 2}).code, -1);
    EXPECT_EQ(oprc.cntern(1).view(), v("D2"));
    EXPECT_EQ(oprc.cntern(2).view(), v("D1"));
    EXPECT_EQ(opr2.OprLossC(K, 1), 12.5f);
    // The limits are included: a loss of 100 percent is accepted, while 101 and -1 stop below.
    EXPECT_EQ(opr2.OprLossC(K, 2), 100.f);
    EXPECT_EQ(opr2.intern(K, 1), 2);
    EXPECT_EQ(opr2.intern(K, 2), 3);
    // The log repeats the records as they were read, with the leading blank of the second ID,
    // although the stored ID has lost it.
    EXPECT_EQ(log(), lossLine("D2", "12.5") + lossLine(" D1", "100"));
    EXPECT_EQ(next(oprUnit), "next");

    for (const char* loss : {"101", "-1"}) {
        SCOPED_TRACE(loss);
        fresh();
        records(lossLine("D1", loss));
        EXPECT_EQ(find(Kind::interveningLosses, "", {.n = 1}).code, 1);
        // The echo comes before the check, so the refused record stands in the log above its
        // message. The message prints the loss with one decimal, 101 as 101.0.
        EXPECT_EQ(log(), lossLine("D1", loss) +
                             lines({"", rule, "  Oprfind;  Problem Operating Right " + v(ruleId),
                                    "Carrier loss  = " + std::string(loss) + ".0 it should be >=0 and <=100"}) +
                             stopLog);
    }

    fresh();
    records(lossLine("DX", "5"));
    EXPECT_EQ(find(Kind::interveningLosses, "", {.n = 1}).code, 1);
    // The structure is looked up after its record is echoed, and a miss gives the same message as
    // in the list without losses.
    EXPECT_EQ(log(), lossLine("DX", "5") +
                         lines({"", rule, "  Oprfind;  Problem Operating Right " + v(ruleId),
                                " Cannot find intervening ID  " + v("DX")}) +
                         stopLog);
}

TEST_F(OprfindTest, MonthlyCodesThenOneInterveningStructureFromMinus13) {
    records("1 1 1 1 1 1 0 0 0 0 0 0\n" + internLine({"D2"}) + "next\n");
    // The same count goes to both lookups and each takes its own part: the first reads the twelve
    // codes, the second 13 - 12 = 1 structure. The order of the calls must follow the order of the
    // records, as both read from the unit's current position.
    EXPECT_EQ(find(Kind::monthlySwitches, "", {.n = -13}).code, -1);
    EXPECT_EQ(find(Kind::intervening, "", {.n = -13}).code, -1);
    EXPECT_EQ(months(), (Ints{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(opr2.intern(K, 1), 2);
    EXPECT_EQ(next(oprUnit), "next");
}

TEST_F(OprfindTest, AnUnknownKindStops) {
    // Numbers for which the lookup has no case. They stop even though D1 exists in a table, and
    // the message prints the number itself.
    for (std::int32_t kind : {4, 5, 8, 10, 18, 19, 25, -1}) {
        SCOPED_TRACE(kind);
        fresh();
        EXPECT_EQ(find(Kind(kind), "D1").code, 1);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Problem  Case " + std::to_string(kind) + " not available"}) +
                             stopLog);
        EXPECT_EQ(console.screen(), stopScreen);
    }
}

}  // namespace
}  // namespace tav
