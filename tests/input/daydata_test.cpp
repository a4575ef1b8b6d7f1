/*
 * Opens short texts as a daily file on a fixed unit, has daydata read one month at a time and
 * checks the columns it fills, the number of records taken and the record left for the next call.
 * Reading runs forward through the file, so the months must be asked for in file order. One test
 * passes the columns on to daydist, to show that a record of the month before cannot be used by
 * mistake.
 */
#include "input/daydata.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "frame/frame_fixture.h"
#include "input/daydist.h"
#include "input/reader_data.h"
#include "io/format.h"

namespace tav {
namespace {

constexpr int unit = 81;

// The single value stands for each day of the record, so the average equals it.
std::string daily(int year, int month, std::string_view id, float v) { return dailyLine(year, month, id, {v}); }

class Records : public FrameTest {
protected:
    // Rows 1 to 31 are the days and row 32 is the average, with one column for each record.
    Arr2<float> qdx{32, 3};
    Arr1<io::Text<12>> ids{3};

    void file(const std::string& text) { openText("run.rid", text, unit); }
    // The records of a month of `days` days, at most num.
    int read(int year, int month, int days = 31, int num = 3, int iout = 0) {
        // Reset first, so that after a stop the count of an earlier call cannot pass for this
        // one's.
        taken = -1;
        return stopCode([&] { taken = daydata(iout, unit, 1, 3, num, ind.nlog, year, month, days, qdx, ids); });
    }
    std::vector<std::string> held(int n = 3) const {
        // A column without a record shows as an empty ID with 0.00, so the comparison also covers
        // columns that had to be cleared.
        std::vector<std::string> v;
        for (int j = 1; j <= n; ++j) v.push_back(ids(j).str() + ":" + io::formatf("(f6.2)", {qdx(32, j)}));
        return v;
    }
    int taken = 0;
};

TEST_F(Records, AMonthsRecordsFillTheColumnsAndTheNextMonthStartsWithItsFirst) {
    // The blanks before the first ID check that IDs are left-justified before they are stored.
    file(daily(1950, 1, "  G1", 10) + daily(1950, 1, "G2", 2) + daily(1950, 2, "G2", 4) + daily(1950, 3, "G1", 1));
    ASSERT_EQ(read(1950, 1), -1) << log();
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(held(), (std::vector<std::string>{"G1: 10.00", "G2:  2.00", ":  0.00"}));
    // February: 28 days averaged, day 31 read and not used.
    qdx(31, 1) = 99;
    ASSERT_EQ(read(1950, 2, 28), -1) << log();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(held(), (std::vector<std::string>{"G2:  4.00", ":  0.00", ":  0.00"}));
    EXPECT_EQ(qdx(31, 1), 4.0f);
    // Finding a record of another month ends the reading, but that record stays in the file for
    // the next call.
    EXPECT_EQ(next(unit).substr(0, 8), "1950   3");
}

TEST_F(Records, AValueWithoutAPointHasTwoImpliedDecimals) {
    // Day 1 "100", day 2 "100.0", day 3 "  1234", the rest blank.
    file("1950   1 G1          " "     100" "   100.0" "    1234\n");
    // Each day takes 8 columns. Without a point the last two digits are decimals: 100 becomes 1.00
    // and 1234 becomes 12.34, while 100.0 is kept as written.
    ASSERT_EQ(read(1950, 1), -1) << log();
    EXPECT_FLOAT_EQ(qdx(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(qdx(2, 1), 100.0f);
    EXPECT_FLOAT_EQ(qdx(3, 1), 12.34f);
    EXPECT_FLOAT_EQ(qdx(4, 1), 0.0f);
    EXPECT_NEAR(qdx(32, 1), 113.34f / 31.0f, 1e-5f);
}

TEST_F(Records, AYearZeroEndsTheDataAndAFileNotOpenHoldsNoRecords) {
    // The G2 record after year 0 belongs to the month asked for, yet it is not taken.
    file(daily(1950, 1, "G1", 1) + daily(0, 0, "", 0) + daily(1950, 1, "G2", 1));
    ASSERT_EQ(read(1950, 1), -1) << log();
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(held(1), std::vector<std::string>{"G1:  1.00"});

    io::close(unit);
    ASSERT_EQ(read(1950, 2), -1) << log();
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(held(1), std::vector<std::string>{":  0.00"});
}

// A station whose record February holds and March does not: March's
// reading leaves no column holding February's record, and the station's
// spread stops in March rather than take February's shape.
TEST_F(Records, AStationWhoseRecordIsMissingThisMonthFindsNone) {
    // G1 stands second in February and is absent in March, so a column 2 that was not cleared
    // would still offer daydist February's record.
    file(daily(1950, 2, "G2", 2) + daily(1950, 2, "G1", 5) + daily(1950, 3, "G2", 3));
    Arr1<std::int32_t> mthday(12), code(1);
    for (int m = 1; m <= 12; ++m) mthday(m) = 30;
    Arr2<float> qm(12, 1), qd(32, 1);
    Arr1<io::Text<12>> own(1), dailyId(1);
    own(1) = dailyId(1) = "G1";
    code(1) = 1;
    qm(2, 1) = qm(3, 1) = 10;
    const auto spread = [&](int month) {
        return stopCode([&] {
            daydist(0, 1, 1950, month, month, 30, mthday, 3, 1, 3, code, qm, qdx, qd, dailyId, ids, own);
        });
    };
    ASSERT_EQ(read(1950, 2, 30), -1);
    ASSERT_EQ(spread(2), -1) << log();
    // The record averages 5 against a monthly 10, so each day is doubled to 10.
    EXPECT_FLOAT_EQ(qd(1, 1), 10.0f);
    ASSERT_EQ(read(1950, 3, 30), -1);
    EXPECT_EQ(held(2), (std::vector<std::string>{"G2:  3.00", ":  0.00"}));
    EXPECT_EQ(spread(3), 1);
    EXPECT_TRUE(logHas("  Daydist; Problem in year, month  1950    3")) << log();
}

TEST_F(Records, AMonthOfMoreRecordsThanStationsOrAnUnreadableRecordStops) {
    file(daily(1950, 1, "G1", 1) + daily(1950, 1, "G2", 1) + daily(1950, 1, "G3", 1));
    // Room for 2 stations and 3 records of the month: the third stops the run before it can be
    // stored past the last column.
    EXPECT_EQ(read(1950, 1, 31, 2), 1);
    EXPECT_TRUE(logHas("  Daydata; Problem the daily file holds more records for year, month 1950    1\n"
                       "          than the    2 stations of its kind\n"
                       "          File name: run.rid\n"
                       "          Record (next line):\n"
                       "1950   1 G3"))
        << log();
    EXPECT_EQ(console.screen(), "  Stopped in Daydata, see the log file (*.log)\nStop 1\n");

    // Exactly as many records as stations, the next month after them.
    fresh();
    file(daily(1950, 1, "G1", 1) + daily(1950, 1, "G2", 1) + daily(1950, 2, "G1", 1));
    EXPECT_EQ(read(1950, 1, 31, 2), -1) << log();
    EXPECT_EQ(next(unit).substr(0, 8), "1950   2");

    fresh();
    // The letter inside the number makes the record unreadable, and the log must name the unit,
    // the file and the record.
    file(daily(1950, 1, "G1", 1) + "1950   1 G2          " "     1x0\n");
    EXPECT_EQ(read(1950, 1), 1);
    EXPECT_TRUE(logHas("  Daydata; Problem reading the daily records of year, month 1950    1\n"
                       " Daydata; Problem reading file #   81\n"
                       "   File name: run.rid\n"
                       "   Problem record (next line):\n"
                       "1950   1 G2               1x0\n"))
        << log();
}

TEST_F(Records, TheEchoListsEachRecordWithItsAverageAndVolume) {
    file(daily(1950, 1, "G1", 10));
    ASSERT_EQ(read(1950, 1, 31, 3, 1), -1);
    const std::vector<std::string> l = testkit::lines(log());
    // A rule, a title, a blank line, two heading lines and one line for the record.
    ASSERT_EQ(l.size(), 6u) << log();
    EXPECT_EQ(l[0], std::string(60, '_'));
    EXPECT_EQ(l[1], "  Daydata; for Daily stream file (*.rid)             file 81");
    EXPECT_EQ(l[2], "");
    EXPECT_EQ(l[3].substr(0, 40), "ID                 #   YR  MON         1");
    EXPECT_TRUE(l[3].ends_with("        31   Ave-cfs  Total-af"));
    EXPECT_EQ(l[4].substr(0, 40), "____________   _____ ____ ____ _________");
    // 10 cfs through 31 days: 614.885 af.
    EXPECT_EQ(l[5].substr(0, 40), "G1                 1 1950    1     10.00");
    EXPECT_TRUE(l[5].ends_with("     10.00     10.00      615.")) << l[5];
}

}  // namespace
}  // namespace tav
