// The reports of the farm water budget (the structure tables *.dwb, the
// binary budget *.BD1, the project summary *.swb, the four-land-category
// report *.4wb, the efficiencies *.def and *.wef): the points of the
// budget where they are written.  The structure tables and the binary
// budget are not built yet; the budget keeps the scratch files of the
// structure tables, one for each pass.
#pragma once

namespace cu {

// The structure tables of each pass wait in a nameless scratch file until
// they are put back into structure order; nothing of them stays behind.
constexpr int ntemp1 = 121;
constexpr int ntemp2 = 122;

// Before the structure loop of a call: the scratch files and the reports.
void wbopen();
// The scratch file of the current pass.
int wbtemp();
// A budgeted month of structure i (the four-land-category row).
void wbmonth(int i, int m, int l);
// Structure i, its averages formed: its tables, records and efficiencies.
void wbstruc(int i);
// After the structure loop: the tables in structure order, the project
// summary, every report closed and the scratch files gone.
void wbclose();

}  // namespace cu
