// The tables of one structure's water budget: a row for each study year
// and one after them for the sum over the years budgeted (later their
// average); a column for each month and column 13 for the year.
#pragma once

#include "cumodel/data/limits.h"
#include "io/array.h"

namespace cu {

struct Budtab : io::Arr2<float> {
    Budtab() : io::Arr2<float>(maxyr + 1, 13) {}
};

// Adds a month's amount to month l of year m, to the year's column 13 and
// to month l of the sum row.
void badd(Budtab& t, int m, int l, float v);

}  // namespace cu
