/*
 * Runs getpln on small generated plan and return files and checks what it leaves behind: the
 * shared common tables, the log, the screen text and the stop code. Plan records are built from
 * the Plan struct, which also supplies the name line expected in the log, so input and expectation
 * come from one source. The fixture first reads a five-node river network and sets up two
 * reservoirs; a test then calls run(), which writes the plan file and invokes getpln. The tables
 * are global state, so a test that runs getpln several times calls fresh() in between. Expected
 * logs are joined from the shared text pieces in the order getpln writes them.
 */
#include "input/getpln.h"

#include <cmath>
#include <initializer_list>
#include <stdexcept>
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

using Id = io::Text<12>;
using Name = io::Text<24>;
using Ints = std::vector<std::int32_t>;
using Reals = std::vector<float>;

// Passes an id through the same twelve-character text type as the expected table entries, so that
// comparisons and log lines use the stored form instead of the bare literal.
std::string v(std::string_view id) { return std::string(Id(id).view()); }


// N1 -.
// T1 - N2 - N3 - OUT
const std::string basin = node("N1", "N2") + node("T1", "N2") + node("N2", "N3") + node("N3", "OUT") + node("OUT", "");
// Node numbers follow the order of the node() calls in basin: T1 is the second record and
// therefore 2. Reordering basin means renumbering these, since the tests use them both as table
// indexes and as expected values.
constexpr std::int32_t N1 = 1, T1 = 2, N2 = 3, N3 = 4, OUT = 5;

// One plan record of the free-format plan file, and the records that
// follow it (monthly efficiencies).
struct Plan {
    // All fields are text, not numbers, so a test can write any spelling, such as type "-3" or
    // switch "0.4", and the record carries it unchanged.
    std::string id;
    std::string name = "";  // "Plan <id>", quoted, when empty
    std::string loc = "N1";
    std::string on = "1";
    std::string type = "1";
    std::string eff = "100";
    std::string ret = "999";
    std::string fail = "0";
    std::string sto = "0";
    std::string src = "NA";
    std::string acc = "0";
    // Written verbatim after the record's newline, so it must bring its own line ends; otherwise
    // the next plan would run on from it.
    std::string after = "";

    // Only the default name gets quotes here. An id, source or name that contains blanks must
    // carry its own double quotes, as "\" P1\"" does, or the free-format reader would see extra
    // fields.
    std::string record() const {
        return id + " " + (name.empty() ? "\"Plan " + id + "\"" : name) + " " + loc + " " + on + " " + type + " " +
               eff + " " + ret + " " + fail + " " + sto + " " + src + " " + acc;
    }
    std::string text() const { return record() + "\n" + after; }
    // The name as the log shows it.
    std::string logged() const {
        std::string n = name.empty() ? "Plan " + id : name;
        // Drops the enclosing quotes but keeps blanks inside them: "\"  First plan\"" is expected
        // in the log with its two leading blanks. front() is valid because an empty name was
        // already replaced by "Plan " and the id.
        if (n.front() == '"') n = n.substr(1, n.size() - 2);
        return std::string(Name(n).view()) + "\n";
    }
};

// Starts with two comment records, so tests built with it also show that leading comments are
// skipped. The plans follow in list order, which becomes their number in the tables.
std::string file(std::initializer_list<Plan> ps) {
    std::string s = "# plans\n#\n";
    for (const Plan& p : ps) s += p.text();
    return s;
}

// Has to be defined before logOpen, stopLog, stopScreen and prfOpen: objects in one source file
// are initialized in order of definition, and those texts copy this one while being built.
const std::string rule(rule72());
const std::string logOpen = lines({rule, "  GetPln; Plan Data File (*.pln) ", "    plan.pln"});
// Closing block of the plan-file step. It is also written when no plan was read, so counted(0)
// comes before the error text in the tests for files without plans.
std::string counted(int n) {
    return lines({rule, io::formatf("('  GetPln; Number of Plans        = ',i3)", {n}),
                  "          Note Tavilent expects a free format for this file.",
                  "          Therefore be sure Names and IDs have no blanks",
                  "          or enclosed in double quotes (e.g. revise My Name", "          to My_Name or \"My Name\")."});
}
const std::string screenOpen = " Subroutine GetPln\n";
// Ends the log when getpln itself stops. A stop inside the reservoir lookup ends with oprfindStop
// instead, so the two show which routine gave up.
const std::string stopLog = lines({"", rule, " GetPln; Stopped in GetPln"});
const std::string stopScreen = lines({"", rule, "Getpln;  Stopped in GetPln, see the log file (*.log)", "Stop 1"});
const std::string oprfindStop = "  Stopped in Oprfind, see the log file (*.log)\n";

// The record argument is the line the message echoes, not necessarily the plan record: for a
// failure in the monthly efficiencies it is usually the efficiency line.
std::string readProblem(std::string_view record) {
    return lines({"", rule, " GetPln; Problem reading file #   55", "   File name: plan.pln",
                  "   Problem record (next line):", record});
}


// Gives the tests a ready network, reservoirs and file names, plus helpers to write the two input
// files. Tests that call fresh() between runs depend on this setup still being in place
// afterwards.
class GetplnTest : public FrameTest {
protected:
    void SetUp() override {
        ind.infile = 1;
        charx.filreg(slotRiverNetwork) = "net.rin";
        charx.filreg(slotPlanData) = "plan.pln";
        // "-1" in place of a file name means there is no such file, so the return-file step is off
        // until a test calls returns().
        charx.filreg(slotPlanReturn) = "-1";
        readNetwork(basin);
        fresh();
        // With this factor and the 31-day month below, an initial storage of 1983.5 gives round
        // expected numbers: 1983.5 / 1.9835 = 1000, and 1000 / 31 is about 32.26.
        ind.factor = 1.9835f;
        sy1.mthday(1) = 31;
        // R1 on, R2 off, one account each.
        ind.numres = 2;
        cid.cresid(1) = "R1";
        rs1.iressw(1) = 1;
        cid.cresid(2) = "R2";
        rs1.iressw(2) = 0;
        // Holds the first account of each reservoir, with one entry more than there are reservoirs
        // to close the last range: R1 owns accounts 1 to 2 - 1 = 1, R2 owns 2 to 3 - 1 = 2.
        rs1.nowner(1) = 1;
        rs1.nowner(2) = 2;
        rs1.nowner(3) = 3;
    }
    // Returns -1 when getpln comes back normally and the stop code, 1 in these tests, when it
    // stops. The text is written to plan.pln whatever name is registered, so it has no effect once
    // a test registers another plan file.
    static int run(const std::string& pln) {
        testkit::writeFile("plan.pln", pln);
        return stopCode([] { getpln(maxsta); });
    }
    // Call before run(). The registered name stays in force through a later fresh(), which some
    // tests use to run again with the same return file.
    static void returns(const std::string& prf) {
        charx.filreg(slotPlanReturn) = "plan.prf";
        testkit::writeFile("plan.prf", prf);
    }
};

// ---- what the plan file fills ---------------------------------------------------------------------

TEST_F(GetplnTest, FillsThePlanTablesForEveryType) {
    // Left-overs that getpln must replace.
    plancom.iplnod(N3) = 9;
    // Slot 13 lies just past the twelve plans below. Stale values here show that getpln resets
    // unused slots too, not only those it fills.
    plancom.iprf(13) = 5;
    plancom.cplnsrc(13) = "OLD";
    plancom.pfail(1) = 3;

    // Ordered by type number: the name of type t is at index t - 1.
    const std::vector<std::string> typeNames = {
        "T&C_Requirement",      "Well_Augmentation",    "Reuse_Reservoir",           "Reuse_Diversion",
        "Reuse_Reservoir_Tmtn", "Reuse_Diversion_Tmtn", "Transmountain_Import",      "Recharge_Plan",
        "Out-of-Priority_Reservoir", "Special_Well_Augmentation", "Accounting_Plan"};
    // Plan n has type n for the first eleven. The first plan has leading blanks inside its quotes:
    // they are dropped from the id and source, which end up as P1 and S1, but kept in the name.
    const Plan plans[] = {
        {.id = "\" P1\"", .name = "\"  First plan\"", .loc = "N1", .on = "1", .type = "1", .ret = "1", .fail = "2",
         .src = "\" S1\"", .acc = "4"},
        {.id = "P2", .loc = "T1", .on = "0", .type = "2"},
        {.id = "P3", .loc = "N2", .type = "3"},
        {.id = "P4", .loc = "N1", .type = "4", .ret = "-1"},
        {.id = "P5", .type = "5"},
        {.id = "P6", .type = "6"},
        {.id = "P7", .type = "7"},
        {.id = "P8", .loc = "N3", .type = "8", .src = "R1"},
        {.id = "P9", .type = "9"},
        {.id = "P10", .type = "10"},
        {.id = "P11", .loc = "T1", .on = "0.4", .type = "11"},
        {.id = "P12", .loc = "N2", .type = "3"},  // the last plan at a node wins
    };
    std::string pln = "# plans\n";
    std::string logged;
    for (const Plan& p : plans) {
        pln += p.text();
        logged += p.logged();
    }
    ASSERT_EQ(run(pln), -1);

    ASSERT_EQ(plancom.nplan, 12);
    EXPECT_EQ(cid.cplnid(1).view(), v("P1"));
    EXPECT_EQ(cid.cplnid(12).view(), v("P12"));
    EXPECT_EQ(names.plnnam(1).view(), Name("  First plan").view());
    EXPECT_EQ(words(sy1.plnam6, 1), std::string(Name("  First plan").view()));
    EXPECT_EQ(names.plnnam(2).view(), Name("Plan P2").view());
    // Node numbers of the locations in plan order, with N1 where no location is given. Many plans
    // share N1, yet only plan 4 marks it in iplnod below, because types 1, 5, 6, 7, 9 and 10 do
    // not mark a node.
    EXPECT_EQ(column(plancom.ipsta, 12), (Ints{N1, T1, N2, N1, N1, N1, N1, N3, N1, N1, T1, N2}));
    EXPECT_EQ(column(plancom.pon, 3), (Reals{1, 0, 1}));
    // The switch is stored as a real and not rounded to on or off.
    EXPECT_EQ(plancom.pon(11), 0.4f);
    // Plan number and type number are equal up to 11, so one index serves both name tables. Plan
    // 12 repeats type 3 and is left out.
    for (int np = 1; np <= 11; ++np) {
        SCOPED_TRACE(np);
        EXPECT_EQ(plancom.iplntyp(np), np);
        EXPECT_EQ(names.cplntyp2(np).str(), typeNames[std::size_t(np - 1)]);
        EXPECT_EQ(names.cplntyp(np).str(), typeNames[std::size_t(np - 1)]);
    }
    for (int t = 12; t <= 20; ++t) EXPECT_EQ(names.cplntyp(t).view(), io::Text<25>("NA").view());
    EXPECT_EQ(column(plancom.iprf, 4), (Ints{1, 999, 999, -1}));
    EXPECT_EQ(column(plancom.ipfail, 2), (Ints{2, 0}));
    EXPECT_EQ(plancom.cplnsrc(1).view(), v("S1"));
    EXPECT_EQ(plancom.cplnsrc(2).view(), v("NA"));
    EXPECT_EQ(plancom.cplnsrc(8).view(), v("R1"));
    EXPECT_EQ(plancom.iplnacc(1), 4);
    // Only plan 8 gets a reservoir number: it is the recharge plan, and its source R1 is reservoir
    // 1. Plan 1 also names a source but is of another type, so it stays 0.
    EXPECT_EQ(column(plancom.iplres, 9), (Ints{0, 0, 0, 0, 0, 0, 0, 1, 0}));
    EXPECT_EQ(plancom.pfail(1), 0.f);
    // Slots past the plans read are cleared.
    EXPECT_EQ(plancom.iprf(13), 999);
    EXPECT_EQ(plancom.cplnsrc(13).view(), v("NA"));

    // Reuse (3, 4) and accounting (11) plans mark their node.
    EXPECT_EQ(column(plancom.iplnod, OUT), (Ints{4, 11, 12, 0, 0}));

    // No return file: every plan has an empty range.
    EXPECT_EQ(plancom.numrtnp, 0);
    // Plan p owns return entries nrtnp(p) to nrtnp(p + 1) - 1, so twelve plans need thirteen
    // starts. With all of them 1, each range runs from 1 to 0 and is empty.
    EXPECT_EQ(column(plancom.nrtnp, 13), Ints(13, 1));
    EXPECT_EQ(ind.nstrnd, 0);

    EXPECT_FALSE(io::isOpen(55));
    EXPECT_EQ(log(), logOpen + logged + counted(12));
    EXPECT_EQ(console.screen(), screenOpen);
}

TEST_F(GetplnTest, CommentsBlankRecordsAndTheEndMarkBetweenPlans) {
    // The \x1a record ends reading even though text follows it: P3 is never read and the count
    // stays at 2. Blank and comment records before it are only skipped.
    const std::string pln = "# plans\n\n" + Plan{.id = "P1"}.text() + "# between\n   \n" + Plan{.id = "P2"}.text() +
                            "\n\x1a\n" + Plan{.id = "P3"}.text();
    ASSERT_EQ(run(pln), -1);
    EXPECT_EQ(plancom.nplan, 2);
    EXPECT_EQ(log(), logOpen + Plan{.id = "P1"}.logged() + Plan{.id = "P2"}.logged() + counted(2));
}

TEST_F(GetplnTest, MonthlyEfficiencies) {
    const Reals given = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120};
    // A negative eff makes getpln read twelve monthly values from the following records. They may
    // spread over several lines, and a surplus value on the last line, the 130 here, is ignored.
    // From 999 up every month becomes -1; values from 0 to 998 are used for all months, so 998 and
    // 999 test the border.
    struct Case {
        const char* eff;
        std::string after;
        Reals months;
    } cases[] = {
        {"-1", "10 20 30 40 50 60\n70 80 90 100 110 120\n", given},
        {"-5", "10 20 30 40 50 60 70 80 90 100 110 120 130\n", given},
        {"999", "", Reals(12, -1)},
        {"1000", "", Reals(12, -1)},
        {"998", "", Reals(12, 998)},
        {"55.5", "", Reals(12, 55.5f)},
        {"0", "", Reals(12, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eff);
        fresh();
        // P2 follows the efficiencies to show that reading resumes at the right record. Had too
        // few or too many lines been consumed, P2 would be lost or misread.
        ASSERT_EQ(run(file({{.id = "P1", .eff = c.eff, .after = c.after}, {.id = "P2"}})), -1);
        EXPECT_EQ(plancom.nplan, 2);
        Reals m;
        for (int i = 1; i <= 12; ++i) m.push_back(plancom.peff(i, 1));
        EXPECT_EQ(m, c.months);
        EXPECT_EQ(plancom.peff(12, 2), 100.f);
    }
}

TEST_F(GetplnTest, InitialStorageIsTheFirstSupplyOfReservoirPlans) {
    // 1000 cfs-days; the first month of the year has 31 days.
    const std::string sto = "1983.5";
    for (const char* type : {"3", "5", "9"}) {
        SCOPED_TRACE(type);
        fresh();
        ASSERT_EQ(run(file({{.id = "P1", .type = type, .sto = sto}})), -1);
        EXPECT_EQ(plancom.psto1(1), 1983.5f);
        EXPECT_EQ(plancom.psto2(1), 1983.5f);
        // The monthly value is a daily rate, 1000 / 31, while the daily one holds the whole 1000.
        // The comparison allows for single-precision rounding.
        EXPECT_NEAR(plancom.pcredm(1, 1), 1000.0 / 31, 1e-3);
        EXPECT_NEAR(plancom.pcredd(1, 1), 1000.0, 1e-3);
    }
    // Other types hold no initial storage.
    for (const char* type : {"1", "4", "8", "11"}) {
        SCOPED_TRACE(type);
        fresh();
        // Stale values make the zero checks meaningful, since tables that were already zero would
        // pass without getpln touching them.
        plancom.psto1(1) = 7;
        plancom.pcredm(1, 1) = 7;
        // The return switch must be 1 for the type 8 case: with the default 999 a recharge plan
        // needs a reservoir as its source, and "NA" would stop the run.
        ASSERT_EQ(run(file({{.id = "P1", .type = type, .ret = "1", .sto = sto}})), -1);
        EXPECT_EQ(plancom.psto1(1), 0.f);
        EXPECT_EQ(plancom.psto2(1), 0.f);
        EXPECT_EQ(plancom.pcredm(1, 1), 0.f);
        EXPECT_EQ(plancom.pcredd(1, 1), 0.f);
    }
}

// ---- recharge plans ------------------------------------------------------------------------------

TEST_F(GetplnTest, ARechargePlanSourceAgreesWithItsReturnSwitch) {
    // The accepted pairs follow one rule: 999 needs a reservoir as source, while 1 and -1 need a
    // source that is not a reservoir. A switch of 0 is refused with either kind. iplres is the
    // reservoir number, or 0 when the source is none.
    struct Case {
        const char* src;
        const char* ret;
        bool ok;
        std::int32_t iplres;
    } cases[] = {
        {"R1", "999", true, 1}, {"R2", "999", true, 2}, {"R1", "1", false, 0},  {"R1", "-1", false, 0},
        {"D9", "1", true, 0},   {"D9", "-1", true, 0},  {"NA", "1", true, 0},   {"D9", "999", false, 0},
        {"D9", "0", false, 0},  {"R1", "0", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.src << " " << c.ret);
        fresh();
        const Plan p{.id = "P8", .loc = "N2", .type = "8", .ret = c.ret, .src = c.src};
        const int code = run(file({p}));
        if (c.ok) {
            EXPECT_EQ(code, -1);
            EXPECT_EQ(plancom.iplres(1), c.iplres);
            continue;
        }
        EXPECT_EQ(code, 1);
        const std::string warning =
            std::string(c.src) == "R2"
                ? lines({"", rule, "  Oprfind; Warning Operating Right " + v("P8") + " Type 8",
                         "Has a source Res ID      =    " + v("R2"), "That is turned off"})
                : "";
        EXPECT_EQ(log(),
                  logOpen + p.logged() + warning +
                      lines({"", rule, "  GetPln; Problem with Plan ID = " + v("P8") + " Plan Type =     8",
                             "          Source ID = " + v(c.src) + " and Return Flow ID = " +
                                 io::formatf("(i12)", {std::stoi(c.ret)}),
                             "          are inconsistent. A recharge plan (type 8) requires",
                             "          the Source ID be a Reservoir", "          Reconmend you revise the plan data"}) +
                      stopLog);
        EXPECT_EQ(console.screen(), screenOpen + stopScreen);
    }
    // A reservoir that is off is a source all the same, with the warning.
    fresh();
    ASSERT_EQ(run(file({{.id = "P8", .type = "8", .src = "R2"}})), -1);
    EXPECT_EQ(plancom.iplres(1), 2);
    // The expected name line needs only the id, because logged() looks at nothing but id and name.
    EXPECT_EQ(log(), logOpen + Plan{.id = "P8"}.logged() +
                         lines({"", rule, "  Oprfind; Warning Operating Right " + v("P8") + " Type 8",
                                "Has a source Res ID      =    " + v("R2"), "That is turned off"}) +
                         counted(1));
}

TEST_F(GetplnTest, ARechargePlanInADataSetWithoutReservoirsStopsInTheLookup) {
    // The same source and switch, D9 with 1, are accepted when reservoirs exist. With none, the
    // lookup stops the run itself, before getpln can judge whether the pair is consistent.
    ind.numres = 0;
    const Plan p{.id = "P8", .type = "8", .ret = "1", .src = "D9"};
    EXPECT_EQ(run(file({p})), 1);
    EXPECT_EQ(log(), logOpen + p.logged() +
                         lines({"", rule, "  Oprfind; Problem  with Right ID = " + v("P8"),
                                " The Destination or Source or Reuse type = Reservoir", " with ID = " + v("D9"),
                                " is not in the Reservoir file (*.res)", " Remember enter NA if none are required",
                                " Number of entries read from the file = 0"}) +
                         oprfindStop);
    EXPECT_EQ(console.screen(), screenOpen + oprfindStop + "Stop 1\n");
}

// ---- files without plans ------------------------------------------------------------------------------

TEST_F(GetplnTest, APlanFileNamedMinusOneMeansNoPlans) {
    // A count left from an earlier run must go back to 0 even though no plan file is opened.
    plancom.nplan = 3;
    charx.filreg(slotPlanData) = "-1";
    ASSERT_EQ(run(""), -1);
    EXPECT_EQ(plancom.nplan, 0);
    EXPECT_EQ(plancom.nrtnp(1), 1);
    // The notice replaces the usual heading with the file name, but the count block is still
    // written.
    EXPECT_EQ(log(), " GetPln; FYI no plan data provided\n" + counted(0));
    EXPECT_EQ(console.screen(), screenOpen);

    // The plan return file is read all the same: its entry names no plan.
    fresh();
    // P1 cannot match anything because there are no plans, so the stop comes from the return
    // reader.
    returns("# returns\nP1 N2 100 1\n");
    EXPECT_EQ(run(""), 1);
    EXPECT_TRUE(logHas("  GetPln; Calling getRtnX for Plan Returns\n"));
    EXPECT_TRUE(logHas("  GetRtnX; Problem. Structure " + v("P1") + " of:"));
}

TEST_F(GetplnTest, APlanFileWithoutPlansStops) {
    const std::string noPlans =
        lines({"", rule, " GetPln; Problem provided a plan file but number of plans read =     0",
               "         Reconmmend you check plan input or remove the file",
               "         Note an inital plan storage is required on input"});
    // Comments alone, an empty file, blank records and an early end mark all count as zero plans
    // and give the same log.
    for (const char* text : {"# only\n# comments\n", "", "\n  \n", "# c\n\x1a\n"}) {
        SCOPED_TRACE(text);
        fresh();
        EXPECT_EQ(run(text), 1);
        EXPECT_EQ(log(), logOpen + counted(0) + noPlans + stopLog);
        EXPECT_EQ(console.screen(), screenOpen + stopScreen);
    }
    // A file that cannot be opened holds no plans either.
    fresh();
    charx.filreg(slotPlanData) = "missing.pln";
    // Calls getpln directly because no plan file is to be written. The heading is spelled out
    // below since logOpen names plan.pln.
    EXPECT_EQ(stopCode([] { getpln(maxsta); }), 1);
    EXPECT_EQ(log(), lines({rule, "  GetPln; Plan Data File (*.pln) ", "    missing.pln"}) + counted(0) + noPlans +
                         stopLog);
}

// ---- limits -------------------------------------------------------------------------------------------

std::string manyPlans(int n) {
    std::string s = "# many\n";
    for (int i = 1; i <= n; ++i) s += Plan{.id = "P" + std::to_string(i)}.text();
    return s;
}

TEST_F(GetplnTest, ExactlyMaxplanPlansAreAcceptedAndOneMoreStops) {
    // The comment and blank record after the last plan show that a full table is no error by
    // itself; only a further plan record is.
    ASSERT_EQ(run(manyPlans(maxplan) + "# end\n\n"), -1);
    EXPECT_EQ(plancom.nplan, maxplan);
    EXPECT_EQ(cid.cplnid(maxplan).view(), v("P501"));
    EXPECT_TRUE(log().ends_with(counted(maxplan)));

    fresh();
    EXPECT_EQ(run(manyPlans(maxplan + 1)), 1);
    // The extra plan is neither counted nor logged: the last name before the message is P501, not
    // P502.
    EXPECT_EQ(plancom.nplan, maxplan);
    EXPECT_TRUE(log().ends_with(Plan{.id = "P501"}.logged() +
                                lines({"", rule, "  GetPln; Problem number of plans exceeds the dimension of   501",
                                       "           Revise Tavile and Common."}) +
                                stopLog))
        << log().substr(log().size() - 600);
    EXPECT_EQ(console.screen(), screenOpen + stopScreen);
}

// ---- bad records ---------------------------------------------------------------------------------------

TEST_F(GetplnTest, AnUnreadablePlanRecordStops) {
    const Plan p1{.id = "P1"};
    // The name is more than a label: the check below searches it for "efficienc" to decide whether
    // P2's name belongs in the log. A new case must be worded accordingly.
    struct Case {
        const char* name;
        std::string text;  // after P1
        // The line the message should echo. For a record split over two lines it is the first
        // line; when the efficiencies run out it is the last line read, which is the plan record
        // itself if none followed.
        std::string shown;
    } cases[] = {
        {"type not a number", "P2 \"Plan P2\" N1 1 x 100 999 0 0 NA 0\n" + Plan{.id = "P3"}.text(),
         "P2 \"Plan P2\" N1 1 x 100 999 0 0 NA 0"},
        {"switch not a number", "P2 \"Plan P2\" N1 on 1 100 999 0 0 NA 0\n",
         "P2 \"Plan P2\" N1 on 1 100 999 0 0 NA 0"},
        {"end of file inside the record", "P2 \"Plan P2\" N1 1 1 100\n", "P2 \"Plan P2\" N1 1 1 100"},
        {"end of file inside a record of two lines", "P2 \"Plan P2\" N1\n 1 1 100\n\n", "P2 \"Plan P2\" N1"},
        {"a bad monthly efficiency", Plan{.id = "P2", .eff = "-1", .after = "10 20 x\n"}.text(), "10 20 x"},
        {"monthly efficiencies missing", Plan{.id = "P2", .eff = "-1", .after = "10 20 30\n"}.text(), "10 20 30"},
        {"no monthly efficiencies", Plan{.id = "P2", .eff = "-1"}.text(), Plan{.id = "P2", .eff = "-1"}.record()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        EXPECT_EQ(run(file({p1}) + c.text), 1);
        // Only a lower bound, so the test leaves open whether the failing plan is already counted;
        // P1 must be intact either way.
        EXPECT_GE(plancom.nplan, 1);
        EXPECT_EQ(cid.cplnid(1).view(), v("P1"));
        // A plan's name is logged once its own record has been read, before its efficiencies. A
        // failure in the efficiencies therefore leaves P2 in the log, while a failure in the
        // record does not.
        const bool named = std::string(c.name).find("efficienc") != std::string::npos;
        EXPECT_EQ(log(), logOpen + p1.logged() + (named ? Plan{.id = "P2"}.logged() : "") + readProblem(c.shown) +
                             stopLog);
        EXPECT_EQ(console.screen(), screenOpen + stopScreen);
    }
}

TEST_F(GetplnTest, APlanTypeOutsideOneToElevenStops) {
    // 0 and 12 are the values next to the valid range. 20 is refused as well, although the type
    // name table has a slot for it.
    for (const char* type : {"0", "12", "-3", "20"}) {
        SCOPED_TRACE(type);
        fresh();
        const Plan p{.id = "P1", .type = type};
        EXPECT_EQ(run(file({p})), 1);
        EXPECT_EQ(log(), logOpen + p.logged() +
                             lines({"", rule, "  GetPln; Problem plan ID " + v("P1") + " has type " + type +
                                                  "; the types are 1 to 11"}) +
                             stopLog);
        EXPECT_EQ(console.screen(), screenOpen + stopScreen);
    }
}

TEST_F(GetplnTest, APlanAtAnUnknownRiverNodeStops) {
    const Plan p{.id = "P1", .loc = "NX"};
    EXPECT_EQ(run(file({p})), 1);
    const std::string message =
        lines({"", rule, "  GetPln; Problem. Station " + v("NX") + " of the Plan (*.pln) file not found"});
    // Unlike most messages here, the station message goes to both the log and the screen.
    EXPECT_EQ(log(), logOpen + p.logged() + message + stopLog);
    EXPECT_EQ(console.screen(), screenOpen + message + stopScreen);
}

TEST_F(GetplnTest, ThePlanNodeIsTheLastNodeWithTheLocationId) {
    // Gives node 4 the id of node 1, so two nodes match the plan's location. Type 4 is used below
    // because it marks its node in iplnod, which shows the choice in a second table.
    cid.cstaid(N3) = "N1";
    ASSERT_EQ(run(file({{.id = "P1", .loc = "N1", .type = "4"}})), -1);
    EXPECT_EQ(plancom.ipsta(1), N3);
    EXPECT_EQ(plancom.iplnod(N3), 1);
    EXPECT_EQ(plancom.iplnod(N1), 0);
}

TEST_F(GetplnTest, TheNodeTablesMustCoverTheNetwork) {
    // The argument is the size of the node tables. With five nodes in the network, 4 is too small
    // and is reported by an exception, not by the stop that bad input causes.
    EXPECT_THROW(getpln(ind.numsta - 1), std::invalid_argument);
}

// ---- the plan return file ----------------------------------------------------------------------------

const std::string prfOpen = lines({rule, "  GetPln; Plan Return File (*.prf) ",
                                   "    " + std::string(231, ' ') + "Plan Return Flow (*.prf) ",
                                   "    plan.prf" + std::string(248, ' '), "  GetPln; inP 55",
                                   "  GetPln; Calling getRtnX for Plan Returns"});

TEST_F(GetplnTest, ThePlanReturnFileFillsTheReturnTableAndRegistersItsNodes) {
    const Plan plans[] = {{.id = "P1"}, {.id = "P2", .loc = "T1"}, {.id = "P3", .loc = "N2"}};
    // P3's entry comes first and P1's are split by a comment, so the file order differs from the
    // plan order in which the table must end up.
    returns("# plan returns\nP3 N3 50 1\nP1 N2 60 2\n# more\nP1 N3 40 3\n");
    ASSERT_EQ(run(file({plans[0], plans[1], plans[2]})), -1);

    EXPECT_EQ(plancom.numrtnp, 3);
    // P1 owns entries 1 to 2, P2 none (3 to 2) and P3 entry 3. Within a plan the file order is
    // kept, so P1's 60 percent to N2 precedes its 40 percent to N3.
    EXPECT_EQ(column(plancom.nrtnp, 4), (Ints{1, 3, 3, 4}));
    EXPECT_EQ(column(plancom.irnstap, 3), (Ints{N2, N3, N3}));
    EXPECT_EQ(column(plancom.pcttotp, 3), (Reals{60, 40, 50}));
    EXPECT_EQ(column(plancom.idlytbp, 3), (Ints{2, 3, 1}));
    // Three entries but two distinct nodes: N3 is used by both P1 and P3 and is listed once.
    // iordnd is the reverse of istrnd, leading from a node to its place in the list.
    EXPECT_EQ(ind.nstrnd, 2);
    EXPECT_EQ(column(sy2.istrnd, 2), (Ints{N2, N3}));
    EXPECT_EQ(sy2.iordnd(N2), 1);
    EXPECT_EQ(sy2.iordnd(N3), 2);
    EXPECT_FALSE(io::isOpen(55));

    const std::string head = logOpen + plans[0].logged() + plans[1].logged() + plans[2].logged() + counted(3) + prfOpen;
    EXPECT_TRUE(log().starts_with(head)) << log();
    EXPECT_TRUE(logHas("  GetRtnX; Number of return or depletions read =     3\n"));
    EXPECT_EQ(console.screen(), screenOpen + lines({rule, "  GetPln; Plan Return File (*.prf) "}));
}

TEST_F(GetplnTest, APlanReturnFileThatCannotBeOpenedStops) {
    charx.filreg(slotPlanReturn) = "missing.prf";
    EXPECT_EQ(run(file({{.id = "P1"}})), 1);
    // The log has reached the unit number but not the line about calling getRtnX, so the stop
    // falls between opening the file and reading it.
    EXPECT_TRUE(log().ends_with(lines({"  GetPln; inP 55", "", rule, "  GetPln; Problem opening file: missing.prf"}) +
                                stopLog))
        << log();
    EXPECT_EQ(console.screen(), screenOpen + lines({rule, "  GetPln; Plan Return File (*.prf) "}) + stopScreen);
}

std::string manyReturns(int n) {
    std::string s = "# returns\n";
    for (int i = 1; i <= n; ++i) s += "P1 N2 1 1\n";
    return s;
}

TEST_F(GetplnTest, ExactlyMaxrtnstPlanReturnEntriesAreAcceptedAndOneMoreStops) {
    returns(manyReturns(maxrtnst) + "# end\n\n");
    ASSERT_EQ(run(file({{.id = "P1"}, {.id = "P2"}})), -1);
    EXPECT_EQ(plancom.numrtnp, maxrtnst);
    // P1 owns entries 1 to maxrtnst and P2's range is empty, so the start index goes one past the
    // table size here.
    EXPECT_EQ(column(plancom.nrtnp, 3), (Ints{1, maxrtnst + 1, maxrtnst + 1}));
    // All entries return to N2, so the node list grows by one however many entries there are. The
    // entry limit is thus reached without also filling the node list.
    EXPECT_EQ(ind.nstrnd, 1);

    fresh();
    returns(manyReturns(maxrtnst + 1));
    EXPECT_EQ(run(file({{.id = "P1"}})), 1);
    EXPECT_TRUE(log().ends_with(lines({"", rule,
                                       "  GetPln; Problem number of plan return entries exceeds the dimension of  1725",
                                       "           Revise Tavile and Common."}) +
                                stopLog));
    EXPECT_EQ(console.screen(), screenOpen + lines({rule, "  GetPln; Plan Return File (*.prf) "}) + stopScreen);
}

TEST_F(GetplnTest, MorePlanReturnNodesThanTheStructureNodeListHoldsStop) {
    // Earlier readers filled the list but for two places.
    ind.nstrnd = maxrtnst - 2;
    // Two different nodes are needed: a repeated node takes no second place in the list, so the
    // limit would not be reached.
    returns("P1 N2 50 1\nP1 N3 50 1\n");
    ASSERT_EQ(run(file({{.id = "P1"}})), -1);
    EXPECT_EQ(ind.nstrnd, maxrtnst);

    fresh();
    // With one place left, N2 takes the last one and N3 would be number 1726 of 1725. The return
    // file written above is still registered and is read again.
    ind.nstrnd = maxrtnst - 1;
    EXPECT_EQ(run(file({{.id = "P1"}})), 1);
    EXPECT_TRUE(log().ends_with(lines({"", rule,
                                       " GetPln; Problem. Number of return stations =  1726         Exceeds the "
                                       "dimension =  1725",
                                       " Reconmend you revise the common block size"}) +
                                stopLog));
}

}  // namespace
}  // namespace tav
