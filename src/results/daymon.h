// The month's books of a daily run.  After every day daymon(0) adds the
// day's results to the month sums (block daysum), has the day's records
// written (dayoutr) and empties the day's slot of the daily rings; after
// the month's last day daymon(1) turns the sums back into the variables of
// a monthly step, so that the monthly writers (outmon and what it calls)
// work on month values in a daily run as in a monthly one.
//
// The daily driver calls daymon(0) after the end-of-day processes of every
// day and daymon(1) once after the month's last day, right before outmon.
// On the first day of a month, before the day's resets, the daily setup
// clears every sum of daysum and takes its month-start copies: the storage
// of each reservoir (cursto), its fill limit (remres, rfillim), the content
// and fill limit of each account (accr columns qrStart and qrFillLimit as
// the setup sets them) and each plan's psto1.  The storage each plan
// begins the month with (pstoi) is the monthly setup's; daymon leaves it.
// Every flow summed is the day's own, cleared by the daily setup each day
// (the plans' pdivp and plnwsrc with their pevap); the target release,
// which runs on over the month, is taken as what it grew by in the day.
#pragma once

#include <cstdint>

namespace tav {

// ioption 0: after a day; 1: at the end of the month; any other value does
// nothing.
void daymon(std::int32_t ioption);

}  // namespace tav
