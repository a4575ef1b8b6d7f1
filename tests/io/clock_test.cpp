#include "io/clock.h"

#include <ctime>
#include <set>
#include <thread>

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

TEST(Clock, LocalTimeWithHundredths) {
    // Compare with the C library's local time, retrying across a change of
    // minute.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t t0 = std::time(nullptr);
        const io::DateTime d = io::now();
        const std::time_t t1 = std::time(nullptr);
        std::tm a{}, b{};
        localtime_r(&t0, &a);
        localtime_r(&t1, &b);
        if (a.tm_min != b.tm_min) continue;
        EXPECT_EQ(d.year, a.tm_year + 1900);
        EXPECT_EQ(d.month, a.tm_mon + 1);
        EXPECT_EQ(d.day, a.tm_mday);
        EXPECT_EQ(d.hour, a.tm_hour);
        EXPECT_EQ(d.minute, a.tm_min);
        EXPECT_GE(d.second, a.tm_sec);
        EXPECT_LE(d.second, b.tm_sec);
        break;
    }
    std::set<int> seen;
    for (int i = 0; i < 8; ++i) {
        const int h = io::now().hundredths;
        EXPECT_GE(h, 0);
        EXPECT_LE(h, 99);
        seen.insert(h);
        std::this_thread::sleep_for(std::chrono::milliseconds(13));
    }
    EXPECT_GT(seen.size(), 1u);  // the hundredths move
}

}  // namespace
