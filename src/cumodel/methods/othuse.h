// The other consumptive uses by county: the run of method 2.
#pragma once

namespace cu {

// Reads the other-uses file (*.oth) county by county, works out the
// monthly use of the nine categories of every county over the study
// period and writes them, county by county and then as project totals, to
// the report *.net.
void othuse();

}  // namespace cu
