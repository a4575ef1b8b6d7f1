// The check of the daily climate files, right after the climate stations.
#pragma once

namespace cu {

// Every daily file (precipitation only when one is named) must cover the
// study period and list, month by month, the stations of the maximum-
// temperature file, whose first January becomes the station list of the
// run.  A failed check stops the run.  Without a daily precipitation file
// no station-day is complete, and a file whose records end before the
// period of its header leaves the later days missing: a warning says so.
void chkdaily();

}  // namespace cu
