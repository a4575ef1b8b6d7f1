// The structure tables of the farm water budget (*.dwb): for each
// structure its yearly totals, their average, the monthly averages and
// every month of every year, in the layout of the run's water-supply mode.
// Each pass of the budget writes its structures' tables to a scratch file
// of its own, in structure order; after the last structure the two are
// merged into *.dwb in the order of the structure file.  The month rows
// bring the structure's records of the binary budget file with them.
#pragma once

namespace cu {

// The scratch files of the two passes (nameless: nothing of them stays
// behind), and the report.
constexpr int ntemp1 = 121;
constexpr int ntemp2 = 122;
constexpr int ndwb = 125;

// Width of every line of a structure's block in *.dwb.
int dwbwidth();

// Start of a call of the budget: both scratch files, empty.
void dwbopen();
// The tables of structure i, its budget and averages formed (block wsbud),
// to the scratch file of the current pass.
void dwbstr(int i);
// End of a call: in a final call the scratch files merged into *.dwb;
// every file closed, the scratch files gone.
void dwbclose();

}  // namespace cu
