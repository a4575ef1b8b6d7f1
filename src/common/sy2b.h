// Block sy2b: the flow of the river in the step, and reservoirs on the
// network.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Sy2b {
    // (1, node) the reservoir at the node, (2, node) its position among the
    // reservoirs switched on; 0 for none.
    Arr2<std::int32_t> irsord{2, maxsta};

    // By node, cfs.  Water taken at a node changes its own river and avail
    // and the river, avail and avinp of every node below it.
    Arr1<float> river{maxsta};  // river flow
    Arr1<float> avail{maxsta};  // flow still available to the rights; never left below zero
    Arr1<float> avinp{maxsta};  // inflow from the nodes above
    // 1: the walk has just rounded avail (no node below zero) and calls a
    // handler with nothing run in between; the handler's check of negative
    // flow at entry would find nothing.  Cleared at that entry.
    std::int32_t iround = 0;
    // 0 while avail is as the walk's last rounding left it, so no node is
    // below zero; 1 otherwise, and always outside the walk.  Every write of
    // avail in the walk sets it (availChanged, frame/downstream.h).
    std::int32_t iavchg = 1;
    // Counts the writes of avail that availChanged has marked: the walk's
    // answers worked from avail hold while it stays the same.
    std::uint32_t navchg = 0;
    // 1: every shortcut of the walk is worked again the full way and a
    // difference stops the run; on from the start in the checking build
    // (TAVI_SHORTCUT_CHECKS).
#ifdef TAVI_SHORTCUT_CHECKS
    std::int32_t ichkcut = 1;
#else
    std::int32_t ichkcut = 0;
#endif

    // By diversion user, cfs: the demand still unmet in the step, under
    // demand types 1 to 3 (divreq) and 4 and 5 (divreqx).
    Arr1<float> divreq{maxuse};
    Arr1<float> divreqx{maxuse};
    // The demand of the user of an interruptible-supply rule at the begin
    // of the month.
    Arr1<float> divreqi{maxuse};
};

TAVI_BLOCK(Sy2b, sy2b)

}  // namespace tav
