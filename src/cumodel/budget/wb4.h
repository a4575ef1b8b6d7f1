// The four-land-category report (*.4wb) of the structure the control file
// names: every quantity of its monthly budget split over the four land
// categories and the three classes of water, one row per budgeted month.
#pragma once

namespace cu {

// Creates the report with its header when a structure is named and the
// call is not the presimulation.
void wb4open();
// The row of month l of year m when structure i is the one named.
void wb4row(int i, int m, int l);
void wb4close();

}  // namespace cu
