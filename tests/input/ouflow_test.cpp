// The yearly listings of the data check and its historic gage check, on a
// small basin filled by hand.
#include "input/ouflow.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "io/clock.h"
#include "io/format.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

using testkit::lines;

constexpr int nxcb = 7, nxcd = 8, nxcw = 12, nxci = 13, nhis = 18, nxtb = 19;

// Three nodes in a chain, UP -> MID -> OUT:
//   UP   gage G1 (10 cfs every month), well W1 (1 cfs, switched off)
//   MID  gage G2 (5 cfs), ditch D1 (on: a user of 2 cfs, a transmountain
//        user of 7 cfs), ditch D2 (off, 9 cfs)
//   OUT  instream station I1 (4 cfs)
// The year is a water year of 365 days; the output units are cfs.
class Ouflow : public FrameTest {
protected:
    Ouflow() {
        io::fixClock({2026, 12, 31, 9, 30, 0, 0});
        ind.numsta = 3;
        const char* ids[] = {"0100UP", "0100MID", "0100OUT"};
        for (int n = 1; n <= 3; ++n) {
            cid.cstaid(n) = ids[n - 1];
            sy2.idncod(n) = n < 3 ? n + 1 : 0;
            sy2.ndnnod(n) = 4 - n;
        }
        const int days[] = {31, 30, 31, 31, 28, 31, 30, 31, 30, 31, 31, 30};
        const char* months[] = {"OCT", "NOV", "DEC", "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP"};
        for (int m = 1; m <= 12; ++m) {
            sy1.mthday(m) = days[m - 1];
            charx.xmonam(m) = months[m - 1];
        }
        ind.factor = 1.9835f;
        ind.iresop = 1;
        ind.iystr = 1950;
        ind.iyend = 1951;

        ind.numrun = 2;
        sy2.irusta(1) = 1;
        sy2.irusta(2) = 2;
        ind.numdiv = 2;
        dv1.idvsta(1) = dv1.idvsta(2) = 2;
        dv1.idvon(1) = 1;
        dv1.idvon(2) = 0;
        dv1.iusbeg(1) = 1;
        dv1.iusbeg(2) = 3;
        dv1.iusbeg(3) = 4;
        dv2.irturn(1) = 1;
        dv2.irturn(2) = 4;
        dv2.irturn(3) = 1;
        ind.numifr = 1;
        ifr.ifrnod(1) = 3;
        wel.numdivw = 1;
        wel.idvstaw(1) = 1;
        wel.idvonw(1) = 0;
        for (int m = 1; m <= 12; ++m) {
            sy2.virinp(m, 1) = 10;
            sy2.virinp(m, 2) = 5;
            dv4.diver(m, 1) = 2;
            dv4.diver(m, 2) = 7;
            dv4.diver(m, 3) = 9;
            ifr.ifrdem(m, 1) = 4;
            wel.diverw(m, 1) = 1;
        }
        dv4.diver(1, 1) = -999;  // a missing October adds nothing
        for (int u : {nxcb, nxcd, nxcw, nxci, nxtb}) io::open(u, "run.x" + std::to_string(u), io::Open::replace);
    }
    ~Ouflow() override { io::releaseClock(); }

    // The historic gage file, at its first record.
    static void historic(const std::string& text) { openText("run.rih", text, nhis); }
    static std::string record(int year, const char* id, float v) {
        std::string r = io::formatf("(i4,1x,a12)", {year, io::Text<12>(id)});
        for (int m = 1; m <= 12; ++m) r += io::formatf("(f8.0)", {v});
        return r;
    }
    // The lines of listing unit u written so far, from its first column
    // header on.
    static std::vector<std::string> listing(int u) {
        io::flush(u);
        std::vector<std::string> all = lines(testkit::readFile("run.x" + std::to_string(u)));
        std::size_t k = 0;
        while (k < all.size() && !all[k].starts_with("River ID")) ++k;
        return {all.begin() + std::ptrdiff_t(k), all.end()};
    }
    void year(int k) {
        ind.iyr = ind.iystr + k - 1;
        ouflow(k);
    }
};

TEST_F(Ouflow, ListingsSumByNodeInTheirUnits) {
    historic(lines({record(1950, "0100UP", 12), record(1950, "0100OUT", 20), record(1951, "0100UP", 12),
                    record(1951, "0100OUT", 20)}));
    ouflow(0);
    EXPECT_EQ(sy4.numhis, 2);
    year(1);

    // Base flows: UP has its own gage (10 cfs), MID and OUT both gages (15
    // cfs); in cfs output the listing is flow x days: October 15 x 31 =
    // 465, the year 15 x 365 = 5475 (5.475 thousand).
    const std::vector<std::string> xcb = listing(nxcb);
    ASSERT_EQ(xcb.size(), 5u);
    EXPECT_EQ(xcb[0], "River ID       # Year      OCT      NOV      DEC      JAN      FEB      MAR      APR      MAY"
                      "      JUN      JUL      AUG      SEP   TOTAL(KAF)");
    EXPECT_EQ(xcb[1], "----------- ---- ---- -------- -------- -------- -------- -------- -------- -------- --------"
                      " -------- -------- -------- --------  ----------");
    EXPECT_EQ(xcb[2].substr(0, 39), "0100UP         1 1950     310.     300.");
    EXPECT_EQ(xcb[4].substr(0, 39), "0100OUT        3 1950     465.     450.");
    EXPECT_EQ(xcb[4].substr(130), "    5.475");
    EXPECT_FLOAT_EQ(sy4.chkcum(1, 3), 465);
    EXPECT_FLOAT_EQ(sy4.chkcum(13, 3), 5475);
    // The base flow of each gage at its own node: 10 x 365 and 5 x 365.
    EXPECT_FLOAT_EQ(sy4.chkvol(1, 3), 3650);
    EXPECT_FLOAT_EQ(sy4.chkvol(2, 3), 1825);

    // Diversion demands: only D1's user of use type 1 counts, and not in
    // its missing October: November 2 x 30 = 60; the year 2 x (365 - 31)
    // = 668.
    const std::vector<std::string> xcd = listing(nxcd);
    ASSERT_EQ(xcd.size(), 6u);
    EXPECT_EQ(xcd[3].substr(0, 39), "0100MID        2 1950       0.      60.");
    EXPECT_EQ(xcd[3].substr(130), "    0.668");
    EXPECT_EQ(xcd[5].substr(0, 39), "Total            1950       0.      60.");
    EXPECT_FLOAT_EQ(sy4.chkvol(2, 1), 668);
    // By structure: D1 its own 668, D2 at the same node nothing (off).
    EXPECT_FLOAT_EQ(sy4.chkdiv(1), 668);
    EXPECT_FLOAT_EQ(sy4.chkdiv(2), 0);

    // Instream and well demands are listed in af whatever the output units:
    // October 4 x 31 x 1.9835 = 245.95 and 1 x 31 x 1.9835 = 61.49; their
    // totals for the tables stay in the listing units (cfs x days): 4 x 365
    // and 365, the well although it is switched off.
    const std::vector<std::string> xci = listing(nxci);
    ASSERT_EQ(xci.size(), 6u);
    EXPECT_EQ(xci[4].substr(0, 30), "0100OUT        3 1950     246.");
    EXPECT_EQ(xci[5].substr(0, 30), "Total            1950     246.");
    EXPECT_FLOAT_EQ(sy4.chkvol(3, 2), 1460);
    const std::vector<std::string> xcw = listing(nxcw);
    ASSERT_EQ(xcw.size(), 6u);
    EXPECT_EQ(xcw[2].substr(0, 30), "0100UP         1 1950      61.");
    EXPECT_FLOAT_EQ(sy4.chkvol(1, 5), 365);
    EXPECT_FLOAT_EQ(sy4.chkifr(1), 1460);
    EXPECT_FLOAT_EQ(sy4.chkwel(1), 365);

    // The historic records: UP and OUT, 12 x 12 = 144 and 12 x 20 = 240.
    EXPECT_FLOAT_EQ(sy4.chkvol(1, 4), 1);
    EXPECT_FLOAT_EQ(sy4.chkvol(2, 4), 3);
    EXPECT_FLOAT_EQ(sy4.chkhis(13, 1), 144);
    EXPECT_FLOAT_EQ(sy4.chkhis(13, 3), 240);

    // The documentation tables wait for the last year.
    io::flush(nxtb);
    EXPECT_EQ(testkit::readFile("run.x19"), "");

    // The second year adds to the totals, its listing after a blank line.
    year(2);
    EXPECT_FLOAT_EQ(sy4.chkcum(13, 3), 2 * 5475);
    EXPECT_FLOAT_EQ(sy4.chkvol(2, 1), 2 * 668);
    EXPECT_FLOAT_EQ(sy4.chkhis(1, 3), 40);
    EXPECT_FLOAT_EQ(sy4.chkhis(13, 3), 480);
    EXPECT_EQ(listing(nxcb).size(), 11u);
    io::flush(nxtb);
    EXPECT_TRUE(testkit::readFile("run.x19").starts_with("\nTable 4.1.1a\n"));
}

TEST_F(Ouflow, OutputUnitsConvertTheBaseFlowAndDiversionListings) {
    // OUT in October: 15 cfs x 31 days, times 1 (cfs), 1.9835 (af) or
    // 0.0019835 (kaf); the instream listing in af whatever the units.
    struct Case {
        int iresop;
        float october;
        const char* line;
    } cases[] = {{1, 465, "     465."}, {2, 922.3275f, "     922."}, {3, 0.9223275f, "       1."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iresop);
        for (int u : {nxcb, nxcd, nxcw, nxci}) io::open(u, "run.x" + std::to_string(u), io::Open::replace);
        ind.iresop = c.iresop;
        ouflow(0);
        year(1);
        EXPECT_NEAR(sy4.chkcum(1, 3), c.october, 1e-3f);
        EXPECT_EQ(listing(nxcb)[4].substr(21, 9), c.line);
        EXPECT_EQ(listing(nxci)[4].substr(21, 9), "     246.");
    }
}

TEST_F(Ouflow, TheFirstCallCountsTheRecordsOfAYear) {
    // At most numrun records after the first are read; the file is left
    // where it stood.
    const std::string up = record(1950, "0100UP", 1), mid = record(1950, "0100MID", 1),
                      out = record(1950, "0100OUT", 1), later = record(1951, "0100UP", 1);
    struct Case {
        const char* what;
        std::string file;
        int numhis;
    } cases[] = {
        {"a record a gage", lines({up, mid, later}), 2},
        {"more records than gages", lines({up, mid, out, later}), 3},
        {"one year, the file's last", lines({up, mid}), 2},
        {"one record", lines({up}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        historic(c.file);
        EXPECT_EQ(stopCode([] { ouflow(0); }), -1) << log();
        EXPECT_EQ(sy4.numhis, c.numhis);
        EXPECT_EQ(next(nhis), up);
    }
}

TEST_F(Ouflow, AStudyYearThatIsTheHistoricFilesLastIsChecked) {
    // The study is one year and the file ends with it: the count meets the
    // end of the file, which is not a fault; the year is checked.
    ind.iyend = 1950;
    historic(lines({record(1950, "0100UP", 3), record(1950, "0100MID", 4)}));
    ouflow(0);
    EXPECT_EQ(stopCode([this] { year(1); }), -1) << log();
    EXPECT_FLOAT_EQ(sy4.chkhis(13, 2), 48);
    // Its one listing is the last: the tables follow it, with the two
    // records of the year.
    io::flush(nxtb);
    EXPECT_NE(testkit::readFile("run.x19").find(" Stream Flow    ,       2\n"), std::string::npos);
}

TEST_F(Ouflow, WithoutAHistoricFileNothingIsReadOrChecked) {
    ouflow(0);
    EXPECT_EQ(sy4.numhis, 0);
    EXPECT_EQ(stopCode([this] { year(1); }), -1);
    EXPECT_FLOAT_EQ(sy4.chkhis(13, 1), 0);
    EXPECT_FLOAT_EQ(sy4.chkcum(13, 3), 5475);
}

TEST_F(Ouflow, AMissingMonthStaysOutOfTheSumsAndMarksTheTotal) {
    std::string missing = record(1950, "0100UP", 10);
    missing.replace(17 + 2 * 8, 8, "   -999.");  // December
    historic(lines({missing, record(1951, "0100UP", 10)}));
    ouflow(0);
    year(1);
    EXPECT_FLOAT_EQ(sy4.chkhis(3, 1), 0);
    EXPECT_FLOAT_EQ(sy4.chkhis(1, 1), 10);
    EXPECT_FLOAT_EQ(sy4.chkhis(13, 1), -999);
    year(2);
    // December of the second year alone; the total stays missing.
    EXPECT_FLOAT_EQ(sy4.chkhis(3, 1), 10);
    EXPECT_FLOAT_EQ(sy4.chkhis(1, 1), 20);
    EXPECT_FLOAT_EQ(sy4.chkhis(13, 1), -999);
}

TEST_F(Ouflow, AHistoricRecordOfAnotherYearOrNodeOrNoneStops) {
    const std::string up = record(1950, "0100UP", 1);
    struct Case {
        const char* what;
        std::string second;  // the second year's record
        std::vector<std::string> message;
        bool screen;
    } cases[] = {
        {"another year", record(1952, "0100UP", 1),
         {" Ouflow; year problem with historic stream data",
          " Station 0100UP       sim year =  1951 data year =  1952"},
         true},
        {"no river node", record(1951, "0100GONE", 1),
         {" Ouflow; station problem with historic stream data", " Station 0100GONE     not found"},
         true},
        {"unreadable", "1951 0100UP          1.      x.",
         {" Ouflow; Problem reading file #   18", "   File name: *.rih" + std::string(251, ' '),
          "   Problem record (next line):", "1951 0100UP          1.      x."},
         false},
        {"the end of the file", "",
         {" Ouflow; End of file #   18 encountered", "   File name: *.rih" + std::string(251, ' ')}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        for (int u : {nxcb, nxcd, nxcw, nxci, nxtb}) io::open(u, "run.x" + std::to_string(u), io::Open::replace);
        historic(c.second.empty() ? lines({up}) : lines({up, c.second}));
        ouflow(0);
        year(1);
        EXPECT_EQ(stopCode([this] { year(2); }), 1);
        std::string block = "\n" + std::string(72, '_') + "\n";
        for (const std::string& l : c.message) block += l + "\n";
        EXPECT_NE(log().find(block + "  Stopped in Ouflow\n"), std::string::npos) << log();
        EXPECT_EQ(console.screen().find(block) != std::string::npos, c.screen) << console.screen();
        EXPECT_TRUE(console.screen().ends_with("  Stopped in Ouflow, see the log file (*.log)\nStop 1\n"));
    }
}

TEST_F(Ouflow, AYearMayHoldOneHistoricRecordMoreThanThereAreGages) {
    // With every gage of the limits, a year of maxrun + 1 records: all are
    // counted and listed by record, the last one past the rows of the
    // nodes' limit.
    ind.numrun = maxrun;
    for (int g = 3; g <= maxrun; ++g) sy2.irusta(g) = 1;
    std::string file;
    for (int j = 1; j <= maxrun + 1; ++j) file += record(1950, j % 2 == 0 ? "0100UP" : "0100OUT", 1) + "\n";
    historic(file + record(1951, "0100UP", 1) + "\n");
    ouflow(0);
    EXPECT_EQ(sy4.numhis, maxrun + 1);
    year(1);
    EXPECT_FLOAT_EQ(sy4.chkvol(maxrun + 1, 4), 3);
    // 1500 records at UP, 1501 at OUT, 12 months of 1 each.
    EXPECT_FLOAT_EQ(sy4.chkhis(13, 1), 12 * 1500);
    EXPECT_FLOAT_EQ(sy4.chkhis(13, 3), 12 * 1501);
}

}  // namespace
}  // namespace tav
