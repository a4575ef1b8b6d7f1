// The project summary of the farm water budget (*.swb): all structures
// taken together, year by year, as monthly averages and month by month,
// in the layout of the water-supply mode.  The figures are in the block
// wsproj.
#pragma once

namespace cu {

// At the start of a call of the budget: every figure zero (the method
// text keeps what the run gave it).
void swbzero();
// Structure i after its budget and its averages: its years, months and
// averages that count, its area, efficiency and soil.
void swbadd(int i);
// After the structure loop: the percent calculated, the efficiencies of
// every figure and the maximum efficiency of each year.
void swbeff();
// The report, created anew.
void swbrep();

}  // namespace cu
