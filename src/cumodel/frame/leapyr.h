// Leap years, by the calendar: a year divisible by 4 is a leap year,
// except a century year not divisible by 400 (1900 and 2100 are not, 2000
// is).
#pragma once

#include <cstdint>

namespace cu {

bool leapyr(std::int32_t year);

// February of the days-per-month table set to the length it has in the
// calendar year, so that the day-of-year conversions follow that year.
void febset(std::int32_t year);

}  // namespace cu
