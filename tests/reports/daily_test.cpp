// The daily summaries, from the daily results of a year of the basin of
// tests/results/daily_fixture.h, written day by day by the writers of a
// daily run.
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/clock.h"
#include "io/console.h"
#include "frame/getfn.h"
#include "io/format.h"
#include "reports/daydivo.h"
#include "reports/dayreso.h"
#include "reports/daywelo.h"
#include "reports/outstd.h"
#include "reports/reports_fixture.h"
#include "results/daily_fixture.h"

namespace tav {
namespace {

class DailySummaries : public DailyTest {
protected:
    DailySummaries() {
        io::fixClock({2026, 12, 31, 9, 30, 0, 0});
        units(2);
        rs1.curown(1) = 200;
        rs1.curown(2) = 300;
        rs1.cursto(1) = 500;
        rs1.volmax(1) = rs1.tarmax(1) = 1000;
        rs1.rfillim(1) = 800;
        rs1.ownmax(1) = 600;
        rs1.ownmax(2) = 400;
    }
    ~DailySummaries() override { io::releaseClock(); }

    // A day of the year, the first half of a month (h 0) or the rest (h 1):
    //   RES_N  50 cfs come in from above; RES1 stores 10 cfs of them in OWN_A in the
    //          first half and releases 10 cfs from it to DIV1 after; OWN_B
    //          loses 0.5 af a day to evaporation;
    //   DIV_N  DIV1 asks 9 cfs (4.5 of them crop need), WEL1 3 (1.5): 12 at
    //          the node every day; DIV1 takes 4 by priority and the 10
    //          released, WEL1 pumps 2, which deplete the river there by
    //          1.5; in the first half the ditch's headgate limits it;
    //   OUT_N  a return of 1.5 cfs arrives from DIV1.
    static void yearDay(std::int32_t d) {
        const float h = d <= 15 ? 0.0f : 1.0f;
        const std::int32_t mon = ind.mon, idcyc = daycom.idcyc;
        const float river[] = {40 + 20 * h, 36 + 10 * h, 37.5f + 10 * h};
        for (std::int32_t is = 1; is <= 3; ++is) {
            sy2b.river(is) = sy2b.avail(is) = river[is - 1];
            sy2b.avinp(is) = is == 1 ? 50.0f : river[is - 2];
        }
        daycom.divertd(d, 1) = dv4.divert(mon, 1) = 9;
        daycom.diverirtd(d, 1) = dv4.diverirt(mon, 1) = 4.5f;
        daycom.diverwd(d, 1) = wel.diverw(mon, 1) = 3;
        daycom.diverirwd(d, 1) = wel.diverirw(mon, 1) = 1.5f;
        auto& q = sy3.qdiv;
        q(qdRiverPriority, D) = 4;
        q(qdRiverStorage, D) = 10 * h;
        q(qdWell, D) = 2;
        effmaxc.cuacc(1) = effmaxc.cuacc2(1) = 3;
        dv1.rtnstr(1) = 0.5f;
        wel.divmonw(1) = 2;
        effmaxc.cuaccw(1) = effmaxc.cuacc2w(1) = 1;
        wel.rtnstrw(1) = 0.25f;
        wel.rivdepw(1) = 1.5f;
        wel.salvw(1) = 0.25f;
        sy3.retd(idcyc, 1) = 1.5f;
        sy3.depld(idcyc, 2) = 1.5f;
        if (h == 0) callcom.icallo(D) = D;
        const float af = 19.835f;
        sy3.qres(qrRiverPriority, 1) = account.accr(qrRiverPriority, 1) = af * (1 - h);
        sy3.qres(qrToDiversion, 1) = account.accr(qrToDiversion, 1) = af * h;
        rs1.evap(1) = account.accr(qrEvaporation, 2) = 0.5f;
        rs1.curown(1) += af * (1 - 2 * h);
        rs1.curown(2) -= 0.5f;
        rs1.cursto(1) = rs1.curown(1) + rs1.curown(2);
    }

    // The results of the year, day by day.
    void year(const std::function<void(std::int32_t)>& day = yearDay) {
        openAll();
        for (std::int32_t m = 1; m <= 12; ++m) month(m, day);
    }

    // The summary of a writer on its unit, as lines.
    std::vector<std::string> summary(void (*writer)(), std::int32_t unit, const std::string& ext) {
        EXPECT_TRUE(io::open(unit, "daily." + ext, io::Open::replace));
        writer();
        io::close(unit);
        return testkit::lines(testkit::readFile("daily." + ext));
    }

    // The output request on unit 22.
    static void request(const std::string& ids) {
        testkit::writeFile("daily.out", "# request\nDiversion\nTotal_Supply\n" + ids + "-999\n");
        ASSERT_TRUE(io::open(22, "daily.out", io::Open::old));
        ind.ibinop = 1;
    }

    // The head of a report and, of each page, its header and its first
    // month, against the excerpt kept in tests/data/reports (to keep a new
    // one, run the test with TAVI_KEEP_REPORTS naming a directory).
    static void expectKept(const std::vector<std::string>& lines, const std::string& name) {
        std::string got;
        bool keep = true, total = false;
        for (const std::string& l : lines) {
            if (l == "\f") keep = true, total = false;
            if (keep) got += l + "\n";
            if (keep && l.find(" TOT ") != std::string::npos) total = true;
            else if (keep && total && l == " ") keep = false;
        }
        if (const char* dir = std::getenv("TAVI_KEEP_REPORTS")) testkit::writeFile(std::string(dir) + "/" + name, got);
        EXPECT_EQ(got, testkit::readFile(testkit::dataFile("reports/" + name))) << name;
    }

    // The lines of a page that begin with lead.
    static std::vector<std::string> rows(const std::vector<std::string>& lines, const std::string& lead) {
        std::vector<std::string> r;
        for (const std::string& l : lines)
            if (l.starts_with(lead)) r.push_back(l);
        return r;
    }
};

// The two IDs that begin a row of the diversion or well summary.
std::string ids(const char* label, const char* node) {
    return io::formatf("(a12,a12)", {io::Text<12>(label), io::Text<12>(node)});
}

// Value k (1-based) of a row whose values begin at column `from`, each 8
// wide.
double at(const std::string& row, std::size_t from, int k) {
    return std::stod(row.substr(from + 8 * std::size_t(k - 1), 8));
}

TEST_F(DailySummaries, TheDiversionSummaryByDay) {
    year();
    const std::vector<std::string> xdy = summary(daydivo, 35, "xdy");
    expectKept(xdy, "daily.xdy");

    // A page for every node: RES1 alone at its node, two structures at
    // DIV_N, none at the outlet.
    const std::string text = testkit::readFile("daily.xdy");
    EXPECT_NE(text.find("\n    Diversion Summary  ACFT\n"), std::string::npos);
    EXPECT_NE(text.find("    STRUCTURE ID (0 = total)  : RES1        \n"
                        "    STRUCTURE ACCT (0 = total):            0\n"
                        "    STRUCTURE NAME            : Main reservoir          \n"
                        "    RIVER LOCATION - FROM     : RES_N        Reservoir node          \n"),
              std::string::npos);
    EXPECT_NE(text.find("    STRUCTURE ID (0 = total)  : Multiple    \n"
                        "    STRUCTURE ACCT (0 = total):            0\n"
                        "    STRUCTURE NAME            :                         \n"),
              std::string::npos);
    EXPECT_NE(text.find("\f\n    Gage  Summary  ACFT\n"), std::string::npos);
    EXPECT_NE(text.find("      Reservoir Rights        :     1      500.\n"), std::string::npos);

    // November, 30 days, at DIV_N: five days, a blank line, ..., the last
    // five, the underline and the month line.
    const int first = lineStarting(xdy, ids("Multiple", "DIV_N") + " 2000  NOV   1");
    ASSERT_GE(first, 0);
    for (int d = 1, i = first; d <= 30; ++d, ++i) {
        if (d > 1 && (d - 1) % 5 == 0) EXPECT_EQ(xdy[std::size_t(i++)], "") << d;
        EXPECT_TRUE(xdy[std::size_t(i)].starts_with(ids("Multiple", "DIV_N") +
                                                    io::formatf("(i5,2x,a3,i4)", {2000, "NOV", d})))
            << xdy[std::size_t(i)];
    }
    const std::string& day1 = xdy[std::size_t(first)];
    const std::string& total = xdy[std::size_t(first + 30 + 5 + 1)];
    EXPECT_TRUE(xdy[std::size_t(first + 35)].starts_with("___________ ___________  ____ ____ ___ _______"));
    EXPECT_TRUE(total.starts_with(ids("Multiple", "DIV_N") + " 2001  TOT  -1")) << total;
    EXPECT_EQ(xdy[std::size_t(first + 37)], " ");
    // 12 cfs asked each day: 12 x 1.9835 = 23.8 af, over the month 714.1.
    EXPECT_EQ(at(day1, 38, 1), 23.8);
    EXPECT_EQ(at(total, 38, 1), 714.1);
    // From the river by priority 4 cfs, 119.0 af in the month; from storage
    // 10 cfs on days 16 to 30, 297.5 af.
    EXPECT_EQ(at(total, 38, 3), 238.0);
    EXPECT_EQ(at(total, 38, 4), 297.5);
    // The headgate called the ditch in the first half; nothing after.
    EXPECT_TRUE(day1.ends_with(" Hgate_Limit   -1.000")) << day1;
    EXPECT_TRUE(xdy[std::size_t(first + 18)].ends_with(" NA            -1.000")) << xdy[std::size_t(first + 18)];
    EXPECT_TRUE(total.ends_with(" NA            -1.000")) << total;
    // The outlet's rows.
    EXPECT_GE(lineStarting(xdy, ids(" NA", "OUT_N") + " 2000  NOV   1"), 0);

    // The screen: the routine, then the progress of every node, the last
    // twice.
    const std::string screen = console.screen();
    EXPECT_TRUE(screen.starts_with(" Subroutine Daydivo\n \n")) << screen;
    auto shown = [&](const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = screen.find(what); at != std::string::npos; at = screen.find(what, at + 1)) ++n;
        return n;
    };
    const std::string lead = "\r   Printing Diversion & Stream Summary";
    EXPECT_EQ(shown(lead + "    1 of     3; or      33. % Complete"), 1u);
    EXPECT_EQ(shown(lead + "    2 of     3; or      67. % Complete"), 1u);
    EXPECT_EQ(shown(lead + "    3 of     3; or     100. % Complete"), 2u);
    EXPECT_TRUE(logHas(" Daydivo; iresop, cunitd"));
}

TEST_F(DailySummaries, TheMonthLineIsAMeanWhereverTheDailyUnitIsAFlow) {
    year();
    // 12 cfs each day: in cfs (options 1, 3, 4) the month line is 12 too, in
    // acre-feet the month's total; option 5 prints a flow a day too (its
    // daily factor is 1.9835 in this data set), so its month line is the
    // mean of the days.
    struct Case {
        std::int32_t iresop;
        double day, month;
    } cases[] = {{1, 12.0, 12.0}, {2, 23.8, 714.1}, {3, 12.0, 12.0}, {4, 12.0, 12.0}, {5, 23.8, 23.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iresop);
        units(c.iresop);
        const std::vector<std::string> xdy = summary(daydivo, 35, "xdy");
        const std::vector<std::string> r = rows(xdy, ids("Multiple", "DIV_N"));
        ASSERT_EQ(r.size(), 365u + 12);
        EXPECT_EQ(at(r[0], 38, 1), c.day);
        EXPECT_EQ(at(r[30], 38, 1), c.month);
        EXPECT_TRUE(r[30].find(" TOT ") != std::string::npos);
    }
}

TEST_F(DailySummaries, TheReservoirSummaryByDay) {
    year();
    const std::vector<std::string> xry = summary(dayreso, 36, "xry");
    expectKept(xry, "daily.xry");
    // Three pages: the total with its capacity and its rights, and each
    // account with its owner and capacity.
    const std::string text = testkit::readFile("daily.xry");
    for (const char* page : {"    RESERVOIR ACCOUNT & AMOUNT:  0    1000.; where account 0 is the total\n"
                             "    RESERVOIR OWNER           : Total       \n",
                             "    RESERVOIR ACCOUNT & AMOUNT:  1     600.; where account 0 is the total\n"
                             "    RESERVOIR OWNER           : OWN_A       \n",
                             "    RESERVOIR ACCOUNT & AMOUNT:  2     400.; where account 0 is the total\n"
                             "    RESERVOIR OWNER           : OWN_B       \n"})
        EXPECT_NE(text.find(page), std::string::npos) << page;
    EXPECT_EQ(rows(testkit::lines(text), "      Reservoir Rights        :").size(), 1u);
    // November of the total: 500 af at the start; 10 cfs stored on each of
    // the first 15 days (297.5 af) and released on the next 15; 0.5 af a day
    // evaporated; 485 af at the end.  Day 1: 500 + 19.835 - 0.5.
    const std::vector<std::string> total = rows(xry, "RES1" + std::string(12, ' ') + "0");
    ASSERT_EQ(total.size(), 365u + 12);
    EXPECT_EQ(at(total[0], 31, rInitial), 500);
    EXPECT_EQ(at(total[0], 31, rEom), 519);
    EXPECT_EQ(at(total[30], 31, rInitial), 500);
    EXPECT_EQ(at(total[30], 31, rRiverPriority), 298);
    EXPECT_EQ(at(total[30], 31, rTotalRelease), 298);
    EXPECT_EQ(at(total[30], 31, rEvap), 15);
    EXPECT_EQ(at(total[30], 31, rEom), 485);
    EXPECT_EQ(at(total[30], 31, rTarget), -1);
    EXPECT_EQ(at(total[30], 31, rFillLimit), -1);
    EXPECT_TRUE(total[30].starts_with("RES1" + std::string(12, ' ') + "0 2001  TOT  -1")) << total[30];
    // Each day and each month line closes.
    for (const std::string& r : rows(xry, "RES1 ")) {
        EXPECT_NEAR(at(r, 31, rInitial) + at(r, 31, rTotalSupply) - at(r, 31, rTotalRelease) - at(r, 31, rEvap) -
                        at(r, 31, rSeepSpill),
                    at(r, 31, rEom), 1.5)
            << r;
    }
    // OWN_B: 300 af, 15 evaporated.
    const std::vector<std::string> b = rows(xry, "RES1" + std::string(12, ' ') + "2");
    EXPECT_EQ(at(b[30], 31, rInitial), 300);
    EXPECT_EQ(at(b[30], 31, rEom), 285);
}

TEST_F(DailySummaries, TheWellSummaryByDay) {
    year();
    const std::vector<std::string> xwy = summary(daywelo, 37, "xwy");
    expectKept(xwy, "daily.xwy");
    const std::string text = testkit::readFile("daily.xwy");
    EXPECT_NE(text.find("\f\n    Well Water Only Summary - Daily ACFT\n"), std::string::npos);
    EXPECT_NE(text.find("      Well Rights             :     1        2.      119.      123.\n"), std::string::npos);
    // November: 3 cfs asked and 2 pumped a day: 178.5 and 119.0 af; a blank
    // line after every month and another after the year.
    const std::vector<std::string> r = rows(testkit::lines(text), ids("WEL1", "DIV_N"));
    ASSERT_EQ(r.size(), 365u + 12);
    EXPECT_EQ(at(r[0], 38, wTotalDemand), 6);
    EXPECT_TRUE(r[30].starts_with(ids("WEL1", "DIV_N") + " 2000  TOT  -1")) << r[30];
    EXPECT_EQ(at(r[30], 38, wTotalDemand), 179);
    EXPECT_EQ(at(r[30], 38, wFromWell), 119);
    EXPECT_TRUE(text.ends_with("\n \n \n"));
    // Fewer than 25 structures: the progress of each.
    const std::string screen = console.screen();
    EXPECT_TRUE(screen.starts_with(" Subroutine Daywelo\n \n")) << screen;
    EXPECT_NE(screen.find("\r   Printing Diversion & Stream Summary    1 of     1; or     100. % Complete"),
              std::string::npos)
        << screen;
}

TEST_F(DailySummaries, TheOutputRequestChoosesThePages) {
    year();
    // A request naming one node's diversion (and an ID of nothing): that
    // node's page alone; no reservoir or well named, no page of either.
    request("DIV1         a name                   DIV     1\n"
            "NOSUCH       a name                   DIV     1\n");
    std::vector<std::string> xdy = summary(daydivo, 35, "xdy");
    EXPECT_EQ(rows(xdy, "\f").size(), 1u);
    EXPECT_EQ(rows(xdy, ids("Multiple", "DIV_N")).size(), 365u + 12);
    EXPECT_EQ(rows(summary(dayreso, 36, "xry"), "\f").size(), 0u);
    EXPECT_EQ(rows(summary(daywelo, 37, "xwy"), "\f").size(), 0u);
    io::close(22);
    // The reservoir and the well, in the request's order.
    request("WEL1         a name                   WEL     1\n"
            "RES1         a name                   RES     1\n");
    xdy = summary(daydivo, 35, "xdy");
    EXPECT_EQ(rows(xdy, "\f").size(), 2u);
    EXPECT_LT(lineStarting(xdy, ids("Multiple", "DIV_N")), lineStarting(xdy, ids("RES1", "RES_N")));
    EXPECT_EQ(lineStarting(xdy, ids(" NA", "OUT_N")), -1);
    EXPECT_EQ(rows(summary(dayreso, 36, "xry"), "\f").size(), 3u);
    EXPECT_EQ(rows(summary(daywelo, 37, "xwy"), "\f").size(), 1u);
}

TEST_F(DailySummaries, UnderTheDailyDemandOptionTheMonthTakesTheFirstDaysDemandAndTheLastDaysShortage) {
    // What the daily setup leaves of DIV1's month, 9 cfs for 30 days: 270
    // cfs-days on day 1, 9 less each day; DIV1 takes 4 by priority a day,
    // WEL1 pumps 2 of its 3.
    daycom.idaydem = 1;
    year([](std::int32_t d) {
        yearDay(d);
        sy3.qdiv(qdRiverStorage, D) = 0;
        dv1.demtot(1) = 9.0f * float(sy1.mthday(ind.mon) - d + 1);
    });
    units(1);
    const std::vector<std::string> r = rows(summary(daydivo, 35, "xdy"), ids("Multiple", "DIV_N"));
    // November: 270 + 3 asked on day 1, 9 + 3 on day 30, short 12 - 6 = 6.
    EXPECT_EQ(at(r[0], 38, sTotalDemand), 273);
    EXPECT_EQ(at(r[29], 38, sTotalDemand), 12);
    EXPECT_EQ(at(r[29], 38, sTotalShort), 6);
    EXPECT_EQ(at(r[30], 38, sTotalDemand), 9.1);  // 273 over 30 days
    EXPECT_EQ(at(r[30], 38, sTotalShort), 0.2);   // 6 over 30 days
    EXPECT_EQ(at(r[30], 38, sFromWell), 2);       // the others are the means of the days
}

TEST_F(DailySummaries, AFileShorterThanThePeriodStops) {
    year();
    ind.iyend = 2002;  // a report period past the simulated one
    struct Case {
        void (*writer)();
        std::int32_t unit;
        const char* ext;
        std::string log;
    } cases[] = {
        {daydivo, 35, "xdy", "   Daydivo; Requested data exceeds binary size\n    Stopped in Daydivo\n"},
        {dayreso, 36, "xry", "   Dayreso; Requested data exceeds binary file size of daily.b50\n    Stopped in Dayreso\n"},
        {daywelo, 37, "xwy", "   Daywelo; Requested data exceeds binary file size\n    Stopped in Daywelo\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ext);
        fresh();
        for (std::int32_t u : {49, 50, 65}) ASSERT_TRUE(openres(resultFile(u), io::Open::old));
        ASSERT_TRUE(io::open(c.unit, "daily." + std::string(c.ext), io::Open::replace));
        EXPECT_EQ(stopCode(c.writer), 1);
        const std::string l = log();
        EXPECT_TRUE(l.ends_with(c.log)) << l;
        const std::string routine = c.log.substr(c.log.rfind("Stopped in ") + 11);
        EXPECT_TRUE(console.screen().ends_with("    Stopped in " + routine + "    See the *.log file\nStop 1\n"))
            << console.screen();
    }
    // A file cut inside the year stops as well, naming it.
    fresh();
    namespace fs = std::filesystem;
    fs::resize_file("daily.b50", fs::file_size("daily.b50") - 160);
    ind.iyend = 2001;
    for (std::int32_t u : {49, 50, 65}) ASSERT_TRUE(openres(resultFile(u), io::Open::old));
    ASSERT_TRUE(io::open(36, "daily.xry", io::Open::replace));
    EXPECT_EQ(stopCode(dayreso), 1);
    EXPECT_TRUE(log().ends_with("   Dayreso; Requested data exceeds binary file size of daily.b50\n"
                                "    Stopped in Dayreso\n"));
}

TEST_F(DailySummaries, TheStandardSummariesOfADailyDataSetTakeTheDailyOnes) {
    year();
    wel.iwell = 0;
    ind.infile = 1;
    charx.filreg(slotOutputRequest) = "-1";
    // The report mode writes all three; the end of a run the well summary
    // only with wells.
    outstd(Reader{"Report"}, 0);
    for (const char* e : {"xdd", "xre", "xop", "xss", "xdy", "xry", "xwy"})
        EXPECT_TRUE(std::filesystem::exists(std::string("daily.") + e)) << e;
    for (const char* e : {"xdy", "xry", "xwy"}) std::filesystem::remove(std::string("daily.") + e);
    outstd(Reader{"Execut"}, 0, true);
    EXPECT_TRUE(std::filesystem::exists("daily.xdy"));
    EXPECT_TRUE(std::filesystem::exists("daily.xry"));
    EXPECT_FALSE(std::filesystem::exists("daily.xwy"));
    // Right after the operating-rule summary, before the structure summary.
    const std::string screen = console.screen();
    std::size_t at = 0;
    for (const char* routine : {"OutOpr", "Daydivo", "Dayreso", "Daywelo", "OutXss", "OutOpr", "Daydivo", "Dayreso",
                                "OutXss"}) {
        const std::size_t next = screen.find(std::string("Subroutine ") + routine, at);
        ASSERT_NE(next, std::string::npos) << routine;
        at = next + 1;
    }
    EXPECT_EQ(screen.find("Subroutine Daywelo", at), std::string::npos);
}

TEST_F(DailySummaries, WithoutReservoirsTheReservoirSummarySaysSo) {
    ind.numres = ind.nrsact = 0;
    openAll();
    const std::vector<std::string> xry = summary(dayreso, 36, "xry");
    EXPECT_EQ(xry.back(), " NO ACTIVE RESERVOIR FOR THE CURRENT JOB");
    EXPECT_EQ(console.screen(), " Subroutine Dayreso\n \n");
}

}  // namespace
}  // namespace tav
