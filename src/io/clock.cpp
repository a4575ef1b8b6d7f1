/*
 * Serves the date and run times from the system's clocks unless an override has been set. now()
 * and Timer::seconds() look at their own override first, while localDateTime() converts the given
 * moment regardless.
 */
#include "io/clock.h"

#include <ctime>
#include <optional>

namespace io {

namespace {
std::optional<DateTime> fixed;
std::optional<double> fixedSeconds;
}  // namespace

DateTime now() {
    if (fixed) return *fixed;
    return localDateTime(std::chrono::system_clock::now());
}

DateTime localDateTime(std::chrono::system_clock::time_point t) {
    using namespace std::chrono;
    const std::time_t secs = system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&secs, &tm);
    // to_time_t may round; take the hundredths from the whole second it gave.
    const auto frac = duration_cast<milliseconds>(t - system_clock::from_time_t(secs)).count();
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    // A negative frac, left when the whole second was rounded up, counts as 0; otherwise 987 ms
    // gives 98, cut off rather than rounded.
    d.hundredths = frac < 0 ? 0 : int(frac / 10) % 100;
    return d;
}

void fixClock(const DateTime& t) { fixed = t; }

void fixTimer(double seconds) { fixedSeconds = seconds; }

void releaseClock() {
    fixed.reset();
    fixedSeconds.reset();
}

double Timer::seconds() const {
    if (fixedSeconds) return *fixedSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0_).count();
}

}  // namespace io
