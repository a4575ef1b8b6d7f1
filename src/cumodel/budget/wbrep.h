// The reports of the farm water budget (the structure tables *.dwb, the
// binary budget *.BD1, the project summary *.swb, the four-land-category
// report *.4wb, the efficiencies *.def and *.wef): the points of the
// budget where they are written.
#pragma once

namespace cu {

// Before the structure loop of a call: the scratch files and the reports.
void wbopen();
// A budgeted month of structure i (the four-land-category row).
void wbmonth(int i, int m, int l);
// Structure i, its averages formed: its tables, records and efficiencies.
void wbstruc(int i);
// After the structure loop: the tables in structure order, the project
// summary, every report closed and the scratch files gone.
void wbclose();

}  // namespace cu
