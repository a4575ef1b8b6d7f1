#include "cumodel/budget/wrsplit.h"

#include <array>
#include <functional>
#include <string>

#include "cumodel/budget/wrdiv.h"
#include "cumodel/data/cudata.h"
#include "cumodel/frame/cutest.h"
#include "cumodel/frame/wsfix.h"
#include "cumodel/readers/ddstore.h"
#include "io/format.h"
#include "io/units.h"

namespace {

using cutest::contains;
using cutest::dayrec;
using cutest::monrec;
using cutest::right;
using cutest::tsheader;

constexpr int mlen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

class Wrsplit : public cutest::WsRead {
protected:
    // P1 holds rights of 2 cfs at 100, 3 at 200 and 4 above 99999 (at
    // 100000.5); P2 one of 0 cfs at 50.
    void rights() {
        const double adm[] = {100, 200, 100000.5};
        const float dec[] = {2, 3, 4};
        cu::wrdat.nrgt(1) = 3;
        for (int j = 1; j <= 3; ++j) {
            cu::wrdat.radm(1, j) = adm[j - 1];
            cu::wrdat.rdec(1, j) = dec[j - 1];
        }
        cu::wrdat.dectot(1) = 5;
        cu::wrdat.nrgt(2) = 1;
        cu::wrdat.radm(2, 1) = 50;
    }
};

TEST_F(Wrsplit, TheSharesOfAMonthlyDiversion) {
    rights();
    struct Case {
        int i;
        double sep;
        float d;
        int days;
        float sen, oth;
    } cases[] = {
        {1, 100, 200, 31, 0.614885f, 0},  // 2 cfs x 1.9835 x 31 = 122.977 af of 200; a right at the number is senior
        {1, 99.99999, 200, 31, 0, 0},
        {1, 200, 200, 31, 1, 0},                  // 5 cfs allow 307.44 af
        {1, 100, 400, 28, 0.27769f, 0.305775f},   // 111.076 af senior, 400 - 277.69 above the decrees
        {1, 100, 0, 31, 1, 0},                    // nothing diverted
        {2, 1e6, 50, 31, 0, 1},                   // a decree of 0: everything is above it
        {1, 200000, 600, 30, 0.892575f, 0.504125f},  // 9 cfs senior; 4 of them not in the decreed total
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " " << c.sep << " " << c.d);
        float sen = -1, oth = -1;
        cu::senmon(c.i, c.sep, c.d, c.days, sen, oth);
        EXPECT_NEAR(sen, c.sen, 1e-6);
        EXPECT_NEAR(oth, c.oth, 1e-6);
    }
}

TEST_F(Wrsplit, TheSharesOfDailyDiversions) {
    rights();
    auto days = [](int from, int to, float v) {
        cu::Dayq q{};
        for (int d = from; d <= to; ++d) q[d - 1] = v;
        return q;
    };
    std::array<double, 31> at100, at200, mixed;
    at100.fill(100);
    at200.fill(200);
    mixed.fill(100);
    for (int d = 6; d <= 31; ++d) mixed[d - 1] = 50;
    cu::Dayq gap = days(1, 30, 4);
    gap[2] = -999;
    struct Case {
        const char* name;
        int i;
        const std::array<double, 31>& sep;
        cu::Dayq q;
        float sen, oth;
    } cases[] = {
        {"no diversion", 1, at100, days(1, 31, 0), 1, 0},
        {"a missing day", 1, at100, gap, -999, -999},
        {"4 cfs against 2 senior", 1, at100, days(1, 30, 4), 0.5f, 0},
        {"6 cfs against 5 senior and 5 decreed", 1, at200, days(1, 10, 6), 5.0f / 6, 1.0f / 6},
        {"2 senior cfs for five days, none after", 1, mixed, days(1, 10, 4), 0.25f, 0},
        {"a decree of 0", 2, at100, days(1, 31, 2), 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float sen = 0, oth = 0;
        cu::senday(c.i, c.sep, c.q, sen, oth);
        EXPECT_NEAR(sen, c.sen, 1e-6);
        EXPECT_NEAR(oth, c.oth, 1e-6);
    }
}

// The files of a run with rights: P1 and the special 12AD (characters 3-4),
// 200 af a month of P1 and 10 af of 12AD, P1's March 1991 missing.
class Wrmodes : public cutest::WsRead {
protected:
    Wrmodes() { extra(); }
    void extra() override {
        cutest::structures({"P1|Pine Ditch", "12AD|Ad Ditch"});
        std::array<float, 12> p1{}, ad{};
        p1.fill(200);
        ad.fill(10);
        std::array<float, 12> p1b = p1;
        p1b[2] = -999;
        input("ddh", tsheader(1990, 1991) + monrec(1990, "P1", p1) + monrec(1990, "12AD", ad) +
                         monrec(1991, "P1", p1b) + monrec(1991, "12AD", ad));
        input("ddr", right("P1", 100, 2) + right("P1", 200, 3) + right("12AD", 50, 1.5f));
        cu::opts.ISUPLY = 2;
        cu::opts.admcut = 100;
    }
    int run(int idaily) {
        cu::opts.idaily = idaily;
        return stops([] { cu::wrdiv(); });
    }
    // Daily diversions of P1 and 12AD in every month of yr1 to yr2: q(year,
    // month, structure, day) within the month, 0 after its end.
    void ddd(int yr1, int yr2, const std::function<float(int, int, int, int)>& q) {
        std::string s = "# daily diversions\n" + tsheader(yr1, yr2);
        for (int y = yr1; y <= yr2; ++y)
            for (int m = 1; m <= 12; ++m)
                for (int i = 1; i <= 2; ++i) {
                    std::array<float, 31> v{};
                    for (int d = 1; d <= mlen[m - 1]; ++d) v[d - 1] = q(y, m, i, d);
                    s += dayrec(y, m, i == 1 ? "P1" : "12AD", v);
                }
        input("ddd", s);
    }
    float sen(int i, int m, int k) { return cu::wrdat.senfrac(i, m, k); }
    // The report so far: it stays open to the end of the run.
    std::string senper() {
        io::flush(cu::nsenp);
        return cutest::readFile("senper");
    }
    float oth(int i, int m, int k) { return cu::wrdat.othfrac(i, m, k); }
};

const std::string admhead = "# monthly administration numbers\nYear   Jan ...\n";
std::string admrec(int year, std::array<double, 12> a) {
    return io::formatf("(i4,4x,12f14.5)", {std::int32_t(year), io::seq(a.data(), 12)}) + "\n";
}

TEST_F(Wrmodes, MonthlyDiversionsAgainstOneOrTwelveNumbers) {
    // Mode 5: the cutoff 100 leaves P1 2 of its 5 cfs.
    ASSERT_EQ(run(5), -1);
    EXPECT_EQ(out(), "Reading in historic diversion file\nProcessing Monthly Diversions with Single Admin Number\n");
    EXPECT_NEAR(sen(1, 1, 1), 0.614885f, 1e-6);    // 122.977 of 200 af
    EXPECT_NEAR(sen(1, 1, 2), 111.076f / 200, 1e-6);  // February's 28 days
    EXPECT_EQ(oth(1, 1, 1), 0.0f);
    EXPECT_FLOAT_EQ(sen(2, 1, 1), 1);                // 1.5 cfs allow 92 af of 10
    EXPECT_EQ(sen(1, 2, 3), 1.0f);  // -999 af: the share of a missing month is no share
    EXPECT_EQ(senper(),
              "1990  P1             0.615   0.555   0.615   0.595   0.615   0.595   0.615   0.615   0.595   0.615   "
              "0.595   0.615\n"
              "1990  12AD           1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000   "
              "1.000   1.000\n"
              "1991  P1             0.615   0.555   1.000   0.595   0.615   0.595   0.615   0.615   0.595   0.615   "
              "0.595   0.615\n"
              "1991  12AD           1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000   1.000   "
              "1.000   1.000\n");

    // Mode 4: January 1990 at 150, February none, 1991 at 50.
    reset();
    std::array<double, 12> y1990{}, y1991{};
    y1990.fill(250);
    y1990[0] = 150;
    y1990[1] = -999;
    y1991.fill(50);
    input("adm", admhead + admrec(1989, y1991) + admrec(1990, y1990) + admrec(1991, y1991));
    ASSERT_EQ(run(4), -1);
    EXPECT_EQ(out(), "Reading in historic diversion file\n"
                     "Processing Monthly Diversions with Variable Monthly Admin Numbers\n");
    EXPECT_NEAR(sen(1, 1, 1), 0.614885f, 1e-6);
    EXPECT_EQ(sen(1, 1, 2), -999.0f);
    EXPECT_EQ(oth(2, 1, 2), -999.0f);
    EXPECT_EQ(sen(1, 1, 3), 1.0f);
    EXPECT_EQ(sen(1, 2, 1), 0.0f);  // no right at 50
    EXPECT_EQ(sen(2, 2, 1), 1.0f);  // 12AD's right at 50 is senior at 50
    EXPECT_TRUE(senper().starts_with("1990  P1             0.615-999.000   1.000"));
    EXPECT_EQ(cu::wrdat.sentot(1), 0.0f);

    // A year the file lacks.
    reset();
    input("adm", admhead + admrec(1990, y1990) + admrec(1992, y1991));
    EXPECT_EQ(run(4), 1);
    EXPECT_TRUE(out().ends_with(" missing data, year 1991 in monthly adminfile\n")) << out();
    reset();
    EXPECT_EQ(run(4), 1);
    EXPECT_TRUE(contains(out(), "Monthly administration file does not exist.")) << out();
}

TEST_F(Wrmodes, DailyDiversionsAgainstOneNumber) {
    // P1 takes 4 cfs a day, but 6 cfs on June 1-10 1990 and a missing day
    // in July 1990.
    ddd(1990, 1991, [](int y, int m, int i, int d) {
        if (i == 2) return 1.0f;
        if (y == 1990 && m == 6) return d <= 10 ? 6.0f : 0.0f;
        if (y == 1990 && m == 7 && d == 3) return -999.0f;
        return 4.0f;
    });
    ASSERT_EQ(run(3), -1);
    EXPECT_EQ(out(), "Reading in historic diversion file\n"
                     "Processing daily diversions-may take several minutes\n"
                     "Coloring of water supply with daily diversions using daily,\n"
                     "monthly, or single administration numbers creates a file\n"
                     "(SENPER) of senior water supply as a percent of monthly water\n"
                     "supply, negatives reflect daily\n"
                     "   admin (-999) or senior cfs with monthly admin values.\n"
                     "Processing Daily Diversions with Single Admin Number\n");
    EXPECT_FLOAT_EQ(sen(1, 1, 1), 0.5f);  // 2 of 4 cfs senior
    EXPECT_FLOAT_EQ(sen(1, 1, 6), 2.0f / 6);
    EXPECT_FLOAT_EQ(oth(1, 1, 6), 1.0f / 6);  // 1 cfs above the 5 decreed
    EXPECT_EQ(sen(1, 1, 7), -999.0f);
    EXPECT_EQ(oth(1, 1, 7), -999.0f);
    // 12AD cannot be split: minus its senior rate.  P1 neither in 1991,
    // with its missing March.
    for (int k = 1; k <= 12; ++k) {
        EXPECT_FLOAT_EQ(sen(2, 1, k), -1.5f) << k;
        EXPECT_EQ(oth(2, 1, k), -999.0f) << k;
        EXPECT_FLOAT_EQ(sen(1, 2, k), -2) << k;
    }
    EXPECT_EQ(senper().substr(0, 114),
              "1990  P1             0.500   0.500   0.500   0.500   0.500   0.333-999.000   0.500   0.500   0.500   "
              "0.500   0.500");
    EXPECT_TRUE(contains(senper(), "\n1990  12AD          -1.500  -1.500  -1.500"));
}

TEST_F(Wrmodes, DailyDiversionsAgainstTwelveNumbers) {
    ddd(1990, 1991, [](int, int, int i, int) { return i == 1 ? 4.0f : 1.0f; });
    std::array<double, 12> y1990{}, y1991{};
    y1990.fill(150);
    y1990[1] = -999;
    y1991.fill(250);
    input("adm", admhead + admrec(1990, y1990) + admrec(1991, y1991));
    ASSERT_EQ(run(2), -1);
    EXPECT_TRUE(out().ends_with("Processing Daily Diversions with Variable Monthly Admin Numbers\n"));
    EXPECT_FLOAT_EQ(sen(1, 1, 1), 0.5f);
    EXPECT_EQ(sen(1, 1, 2), -999.0f);  // no number in February
    EXPECT_FLOAT_EQ(sen(2, 1, 1), -1.5f);
    EXPECT_EQ(sen(2, 1, 2), 0.0f);  // a special structure gets 0 there
    EXPECT_FLOAT_EQ(sen(2, 2, 3), -1.5f);
    EXPECT_FLOAT_EQ(sen(1, 2, 3), -5);  // the missing March of 1991: all 5 cfs at 250
}

TEST_F(Wrmodes, DailyDiversionsAgainstDailyNumbers) {
    // The daily diversions begin a year before the study and before the
    // daily numbers: the store is found by the years of its own file.
    ddd(1989, 1991, [](int y, int, int i, int) { return y == 1989 ? 8.0f : i == 1 ? 4.0f : 1.0f; });
    std::string add = "# daily administration numbers\n" + tsheader(1990, 1991);
    for (int y = 1990; y <= 1991; ++y)
        for (int m = 1; m <= 12; ++m) {
            std::array<double, 31> a{};
            for (int d = 1; d <= 31; ++d) a[d - 1] = y == 1990 && m == 1 && d > 15 ? 250 : 150;
            add += io::formatf("(i4,i4,31f14.5)", {std::int32_t(y), std::int32_t(m), io::seq(a.data(), 31)}) + "\n";
        }
    input("add", add);
    ASSERT_EQ(run(1), -1);
    EXPECT_TRUE(out().ends_with("Processing Daily Diversions with Variable Daily Admin Numbers\n"));
    EXPECT_EQ(cu::wrdat.dddyr1, 1989);
    // January 1990: 2 senior cfs on days 1-15, 4 (all) on days 16-31.
    EXPECT_FLOAT_EQ(sen(1, 1, 1), (2.0f * 15 + 4 * 16) / (4 * 31));
    EXPECT_FLOAT_EQ(sen(1, 1, 2), 0.5f);
    // 12AD: its store records take minus the senior rate of each day.
    for (int k : {1, 12}) {
        EXPECT_EQ(sen(2, 1, k), -999.0f);
        cu::Dayq q{};
        cu::dddget(cu::dddrec(1, k, 2), q);
        for (float v : q) EXPECT_FLOAT_EQ(v, -1.5f);
    }
    cu::Dayq q{};
    cu::dddget(cu::dddrec(1, 1, 1), q);
    EXPECT_FLOAT_EQ(q[0], 4);  // P1's own diversions stay
    EXPECT_TRUE(contains(senper(), "\n1990  12AD        -999.000-999.000"));

    // A daily record is taken only for the month it names.
    reset();
    ddd(1990, 1991, [](int, int, int, int) { return 1.0f; });
    input("add", cutest::replaced(add, "1990   2", "1990   3"));
    EXPECT_EQ(run(1), 1);
    EXPECT_TRUE(contains(out(), " missing data, year 1990 in daily           adminfile\n"
                                "   no record of month 2; the next is:\n"
                                "  1990   3"))
        << out();
    reset();
    ddd(1990, 1991, [](int, int, int, int) { return 1.0f; });
    input("add", "# a water-year file\n" + tsheader(1990, 1991, "WYR"));
    EXPECT_EQ(run(1), 1);
    EXPECT_TRUE(out().ends_with("Stopping..daily administration numbers need to be in calendar year format  \n"));
}

}  // namespace
