// The split of each structure-month's diversion by water right: the
// share that senior rights took (senfrac) and the share above all the
// structure's decreed rates (othfrac).
#pragma once

#include <array>

#include "cumodel/readers/ddstore.h"

namespace cu {

// The split of every structure, month and study year by the mode idaily
// (1 to 5), with the "senper" report; the rights, divsup and, in the daily
// modes, the store are ready.
void wrsplit();

// The decreed rate (cfs) of structure i's rights senior to the separating
// administration number `sep`: those whose number is at most sep.
float decsum(int i, double sep);

// The monthly modes: diversion d (acre-feet) of a month of `ndays` days
// against the rights senior to `sep`.
void senmon(int i, double sep, float d, int ndays, float& sen, float& oth);

// The daily modes: the month's 31 daily diversions q (cfs; days past the
// month's end hold 0) against the rights senior to sep(d) on each day.
// Both shares stay -999 when a day is missing.
void senday(int i, const std::array<double, 31>& sep, const Dayq& q, float& sen, float& oth);

}  // namespace cu
