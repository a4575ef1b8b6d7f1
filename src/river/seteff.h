// The maximum efficiencies and well areas of the year for the structures
// the annual time series leaves without them.
#pragma once

namespace tav {

// Without an annual time series (itsfile neither 1 nor 10) every
// structure's maximum efficiency is its average efficiency of the month;
// with one, only the structures it had no record for this year take it
// (and a well of them no ground-water or sprinkler area, its capacity as
// the well file gives it, and ground-water mode 0).  In the first step of
// the run, with variable efficiencies on, the structures without a record
// and those whose average efficiency exceeds their maximum are listed in
// the check file.  Last, the conveyance and maximum efficiencies, the well
// capacities and the wells' flood and sprinkler efficiencies so found are
// kept for the structure summary (effcv, effmx, capgw, effCw, effSw).
void seteff();

}  // namespace tav
