#include "input/daydist.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "input/reader_data.h"

namespace tav {
namespace {

using Days = std::vector<float>;

// One kind of station spread by hand: the months of the year, the
// stations' codes, daily IDs and monthly values, and the month's records.
class Spread : public FrameTest {
protected:
    Arr1<std::int32_t> mthday{12};
    Arr1<std::int32_t> icode{4};
    Arr2<float> qm{12, 4};
    Arr2<float> qdx{32, 4};
    Arr2<float> qd{32, 4};
    Arr1<io::Text<12>> cdaily{4}, ids{4}, own{4};
    std::int32_t records = 0;

    Spread() {
        const int days[] = {31, 30, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        for (int m = 1; m <= 12; ++m) mthday(m) = days[m - 1];
        for (int k = 1; k <= 4; ++k) own(k) = "S" + std::to_string(k);
    }

    // A record of the month: its days (the rest 0) and their average over
    // the imd days.
    void record(std::string_view id, const Days& v, int imd) {
        const int j = ++records;
        ids(j) = id;
        float sum = 0;
        for (int d = 1; d <= 31; ++d) {
            qdx(d, j) = d <= int(v.size()) ? v[std::size_t(d - 1)] : 0.0f;
            if (d <= imd) sum += qdx(d, j);
        }
        qdx(32, j) = sum / float(imd);
    }
    // Station 1 of the kind, spread in month mon of the year.
    int spread(int kind, int mon, int code, std::string_view daily = "", int iout = 0) {
        icode(1) = code;
        cdaily(1) = daily.empty() ? own(1).view() : daily;
        return stopCode([&] {
            daydist(iout, kind, 1950, mon, mon, mthday(mon), mthday, 4, 1, records, icode, qm, qdx, qd, cdaily, ids,
                    own);
        });
    }
    Days days(int n = 31) const {
        Days v;
        for (int d = 1; d <= n; ++d) v.push_back(qd(d, 1));
        return v;
    }
};

Days constant(int n, float v) { return Days(std::size_t(n), v); }

TEST_F(Spread, EachCodeSpreadsTheMonthAsItsMethodSays) {
    // A record of 30 days averaging 5: 2 and 8 in turn.
    Days alternate;
    for (int d = 1; d <= 30; ++d) alternate.push_back(d % 2 == 1 ? 2.0f : 8.0f);
    Days twice;
    for (float v : alternate) twice.push_back(2 * v);
    Days daily3;
    for (int d = 1; d <= 30; ++d) daily3.push_back(float(d));
    struct Case {
        const char* what;
        int kind, mon, code;
        float monthly;
        Days rec;          // the record of station S1 (none when empty)
        Days expect;       // days 1..31
        float average;     // element 32, and the month's value afterwards
    } cases[] = {
        // Month 4 has 30 days: day 31 stays 0.
        {"code 0: every day the monthly value", 2, 4, 0, 10, {}, constant(30, 10), 10},
        {"code -1: the monthly value over the days", 3, 4, -1, 300, {}, constant(30, 10), 10},
        {"code 1: its own record scaled to the month (5 against 10)", 1, 4, 1, 10, alternate, twice, 10},
        {"code 3: the record as it stands, the month its average", 1, 4, 3, 99, daily3, daily3, 15.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        records = 0;
        qm(c.mon, 1) = c.monthly;
        if (!c.rec.empty()) record("S1", c.rec, mthday(c.mon));
        ASSERT_EQ(spread(c.kind, c.mon, c.code), -1) << log();
        Days want = c.expect;
        want.resize(31, 0.0f);
        EXPECT_EQ(days(), want);
        EXPECT_FLOAT_EQ(qd(32, 1), c.average);
        EXPECT_FLOAT_EQ(qm(c.mon, 1), c.average);
    }
}

TEST_F(Spread, CodeTwoTakesTheShapeOfTheStationItNames) {
    record("OTHER", constant(31, 4), 31);
    record("S1", constant(31, 1), 31);
    qm(1, 1) = 2;
    ASSERT_EQ(spread(2, 1, 2, "OTHER"), -1);
    EXPECT_EQ(days(), constant(31, 2));
    EXPECT_FLOAT_EQ(qm(1, 1), 2);
}

TEST_F(Spread, ARecordAveragingNothingLosesTheMonthWithAWarning) {
    record("S1", constant(30, 0), 30);
    qm(4, 1) = 10;
    ASSERT_EQ(spread(2, 4, 1), -1);
    EXPECT_EQ(days(), constant(31, 0));
    EXPECT_EQ(qm(4, 1), 0.0f);
    const std::string l = log();
    EXPECT_NE(l.find("  Daydist; Warning in year, month  1950    4 data type Direct Flow Demand File - Daily (*.ddd)"),
              std::string::npos)
        << l;
    EXPECT_NE(l.find("           Station     1 S1           uses Daily Id S1          \n"), std::string::npos) << l;
    EXPECT_NE(l.find("so its monthly value of      10.00 cfs is set to 0"), std::string::npos) << l;
    std::size_t n = 0;
    for (std::size_t at = l.find("Warning"); at != std::string::npos; at = l.find("Warning", at + 1)) ++n;
    EXPECT_EQ(n, 1u);

    // A month of nothing loses nothing: no warning.
    fresh();
    qm(4, 1) = 0;
    ASSERT_EQ(spread(2, 4, 1), -1);
    EXPECT_EQ(log().find("Warning"), std::string::npos);
}

TEST_F(Spread, TheHistoricDiversionsKeepTheRatioOfANegativeAverage) {
    // A record averaging -5 against a month of -10: ratio 2 for the
    // historic diversions (kind 12), none for the demands (kind 2).
    for (int kind : {12, 2}) {
        SCOPED_TRACE(kind);
        fresh();
        records = 0;
        record("S1", constant(31, -5), 31);
        qm(1, 1) = -10;
        ASSERT_EQ(spread(kind, 1, 1), -1);
        EXPECT_EQ(days(), constant(31, kind == 12 ? -10.0f : 0.0f));
    }
}

TEST_F(Spread, MidPointLinesRunThroughTheNeighbouringMonths) {
    // Months of 31, 30 and 31 days holding 0, 30 and 60: one rising line
    // q(d) = 30 + 30 (d - 15) / 30.5, averaging 30 + 15 x 30 / 30.5 / 30 =
    // 30.4918 over the 30 days, scaled by 30 / 30.4918: day 1 is
    // 16.2295 x 0.98387 = 15.968 and day 30 44.754 x 0.98387 = 44.032.
    mthday(2) = 30;
    mthday(3) = 31;
    qm(1, 1) = 0;
    qm(2, 1) = 30;
    qm(3, 1) = 60;
    ASSERT_EQ(spread(1, 2, 4), -1);
    EXPECT_NEAR(qd(1, 1), 15.97f, 0.005f);
    EXPECT_NEAR(qd(30, 1), 44.03f, 0.005f);
    EXPECT_NEAR(qd(16, 1) - qd(15, 1), qd(2, 1) - qd(1, 1), 1e-4f) << "one straight line";
    EXPECT_EQ(qd(31, 1), 0.0f);
    EXPECT_NEAR(qd(32, 1), 30.0f, 1e-4f);
    EXPECT_NEAR(qm(2, 1), 30.0f, 1e-4f);

    // Equal months: flat; the first month of the year has no month before
    // it, and its first half is flat.
    for (int m = 1; m <= 3; ++m) qm(m, 1) = 7;
    ASSERT_EQ(spread(1, 2, 4), -1);
    for (int d = 1; d <= 30; ++d) EXPECT_NEAR(qd(d, 1), 7.0f, 1e-5f) << d;
    qm(1, 1) = 10;
    qm(2, 1) = 40;
    ASSERT_EQ(spread(1, 1, 4), -1);
    EXPECT_FLOAT_EQ(qd(1, 1), qd(15, 1));
    EXPECT_LT(qd(15, 1), qd(31, 1));
    EXPECT_NEAR(qd(32, 1), 10.0f, 1e-4f);
}

TEST_F(Spread, EndPointLinesRunFromLastMonthsContent) {
    // February of 28 days after 1000 af in January, 1280 af at its end.
    mthday(2) = 28;
    qm(1, 1) = 1000;
    qm(2, 1) = 1280;
    ASSERT_EQ(spread(4, 2, 5), -1);
    for (int d = 1; d <= 28; ++d) EXPECT_NEAR(qd(d, 1), 1000.0f + 10.0f * float(d), 1e-3f) << d;
    EXPECT_EQ(qd(29, 1), 0.0f);
    EXPECT_EQ(qm(2, 1), 1280.0f) << "an end-of-month content stays";
    EXPECT_NEAR(qd(32, 1), 1000.0f + 10.0f * 14.5f, 1e-3f);

    // The first month starts from the content before the year.
    rs1.reseom(1) = 310;
    qm(1, 1) = 0;
    ASSERT_EQ(spread(4, 1, 5), -1);
    EXPECT_NEAR(qd(1, 1), 300.0f, 1e-3f);
    EXPECT_NEAR(qd(31, 1), 0.0f, 1e-3f);
}

TEST_F(Spread, TheHistoricSeriesCarryTheMarkOfNoData) {
    const float x = -999;
    Days shape = constant(30, 5), scaled = constant(30, 10);
    for (Days* d : {&shape, &scaled}) (*d)[1] = (*d)[2] = x;
    // April, of 30 days.
    struct Case {
        const char* what;
        int kind, code;
        float monthly;
        Days rec;       // the record of station S1 (none when empty)
        Days expect;    // days 1..30
        float average;  // element 32, and the month's value afterwards
    } cases[] = {
        {"flows: a month without data has none on any day", 11, 0, x, {}, constant(30, x), x},
        {"flows: nor has it by its own shape", 11, 1, x, constant(30, 5), constant(30, x), x},
        {"flows: the daily record controls", 11, 3, x, constant(30, 4), constant(30, 4), 4},
        // Days 2 and 3 without data; the others average 5 against a month
        // of 10.
        {"flows: a shape's days without data", 11, 1, 10, shape, scaled, x},
        {"flows: a record's days without data", 11, 3, 10, {5, x, 5}, {5, x, 5}, x},
        {"contents: a day without data", 14, 3, 1000, {1000, x}, {1000, x}, x},
        // A day without a diversion or pumping record is none.
        {"diversions: a day without data", 12, 3, 10, {5, x, 5}, {5, 0, 5}, 10.0f / 30},
        {"pumping: a month without data", 16, 0, x, {}, constant(30, 0), 0},
        // The same days of a demand (kind 2) are taken as they stand.
        {"demands: as they stand", 2, 3, 10, {5, x, 5}, {5, x, 5}, (10 - 999) / 30.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fresh();
        records = 0;
        qm(4, 1) = c.monthly;
        if (!c.rec.empty()) record("S1", c.rec, 30);
        ASSERT_EQ(spread(c.kind, 4, c.code), -1) << log();
        Days want = c.expect;
        want.resize(31, 0.0f);
        EXPECT_EQ(days(), want);
        EXPECT_NEAR(qd(32, 1), c.average, 1e-4f);
        EXPECT_NEAR(qm(4, 1), c.average, 1e-4f);
    }
}

TEST_F(Spread, TheHistoricLinesPassOverMonthsWithoutData) {
    // Mid-points: a month after without data stands at this month's value,
    // so the second half of the line is flat.
    qm(1, 1) = 0;
    qm(2, 1) = 30;
    qm(3, 1) = -999;
    mthday(2) = 30;
    ASSERT_EQ(spread(11, 2, 4), -1);
    EXPECT_LT(qd(1, 1), qd(15, 1));
    EXPECT_NEAR(qd(16, 1), qd(30, 1), 1e-4f);
    EXPECT_NEAR(qd(32, 1), 30.0f, 1e-4f);

    // An end-of-month line after a month without data starts from the last
    // end of month with data: 1000 af at the end of January, none for
    // February, 1300 at the end of March (31 days).
    qm(1, 1) = 1000;
    qm(2, 1) = -999;
    qm(3, 1) = 1300;
    ASSERT_EQ(spread(14, 3, 5), -1);
    EXPECT_NEAR(qd(1, 1), 1000.0f + 300.0f / 31, 1e-3f);
    EXPECT_NEAR(qd(31, 1), 1300.0f, 1e-3f);
    // In January of a year whose December before had no record, from the
    // content before the year.
    rs1.reseom(1) = 700;
    ASSERT_EQ(spread(14, 1, 5), -1);
    EXPECT_NEAR(qd(1, 1), 700.0f + 300.0f / 31, 1e-3f);
    // February itself has none on any day.
    ASSERT_EQ(spread(14, 2, 5), -1);
    EXPECT_EQ(qd(1, 1), -999.0f);
    EXPECT_EQ(qm(2, 1), -999.0f) << "an end-of-month content stays";
}

TEST_F(Spread, AStationWithoutItsRecordOrWithAnUnknownCodeStops) {
    record("G1", constant(31, 1), 31);
    record("G2", constant(31, 1), 31);
    EXPECT_EQ(spread(1, 1, 2, "G9"), 1);
    // The label fills its 55 columns.
    const std::string label = "Stream File - Daily (*.rid)" + std::string(55 - 27, ' ');
    EXPECT_EQ(log(),
              "\n"
              "  Daydist; Problem in year, month  1950    1 data type " + label +
                  "\n"
                  "           Station     1 uses Daily Id G9          \n"
              "           but it cannot find that ID for this year and\n"
              "           month in the daily data file\n"
              "\n"
              "           For Station = G9          \n"
              "           Available Daily distribution data is:\n"
              "               1 G1          \n"
              "               2 G2          \n"
              "  Stopped in Daydist\n");
    EXPECT_EQ(console.screen(), "  Stopped in Daydist, see log file (*.log)\nStop 1\n");

    fresh();
    EXPECT_EQ(spread(1, 1, 7), 1);
    EXPECT_TRUE(logHas("           Station     1 uses Daily Id S1          \n")) << log();
}

TEST_F(Spread, TheDetailShowsEachStationAndItsDays) {
    record("S1", constant(31, 5), 31);
    qm(1, 1) = 10;
    ASSERT_EQ(spread(1, 1, 1, "", 1), -1);
    const std::vector<std::string> l = testkit::lines(log());
    ASSERT_GE(l.size(), 10u);
    EXPECT_EQ(l[0], std::string(60, '_'));
    EXPECT_EQ(l[1], "  Daydist; Stream File - Daily (*.rid)" + std::string(55 - 27, ' '));
    EXPECT_EQ(l[2], "  Daydist; Type     1 Estimating #     1 S1           using #     1 S1          . "
                    "Monthly data controls.");
    EXPECT_EQ(l[3], "  Daydist;             qm        qdx(32)     qm/qdx(32)");
    EXPECT_EQ(l[4], "            ______________ ______________ ______________");
    EXPECT_EQ(l[5], "  cfs               10.00           5.00           2.00");
    // 31 days of 1.9835 af a cfs-day: 614.885 and 307.4425.
    EXPECT_EQ(l[6], "   af              614.89         307.44           2.00");
    EXPECT_EQ(l[7].substr(0, 44), "  Daydist; Stream File - Daily (*.rid)      ");
    EXPECT_EQ(l[8].substr(0, 34 + 10), "    # ID            Type   YR  MON         1");
    EXPECT_EQ(l[9].substr(0, 54), "    1 S1               1 1950    1     10.00     10.00");
    EXPECT_TRUE(l[9].ends_with("     10.00      615.")) << l[9];
}

}  // namespace
}  // namespace tav
