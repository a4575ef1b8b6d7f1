// The replacement reservoirs: every General Replacement Reservoir rule
// (type 10) the rule reader accepts becomes an entry of the replacement
// tables (block repx), tried in the order of its administration number when
// a diversion right falls short.
#pragma once

#include <cstdint>

#include "common/array.h"

namespace tav {

// Registers rule k as entry n (the reader has raised irepn to n): its
// reservoir, account and administration number, the order of trial of the
// entries so far and the cut-off reprnkx, and for every diversion
// structure whether the reservoir serves it down the river (0) or by
// exchange, and the node where the exchange ends.  A structure the
// reservoir cannot reach stops the run.
void getrep(std::int32_t n, std::int32_t k);

// The order of trial of entries 1..n: order(j) is the entry of the j-th
// smallest administration number in number(1..n), equal numbers in entry
// order; cutoff the smallest number.  More entries than maxrep stops.
void repsort(std::int32_t n, std::int32_t maxrep, Arr1<std::int32_t>& order, const Arr1<double>& number,
             double& cutoff);

}  // namespace tav
