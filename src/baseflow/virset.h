// The base-flow tables set up for each step and carried into the year.
#pragma once

#include <cstdint>

namespace tav {

// Mode 0, at the start of each month of a monthly run: the step's tables
// and the fourteen components cleared, the month's gage flows, historic
// diversions, requirements, pumping and end-of-month contents loaded, and
// the structures' step accounts reset.  A reservoir content without a
// record for the month is taken as the content before it.  A structure's historic diversion
// and requirement are its own and are booked to its first user.  With
// variable efficiency (ieffmax 1) the requirements still to be met start
// at the historic ones, and seteff sets the year's efficiencies.
// Mode 4, at the end of the month: each node's base flow becomes the
// month's value of the year.  Any other mode does nothing (the daily modes
// come with the daily run).
void virset(std::int32_t mode);

}  // namespace tav
