/*
 * Checks that fixed values for io::now and io::Timer hold until releaseClock frees them both, and
 * that localDateTime splits a moment into local date and time. The fixed values are shared by the
 * whole program, so a test that sets one has to release it or later tests would read it too.
 */
#include "io/clock.h"

#include <ctime>

#include <gtest/gtest.h>

namespace {

TEST(Clock, FixedUntilReleased) {
    const io::DateTime t{1999, 12, 31, 23, 59, 58, 7};
    io::fixClock(t);
    const io::DateTime a = io::now();
    EXPECT_EQ(a.year, 1999);
    EXPECT_EQ(a.month, 12);
    EXPECT_EQ(a.day, 31);
    EXPECT_EQ(a.hour, 23);
    EXPECT_EQ(a.minute, 59);
    EXPECT_EQ(a.second, 58);
    EXPECT_EQ(a.hundredths, 7);
    io::releaseClock();
    EXPECT_NE(io::now().year, 1999);
}

TEST(Clock, TimerFixedUntilReleasedAndNeverBack) {
    io::Timer t;
    // Fixing reaches the timer that already exists as well as one made afterwards.
    io::fixTimer(12.5);
    EXPECT_EQ(t.seconds(), 12.5);
    EXPECT_EQ(io::Timer().seconds(), 12.5);
    io::releaseClock();
    const double a = t.seconds();
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 60.0);
    EXPECT_GE(t.seconds(), a);
}

TEST(Clock, LocalTimeWithHundredths) {
    // Moments made from a local date and time, so the case holds in any
    // time zone; midday in January and July keeps clear of clock changes.
    struct Case {
        // Hundredths are cut off, not rounded: 237 ms gives 23, and 999 ms gives 99, never 100.
        int year, month, day, hour, minute, second, millis, hundredths;
    };
    const Case cases[] = {
        {2026, 1, 15, 12, 34, 56, 0, 0},
        {2026, 7, 1, 12, 0, 59, 237, 23},
        {1999, 1, 31, 11, 59, 0, 999, 99},
        {2024, 7, 29, 13, 5, 7, 10, 1},
    };
    for (const Case& c : cases) {
        std::tm tm{};
        tm.tm_year = c.year - 1900;
        tm.tm_mon = c.month - 1;
        tm.tm_mday = c.day;
        tm.tm_hour = c.hour;
        tm.tm_min = c.minute;
        tm.tm_sec = c.second;
        // -1 leaves it to mktime whether daylight time applies; 0 would shift the July hours in
        // zones that observe it.
        tm.tm_isdst = -1;
        const std::time_t secs = std::mktime(&tm);
        const auto t = std::chrono::system_clock::from_time_t(secs) + std::chrono::milliseconds(c.millis);
        const io::DateTime d = io::localDateTime(t);
        EXPECT_EQ(d.year, c.year);
        EXPECT_EQ(d.month, c.month);
        EXPECT_EQ(d.day, c.day);
        EXPECT_EQ(d.hour, c.hour);
        EXPECT_EQ(d.minute, c.minute);
        EXPECT_EQ(d.second, c.second);
        EXPECT_EQ(d.hundredths, c.hundredths) << c.millis << " ms";
    }
}

}  // namespace
