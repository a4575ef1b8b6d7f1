/*
 * Builds small sets of diversions, wells, reservoirs and plans in the global model tables, runs
 * closs on them and checks the loss percent stored for each structure as well as the log, console
 * and stop code. The fixture first gives four delay tables their totals; the helpers then append
 * structures, whose numbers follow the order of the calls. Each helper also extends the pointer
 * array that tells closs where a structure's entries begin and end. check() comes last and turns a
 * stop into a return code.
 */
#include "input/closs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "frame/messages.h"

namespace tav {
namespace {

// One return or depletion entry: the percent of the water it carries and the number of the delay
// table it goes through.
struct Entry {
    float pct;
    std::int32_t table;
};

class Closs : public FrameTest {
protected:
    Closs() {
        // Tables 1..4 add up to 100, 90, 100.05 and 100.2.
        const float totals[] = {100.0f, 90.0f, 100.05f, 100.2f};
        ind.numdly = 4;
        for (int k = 1; k <= 4; ++k) sy3.dlytot(k) = totals[k - 1];
    }

    // A diversion structure of one user with these entries, switched on or off.
    static void diversion(const std::vector<Entry>& es, std::int32_t on = 1, const char* id = "D1") {
        // Raising the count yields the new structure's number, so the first diversion of a test is
        // 1 and the next is 2.
        const std::int32_t nd = ++ind.numdiv;
        cid.cdivid(nd) = id;
        name1.divnm(nd) = std::string("ditch ") + id;
        dv1.idvon(nd) = on;
        // Structure nd gets the single user nd. Its users run from iusbeg(nd) to iusbeg(nd + 1) -
        // 1, so the next start has to be set as well to close the range.
        dv1.iusbeg(nd) = nd;
        dv1.iusbeg(nd + 1) = nd + 1;
        add(es, nd, ind.numrtn, dv2.nrtn, dv2.pcttot, dv2.idlytb);
    }
    // Entries of structure i appended to a table of count entries.
    static void add(const std::vector<Entry>& es, std::int32_t i, std::int32_t& count, Arr1<std::int32_t>& pointer,
                    Arr1<float>& pct, Arr1<std::int32_t>& table) {
        // Only structure 1 needs its start set, because each call leaves the start of the next one
        // behind. Structures must therefore be added in order: two of them with 1 and 2 entries
        // give the pointers 1, 2, 4. A structure without entries gets two equal pointers.
        if (i == 1) pointer(1) = 1;
        for (const Entry& e : es) {
            pct(++count) = e.pct;
            table(count) = e.table;
        }
        pointer(i + 1) = count + 1;
    }
    // A well structure with return and depletion entries.
    static void well(const std::vector<Entry>& ret, const std::vector<Entry>& dep, std::int32_t on = 1) {
        const std::int32_t nw = ++wel.numdivw;
        wel.cdividw(nw) = "W" + std::to_string(nw);
        wel.divnmw(nw) = "well";
        wel.idvonw(nw) = on;
        // Returns and depletions are separate lists with their own counts and pointers, so either
        // may be empty while the other is not.
        add(ret, nw, wel.numrtnw, wel.nrtnw, wel.pcttotw, wel.idlytbw);
        add(dep, nw, wel.numrtnw2, wel.nrtnw2, wel.pcttotw2, wel.idlytbw2);
    }
    static void reservoir(const std::vector<Entry>& es, std::int32_t on = 1) {
        const std::int32_t nr = ++ind.numres;
        cid.cresid(nr) = "R" + std::to_string(nr);
        name1.resnm(nr) = "lake";
        rs1.iressw(nr) = on;
        add(es, nr, plancom.nrtnrs, plancom.nrtnr, plancom.pcttotr, plancom.idlytbr);
    }
    static void plan(const std::vector<Entry>& es, float pon) {
        const std::int32_t np = ++plancom.nplan;
        cid.cplnid(np) = "P" + std::to_string(np);
        names.plnnam(np) = "plan";
        plancom.pon(np) = pon;
        add(es, np, plancom.numrtnp, plancom.nrtnp, plancom.pcttotp, plancom.idlytbp);
    }
    // Gives -1 when closs returns normally and the stop code otherwise.
    static int check(std::int32_t itype = 0) {
        return stopCode([itype] { closs(itype); });
    }
};

TEST_F(Closs, StoresThePercentThatDoesNotComeBack) {
    struct Case {
        const char* name;
        std::vector<Entry> entries;
        float loss;
        bool problem;
    } cases[] = {
        {"all of it through a table of 100", {{100, 1}}, 0.0f, false},
        {"60 and 40 through tables of 100 and 90", {{60, 1}, {40, 2}}, 4.0f, false},
        {"more than all of it, within the warning", {{100, 3}}, -0.05f, true},
        {"half of it", {{50, 1}}, 50.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // Back to zero so that diversion() builds structure 1 again, the one whose loss is read
        // below; otherwise each case would add a further structure.
        ind.numdiv = ind.numrtn = 0;
        diversion(c.entries);
        ASSERT_EQ(check(), -1);
        // The loss is 100 less the sum of each percent times its table's total over 100. For 60
        // and 40 through tables of 100 and 90 that is 100 - (60 + 36) = 4; a table of 100.05 gives
        // a negative loss.
        EXPECT_NEAR(dv2.pctrtn(1), c.loss, 1e-4f);
        EXPECT_EQ(logHas("  Closs; Problem #"), c.problem) << log();
        EXPECT_EQ(console.screen().find("  Closs; Warning in Closs, see log file (*.log)") != std::string::npos,
                  c.problem);
    }
}

TEST_F(Closs, EveryKindIsCheckedWhenSwitchedOn) {
    diversion({}, 1, "D1");            // on, no entries: nothing comes back
    diversion({{100, 1}}, 0, "D2");    // off: left alone
    well({{100, 2}}, {{50, 1}, {50, 2}});
    well({{100, 1}}, {{100, 1}}, 0);
    reservoir({{100, 2}});
    reservoir({{100, 2}}, 0);
    // The plan switch is a float: 0.1 still counts as off and 0.11 as on.
    plan({{100, 2}}, 0.1f);
    plan({{100, 2}}, 0.11f);
    // A mark no calculation here would produce, put on the switched-off structures, so that
    // finding it afterwards proves closs did not write to them.
    dv2.pctrtn(2) = wel.pctrtnw(2) = wel.pctrtnw2(2) = plancom.pctrtnr(2) = plancom.pctrtnp(1) = -7.0f;
    ASSERT_EQ(check(), -1) << log();
    EXPECT_FLOAT_EQ(dv2.pctrtn(1), 100.0f);
    EXPECT_FLOAT_EQ(dv2.pctrtn(2), -7.0f);
    EXPECT_FLOAT_EQ(wel.pctrtnw(1), 10.0f);
    // Half through a table of 100 and half through one of 90 brings back 50 + 45 = 95.
    EXPECT_FLOAT_EQ(wel.pctrtnw2(1), 5.0f);
    EXPECT_FLOAT_EQ(wel.pctrtnw(2), -7.0f);
    EXPECT_FLOAT_EQ(wel.pctrtnw2(2), -7.0f);
    EXPECT_FLOAT_EQ(plancom.pctrtnr(1), 10.0f);
    EXPECT_FLOAT_EQ(plancom.pctrtnr(2), -7.0f);
    EXPECT_FLOAT_EQ(plancom.pctrtnp(1), -7.0f) << "a plan switched 0.1 is off";
    EXPECT_FLOAT_EQ(plancom.pctrtnp(2), 10.0f);
}

TEST_F(Closs, TheLastUserOfAStructureCounts) {
    diversion({{100, 2}});
    // A second user of the same structure, with its own entries.
    dv1.iusbeg(2) = 3;
    // Structure 1 now owns users 1 and 2, and user 2 has entry 2 alone, since its pointers are 2
    // and 3. The first user would lose 10 and the second loses 50; the stored 50 shows that the
    // later user replaces the earlier one and that the two are not added.
    dv2.pcttot(2) = 50;
    dv2.idlytb(2) = 1;
    dv2.nrtn(3) = 3;
    ASSERT_EQ(check(), -1);
    EXPECT_FLOAT_EQ(dv2.pctrtn(1), 50.0f);
}

TEST_F(Closs, TooMuchIsReportedAndAStopWaitsForEveryStructure) {
    diversion({{100, 4}}, 1, "D1");  // 100.2: a stop
    well({{100, 3}}, {});            // 100.05: a warning
    reservoir({{60, 1}, {40, 2}});   // checked after the stop was found
    EXPECT_EQ(check(), 1);
    const std::string problems =
        "\n  Closs; Problem #     1 station D1          \n"
        "          of the Diversion    station return or depletion file (*.drf)\n"
        "          Total returns or depletion > 100%\n"
        "          Total of % return from the station file      =   100.0000\n"
        "          Total of (% return/dep) * (sum of delay tbl) =   100.2000\n"
        "\n  Closs; Problem #     2 station W1          \n"
        "          of the Well         station return or depletion file (*.wrf)\n"
        "          Total returns or depletion > 100%\n"
        "          Total of % return from the station file      =   100.0000\n"
        "          Total of (% return/dep) * (sum of delay tbl) =   100.0500\n"
        "   Stopped in Closs after 2 warnings\n";
    EXPECT_TRUE(logHas(problems)) << log();
    EXPECT_EQ(console.screen(), "  Stopped in Closs, see log file (*.log)\nStop 1\n");
    // 60 and 40 through tables of 100 and 90 bring back 96. The stored loss shows that the
    // reservoir was still worked out although the diversion had already called for a stop.
    EXPECT_FLOAT_EQ(plancom.pctrtnr(1), 4.0f);
    EXPECT_NEAR(dv2.pctrtn(1), -0.2f, 1e-4f);
}

TEST_F(Closs, AWarningAloneLetsTheRunGoOn) {
    reservoir({{100, 3}});
    ASSERT_EQ(check(), -1);
    EXPECT_TRUE(logHas("          of the Reservoir    station return or depletion file (*.rrf)\n")) << log();
    // The excess here is 0.05, below the 0.100 named in the message, so the run goes on.
    EXPECT_TRUE(logHas("\n  Closs; Warning in Closs there were    1 warnings\n"
                       "         Proceeding on since none were >    0.100\n"))
        << log();
    EXPECT_EQ(console.screen(), "\n  Closs; Warning in Closs, see log file (*.log)\n");
}

TEST_F(Closs, TheSummaryListsEveryStructureChecked) {
    ind.ichk = 7;
    diversion({{60, 1}, {40, 2}});
    // With no return entries the well gets a depletion row and no return row, and the row numbers
    // run on without a gap.
    well({}, {{100, 1}});
    plan({{100, 2}}, 1.0f);
    ASSERT_EQ(check(1), -1);
    const std::string summary =
        std::string(rule72()) +
        "\n\n  Closs; Calling type =     1\n"
        "         Where 0 = Mdainp (monthly) and 1 = Dayset (daily)\n\n"
        "         Diversion Return, Well Return,  Well Depletion or Res Return Summary (%)\n"
        "         Note Total return or salvage for a station is\n"
        "           the (total return % from the station file)\n"
        "           * (total return for a table)\n\n" +
        std::string(62, ' ') +
        "      Return        Loss                     \n"
        "      # Type             ID           Name                          or  Dep     or Salv       Total     Type\n"
        "  _____ ________________ ____________ ________________________  ___________ ___________ ___________ ________\n"
        "      1 Diversion Return D1           ditch D1                      96.0000      4.0000    100.0000  Div Ret\n"
        "      2 Well Depletion   W1           well                         100.0000      0.0000    100.0000  Wel Dep\n"
        "      3      Plan Return P1           plan                          90.0000     10.0000    100.0000  Res Ret\n";
    EXPECT_TRUE(logHas(summary)) << log();
}

}  // namespace
}  // namespace tav
