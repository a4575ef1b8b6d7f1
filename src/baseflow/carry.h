// What the base-flow steps share: a term carried down the river, and the
// mark of a value without data.
#pragma once

#include <cstdint>

#include "common/common.h"
#include "frame/downstream.h"
#include "input/getflow.h"

namespace tav {

// f(node) for node k and every node below it: a term that arises at k
// counts at k and all the way down.
template <class F>
void carryDown(std::int32_t k, F&& f) {
    walkToOutletChecked("Vircom", k, f);
}

// The base flow of node is in the step has no data: -999 acre-feet over
// the step (fac af per cfs).
inline void markNoData(std::int32_t is, float fac) {
    vir1.qvir(is) = missingFlow / fac;
    vir1.nodata(is) = 1;
}

// Whether gage i has no record for the month: its measured flow is the
// mark.  (A gage with a record whose gain is made from a gage without
// one keeps its own measured flow.)
inline bool gageWithoutData(std::int32_t i) { return missingValue(sy2.virinx(ind.mon, i)); }

}  // namespace tav
