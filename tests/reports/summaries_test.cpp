// The standard summaries, written from result files of a small basin whose
// every month is worked out by hand.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/format.h"
#include "reports/outdivw.h"
#include "reports/outifr.h"
#include "reports/outopr.h"
#include "reports/outres.h"
#include "reports/outwel.h"
#include "reports/outxss.h"
#include "reports/reports_fixture.h"

namespace tav {
namespace {

// The basin of the result tests, rearranged so that its nodes show every
// kind of page:
//
//   ND_A -> ND_B -> ND_C -> ND_D (outlet)
//                  ^    ^
//   ND_T ----------'    |
//   ND_E ---------------'
//
//   ND_A  stream gage GAGE1 alone                 (a base-flow page)
//   ND_B  DIV1 with its well WEL1                  (a diversion page)
//   ND_C  reservoir RES1, on, accounts OWN1A and OWN1B
//   ND_D  GAGE2, DIV2 and ISF1                     ("Multiple")
//   ND_T  reservoir RES2, off (account OWN2), the well-only WEL2 ("Multiple")
//   ND_E  nothing                                  (a gage page)
//
// Every month of year 1950 + y, in cfs (2 af a cfs-day):
//   ND_A  base flow 100, all of it flowing on;
//   ND_B  100 in and a return of 4; DIV1 asks 40, takes 30 + y by priority
//         and 5 from WEL1; 74 - y flow on;
//   ND_C  RES1 stores 5 and loses 1 to evaporation (split evenly over its
//         accounts); 69 - y flow on;
//   ND_D  a gain of 6; DIV2 takes the 20 it asks; ISF1 asks 15 and gets it
//         by priority; 3 carried away; 55 - y leave the basin;
//   ND_T  WEL2 pumps 2 of the 2 it asks from ground water.
// RES1 holds 1000 af at the start of 1950.
class Summaries : public ReportsTest {
protected:
    static constexpr std::int32_t E = 6;

    Summaries() {
        ind.numsta = 6;
        cid.cstaid(E) = "ND_E";
        setWords(sy1.stanam, E, "Node ND_E");
        sy2.idncod(E) = C;
        sy2.ndnnod(E) = 3;
        sy2.irusta(1) = A;
        ind.numres = 2;
        station(cid.cresid, sy1.resnam, rs1.irssta, 1, "RES2", "Side reservoir", T);
        station(cid.cresid, sy1.resnam, rs1.irssta, 2, "RES1", "Main reservoir", C);
        rs1.iressw(1) = 0;
        rs1.iressw(2) = 1;
        rs1.nowner(1) = 1;
        rs1.nowner(2) = 2;
        rs1.nowner(3) = 4;
        cid.cownam(1) = "OWN2";
        cid.cownam(2) = "OWN1A";
        cid.cownam(3) = "OWN1B";
        rs1.volmax(2) = 8000;
        rs1.ownmax(2) = rs1.ownmax(3) = 4000;
        sy2b.irsord(1, T) = 1;
        sy2b.irsord(2, T) = 0;
        sy2b.irsord(1, C) = 2;
        sy2b.irsord(2, C) = 1;
        ind.numopr = 2;
        cid.corid(1) = "OPR1";
        cid.corid(2) = "OPR2";
        ind.iystr = 1950;
        ind.iyend = 1952;
    }

    static float storage;  // RES1, af

    static void month(std::int32_t iyr, std::int32_t m) {
        const float y = float(iyr - 1950), days = float(sy1.mthday(m)), af = 2.0f * days;
        if (iyr == 1950 && m == 1) storage = 1000;
        auto& q = sy3.qdiv;
        auto flow = [](std::int32_t is, float in, float out) {
            sy2b.avinp(is) = in;
            sy2b.river(is) = sy2b.avail(is) = out;
        };
        sy2.virinp(m, 1) = 100;
        flow(A, 0, 100);

        ind.nstrnd = 1;
        sy2.istrnd(1) = B;
        sy3.retur(1, 1, 1) = 4;
        dv4.divert(m, 1) = 40;
        q(qdRiverPriority, B) = 30 + y;
        q(qdWell, B) = 5;
        wel.divmonw(1) = 5;
        flow(B, 100, 74 - y);
        callcom.icallo(B) = m == 1 ? B : m == 2 ? D : 0;

        wel.diverw(m, 2) = 2;
        wel.divmonw(2) = 2;

        rs1.volint(2) = storage;
        sy3.qres(qrRiverPriority, 2) = 5 * af;
        rs1.evap(2) = af;
        const float end = storage + 4 * af;
        rs1.cursto(2) = end;
        for (std::int32_t a : {2, 3}) {
            account.accr(qrStart, a) = storage / 2;
            account.accr(qrRiverPriority, a) = 2.5f * af;
            account.accr(qrEvaporation, a) = 0.5f * af;
            rs1.curown(a) = end / 2;
        }
        storage = end;
        flow(C, 74 - y, 69 - y);

        sy2.virinp(m, 2) = 6;
        dv4.divert(m, 2) = 20;
        q(qdRiverPriority, D) = 20;
        ifr.ifrdem(m, 1) = 15;
        q(qdInstream, D) = 15;
        q(qdCarried, D) = 3;
        ifr.ifrrch(1) = 15;
        flow(D, 69 - y, 55 - y);

        opr2.divo(1) = 1.5f * float(m);
        opr2.divo(2) = 2;
    }

    // Writes the results, then the report of `writer` on its unit.
    std::vector<std::string> summary(void (*writer)(), std::int32_t unit, std::string_view ext) {
        openReport(unit, ext);
        writer();
        return reportLines(unit, ext);
    }
    void SetUp() override { simulate(month); }

    // The rows of year iyr of the page of `id` (label) in *.xdd: twelve
    // months and the total.
    static std::vector<std::string> rows(const std::vector<std::string>& lines, std::string_view lead,
                                         std::int32_t iyr, int page = 1) {
        std::vector<std::string> r;
        int at = -1;
        for (int p = 0; p < page; ++p) at = lineStarting(lines, std::string(lead) + "", at + 1);
        for (int i = at; i >= 0 && i < int(lines.size()) && r.size() < 13; ++i) {
            const std::string& l = lines[std::size_t(i)];
            if (!l.starts_with(lead)) continue;
            if (l.find(" " + std::to_string(iyr) + " ") != std::string::npos ||
                (r.size() >= 9 && l.find(" TOT ") != std::string::npos))
                r.push_back(l);
        }
        return r;
    }
};
float Summaries::storage = 0;

// Value k (1-based) of a *.xdd row.
double xddValue(const std::string& row, int k) { return numbersOf(row.substr(0, 34 + 29 * 8), 34)[std::size_t(k - 1)]; }

TEST_F(Summaries, DiversionPagesBalanceTheirColumns) {
    acreFeet();
    const std::vector<std::string> xdd = summary(outdivw, 33, "xdd");
    // DIV1's page: 1950 in acre-feet, 62 af to a cfs in January.
    const std::vector<std::string> div1 = rows(xdd, "DIV1        ND_B", 1950);
    ASSERT_EQ(div1.size(), 13u);
    const std::vector<double> jan = numbersOf(div1[0].substr(0, 34 + 29 * 8), 34);
    const std::vector<double> want = {
        2480, 0,                       // demand 40, no crop need given
        1860, 0, 0, 0, 310,            // 30 by priority, 5 from the well
        0, 0, 0, 0, 0,                 // no carrier, no soil
        2170, 310, 0, 0, 0, 2170, 0,   // supply 35, short 5; all of it returns
        6200, 0, 248, 0, 0,            // 100 in from ND_A, a return of 4
        6448,                          // river inflow 104
        1860, 0, 4588,                 // 30 from the river, 74 flow on
        3410};                         // the least flow below: 55 at ND_D
    EXPECT_EQ(jan, want);
    // Every month and year of every page balance as the columns say: supply
    // is what came from the river, the well, the carriers and the soil, less
    // what was lost and carried; short is demand less supply; the river
    // inflow is what came from above, the gains and returns, less the
    // depletion; the river outflow is the inflow less what the node took
    // from the river (but at ND_D, where the water kept for the instream
    // flow counts as taken and stays in the river).
    int checked = 0;
    for (const std::string& r : xdd) {
        if (r.size() < 34 + 29 * 8 || r.substr(12, 3) != "ND_") continue;
        SCOPED_TRACE(r.substr(0, 34));
        ++checked;
        auto v = [&](int k) { return xddValue(r, k); };
        EXPECT_NEAR(v(13), v(3) + v(4) + v(5) + v(7) + v(8) + v(9) + v(12) - v(11) - v(10) - v(6), 1.0);
        EXPECT_NEAR(v(14), std::max(0.0, v(1) - v(13)), 1.0);
        EXPECT_NEAR(v(25), v(20) + v(21) + v(22) + v(24) - v(23), 1.0);
        if (r.substr(12, 4) != "ND_D") EXPECT_NEAR(v(28), v(25) - v(26) - v(27), 1.0);
    }
    EXPECT_EQ(checked, 6 * 3 * 13);  // six nodes, three years of twelve months and the year
    // The year: 40, 35 and 5 cfs over 365 days; in acre-feet a sum.
    EXPECT_EQ(xddValue(div1[12], 1), 29200);
    EXPECT_EQ(xddValue(div1[12], 13), 25550);
    EXPECT_EQ(xddValue(div1[12], 14), 3650);
    EXPECT_TRUE(div1[12].ends_with(" NA                -1.000")) << div1[12];

    // ND_D: DIV2's 20 and ISF1's 15 asked and had by priority, less the 3
    // carried away.
    const std::vector<std::string> d = rows(xdd, "Multiple    ND_D", 1950);
    ASSERT_EQ(d.size(), 13u);
    for (int m = 0; m < 12; ++m) {
        const double days = m == 1 ? 28 : (m == 3 || m == 5 || m == 8 || m == 10) ? 30 : 31;
        EXPECT_EQ(xddValue(d[std::size_t(m)], 1), 35 * 2 * days);
        EXPECT_EQ(xddValue(d[std::size_t(m)], 13), 32 * 2 * days);
        EXPECT_EQ(xddValue(d[std::size_t(m)], 14), 3 * 2 * days);
        // 69 in and a gain of 6; DIV2's 20 leave the river, ISF1's 15 stay.
        EXPECT_EQ(xddValue(d[std::size_t(m)], 25), 75 * 2 * days);
        EXPECT_EQ(xddValue(d[std::size_t(m)], 28), 55 * 2 * days);
        EXPECT_EQ(xddValue(d[std::size_t(m)], 28),
                  xddValue(d[std::size_t(m)], 25) - xddValue(d[std::size_t(m)], 26) + 15 * 2 * days);
    }
}

TEST_F(Summaries, TheReservoirBalancesItsStorageMonthByMonthAndOverTheYear) {
    acreFeet();
    const std::vector<std::string> xre = summary(outres, 34, "xre");
    const int total = lineStarting(xre, "RES1            0 1950  JAN");
    ASSERT_GE(total, 0);
    double start = 1000;
    for (int m = 0; m < 12; ++m) {
        const std::vector<double> v = numbersOf(xre[std::size_t(total + m)], 27);
        const double days = m == 1 ? 28 : (m == 3 || m == 5 || m == 8 || m == 10) ? 30 : 31;
        SCOPED_TRACE(m + 1);
        EXPECT_EQ(v[0], start);                 // initial storage
        EXPECT_EQ(v[1], 10 * days);             // stored by priority
        EXPECT_EQ(v[8], 10 * days);             // total supply
        EXPECT_EQ(v[13], 2 * days);             // evaporation
        EXPECT_EQ(v[15], start + 8 * days);     // end of month
        EXPECT_EQ(v[15], v[0] + v[8] - v[12] - v[13] - v[14]);
        start = v[15];
    }
    // The year: January's start, December's end, the limits -1, the flows summed.
    const std::vector<double> year = numbersOf(xre[std::size_t(total + 13)], 27);
    EXPECT_TRUE(xre[std::size_t(total + 13)].starts_with("RES1            0 1950  TOT"));
    EXPECT_EQ(year[0], 1000);
    EXPECT_EQ(year[15], 1000 + 8 * 365);
    EXPECT_EQ(year[16], -1);
    EXPECT_EQ(year[17], -1);
    EXPECT_EQ(year[8], 3650);
    EXPECT_EQ(year[13], 730);
    EXPECT_EQ(year[15], year[0] + year[8] - year[12] - year[13] - year[14]);

    // Every month and year of the total and the account pages closes.
    int rowsChecked = 0;
    for (const std::string& r : xre) {
        if (!r.starts_with("RES1 ")) continue;
        SCOPED_TRACE(r.substr(0, 27));
        ++rowsChecked;
        const std::vector<double> v = numbersOf(r, 27);
        EXPECT_NEAR(v[15], v[0] + v[8] - v[12] - v[13] - v[14], 1.0);
    }
    EXPECT_EQ(rowsChecked, 3 * 3 * 13);  // three pages of three years

    // The two accounts hold half each, and add up to the reservoir.
    for (int acc : {1, 2}) {
        const int at = lineStarting(xre, "RES1            " + std::to_string(acc) + " 1950  JAN");
        ASSERT_GE(at, 0);
        const std::vector<double> a = numbersOf(xre[std::size_t(at + 13)], 27);
        EXPECT_EQ(a[0], 500);
        EXPECT_EQ(a[15], (1000 + 8 * 365) / 2);
        EXPECT_EQ(a[8], 1825);
    }
}

TEST_F(Summaries, EachKindOfNodeGetsItsPage) {
    const std::vector<std::string> xdd = summary(outdivw, 33, "xdd");
    const std::string text = testkit::readFile("basin.xdd");
    struct Case {
        const char* node;
        const char* lines;
    } cases[] = {
        // A gage alone at its node is a base-flow station.
        {"ND_A", "    STRUCTURE ID (0 = total)  : Baseflow       -10001\n"
                 "    STRUCTURE ACCT (0 = total):            0\n"
                 "    STRUCTURE NAME            : Tributary gage          \n"
                 "    RIVER LOCATION - FROM     : ND_A         Node ND_A               \n"
                 "    RIVER LOCATION - TO       : ND_A         Node ND_A               \n"},
        {"ND_B", "    STRUCTURE ID (0 = total)  : DIV1                1\n"
                 "    STRUCTURE ACCT (0 = total):            0\n"
                 "    STRUCTURE NAME            : Upper ditch             \n"},
        {"ND_C", "    STRUCTURE ID (0 = total)  : RES1             7502\n"
                 "    STRUCTURE ACCT (0 = total):            0\n"
                 "    STRUCTURE NAME            : Main reservoir          \n"},
        // Several structures: no name of any one of them, in blanks.
        {"ND_D", "    STRUCTURE ID (0 = total)  : Multiple        -5001\n"
                 "    STRUCTURE ACCT (0 = total):            0\n"
                 "    STRUCTURE NAME            :                         \n"},
        {"ND_T", "    STRUCTURE ID (0 = total)  : Multiple        12502\n"},
    };
    for (const Case& c : cases) EXPECT_NE(text.find(c.lines), std::string::npos) << c.node;
    EXPECT_EQ(text.find('\0'), std::string::npos);
    // A node without any structure.
    EXPECT_NE(text.find("\n    Gage  Summary   CFS\n   Small basin"), std::string::npos);
    EXPECT_NE(text.find("PAGE NO.   6\n\n    RIVER LOCATION - FROM     : ND_E         Node ND_E               \n"
                        "    RIVER LOCATION - TO       : ND_E         Node ND_E               \n\n\n"),
              std::string::npos)
        << text;
    // Each page, in node order; the rows carry the label.
    EXPECT_EQ(lineStarting(xdd, "Baseflow    ND_A         1950  JAN"), lineStarting(xdd, "Baseflow"));
    EXPECT_GT(lineStarting(xdd, "NA          ND_E         1952  DEC"), lineStarting(xdd, "Multiple    ND_T"));
}

TEST_F(Summaries, TheControlLocationOfEachMonth) {
    const std::vector<std::string> b = rows(summary(outdivw, 33, "xdd"), "DIV1        ND_B", 1950);
    ASSERT_EQ(b.size(), 13u);
    // January: called out at its own headgate; February by ND_D; later
    // months short without a call: capacity or rights.
    EXPECT_TRUE(b[0].ends_with(" Hgate_Limit       -1.000")) << b[0];
    EXPECT_NE(b[1].find(" ND_D        "), std::string::npos) << b[1];
    EXPECT_TRUE(b[2].ends_with(" Cap/Wr_Limit      -1.000")) << b[2];
    // A node that is never short nor called.
    const std::vector<std::string> c = rows(summary(outdivw, 33, "xdd"), "RES1        ND_C", 1950);
    EXPECT_TRUE(c[0].ends_with(" NA                -1.000")) << c[0];
}

TEST_F(Summaries, CfsOutputGivesTheMeanOfTheMonthsAndOneDecimalWhenAsked) {
    std::vector<std::string> b = rows(summary(outdivw, 33, "xdd"), "DIV1        ND_B", 1951);
    ASSERT_EQ(b.size(), 13u);
    EXPECT_EQ(xddValue(b[0], 3), 31);   // 1951: 31 by priority
    EXPECT_EQ(xddValue(b[12], 1), 40);  // the mean, not the sum
    EXPECT_EQ(xddValue(b[12], 13), 36);
    EXPECT_NE(b[12].find("     40.      0.     31."), std::string::npos) << b[12];
    ind.isigfig = 1;
    b = rows(summary(outdivw, 33, "xdd"), "DIV1        ND_B", 1951);
    EXPECT_NE(b[12].find("    40.0     0.0    31.0"), std::string::npos) << b[12];
    // The well summary keeps whole numbers.
    const std::vector<std::string> w = summary(outwel, 41, "xwe");
    EXPECT_NE(w[std::size_t(lineStarting(w, "WEL1        ND_B         1950  JAN"))].find("     40.      0.      5.     30."),
              std::string::npos);
}

TEST_F(Summaries, AReportPeriodAfterTheFirstSimulatedYearReadsItsOwnYears) {
    ind.iystr = 1951;
    ind.iyend = 1952;
    const std::vector<std::string> xdd = summary(outdivw, 33, "xdd");
    EXPECT_EQ(lineStarting(xdd, "DIV1        ND_B         1950"), -1);
    EXPECT_EQ(xddValue(xdd[std::size_t(lineStarting(xdd, "DIV1        ND_B         1951  JAN"))], 3), 31);
    EXPECT_EQ(xddValue(xdd[std::size_t(lineStarting(xdd, "DIV1        ND_B         1952  DEC"))], 3), 32);
    const std::vector<std::string> xre = summary(outres, 34, "xre");
    // 1951 starts with the storage 1950 ended with: 1000 + 8 x 365 af, as a
    // January mean flow of 3920 / 62 cfs.
    const std::vector<double> jan = numbersOf(xre[std::size_t(lineStarting(xre, "RES1            0 1951  JAN"))], 27);
    EXPECT_EQ(jan[0], std::round(3920.0 / 62.0));
}

TEST_F(Summaries, AReservoirThatIsOffHasNoPagesButItsAccountsCount) {
    const std::vector<std::string> xre = summary(outres, 34, "xre");
    const std::string text = testkit::readFile("basin.xre");
    EXPECT_EQ(text.find("RES2"), std::string::npos);
    const char* pages[][3] = {{"0", "Total       ", "   8000."},
                              {"1", "OWN1A       ", "   4000."},
                              {"2", "OWN1B       ", "   4000."}};
    std::size_t at = 0;
    for (const auto& p : pages) {
        at = text.find(std::string("    RESERVOIR ACCOUNT & AMOUNT:  ") + p[0] + " " + p[2] +
                           "; where account 0 is the total\n    RESERVOIR OWNER           : " + p[1] + "\n",
                       at);
        EXPECT_NE(at, std::string::npos) << p[1];
    }
    EXPECT_NE(text.find("PAGE NO.   3\n"), std::string::npos);
    EXPECT_EQ(text.find("PAGE NO.   4\n"), std::string::npos);
    // Without reservoirs.
    ind.numres = ind.nrsact = 0;
    EXPECT_NE(testkit::readFile((summary(outres, 34, "xre"), "basin.xre")).find(" NO ACTIVE RESERVOIR FOR THE CURRENT JOB"),
              std::string::npos);
}

}  // namespace
}  // namespace tav

namespace tav {
namespace {

TEST_F(Summaries, WellPagesWithTheirRights) {
    welr.numdvrw = 1;
    welr.idivcow(1, 1) = 2;
    welr.dcrdivw(1) = 2;
    wel.divcapw(2) = 3;
    const std::vector<std::string> w = summary(outwel, 41, "xwe");
    const std::string text = testkit::readFile("basin.xwe");
    EXPECT_NE(text.find("\n\f\n   Well Water Only Summary   CFS\n   Small basin"), std::string::npos);
    EXPECT_NE(text.find("PAGE NO.   2\n\n    STRUCTURE ID (0 _ total)  : WEL2        \n"
                        "    STRUCTURE ACCT (0 _ total):            0\n"
                        "    STRUCTURE NAME            : Tributary well          \n\n"
                        "\n    STRUCTURE DATA            :     #       cfs     af@30     af@31\n"),
              std::string::npos)
        << text;
    // WEL2 pumps the 2 it asks from ground water storage.
    const int at = lineStarting(w, "WEL2        ND_T         1950  JAN");
    ASSERT_GE(at, 0);
    EXPECT_EQ(numbersOf(w[std::size_t(at)], 34),
              (std::vector<double>{2, 0, 2, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 2, 0, 2, 0, 0, 2}));
    EXPECT_EQ(w[std::size_t(at + 12)], "___________ ___________  ____ ____" + testkit::repeat(" _______", 18));
}

TEST_F(Summaries, StructurePagesOfDiversionsAndWellOnlyStructures) {
    acreFeet();
    const std::vector<std::string> xss = summary(outxss, 40, "xss");
    // DIV1 takes 30 of its 35 from the river, 5 from its well: in January
    // 1950, 1860 and 310 af; all of it returns.
    const int div1 = lineStarting(xss, "DIV1          1950  JAN");
    ASSERT_GE(div1, 0);
    const std::vector<double> v = numbersOf(xss[std::size_t(div1)], 23);
    EXPECT_EQ(v[3], 2480);   // demand
    EXPECT_EQ(v[5], 1860);   // surface water
    EXPECT_EQ(v[11], 1860);  // its return
    EXPECT_EQ(v[14], 310);   // pumped
    EXPECT_EQ(v[27], 2170);  // total return
    // WEL2 is the first well-only structure: place 3 of the block.
    EXPECT_GE(lineStarting(xss, "WEL2          1952  TOT"), 0);
    EXPECT_EQ(lineStarting(xss, "WEL1 "), -1);
    EXPECT_NE(testkit::readFile("basin.xss").find("PAGE NO.   3\n\n    STRUCTURE ID (0 _ total)  : WEL2        \n"),
              std::string::npos);
}

TEST_F(Summaries, TheYearsEfficienciesComeFromTheYearsSums) {
    // DIV1 puts 2 of its surface water to crop use, 1 into the soil, and
    // takes 0.5 back out of the soil: (2 + 1 - 0.5) / 30 of the year; its
    // well's 5 go 1 to crop use and 1 to the soil.
    const auto crop = [](std::int32_t iyr, std::int32_t m) {
        month(iyr, m);
        effmaxc.cuacc(1) = 2;
        soilc.soilx(1) = 1;
        soilc.soilx2(1) = 0.5f;
        effmaxc.cuaccw(1) = 1;
        soilc.soilxw(1) = 1;
    };
    simulate(crop);
    ind.isigfig = 1;
    const std::vector<std::string> xss = summary(outxss, 40, "xss");
    const int tot = lineStarting(xss, "DIV1          1950  TOT");
    ASSERT_GE(tot, 0);
    const std::vector<double> v = numbersOf(xss[std::size_t(tot)], 23);
    EXPECT_NEAR(v[13], 2.5 / 30 * 100, 0.05);  // 8.3
    EXPECT_NEAR(v[22], 2.0 / 5 * 100, 0.05);   // 40.0
}

TEST_F(Summaries, ARequestedWellTiedToADiversionIsSkippedWithAWarning) {
    testkit::writeFile("basin.out", "Diversion\nTotal_Supply\n"
                                    "WEL1         x                        WEL     1\n"
                                    "WEL2         x                        WEL     1\n"
                                    "DIV2         x                        DIV     1\n-999\n");
    ASSERT_TRUE(io::open(22, "basin.out", io::Open::old));
    ind.ibinop = 1;
    const std::string text = (summary(outxss, 40, "xss"), testkit::readFile("basin.xss"));
    EXPECT_TRUE(logHas("  Outxss; Warning requested output for well ID WEL1         but it is a D&W structure.\n"
                       "  To fix use D&W ID but for now this ID has been skipped\n"));
    EXPECT_EQ(text.find("STRUCTURE ID (0 _ total)  : WEL1"), std::string::npos);
    // Every request counts its page.
    EXPECT_NE(text.find("PAGE NO.   2\n\n    STRUCTURE ID (0 _ total)  : WEL2"), std::string::npos);
    EXPECT_NE(text.find("PAGE NO.   3\n\n    STRUCTURE ID (0 _ total)  : DIV2"), std::string::npos);
}

TEST_F(Summaries, ARequestListsOnlyTheStructuresAskedFor) {
    testkit::writeFile("basin.out", "# a request\nDiversion\n#\nTotal_Supply\n#\n"
                                    "RES1         x                        RES     1\n"
                                    "DIV2         x                        DIV     0\n"
                                    "OPR2         x                        OPR     1\n"
                                    "GAGE1        x                        FLO     1\n"
                                    "NONE         x                        DIV     1\n-999\n");
    ASSERT_TRUE(io::open(22, "basin.out", io::Open::old));
    ind.ibinop = 1;
    const std::vector<std::string> xdd = summary(outdivw, 33, "xdd");
    // The reservoir's node and the gage's node, in file order; the rule has
    // no node, the unknown ID is passed over.
    const int res = lineStarting(xdd, "RES1        ND_C         1950  JAN");
    const int gage = lineStarting(xdd, "Baseflow    ND_A         1950  JAN");
    EXPECT_GE(res, 0);
    EXPECT_GT(gage, res);
    EXPECT_EQ(lineStarting(xdd, "DIV"), -1);
    EXPECT_EQ(lineStarting(xdd, "Multiple"), -1);
    // The rule summary takes the rule.
    const std::vector<std::string> xop = summary(outopr, 46, "xop");
    EXPECT_GE(lineStarting(xop, " ID = OPR2"), 0);
    EXPECT_EQ(lineStarting(xop, " ID = OPR1"), -1);
}

TEST_F(Summaries, RuleBlocksByYearWithTheMonthlyAverages) {
    right.roprnk(1) = 12345.5;
    opr2.ityopr(1) = 2;
    opr2.ioBeg(1) = 1950;
    names.nameo(1) = "First rule";
    oprc.ciopsoX1(1) = "RES1";
    const std::string text = (summary(outopr, 46, "xop"), testkit::readFile("basin.xop"));
    const std::vector<std::string> x = testkit::lines(text);
    const int head = lineStarting(x, " ID = OPR1");
    ASSERT_GE(head, 0);
    EXPECT_EQ(x[std::size_t(head)], " ID = OPR1         Name = First rule               Opr Type =    2 Source = RES1        "
                                    " Admin # =      12345.50000 Year On =  1950 Year Off =  9999");
    EXPECT_EQ(x[std::size_t(head + 1)],
              "YEAR    JAN     FEB     MAR     APR     MAY     JUN     JUL     AUG     SEP     OCT     NOV     DEC     TOT ");
    // 1.5 cfs a month in January up to 18 in December; their mean 9.75.
    EXPECT_EQ(x[std::size_t(head + 3)],
              "1950      2.      3.      5.      6.      8.      9.     11.     12.     14.     15.     17.     18.     10.");
    EXPECT_EQ(x[std::size_t(head + 6)],
              "AVG       2.      3.      5.      6.      8.      9.     11.     12.     14.     15.     17.     18.     10.");
    ind.isigfig = 1;
    acreFeet();
    const std::vector<std::string> y = summary(outopr, 46, "xop");
    // In acre-feet: January 1.5 x 62, the year the sum 9.75 x 730 less the
    // short February: 1.5 x 2 x (31 + 2 x 28 + 3 x 31 + ...).
    const std::vector<double> year = numbersOf(y[std::size_t(lineStarting(y, "1951"))], 4);
    EXPECT_EQ(year[0], 93.0);
    double sum = 0;
    for (int m = 1; m <= 12; ++m) sum += 1.5 * m * 2 * sy1.mthday(m);
    EXPECT_NEAR(year[12], sum, 0.05);
}

class Reaches : public Summaries {
protected:
    void SetUp() override {}
    // ISF1 as a reach from ND_A down `count` nodes.
    void reach(std::int32_t count) {
        ifr.ifrnod(1) = A;
        ifr.ifrcnt(1) = count;
        ind.ifrnxt = 5;
        simulate([](std::int32_t iyr, std::int32_t m) {
            month(iyr, m);
            sy3.qdiv(qdInstream, A) = 15;
            for (std::int32_t i = 1; i <= 4; ++i) ifr.ifrrch(i) = float(10 * i);
        });
    }
};

TEST_F(Reaches, AStationsBlockShowsTheWaterKeptForInstreamFlow) {
    Summaries::SetUp();
    const std::string text = (summary(outifr, 48, "xir"), testkit::readFile("basin.xir"));
    // At ND_D the instream flow is 15, the water carried away 3.
    EXPECT_NE(text.find("Name _ Lower minimum flow       ID _ ISF1         On(1)/Off(0) _   1\n"
                        "Minimum Data          At ND_D         Node ND_D               \n\n"
                        "YEAR    JAN     FEB     MAR     APR     MAY     JUN     JUL     AUG     SEP     OCT     NOV     DEC     TOT \n"
                        "____" + testkit::repeat(" _______", 13) + "\n"
                        "1950     15.     15.     15.     15.     15.     15.     15.     15.     15.     15.     15.     15.     15.\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Subreach Data   1/  1 At ND_D         Node ND_D               \n"), std::string::npos);
}

TEST_F(Reaches, AReachOfFourNodesGivesFourSubreachBlocks) {
    reach(4);
    const std::string text = (summary(outifr, 48, "xir"), testkit::readFile("basin.xir"));
    EXPECT_EQ(std::count(text.begin(), text.end(), '\f'), 0);
    std::size_t at = text.find("Minimum Data          At ND_A");
    ASSERT_NE(at, std::string::npos) << text;
    const char* nodes[] = {"ND_A", "ND_B", "ND_C", "ND_D"};
    for (int j = 1; j <= 4; ++j) {
        const std::string head = "Subreach Data   " + std::to_string(j) + "/  4 At " + nodes[j - 1];
        at = text.find(head, at);
        ASSERT_NE(at, std::string::npos) << head;
        const std::string row = "1951" + testkit::repeat(io::formatf("(f8.0)", {float(10 * j)}), 13);
        EXPECT_NE(text.find(row, at), std::string::npos) << row;
    }
}

TEST_F(Reaches, AReachLongerThanTheRiverBelowStopsAtTheOutlet) {
    reach(5);
    openReport(48, "xir");
    EXPECT_EQ(stopCode([] { outifr(); }), 1);
    EXPECT_TRUE(logHas("  Outifr; Problem the river network below node     1 ND_A\n"
                       "          reaches the outlet after 4 of the 5 nodes its downstream count gives"));
    EXPECT_NE(testkit::readFile("basin.xir").find("Subreach Data   4/  5 At ND_D"), std::string::npos);
}

// A record a writer needs that the result files do not hold stops it with
// its own lines.
TEST_F(Summaries, AReadPastTheResultsStopsTheWriter) {
    struct Case {
        void (*writer)();
        std::int32_t unit;
        const char* ext;
        std::string log, screen;
    } cases[] = {
        {outdivw, 33, "xdd", "   Outdivw; Requested data exceeds binary file size\n    Stopped in Outdivw\n",
         "    Stopped in Outdivw\n    See the *.log file\nStop 1\n"},
        {outres, 34, "xre", "   Outres; Requested data exceeds binary file size\n    Stopped in Outres\n",
         "    Stopped in Outres\n    See the *.log file\nStop 1\n"},
        {outwel, 41, "xwe", "   Outwel; Requested data exceeds binary file size\n    Stopped in Outwel\n",
         "    Stopped in Outwel\n    See the *.log file\nStop 1\n"},
        {outxss, 40, "xss", "   Outxss; Problem binary file size exceeded\n    Stopped in Outxss\n",
         "    Stopped in Outxss\n    See the *.log file\nStop 1\n"},
        {outopr, 46, "xop", "   Outopr; Requested data exceeds binary file size\n    Stopped in Outopr\n",
         "    Stopped in Outopr\n    See the *.log file\nStop 1\n"},
        {outifr, 48, "xir", "  Outifr; Problem with binary diversion data *.b43\n  Stopped in Outifr\n",
         "  Stopped in Outifr; see the log file (*.log)\nStop 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        fresh();
        openAll(io::Open::old);
        for (std::int32_t u : {42, 43, 44, 67}) bintop(u, 1, ind.nlog, 0);
        ind.iyend = 1953;  // a year past the simulation
        openReport(c.unit, c.ext);
        EXPECT_EQ(stopCode(c.writer), 1);
        EXPECT_TRUE(log().ends_with(c.log)) << log();
        EXPECT_TRUE(console.screen().ends_with(c.screen)) << console.screen();
    }
    // A file cut inside its last record: what it lost is no zero, and the
    // writer that needs that record stops as it does past the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ext) + " cut");
        struct Cut {
            const char* result;
            std::uintmax_t bytes;
        };
        // The last record of each file is one the writer reads: the last
        // node's, account's, well's, structure's or rule's of December 1952;
        // the reach summary reads no record of the last node but every reach
        // entry.
        const Cut cut = c.unit == 33 ? Cut{"b43", 100} : c.unit == 34 ? Cut{"b44", 100}
                        : c.unit == 41 ? Cut{"b42", 50} : c.unit == 40 ? Cut{"b67", 100}
                        : c.unit == 46 ? Cut{"b45", 2} : Cut{"b47", 2};
        const std::string lines =
            c.unit == 48 ? "  Outifr; Problem with binary instream data *.b47\n  Stopped in Outifr\n" : c.log;
        simulate([](std::int32_t, std::int32_t) {});
        fresh();
        const std::string name = std::string("basin.") + cut.result;
        std::filesystem::resize_file(name, std::filesystem::file_size(name) - cut.bytes);
        openAll(io::Open::old);
        for (std::int32_t u : {42, 43, 44, 67}) bintop(u, 1, ind.nlog, 0);
        ind.iyend = 1952;
        openReport(c.unit, c.ext);
        EXPECT_EQ(stopCode(c.writer), 1);
        EXPECT_TRUE(log().ends_with(lines)) << log();
        EXPECT_TRUE(console.screen().ends_with(c.screen)) << console.screen();
    }
    // The reach entries of *.b47 cut short.
    fresh();
    ind.iyend = 1952;
    const std::uintmax_t size = std::filesystem::file_size("basin.b47");
    std::filesystem::resize_file("basin.b47", size - 4 * 4);
    openAll(io::Open::old);
    for (std::int32_t u : {42, 43, 44, 67}) bintop(u, 1, ind.nlog, 0);
    openReport(48, "xir");
    EXPECT_EQ(stopCode([] { outifr(); }), 1);
    EXPECT_TRUE(log().ends_with("  Outifr; Problem with binary instream data *.b47\n  Stopped in Outifr\n")) << log();
}

}  // namespace
}  // namespace tav
