// The calendar of the study year: calendar years (CYR), water years from
// October (WYR) and irrigation years from November (IYR).  Monthly tables
// are indexed by the month of the study year, 1..12 in year-type order.
// There are no leap years: February has 28 days.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// Month names and days of the year type; cmon receives the calendar month
// names.  A year type other than "  CYR", "  WYR" or "  IYR" stops the run.
void year2(std::int32_t nlog, Arr1<std::int32_t>& mthday, Arr1<io::Text<4>>& cmon,
           Arr1<io::Text<4>>& xmonam, const io::Text<5>& cyr1, std::int32_t& imstr);

// Calendar year and month of each month of study year iyr (13: the year).
void year(std::int32_t iyr, Arr1<std::int32_t>& iyrmo, Arr1<std::int32_t>& imomo,
          const io::Text<5>& cyr1);

// The calendar month (1 January .. 12 December) of month m of the study
// year, from the calendar row sy1.imomo.  The row must be set (by year)
// first: a month outside 1..12 there throws std::logic_error.
std::int32_t calendarMonth(std::int32_t m);

// The clock: idat = (year of the century, day, month), itim = (hours,
// minutes, seconds, hundredths).  isgi 0 reads the clock.
void dattim(Arr1<std::int32_t>& idat, Arr1<std::int32_t>& itim, std::int32_t isgi);

// Month of the study year (imon) and calendar month (imcal) of a month
// abbreviation ("Jan" ... "Dec"); unknown names leave both as they were.
void findmo(std::int32_t unused, const io::Text<5>& cyr1, const io::Text<3>& cmon,
            std::int32_t& imon, std::int32_t& imcal);

}  // namespace tav
