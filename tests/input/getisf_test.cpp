/*
 * Checks the readers that bring instream demands, spills, forecasts, sediment and downstream calls
 * from text into the shared model state, plus the header of the decision file. For a reader, a
 * test puts text on its unit, sets switches and factors, and calls it through stopCode, where -1
 * is a normal return and 1 a stop. The yearly readers continue from where the unit stands, so a
 * second year is tested by changing ind.iyr and calling again. A negative demand turns into an
 * obligation in ifr.qrgobl that is carried through the later months of the year, while ifr.ifrdem
 * stays at zero.
 */
#include "input/getisf.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "input/mda_fixture.h"
#include "input/reader_data.h"

namespace tav {
namespace {

using Row = std::vector<float>;

constexpr float af = 1.9835f;

// Instream stations M (monthly demands), A (annual averages) and F (a
// compact forecast), in calendar years from 1950.
class Instream : public MdaTest {
protected:
    Instream() { model(); }
    void model() override {
        ind.numifr = 3;
        const char* ids[] = {"M", "A", "F"};
        for (std::int32_t i = 1; i <= 3; ++i) {
            cid.cifsid(i) = ids[i - 1];
            // Station i gets type i here: 1 monthly, 2 annual, 3 forecast. ifrann turns away type
            // 1 and ifryr type 2.
            ifr.iifcom(i) = i == 1 ? 1 : i == 2 ? 2 : 3;
        }
        ind.numifm = ind.numifa = ind.numrgf = 1;
        ind.ifrfil = 3;
        ind.iyr = 1950;
    }
    // A monthly record with the compact index value in columns 124-131.
    static std::string indexed(int year, std::string_view id, const std::vector<float>& v, std::string_view index) {
        std::string r = monthly(year, id, v);
        // The newline goes so that the padding ends at column 123 and the index starts at 124.
        // What is left must not exceed 123 characters: the subtraction is unsigned and would wrap
        // round to a huge count.
        r.pop_back();
        return r + std::string(123 - r.size(), ' ') + std::string(index) + "\n";
    }
};

TEST_F(Instream, AnAnnualNegativeValueIsAnObligationCarriedAsRead) {
    // 10, -5, 8, 8, ... af a month; comments between the records.
    ind.ffactoa = af;
    openText("run.ifa", "# averages\n" + average("A", {10, -5, 8}) + "# end\n", 55);
    ASSERT_EQ(stopCode([] { ifrann(); }), -1) << log();
    // Acre-feet a month spread over the days of that month: 10 in January is 10 / (1.9835 x 31) =
    // 0.163 cfs.
    const auto cfs = [](float v, int m) { return v / (af * float(sy1.mthday(m))); };
    EXPECT_NEAR(ifr.ifrdem(1, 2), cfs(10, 1), 1e-6f);
    EXPECT_EQ(ifr.ifrdem(2, 2), 0);
    // March reads 8, yet its demand is 0 because February's obligation is still running; ifrdma
    // below keeps the 8.
    EXPECT_EQ(ifr.ifrdem(3, 2), 0);
    EXPECT_EQ(ifr.ifrdem(12, 2), 0);
    EXPECT_EQ(ifr.qrgobl(1, 2), 0);
    // -5 af is -0.090 cfs over February's 28 days and -0.081 cfs over March's 31: the volume
    // stays, the rate changes.
    EXPECT_NEAR(ifr.qrgobl(2, 2), cfs(-5, 2), 1e-6f);
    // The carry is the value as read, then turned into cfs in its month.
    EXPECT_NEAR(ifr.qrgobl(3, 2), cfs(-5, 3), 1e-6f);
    EXPECT_NEAR(ifr.ifrdma(1, 2), cfs(10, 1), 1e-6f);
    EXPECT_EQ(ifr.ifrdma(2, 2), 0) << "unchanged";
    EXPECT_NEAR(ifr.ifrdma(3, 2), cfs(8, 3), 1e-6f);
    EXPECT_FALSE(io::isOpen(55));

    // The switch in the message follows from the ID read: M shows its type 1, while Q, which no
    // station has, shows 0.
    struct Case {
        const char* name;
        std::string text;
        std::string lines;
    } cases[] = {
        {"a station of another type", average("M", {1}),
         "\n  Mdainp; Problem Structure M            of the Annual   ISF demand file\n"
         "          In year    0 is not found in file (*.ifs)\n"
         "          or the data type switch =     1 is incorrect.\n"
         "          Recommend you revise the *.ifs, *.ifa or *.ifm Files\n"},
        {"an unknown station", average("Q", {1}), "          or the data type switch =     0 is incorrect.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        openText("run.ifa", c.text, 55);
        EXPECT_EQ(stopCode([] { ifrann(); }), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
    }
}

TEST_F(Instream, AMonthlyObligationCarriesAsTheSameVolumeAndTheIndexIsColumns124To131) {
    // -3 cfs in March (31 days) into April (30 days); index 1234 is 12.34.
    ind.ffactom = 0;
    // A zero factor leaves the values in cfs. The first index has no decimal point and takes two
    // implied decimals; the second has one and is read as it stands.
    openText("run.ifm", indexed(1950, "M", {5, 5, -3, 4}, "    1234") + indexed(1951, "M", {1}, "   2.5  "), 25);
    ASSERT_EQ(stopCode([] { ifryr(); }), -1) << log();
    EXPECT_EQ(months(ifr.ifrdem, 1), Row({5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ifr.qrgobl(3, 1), -3);
    // The volume is -3 x 31 = -93 cfs-days; over April's 30 days that is -3.1 cfs, and over May's
    // 31 days -3 again.
    EXPECT_FLOAT_EQ(ifr.qrgobl(4, 1), -3.0f * 31 / 30);
    EXPECT_FLOAT_EQ(ifr.qrgobl(5, 1), -3.0f * 31 / 31);
    EXPECT_EQ(ifr.ifrdma(4, 1), 4);
    EXPECT_FLOAT_EQ(ifr.qrgidx(1), 12.34f);
    ind.iyr = 1951;
    ASSERT_EQ(stopCode([] { ifryr(); }), -1) << log();
    EXPECT_EQ(months(ifr.qrgobl, 1), Row(12, 0)) << "a new year carries nothing";
    EXPECT_FLOAT_EQ(ifr.qrgidx(1), 2.5f);

    struct Case {
        const char* name;
        std::string text;
        std::string lines;
    } cases[] = {
        {"another year", monthly(1951, "M", {1}), "  Mdainp; Problem Reading File = Instream Demand (*.ifm)"},
        {"an annual station", monthly(1950, "A", {1}), "of the Monthly  ISF demand file\n          In year 1950"},
        {"too few", "", "          In year 1950 Not enough data in the monthly \n"
                        "          Instream Demand File (*.ifm)\n"
                        "          Check variable iifcom in structure file (*.ifs)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ind.iyr was left at 1951 above, but the messages expect 1950, so again has to put the
        // fixture's values back.
        again();
        openText("run.ifm", c.text, 25);
        EXPECT_EQ(stopCode([] { ifryr(); }), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
    }
}

TEST_F(Instream, TheSpillFileIsReadByItsOwnRecordsAndTheLastSpillingMonthCounts) {
    file(slotRioGrandeSpill, "run.rgs", "");
    // Two records in 1950 though one station has monthly demands.
    openText("run.rgs",
             "1950 M 0 4 0 6 0 0 0 0 0 0 0 0\n# F\n1950 F 0 0 0 0 0 0 0 0 0 0 2 0\n1951 M 1 0 0 0 0 0 0 0 0 0 0 0\n",
             61);
    ASSERT_EQ(stopCode([] { spillyr(); }), -1) << log();
    // M spills 4 in February and 6 in April; the later value replaces the earlier one, they are
    // not added.
    EXPECT_EQ(ifr.qrgidx(1), 6);
    EXPECT_EQ(ifr.qrgidx(3), 2);
    // The year ends at the first record of another year, which stays on the unit for the next
    // call. next consumes it here, hence the backspace.
    EXPECT_EQ(next(61).substr(0, 6), "1951 M");
    io::backspace(61);
    ind.iyr = 1951;
    ASSERT_EQ(stopCode([] { spillyr(); }), -1) << log();
    EXPECT_EQ(ifr.qrgidx(1), 1);

    // A year without a single record is an error, not a year without spills. An unknown ID and a
    // wrong year stop with messages of their own.
    struct Case {
        const char* name;
        std::string text;
        std::string lines;
    } cases[] = {
        {"no record of the year", "", "\n  Mdainp; Problem. NOT ENOUGH DATA IN Rio Grande Spill FILE (*.rgs)\n"},
        {"a station of no instream file", "1950 Q 1 1 1 1 1 1 1 1 1 1 1 1\n",
         "\n  Mdainp; Problem Structure Q            of the Rio Grande Spill file (*.rgs) in year 1950 not found in "
         "file (*.ifs)\n"},
        {"another year", "1952 M 1 1 1 1 1 1 1 1 1 1 1 1\n",
         "  Mdainp; Problem Reading File = RioGrande Spill data (*.rgs)    \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        file(slotRioGrandeSpill, "run.rgs", "");
        openText("run.rgs", c.text, 61);
        EXPECT_EQ(stopCode([] { spillyr(); }), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
    }
}

TEST_F(Instream, TheForecastIsAnInstreamDemandOfAnyType) {
    file(slotRioGrandeForecast, "run.rgf", "");
    ind.ffactof = 0;
    // Station A has annual averages in the fixture and ifryr would refuse it; fcstyr matches the
    // ID without regard to the type.
    openText("run.rgf", indexed(1950, "A", {-2, 1}, "     300"), 64);
    ASSERT_EQ(stopCode([] { fcstyr(); }), -1) << log();
    EXPECT_EQ(ifr.qrgobl(1, 2), -2);
    EXPECT_FLOAT_EQ(ifr.qrgobl(2, 2), -2.0f * 31 / 28);
    EXPECT_FLOAT_EQ(ifr.qrgidx(2), 3);

    again();
    file(slotRioGrandeForecast, "run.rgf", "");
    openText("run.rgf", indexed(1950, "Q", {1}, "       0"), 64);
    EXPECT_EQ(stopCode([] { fcstyr(); }), 1);
    EXPECT_TRUE(logHas("\n  Mdainp; Problem Structure Q            of Monthly Rio Grande Forecast (*.rgf) in year 1950 "
                       "not found in file (*.ifs)\n"))
        << log();
}

TEST_F(Instream, TheSedimentOfTheYear) {
    sjripc.isjrip = 1;
    openText("run.sjr", "1950 12.5\n1951 3\n", 15);
    ASSERT_EQ(stopCode([] { sedyr(); }), -1) << log();
    EXPECT_EQ(sjripc.sjsed, 12.5f);
    // ind.iyr is still 1950, so the next record does not fit the year asked for.
    EXPECT_EQ(stopCode([] { sedyr(); }), 1) << "1951 read for 1950";

    // Switch 2: the file is open, nothing is read.
    again();
    sjripc.isjrip = 2;
    openText("run.sjr", "1950 12.5\n", 15);
    ASSERT_EQ(stopCode([] { sedyr(); }), -1);
    EXPECT_EQ(next(15), "1950 12.5");
}

TEST_F(Instream, TheDecisionFileGetsItsHeaderBesideWhatUnit22Holds) {
    // Unit 22 holds the output request of a daily run, or the data check's
    // reach listing: both files stay open, each written in full.
    charx.filbas = "run";
    // Unit 22 is taken before xsjtop runs, so a header written there would end up in run.xrh and
    // fail the last check.
    ASSERT_TRUE(io::open(22, "run.xrh", io::Open::replace));
    ASSERT_EQ(stopCode([] { xsjtop(); }), -1) << log();
    EXPECT_EQ(sjripc.ixsj, 1);
    ASSERT_TRUE(io::isOpen(xsjUnit));
    EXPECT_EQ(io::nameOf(22), "run.xrh");
    io::writeLine(22, "reach");
    io::writeLine(xsjUnit, "decision");
    io::close(22);
    io::close(xsjUnit);
    const std::string xsj = testkit::readFile("run.xsj");
    EXPECT_EQ(xsj.substr(0, 1), "#");
    EXPECT_NE(xsj.find("San Juan RIP"), std::string::npos) << xsj;
    EXPECT_TRUE(xsj.ends_with("\ndecision\n")) << xsj;
    EXPECT_EQ(testkit::readFile("run.xrh"), "reach\n");
}

// ---- the downstream call ---------------------------------------------------------

// Water years (October to September) from 1950: the study year 1950 begins
// in October 1949.
class Call : public Instream {
protected:
    Call() { model(); }
    void model() override {
        Instream::model();
        // The year type has to be set before year2 and year are called, since both are given it.
        names.cyr1 = "  WYR";
        Arr1<io::Text<4>> cmon(12);
        year2(ind.nlog, sy1.mthday, cmon, charx.xmonam, names.cyr1, daycom.imstr);
        year(1950, sy1.iyrmo, sy1.imomo, names.cyr1);
        dcallc.idcall = 1;
    }
    // A record of the call: calendar year, month, day and the administration
    // number.
    static std::string rec(int y, int m, int d, double admin) {
        return io::formatl({std::int32_t(y), std::int32_t(m), std::int32_t(d), admin}) + "\n";
    }
    // Every day of the months of water year wy, the number 1000 x month + day.
    static std::string daily(int wy, int days = 0) {
        std::string t;
        for (int k = 0; k < 12; ++k) {
            // Months run from k = 0, October of wy - 1, through k = 3, January of wy, to k = 11,
            // September. February has 28 days here, which holds for the years used, 1950 and 1951.
            // A days above 0 writes just that many days from the first of each month.
            const int m = (9 + k) % 12 + 1, y = m >= 10 ? wy - 1 : wy;
            const int n = days > 0 ? days : (m == 2 ? 28 : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31);
            // The number tells month and day: 10001 is October 1, so a record of the wrong day
            // shows in the value.
            for (int d = 1; d <= n; ++d) t += rec(y, m, d, 1000.0 * m + d);
        }
        return t;
    }
};

TEST_F(Call, TheCallOfAMonthIsItsDayOneRecord) {
    openText("run.cal", daily(1950) + daily(1951, 3), 90);
    ASSERT_EQ(stopCode([] { callyr(); }), -1) << log();
    EXPECT_EQ(dcallc.dcallm(1), 10001.0);  // October 1949
    EXPECT_EQ(dcallc.dcallm(4), 1001.0);   // January 1950
    EXPECT_EQ(dcallc.dcallm(12), 9001.0);
    // The next year from three days a month; the data check does not set
    // the calendar for it, so the year counts from the study year.
    ind.iyr = 1951;
    ASSERT_EQ(stopCode([] { callyr(); }), -1) << log();
    EXPECT_EQ(dcallc.dcallm(2), 11001.0);

    // One record a month.
    again();
    std::string monthlyCalls;
    for (int k = 0; k < 12; ++k) monthlyCalls += rec(k < 3 ? 1949 : 1950, (9 + k) % 12 + 1, 1, 55.5 + k);
    openText("run.cal", monthlyCalls, 90);
    ASSERT_EQ(stopCode([] { callyr(); }), -1) << log();
    EXPECT_EQ(dcallc.dcallm(12), 66.5);
}

TEST_F(Call, AMonthWithoutItsDayOneRecordStopsRatherThanTakeTheNextMonths) {
    // November 1949 begins at day 2.
    std::string t = daily(1950);
    // Built by the same rec call as in daily, so the text matches; if it did not, find would
    // return npos and erase would throw.
    const std::string nov1 = rec(1949, 11, 1, 11001);
    t.erase(t.find(nov1), nov1.size());
    // Where November is left out, December day 1 comes instead: being a day-one record is not
    // enough, year and month have to fit as well.
    struct Case {
        const char* name;
        std::string text;
        std::string lines;
    } cases[] = {
        {"a month that begins after day 1", t,
         "\n  Mdainp; Problem the downstream call file (*.cal) has no record of day 1 for year  1949 month  11\n"
         "          the record read is of year  1949 month  11 day   2\n"},
        {"a month left out", rec(1949, 10, 1, 1) + rec(1949, 12, 1, 2),
         "          the record read is of year  1949 month  12 day   1\n"},
        {"the end of the file", rec(1949, 10, 1, 1),
         "\n Mdainp; Problem.\n         End of file #   90 encountered\n         File name: *.cal\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        again();
        openText("run.cal", c.text, 90);
        EXPECT_EQ(stopCode([] { callyr(); }), 1);
        EXPECT_TRUE(logHas(c.lines)) << log();
    }

    // Without a call rule nothing is read.
    again();
    // With the rule on, an empty file would stop the run at its end, so a normal return here shows
    // that callyr did not try to read.
    dcallc.idcall = 0;
    openText("run.cal", "", 90);
    EXPECT_EQ(stopCode([] { callyr(); }), -1);
}

}  // namespace
}  // namespace tav
