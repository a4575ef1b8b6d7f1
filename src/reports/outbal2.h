// The water budget of the basin: what came into the river and where it
// went, month by month, by year and on average (*.xwb), the budget of the
// ground water beside it when the data set has well structures (*.xgw),
// and with "Report" the averages comma-separated (*.Ywb) and the
// consumptive use for comparison with drumlex (*.Ycu).
#pragma once

#include <cstdint>

#include "io/text.h"
#include "reports/summary.h"

namespace tav {

// Writes the budget of the years iystrx..iyendx on units 27 (*.xwb) and 28
// (*.xgw), which the caller opened, from the station records of *.b43 and
// the reservoir total records of *.b44 (open, headers read).  option, the
// station ID of the command line: "Annual" gives one total line a year
// instead of the months; "Report" also writes *.Ywb and *.Ycu (units 113
// and 115, closed again).  Records other than the ones this version writes
// (37 values a station, 29 a reservoir), or past the end of the files, stop
// the run in OutBal2.
void outbal2(std::int32_t iystrx, std::int32_t iyendx, const io::Text<12>& option);

// The total record of the next switched-on reservoir in month m of study
// year iyr of *.b44: from place j of the month's block on, the first whose
// account (value 27) is 0.  j is left at its place, v holds its values;
// false when the month's block or the file ends first.
bool nextTotal(std::int32_t iyr, std::int32_t m, std::int32_t& j, Values& v);

}  // namespace tav
