// The plan summary, from plan results written record by record.
#include "reports/outpln.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/record.h"
#include "reports/handmade_fixture.h"

namespace tav {
namespace {

// The small basin's two years, output in cfs, with these plans:
//
//   1 TC1    T&C (1) at ND_B: released to by REL1, which STORE stores
//            again, and by WELLDEP; its switch on and a performance value
//            above 0 in every month
//   2 TC2    T&C (1) at ND_D, its switch on and a performance value of 0
//   3 REUSE  reuse reservoir (3) at ND_C: REUSE1 stores its water, DRAW
//            (off) draws on it; its evaporation
//   4 RECH   recharge (8) at ND_A
//   5 OOP    out-of-priority (9) at ND_T
//   6 ACCT   accounting (11) at ND_D
//
// Every value of every record is the number of its month; a storage plan
// starts each month with 100 and ends it with 200 af more than that.
class Outpln : public HandMade {
protected:
    Outpln() {
        static const char* const types[] = {"T&C_Requirement",     "Well_Augmentation",      "Reuse_Reservoir",
                                            "Reuse_Diversion",     "Reuse_Reservoir_Tmtn",   "Reuse_Diversion_Tmtn",
                                            "Transmountain_Import", "Recharge_Plan",         "Out-of-Priority_Reservoir",
                                            "Special_Well_Augmentation", "Accounting_Plan"};
        for (std::int32_t t = 1; t <= 11; ++t) names.cplntyp(t) = types[t - 1];
        struct Rule {
            const char *id, *name;
            std::int32_t type, on;
            const char *source, *destination;
        } rules[] = {{"REL1", "Release to TC1", 26, 1, "RES1", "TC1"},
                     {"WELLDEP", "Well depletion to TC1", 43, 1, "WEL1", "TC1"},
                     {"STORE", "Store TC1 water", 30, 1, "REL1", "RES1"},
                     {"REUSE1", "Reuse to RES1", 31, 1, "DIV1", "RES1"},
                     {"DRAW", "Draw on REUSE", 32, 0, "RES1", "DIV2"}};
        ind.numopr = 5;
        for (std::int32_t k = 1; k <= 5; ++k) {
            const Rule& r = rules[k - 1];
            cid.corid(k) = r.id;
            names.nameo(k) = r.name;
            opr2.ityopr(k) = r.type;
            opr2.ioprsw(k) = r.on;
            oprc.ciopsoX1(k) = r.source;
            oprc.ciopdeX(k) = r.destination;
        }
        plan(1, "TC1", 1, B);
        plan(2, "TC2", 1, D);
        plan(3, "REUSE", 3, C);
        plan(4, "RECH", 8, A);
        plan(5, "OOP", 9, T);
        plan(6, "ACCT", 11, D);
        plancom.ipfail(1) = plancom.ipfail(2) = 1;
        useSlot(1, 1, {0, 1, 3, 0, 0});
        useSlot(1, 2, {0, 2, 0, 0, 0});
        useSlot(3, 1, {0, 0, 0, 0, 4});
        useSlot(3, 2, {0, 0, 0, 5, 0});
        useSlot(3, 3, {1, 0, 0, 0, 0});
    }

    static void plan(std::int32_t np, const char* id, std::int32_t type, std::int32_t is) {
        plancom.nplan = std::max(plancom.nplan, np);
        cid.cplnid(np) = id;
        names.plnnam(np) = std::string("Plan ") + id;
        names.cplntyp2(np) = names.cplntyp(type);
        plancom.cplnsrc(np) = "NA";
        plancom.iplntyp(np) = type;
        plancom.ipsta(np) = is;
        plancom.pon(np) = 1;
    }
    // The plan results of the simulated years, as the plan writer lays them
    // out, on unit 68; the summary's file on unit 21.
    static void writePlans() {
        ASSERT_TRUE(openres(resultFile(68), io::Open::replace));
        for (std::int32_t iyr = ind.iystr0; iyr <= ind.iyend0; ++iyr)
            for (std::int32_t m = 1; m <= 12; ++m)
                for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
                    const PlanLayout l = planLayout(plancom.iplntyp(np));
                    if (l.values == 0) continue;
                    std::vector<float> v(std::size_t(l.values), float(m));
                    io::Text<12> id = cid.cplnid(np), node = cid.cstaid(plancom.ipsta(np));
                    std::int32_t year = iyr;
                    io::Text<4> month = charx.xmonam(m);
                    io::Text<3> sw = " On", status = "Off";
                    float start = 100.0f + float(m), end = 200.0f + float(m);
                    float perf = np == 2 ? 0.0f : float(m);
                    io::Record r(180);
                    const auto values = io::seq(v.data(), l.values);
                    if (l.storage)
                        transfer(Dir::write, l.fields, r, {id, node, year, month, values, start, end, perf});
                    else
                        transfer(Dir::write, l.fields, r, {id, node, year, month, values, sw, status, perf});
                    io::writeDirect(68, recmon(0, iyr, ind.iystr0, m, plancom.nplan, np), r.bytes());
                }
        ASSERT_TRUE(io::open(21, "plans.xpl", io::Open::replace));
    }
    std::vector<std::string> xpl() {
        io::flush(21);
        return testkit::lines(testkit::readFile("plans.xpl"));
    }
};

// The lines of `lines` from the one that begins with `start`.
std::vector<std::string> linesFrom(const std::vector<std::string>& lines, std::string_view start, std::size_t n) {
    const int at = lineStarting(lines, start);
    if (at < 0 || std::size_t(at) + n > lines.size()) return {};
    return {lines.begin() + at, lines.begin() + at + std::ptrdiff_t(n)};
}

TEST_F(Outpln, EveryPlanWithItsRulesItsYearsAndTheSummaryOfItsType) {
    writePlans();
    outpln();
    expectKept("plans.xpl");
    const std::vector<std::string> x = xpl();

    // TC1's rules: the re-diversion takes the source of the release it
    // stores, a well depletion comes in priority.
    EXPECT_EQ(linesFrom(x, "Src   1", 3),
              (std::vector<std::string>{
                  "Src   1   ID = REL1           Name = Release to TC1             Opr Type =  26   Source = RES1"
                  "           Status =  On",
                  "Store 2   ID = STORE          Name = Store TC1 water            Opr Type =  30   Source = RES1"
                  "           Status =  On",
                  "Src   3   ID = WELLDEP        Name = Well depletion to TC1      Opr Type =  43   Source = In_Priority"
                  "    Status =  On"}));
    // REUSE's: what stores it, what draws on it (off), its evaporation
    // (the short texts right-justified in their fields).
    const int reuse = lineStarting(x, "Plan ID        = REUSE");
    ASSERT_GE(reuse, 0);
    EXPECT_EQ(linesFrom(std::vector<std::string>(x.begin() + reuse, x.end()), "Src   1", 3),
              (std::vector<std::string>{
                  "Src   1   ID = REUSE1         Name = Reuse to RES1              Opr Type =  31   Destination = "
                  "     Various   Status =  On",
                  "Use   2   ID = DRAW           Name = Draw on REUSE              Opr Type =  32   Destination = "
                  "DIV2           Status = Off",
                  "Use   3   ID = Net_Evap       Name =                       NA   Opr Type =  -1   Destination = "
                  "          NA   Status =  On"}));

    // TC1's status is the performance of the month before: none before its
    // first January, December's in the second.
    auto status = [&](const char* start) {
        const int at = lineStarting(x, start);
        return at < 0 ? std::string() : x[std::size_t(at)].substr(35 + 28 * 8, 16);
    };
    EXPECT_EQ(status("TC1          ND_B         1950  JAN"), "      On     Off");
    EXPECT_EQ(status("TC1          ND_B         1950  FEB"), "      On      On");
    EXPECT_EQ(status("TC1          ND_B         1951  JAN"), "      On      On");
    EXPECT_EQ(status("TC1          ND_B         1950  TOT"), "      On      On");
    // TC2's performance is 0 throughout: "Off" in every month.
    int months = 0;
    for (const std::string& l : x)
        if (l.starts_with("TC2          ND_D ")) {
            EXPECT_EQ(l.substr(35 + 28 * 8 + 8, 8), "     Off") << l;
            ++months;
        }
    EXPECT_EQ(months, 2 * 13);
    // A year's total: 1 + 2 + ... + 12 = 78 cfs-months in each place.
    const int tot = lineStarting(x, "TC1          ND_B         1950  TOT");
    ASSERT_GE(tot, 0);
    EXPECT_EQ(numbersOf(x[std::size_t(tot)].substr(0, 35 + 28 * 8), 35), std::vector<double>(28, 78));

    // REUSE's storage frames its values; its total takes December's.
    EXPECT_TRUE(x[std::size_t(lineStarting(x, "REUSE        ND_C         1950  MAR"))].starts_with(
        "REUSE        ND_C         1950  MAR    103.      3."));
    const std::vector<double> reuseTot =
        numbersOf(x[std::size_t(lineStarting(x, "REUSE        ND_C         1950  TOT"))], 35);
    ASSERT_EQ(reuseTot.size(), 24u);
    EXPECT_EQ(reuseTot.front(), 112);
    EXPECT_EQ(reuseTot[1], 78);
    EXPECT_EQ(reuseTot.back(), 212);

    // The accounting plan is laid out as the plans of type 4: 22 columns.
    const int acct = lineStarting(x, "Plan ID        = ACCT");
    ASSERT_GE(acct, 0);
    EXPECT_EQ(x[std::size_t(acct + 5)], std::string(44, ' ') + "Plan Uses" + std::string(27, ' '));
    EXPECT_EQ(numbersOf(x[std::size_t(lineStarting(x, "ACCT         ND_D         1951  JUN"))], 35),
              std::vector<double>(22, 6));

    // The summaries of the types present, out-of-priority before recharge;
    // none of the T&C, reuse and accounting plans.
    std::vector<std::string> summaries;
    for (std::size_t i = 0; i + 1 < x.size(); ++i)
        if (x[i].starts_with("Total Plan Summary")) summaries.push_back(x[i + 1]);
    EXPECT_EQ(summaries, (std::vector<std::string>{"Plan Type      =     9 Out-of-Priority_Reservoir",
                                                    "Plan Type      =     8 Recharge_Plan            "}));
    // Out-of-priority: -1 in its first and last value columns.
    std::vector<double> oop(24, 78);
    oop.front() = oop.back() = -1;
    EXPECT_EQ(numbersOf(x[std::size_t(lineStarting(x, "OOP Plan     NA           1951  TOT"))], 35), oop);
    // Recharge: 23 values; the average year after the last, (78 + 78) / 2.
    EXPECT_EQ(numbersOf(x[std::size_t(lineStarting(x, "Recharge     NA           1950  TOT"))], 35),
              std::vector<double>(23, 78));
    EXPECT_EQ(numbersOf(x[std::size_t(lineStarting(x, "Recharge     NA           1952  AVE"))], 35),
              std::vector<double>(23, 78));
    EXPECT_TRUE(console.screen().find("\n  Subroutine OutPln  \n") != std::string::npos);
}

TEST_F(Outpln, PlansOfNoSummarisedTypeGetNoSummary) {
    // The T&C, reuse and accounting plans alone.
    plancom.nplan = 3;
    writePlans();
    outpln();
    const std::vector<std::string> x = xpl();
    EXPECT_EQ(lineStarting(x, "Total Plan Summary"), -1);
    EXPECT_GE(lineStarting(x, "REUSE        ND_C         1951  TOT"), 0);
    EXPECT_EQ(x.back(), "REUSE        ND_C         1951  TOT    112.     78." + [] {
        std::string s;
        for (int k = 2; k <= 22; ++k) s += "     78.";
        return s;
    }() + "    212.");
}

TEST_F(Outpln, ACenturyAndAYear) {
    // The out-of-priority plan alone over 101 years: each
    // year's total 78 cfs-months, its average the same.
    ind.iystr = ind.iystr0 = 1900;
    ind.iyend = ind.iyend0 = 2000;
    plancom.nplan = 1;
    plan(1, "OOP", 9, T);
    plancom.nplnuse(1) = 0;
    writePlans();
    outpln();
    const std::vector<std::string> x = xpl();
    EXPECT_GE(lineStarting(x, "OOP          ND_T         2000  TOT"), 0);
    EXPECT_GE(lineStarting(x, "OOP Plan     NA           2000  TOT"), 0);
    std::vector<double> ave(24, 78);
    ave.front() = ave.back() = -1;
    EXPECT_EQ(numbersOf(x[std::size_t(lineStarting(x, "OOP Plan     NA           2001  AVE"))], 35), ave);
}

TEST_F(Outpln, ARecordThePlanResultsDoNotHoldStops) {
    writePlans();
    ind.iyend = 1952;
    EXPECT_EQ(stopCode([] { outpln(); }), 1);
    // The first plan's January of 1952: 24 months of six plans in before.
    EXPECT_TRUE(logHas("   Outpln; Requested data exceeds binary file size\n"
                       "   Record 145 of file basin.b68\n"
                       "    Stopped in Outpln\n"))
        << log();
    EXPECT_TRUE(console.screen().ends_with("    Stopped in Outpln\n    See the *.log file\nStop 1\n"));
}

}  // namespace
}  // namespace tav
