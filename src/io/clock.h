// The clock: the date and time of day that report headers show, and a
// monotonic timer for run times.
//
// Tests fix the clock so that headers come out the same on every run, and
// the timer so that run times do.
#pragma once

#include <chrono>

namespace io {

struct DateTime {
    int year = 0;        // four digits
    int month = 0;       // 1..12
    int day = 0;         // 1..31
    int hour = 0;        // 0..23
    int minute = 0;
    int second = 0;
    int hundredths = 0;  // 0..99
};

// The local date and time, or the fixed one.
DateTime now();
// The local date and time of a moment of the system clock.
DateTime localDateTime(std::chrono::system_clock::time_point t);
void fixClock(const DateTime& t);
// Every timer reads `seconds` until the clock is released.
void fixTimer(double seconds);
// Releases both the clock and the timer.
void releaseClock();

// Seconds since construction, from a clock that never goes back.
class Timer {
public:
    Timer() : t0_(std::chrono::steady_clock::now()) {}
    double seconds() const;
    void restart() { t0_ = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point t0_;
};

}  // namespace io
