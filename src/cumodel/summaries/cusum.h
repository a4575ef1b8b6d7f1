// The consumptive-use summaries: the irrigation water requirement of every
// structure and of the project (*.iwr) and, with a water supply, the
// supply-limited consumptive use (*.wsl), as year-by-month tables.
#pragma once

#include "cumodel/data/limits.h"
#include "io/array.h"

namespace cu {

// Writes *.iwr, then *.wsl when the run has a water supply.  With acres
// (iacre not 0) each file ends with the project's table.
void cusum();

// One structure's values in a summary file.  A missing value (-999) is
// left out of every sum and mean.
struct Cutab {
    io::Arr2<float> v{maxyr, 12};  // the values by year and month; per acre in the per-acre mode
    io::Arr1<float> ann{maxyr};    // the annual totals, -999 in a year with a missing month
};

// Fills t with structure i's values of the file kind (0 *.iwr from the
// irrigation water requirement, 1 *.wsl from the supply-limited use) and,
// unless the structure's output option is 0, writes its table on `unit`
// with the line of the method `meth`.
void cutab(int unit, int meth, int i, Cutab& t, int kind);

}  // namespace cu
