// Days of the year and calendar dates, on the days-per-month table as it
// stands (February 28 or 29 days).  A value below -998 is a missing date.
#pragma once

#include <cstdint>

namespace cu {

// The day of the year of a month and day: -999 when the day or the month
// is missing.  The day is not held to its month's length (30 February is
// 1 March), but a day outside 0..31 stops the run with numbered error 71,
// and then a month outside 1..12 with numbered error 72.
std::int32_t julday(std::int32_t month, std::int32_t day);

// The month and day of a day of the year.  Day 0 and below (a missing
// -999 among them) give month 1 and the value itself as the day.  A day
// past the end of the year stops the run with a message.
void mondate(std::int32_t doy, std::int32_t& month, std::int32_t& day);

}  // namespace cu
