// The base-flow tables set up for each step and carried into the month and
// the year.
#pragma once

#include <cstdint>

namespace tav {

// Mode 0, at the start of each month of a monthly run: the step's tables
// and the fourteen components cleared, the month's gage flows, historic
// diversions, requirements, pumping and end-of-month contents loaded, and
// the structures' step accounts reset.  A reservoir content without a
// record for the month is taken as the content before it.  A structure's
// historic diversion and requirement are its own and are booked to its
// first user.  With variable efficiency (ieffmax 1) the requirements still
// to be met start at the historic ones, and seteff sets the year's
// efficiencies.
// Mode 1, at the start of day daycom.idy of a daily run: the same for the
// day, from the daily input (gage flows daycom.virind, diversions diverd,
// requirements diwrd, pumping diverwd and diwrwd, contents at the end of
// the day tarmxd, a content without data for the day taken as unchanged),
// with the land categories' shares of the day's requirement; on day 1 the
// month's sums, day base flows and counts of days without data cleared.
// Mode 2, at the end of each day: the day's components added to the
// month's sums (vir3.qmonth), its base flows kept (vir3.qvird), the days
// without data counted (vir3.nodatad by node, vir3.nogage by gage).
// Mode 3, at the end of the month: the components become the month's
// averages, and so does slot 32 of vir3.qvird (-999 acre-feet over the
// month when a day had no data).
// Mode 4, at the end of a month of a monthly run: each node's base flow
// becomes the month's value of the year; mode 5 the same in a daily run,
// with the month's average.  Any other mode does nothing.
void virset(std::int32_t mode);

}  // namespace tav
