#include "oprinput/oprfind.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "input/reader_data.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"

namespace tav {
namespace {

using Id = io::Text<12>;
using Ints = std::vector<std::int32_t>;

// An ID as the messages print it: all 12 characters.
std::string v(std::string_view id) { return std::string(Id(id).view()); }

const std::string rule(rule72());
const std::string stopLine = "  Stopped in Oprfind, see the log file (*.log)";
const std::string stopLog = stopLine + "\n";
const std::string stopScreen = lines({stopLine, "Stop 1"});

// The rule being read and its ID.
constexpr std::int32_t K = 4;
const char* const ruleId = "OP4";

// The arguments of a call; the defaults are those of a plain search.
struct Args {
    std::int32_t n = 0;
    std::int32_t k = K;
    std::int32_t onMode = 0;
    std::int32_t ichkacc = 0;
    std::int32_t inostop = 0;
    std::int32_t iacc = 0;
    std::int32_t ityopr = 3;
};

struct Result {
    std::int32_t iout = 99, iacc = 0, ipos = 99;
    Id cidx;
    int code = -1;  // the stop code, -1 none
};

class OprfindTest : public FrameTest {
protected:
    OprfindTest() { world(); }

    // One or more entries of every table; the second of each is off.
    static void world() {
        ind.numsta = 3;
        cid.cstaid(1) = "N1";
        cid.cstaid(2) = "N2";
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
        const char* wr[] = {"WR1", "WR2", "ST10W1", "ST1W01", "WXW1", "ST2.1"};
        const Ints wsw = {1, 0, 1, 1, 0, 1};
        for (int l = 1; l <= 6; ++l) {
            welc.crigidw(l) = wr[l - 1];
            welr.idvrsww(l) = wsw[std::size_t(l - 1)];
        }

        // Rules 1..3 come before the one being read (4); 5 after it.
        ind.numopr = 5;
        const char* ids[] = {"OP1", "OP2", "OP3", "OP4", "OP5"};
        const Ints types = {11, 19, 1, 3, 11};
        const Ints sw = {1, 0, 0, 1, 1};
        for (int j = 1; j <= 5; ++j) {
            cid.corid(j) = ids[j - 1];
            opr2.ityopr(j) = types[std::size_t(j - 1)];
            opr2.ioprsw(j) = sw[std::size_t(j - 1)];
            opr2.iopsou(1, j) = 10 * j;
        }
        names.nameo(K) = "Rule four";
    }

    static Result find(std::int32_t kind, std::string_view id, Args a = {}) {
        Result r;
        r.iacc = a.iacc;
        r.cidx = id;
        std::int32_t nfyi = 0;
        r.code = stopCode([&] {
            oprfind(a.ityopr, kind, a.n, a.k, a.onMode, nfyi, r.iout, r.iacc, r.ipos, r.cidx, a.ichkacc, a.inostop,
                    Id(ruleId));
        });
        return r;
    }
    // The follow-on records of the rule, on the operating-rule unit.
    void records(const std::string& text) { openText("rule.opr", text, oprUnit); }
};

// ---- river nodes ----------------------------------------------------------------------------

TEST_F(OprfindTest, RiverNodesAreFoundFirstMatchAndAMissingOneAlwaysStops) {
    Result r = find(0, "N1");
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.iout, 1);
    EXPECT_EQ(r.ipos, 1);
    EXPECT_EQ(find(0, "N2").iout, 2);
    EXPECT_EQ(log(), "");

    for (std::int32_t mode : {0, 1, -1}) {
        SCOPED_TRACE(mode);
        fresh();
        EXPECT_EQ(find(0, "NX", {.inostop = mode}).code, 1);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Problem with Right ID " + v(ruleId),
                                " Source Stream ID = " + v("NX") + " in operations file (*.opr) ",
                                " is not in the steam network file (*.rin)"}) +
                             stopLog);
        EXPECT_EQ(console.screen(), stopScreen);
    }
}

// ---- stations and plans -----------------------------------------------------------------------

struct Station {
    std::int32_t kind;
    const char* on;    // found, switched on
    const char* off;   // found, switched off
    const char* what;  // the not-found message
    const char* file;
    const char* source;  // the warning
};
const Station stations[] = {
    {1, "I1", "I2", "Instream", "(*.ifs)", "Isf"},  {2, "R1", "R2", "Reservoir", "(*.res)", "Res"},
    {3, "D1", "D2", "Diversion", "(*.dds)", "Div"}, {6, "W1", "W2", "Well", "(*.wel)", "Well"},
    {7, "P1", "P2", "Plan", "(*.pln)", "Plan"},
};

std::string notFound(std::string_view what, std::string_view file, std::string_view id, int count) {
    const std::string w(what);
    return lines({"", rule, "  Oprfind; Problem  with Right ID = " + v(ruleId),
                  " The Destination or Source or Reuse type = " + w, " with ID = " + v(id),
                  " is not in the " + w + " file " + std::string(file), " Remember enter NA if none are required",
                  " Number of entries read from the file = " + std::to_string(count)});
}

TEST_F(OprfindTest, StationsAreFoundWarnedWhenOffAndNeverSwitchAnything) {
    for (const Station& s : stations) {
        SCOPED_TRACE(s.kind);
        fresh();
        world();
        Result r = find(s.kind, s.on, {.onMode = 1});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.iout, 1);
        EXPECT_EQ(r.ipos, 1);
        EXPECT_EQ(log(), "");

        r = find(s.kind, s.off, {.onMode = 1, .ityopr = 27});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.iout, 2);
        EXPECT_EQ(r.ipos, 2);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Warning Operating Right " + v(ruleId) + " Type 27",
                                "Has a source " + std::string(s.source) + " ID      =    " + v(s.off),
                                "That is turned off"}));
        EXPECT_EQ(opr2.ioprsw(K), 1);
        EXPECT_EQ(console.screen(), "");
    }
    // A plan is on from a switch that rounds to 1.
    fresh();
    plancom.pon(2) = 0.5f;
    EXPECT_EQ(find(7, "P2").code, -1);
    EXPECT_EQ(log(), "");
}

TEST_F(OprfindTest, TheFirstOfTwoEqualStructureIdsIsFound) {
    cid.cdivid(1) = "DX";
    cid.cdivid(2) = "D1";
    EXPECT_EQ(find(3, "D1").iout, 2);
}

TEST_F(OprfindTest, AMissingStationStopsReturnsQuietlyOrIsReportedByTheStopMode) {
    const int counts[] = {2, 2, 3, 2, 2};
    for (std::size_t i = 0; i < std::size(stations); ++i) {
        const Station& s = stations[i];
        SCOPED_TRACE(s.kind);
        fresh();
        Result r = find(s.kind, "NONE", {.inostop = 0});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(log(), notFound(s.what, s.file, "NONE", counts[i]) + stopLog);
        EXPECT_EQ(console.screen(), stopScreen);

        fresh();
        r = find(s.kind, "NONE", {.inostop = 1, .iacc = 5});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.iout, 0);
        EXPECT_EQ(r.ipos, -1);
        EXPECT_EQ(r.iacc, 5);
        EXPECT_EQ(log(), "");

        // -1 reports and returns for wells only.
        fresh();
        r = find(s.kind, "NONE", {.inostop = -1});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.iout, 0);
        EXPECT_EQ(log(), s.kind == 6 ? notFound(s.what, s.file, "NONE", counts[i]) : "");
    }
}

TEST_F(OprfindTest, AnEmptyTableStopsEvenWhenNotFoundMayReturnButPlansNeverStop) {
    ind.numres = 0;
    EXPECT_EQ(find(2, "R1", {.inostop = 1}).code, 1);
    EXPECT_EQ(log(), notFound("Reservoir", "(*.res)", "R1", 0) + stopLog);

    fresh();
    welr.numdvrw = 0;
    EXPECT_EQ(find(16, "WR1", {.inostop = -1}).code, 1);
    EXPECT_EQ(log(), notFound("W-Right", "(*.wer)", "WR1", 0) + stopLog);

    fresh();
    plancom.nplan = 0;
    const Result r = find(7, "P1", {.inostop = 0});
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.iout, 0);
    EXPECT_EQ(r.ipos, -1);
    EXPECT_EQ(log(), "");
}

// ---- accounts ----------------------------------------------------------------------------------

TEST_F(OprfindTest, AReservoirAccountMustBeOneOfTheReservoirsAccounts) {
    struct Case {
        std::int32_t acc;
        bool ok;
    } cases[] = {{1, true}, {2, true}, {-2, true}, {-1, true}, {0, false}, {3, false}, {-3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.acc);
        fresh();
        const Result r = find(2, "R1", {.ichkacc = 1, .iacc = c.acc});
        EXPECT_EQ(r.iacc, c.acc);
        if (c.ok) {
            EXPECT_EQ(r.code, -1);
            EXPECT_EQ(r.iout, 1);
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
    EXPECT_EQ(find(2, "R2", {.ichkacc = 1, .iacc = 2}).code, 1);
    fresh();
    EXPECT_EQ(find(2, "R1", {.ichkacc = 0, .iacc = 7}).code, -1);
}

TEST_F(OprfindTest, InstreamStructureAndWellAccountsMustBeOneAndSomeAreSetToOne) {
    struct Case {
        std::int32_t kind;
        const char* id;
        bool setsOne;
    } cases[] = {{1, "I1", true}, {3, "D1", false}, {6, "W1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fresh();
        Result r = find(c.kind, c.id, {.ichkacc = 1, .iacc = 2});
        EXPECT_EQ(r.code, 1);
        EXPECT_EQ(log(), lines({"", rule,
                                " Oprfind; Problem with *.opr rule ID = " + v(ruleId) + " Oprfind type " +
                                    std::to_string(c.kind),
                                "Destination account = 2 but it should be 1"}) +
                             stopLog);
        fresh();
        EXPECT_EQ(find(c.kind, c.id, {.ichkacc = 1, .iacc = 1}).code, -1);
        r = find(c.kind, c.id, {.ichkacc = 0, .iacc = 5});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.iacc, c.setsOne ? 1 : 5);
    }
    // A plan found sets the account to 1 as well.
    EXPECT_EQ(find(7, "P1", {.iacc = 0}).iacc, 1);
    EXPECT_EQ(find(7, "NONE", {.inostop = 1, .iacc = 0}).iacc, 0);
}

// ---- rights ------------------------------------------------------------------------------------------

const std::string fyiHeader =
    lines({"", rule, "  OprFind; FYI the following Rights are off because", "           1. the source is off,",
           "           2. the on date is after the starting year,", "           3. the user set iopsou(4,k)=1, or",
           "           4. Tavilent expects this right to be controlled", "              by an operating rule.", "",
           "      # Type Rule ID      Rule Name                Source ID     Swch  Pos Turned Off",
           "  _____ ____ ____________ ________________________ ____________  ____ ____ ____________"});

std::string fyiRow(int row, std::string_view source, int sw, int pos, std::string_view off) {
    return io::formatf("(2x,i5,i5,1x,a12,1x,a24,1x,a12,1x,2i5,1x,a12)",
                       {row, 3, Id(ruleId), io::Text<24>("Rule four"), Id(source), sw, pos, Id(off)}) +
           "\n";
}

struct RightKind {
    std::int32_t kind;
    const char* on;
    const char* off;
    std::int32_t offPos;
    bool secondRow;  // a right the rule turns off is listed
};
const RightKind rights[] = {
    {11, "IR1", "IR2", 2, false}, {12, "RR1", "RR2", 2, true}, {13, "DR1", "DR2", 2, true},
    {16, "WR1", "WR2", 2, false}, {17, "ST1", "WX", 5, false},
};

std::int32_t& rightSwitch(std::int32_t kind, std::int32_t l) {
    switch (kind) {
        case 11: return ifr.iifron(l);
        case 12: return rs1.irsrsw(l);
        case 13: return dv4.idvron(l);
        default: return welr.idvrsww(l);
    }
}

TEST_F(OprfindTest, ARuleWhoseRightIsOffIsSwitchedOffAndAControlledRightIsTurnedOff) {
    for (const RightKind& rk : rights) {
        SCOPED_TRACE(rk.kind);
        const std::int32_t onPos = rk.kind == 17 ? 4 : 1;
        const std::string offRight(welc.crigidw(5).view());

        // On-mode -1 switches nothing.
        fresh();
        world();
        Result r = find(rk.kind, rk.off, {.onMode = -1});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.iout, rk.offPos);
        EXPECT_EQ(r.ipos, rk.offPos);
        EXPECT_EQ(opr2.ioprsw(K), 1);
        EXPECT_EQ(log(), "");
        r = find(rk.kind, rk.on, {.onMode = -1});
        EXPECT_EQ(rightSwitch(rk.kind, onPos), 1);

        // On-mode 0: a right that is off switches the rule off.
        r = find(rk.kind, rk.on, {.onMode = 0});
        EXPECT_EQ(r.iout, onPos);
        EXPECT_EQ(opr2.ioprsw(K), 1);
        EXPECT_EQ(log(), "");
        r = find(rk.kind, rk.off, {.onMode = 0});
        EXPECT_EQ(opr2.ioprsw(K), 0);
        EXPECT_EQ(rightSwitch(rk.kind, rk.offPos), 0);
        EXPECT_EQ(log(), fyiHeader + fyiRow(1, rk.off, 0, rk.offPos, ruleId));

        // On-mode 1: the rule controls the right, which is turned off.
        fresh();
        world();
        r = find(rk.kind, rk.on, {.onMode = 1});
        EXPECT_EQ(r.iout, onPos);
        EXPECT_EQ(rightSwitch(rk.kind, onPos), 0);
        EXPECT_EQ(opr2.ioprsw(K), 1);
        const std::string rightId(rk.kind == 17 ? "ST1W01" : rk.on);
        EXPECT_EQ(log(), rk.secondRow ? fyiHeader + fyiRow(1, rk.on, 1, onPos, rightId) : "");
    }
}

TEST_F(OprfindTest, TheFyiTableHasOneHeaderAndNumbersItsRowsAcrossCalls) {
    std::int32_t nfyi = 0, iout = 0, iacc = 0, ipos = 0;
    const std::int32_t ityopr = 3, n = 0, k = K, onMode = 1, noCheck = 0, stopMode = 0;
    Id cidx = "RR2";
    const Id cref = ruleId;
    const std::int32_t kind12 = 12, kind13 = 13;
    oprfind(ityopr, kind12, n, k, onMode, nfyi, iout, iacc, ipos, cidx, noCheck, stopMode, cref);
    cidx = "DR1";
    oprfind(ityopr, kind13, n, k, onMode, nfyi, iout, iacc, ipos, cidx, noCheck, stopMode, cref);
    EXPECT_EQ(nfyi, 3);
    EXPECT_EQ(log(), fyiHeader + fyiRow(1, "RR2", 0, 2, ruleId) + fyiRow(2, "RR2", 0, 2, "RR2") +
                         fyiRow(3, "DR1", 1, 1, "DR1"));
    EXPECT_EQ(opr2.ioprsw(K), 0);
}

TEST_F(OprfindTest, ARightAccountOfZeroStopsWithTheAccountCheck) {
    for (std::int32_t kind : {13, 16, 17}) {
        SCOPED_TRACE(kind);
        fresh();
        world();
        const char* id = kind == 13 ? "DR1" : kind == 16 ? "WR1" : "ST1";
        EXPECT_EQ(find(kind, id, {.onMode = 1, .ichkacc = 1, .iacc = 0}).code, 1);
        EXPECT_EQ(log(), lines({"", rule,
                                " Oprfind; Problem with *.opr rule ID = " + v(ruleId) + " Oprfind type " +
                                    std::to_string(kind),
                                "Destination Account = 0 but it should be >0"}) +
                             stopLog);
        fresh();
        world();
        EXPECT_EQ(find(kind, id, {.ichkacc = 1, .iacc = 2}).code, -1);
        EXPECT_EQ(find(kind, id, {.ichkacc = 0, .iacc = 0}).code, -1);
    }
    // Instream and reservoir rights take any account.
    EXPECT_EQ(find(11, "IR1", {.ichkacc = 1, .iacc = 0}).code, -1);
    EXPECT_EQ(find(12, "RR1", {.ichkacc = 1, .iacc = 0}).code, -1);
}

TEST_F(OprfindTest, MissingRightsStopOrReturnByTheStopMode) {
    struct Case {
        std::int32_t kind;
        const char* what;
        const char* file;
        int count;
    } cases[] = {{11, "Isf-Right", "(*.ifr)", 2},
                 {12, "Res-Right", "(*.rer)", 2},
                 {13, "D-Right", "(*.ddr)", 2},
                 {16, "W-Right", "(*.wer)", 6},
                 {17, "W-Right", "(*.wer)", 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fresh();
        EXPECT_EQ(find(c.kind, "NONE").code, 1);
        EXPECT_EQ(log(), notFound(c.what, c.file, "NONE", c.count) + stopLog);
        fresh();
        const Result r = find(c.kind, "NONE", {.inostop = 1});
        EXPECT_EQ(r.code, -1);
        EXPECT_EQ(r.iout, 0);
        EXPECT_EQ(r.ipos, -1);
        EXPECT_EQ(log(), "");
        fresh();
        EXPECT_EQ(find(c.kind, "NONE", {.inostop = -1}).code, -1);
        EXPECT_EQ(log(), c.kind == 16 ? notFound(c.what, c.file, "NONE", c.count) : "");
    }
}

TEST_F(OprfindTest, WellRightsAreFoundByTheStructurePartOfTheirId) {
    struct Case {
        const char* id;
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
        EXPECT_EQ(find(17, c.id, {.onMode = -1, .inostop = 1}).iout, c.found);
    }
    // Kind 16 takes the whole right ID.
    EXPECT_EQ(find(16, "ST1", {.inostop = 1}).iout, 0);
    EXPECT_EQ(find(16, "ST1W01", {.inostop = 1}).iout, 4);
}

// ---- earlier rules --------------------------------------------------------------------------

TEST_F(OprfindTest, EarlierRulesAreSearchedAboveTheRuleBeingRead) {
    Result r = find(14, "OP2");
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.iout, 2);
    EXPECT_EQ(r.ipos, 2);
    EXPECT_EQ(opr2.ioprsw(K), 1);  // on-mode 0 does not switch

    const std::string missing = [](std::string_view id) {
        return lines({"", rule, "  Oprfind; Problem  Operating Right " + v(ruleId),
                      " Cannot find an Operating Right = " + v(id),
                      " in the Operating Right (*.opr) file above this opr rule"});
    }("OP5");
    for (const char* later : {"OP4", "OP5"}) {
        SCOPED_TRACE(later);
        fresh();
        EXPECT_EQ(find(14, later).code, 1);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Problem  Operating Right " + v(ruleId),
                                " Cannot find an Operating Right = " + v(later),
                                " in the Operating Right (*.opr) file above this opr rule"}) +
                             stopLog);
    }
    fresh();
    r = find(14, "OP5", {.inostop = 1});
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.iout, 0);
    EXPECT_EQ(r.ipos, -1);
    EXPECT_EQ(log(), "");

    // The first rule has none above it: not found stops whatever the mode.
    EXPECT_EQ(find(14, "OP5", {.k = 1, .inostop = 1}).code, 1);
    EXPECT_EQ(log(), missing + stopLog);

    // On-mode 1: a rule whose earlier rule is off is switched off.
    fresh();
    world();
    EXPECT_EQ(find(14, "OP1", {.onMode = 1}).iout, 1);
    EXPECT_EQ(opr2.ioprsw(K), 1);
    EXPECT_EQ(find(14, "OP3", {.onMode = 1}).iout, 3);
    EXPECT_EQ(opr2.ioprsw(K), 0);
}

TEST_F(OprfindTest, Type11And19RulesGiveMinusTheirFirstSource) {
    Result r = find(15, "OP1", {.iacc = 0});
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.iout, -10);
    EXPECT_EQ(r.ipos, 1);
    EXPECT_EQ(r.iacc, 1);
    EXPECT_EQ(opr2.ioprsw(K), 1);

    // OP2 (type 19) is off: on-mode 1 or more switches the rule off, 0 not.
    r = find(15, "OP2", {.onMode = 0});
    EXPECT_EQ(r.iout, -20);
    EXPECT_EQ(opr2.ioprsw(K), 1);
    r = find(15, "OP2", {.onMode = 2});
    EXPECT_EQ(opr2.ioprsw(K), 0);

    // OP3 is of type 1.
    fresh();
    EXPECT_EQ(find(15, "OP3").code, 1);
    EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Problem  Operating Right " + v(ruleId),
                            " Cannot find an Operating Right = " + v("OP3"),
                            " in the Operating Right (*.opr) file above this opr rule"}) +
                         stopLog);
}

TEST_F(OprfindTest, Kind24ReadsTheEarlierRuleFromTheNextRecord) {
    const auto record = [](std::string_view id) {
        return io::formatf("(a36,a12)", {"limit adjustment", Id(id)}) + "\n";
    };
    records(record(" OP2") + "next\n");
    Result r = find(24, "");
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.cidx.view(), v("OP2"));
    EXPECT_EQ(r.iout, 2);
    EXPECT_EQ(r.ipos, 2);
    EXPECT_EQ(next(oprUnit), "next");

    fresh();
    records(record("OP5"));
    EXPECT_EQ(find(24, "").code, 1);
    EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Problem  Operating Right " + v(ruleId),
                            " Cannot find an Operating Right = " + v("OP5"),
                            " in the Operating Right (*.opr) file above this opr rule"}) +
                         stopLog);

    fresh();
    records(record("OP5"));
    r = find(24, "", {.inostop = 1});
    EXPECT_EQ(r.code, -1);
    EXPECT_EQ(r.cidx.view(), v("OP5"));
    EXPECT_EQ(r.iout, 0);
    EXPECT_EQ(r.ipos, -1);
    EXPECT_EQ(log(), "");

    fresh();
    records("");
    EXPECT_EQ(find(24, "", {.ityopr = 45}).code, 1);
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
        std::int32_t n;
        Ints months;
        bool reads;
    } cases[] = {{0, on, false}, {-8, on, false}, {12, given, true}, {-13, given, true},
                 {-20, given, true}, {5, kept, false}, {1, kept, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        fresh();
        for (int i = 1; i <= 12; ++i) opr1.imonsw(K, i) = 7;
        records("1 0 1 0 1 0 1 0 1 0\n 1 1 9\nnext\n");
        EXPECT_EQ(find(20, "", {.n = c.n}).code, -1);
        EXPECT_EQ(months(), c.months);
        EXPECT_EQ(next(oprUnit), c.reads ? "next" : "1 0 1 0 1 0 1 0 1 0");
        EXPECT_EQ(log(), "");
    }
}

TEST_F(OprfindTest, ANegativeCountThatIsNotACodeStops) {
    for (std::int32_t n : {-12, -1, -7, -9}) {
        SCOPED_TRACE(n);
        fresh();
        records("1 1 1 1 1 1 1 1 1 1 1 1\n");
        EXPECT_EQ(find(20, "", {.n = n}).code, 1);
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
        std::int32_t kind, n;
        const char* text;
    } cases[] = {
        {20, 12, "1 1 x 1\n"}, {20, 12, "1 1 1\n"}, {22, 0, "1 2 3\n"},   {22, 0, ""},
        {21, 2, ""},           {23, 1, ""},         {21, 1, "\x1a\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.text);
        fresh();
        records(c.text);
        EXPECT_EQ(find(c.kind, "", {.n = c.n}).code, 1);
        EXPECT_EQ(log(), readFailed);
    }
}

TEST_F(OprfindTest, MaximaAreThirteenValues) {
    records("1 2 3 4 5 6\n7 8 9 10 11 12 1300.5 99\nnext\n");
    EXPECT_EQ(find(22, "").code, -1);
    std::vector<float> m;
    for (int i = 1; i <= 13; ++i) m.push_back(opr1.oprmax(K, i));
    EXPECT_EQ(m, (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1300.5f}));
    EXPECT_EQ(next(oprUnit), "next");
}

std::string internLine(std::initializer_list<std::string_view> ids) {
    std::string s = io::formatf("(a36)", {"intervening"});
    for (std::string_view id : ids) s += Id(id).view();
    return s + "\n";
}

TEST_F(OprfindTest, InterveningStructuresAreTheLastStructureWithTheirId) {
    struct Case {
        std::int32_t n;
        Ints intern;
    } cases[] = {{2, {3, 2, 0}}, {-13, {3, 0, 0}}, {-14, {3, 2, 0}}, {3, {3, 2, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        fresh();
        for (int i = 1; i <= maxintern; ++i) {
            opr2.intern(K, i) = 0;
            oprc.cntern(i) = "";
        }
        records(internLine({"D1", " D2", "D1"}) + "next\n");
        EXPECT_EQ(find(21, "", {.n = c.n}).code, -1);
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
        EXPECT_EQ(find(21, "", {.n = n}).code, -1);
        EXPECT_EQ(next(oprUnit), "next");
    }
}

TEST_F(OprfindTest, AMissingInterveningStructureStopsUnlessTheStopModeSaysNot) {
    records(internLine({"D1", "DX"}));
    EXPECT_EQ(find(21, "", {.n = 2}).code, 1);
    EXPECT_EQ(log(), lines({"", rule, "  Oprfind;  Problem Operating Right " + v(ruleId),
                            " Cannot find intervening ID  " + v("DX")}) +
                         stopLog);

    fresh();
    opr2.intern(K, 2) = 9;
    records(internLine({"D1", "DX"}));
    EXPECT_EQ(find(21, "", {.n = 2, .inostop = 1}).code, -1);
    EXPECT_EQ(opr2.intern(K, 1), 3);
    EXPECT_EQ(opr2.intern(K, 2), 0);
    EXPECT_EQ(log(), "");

    // Without diversion structures no ID can be found.
    fresh();
    ind.numdiv = 0;
    records(internLine({"D1"}));
    EXPECT_EQ(find(21, "", {.n = 1, .inostop = 1}).code, 1);
    EXPECT_TRUE(logHas(" Cannot find intervening ID  " + v("D1")));
}

TEST_F(OprfindTest, MoreInterveningStructuresThanARuleHoldsStop) {
    for (std::int32_t n : {11, -23}) {
        SCOPED_TRACE(n);
        fresh();
        records(internLine({"D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1"}));
        EXPECT_EQ(find(21, "", {.n = n}).code, 1);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind;  Problem Operating Right " + v(ruleId),
                                " Number of intervening structures = 11 exceeds the dimension of 10"}) +
                             stopLog);
    }
    fresh();
    records(internLine({"D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1", "D1"}));
    EXPECT_EQ(find(21, "", {.n = 10}).code, -1);
    EXPECT_EQ(opr2.intern(K, 10), 3);
}

std::string lossLine(std::string_view id, std::string_view loss) {
    return io::formatf("(a36,a12,1x,a4)", {"carrier", Id(id), loss}) + "\n";
}

TEST_F(OprfindTest, InterveningStructuresWithLossesAreEchoedAndChecked) {
    records(lossLine("D2", "12.5") + lossLine(" D1", "100") + "next\n");
    EXPECT_EQ(find(23, "", {.n = 2}).code, -1);
    EXPECT_EQ(oprc.cntern(1).view(), v("D2"));
    EXPECT_EQ(oprc.cntern(2).view(), v("D1"));
    EXPECT_EQ(opr2.OprLossC(K, 1), 12.5f);
    EXPECT_EQ(opr2.OprLossC(K, 2), 100.f);
    EXPECT_EQ(opr2.intern(K, 1), 2);
    EXPECT_EQ(opr2.intern(K, 2), 3);
    EXPECT_EQ(log(), lossLine("D2", "12.5") + lossLine(" D1", "100"));
    EXPECT_EQ(next(oprUnit), "next");

    for (const char* loss : {"101", "-1"}) {
        SCOPED_TRACE(loss);
        fresh();
        records(lossLine("D1", loss));
        EXPECT_EQ(find(23, "", {.n = 1}).code, 1);
        EXPECT_EQ(log(), lossLine("D1", loss) +
                             lines({"", rule, "  Oprfind;  Problem Operating Right " + v(ruleId),
                                    "Carrier loss  = " + std::string(loss) + ".0 it should be >=0 and <=100"}) +
                             stopLog);
    }

    fresh();
    records(lossLine("DX", "5"));
    EXPECT_EQ(find(23, "", {.n = 1}).code, 1);
    EXPECT_EQ(log(), lossLine("DX", "5") +
                         lines({"", rule, "  Oprfind;  Problem Operating Right " + v(ruleId),
                                " Cannot find intervening ID  " + v("DX")}) +
                         stopLog);
}

TEST_F(OprfindTest, MonthlyCodesThenOneInterveningStructureFromMinus13) {
    records("1 1 1 1 1 1 0 0 0 0 0 0\n" + internLine({"D2"}) + "next\n");
    EXPECT_EQ(find(20, "", {.n = -13}).code, -1);
    EXPECT_EQ(find(21, "", {.n = -13}).code, -1);
    EXPECT_EQ(months(), (Ints{1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(opr2.intern(K, 1), 2);
    EXPECT_EQ(next(oprUnit), "next");
}

TEST_F(OprfindTest, AnUnknownKindStops) {
    for (std::int32_t kind : {4, 5, 8, 10, 18, 19, 25, -1}) {
        SCOPED_TRACE(kind);
        fresh();
        EXPECT_EQ(find(kind, "D1").code, 1);
        EXPECT_EQ(log(), lines({"", rule, "  Oprfind; Problem  Case " + std::to_string(kind) + " not available"}) +
                             stopLog);
        EXPECT_EQ(console.screen(), stopScreen);
    }
}

}  // namespace
}  // namespace tav
