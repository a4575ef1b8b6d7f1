// The out-of-priority diversion (operating rule type 38).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): its destination, a
// diversion or a reservoir (iopdes(1), perhaps through the rule's
// carriers), takes water out of priority against the paper fill of the
// senior storage right iopsou(1), whose remaining volume ritrem falls by
// every acre-foot taken.  The destination's own right (iopsou(3): a
// diversion right, or minus a storage right) limits it too, and a storage
// right's remaining volume falls by what its reservoir stores.  The amount
// is the least of the paper fill, the destination's right, its demand or
// room, the carriers' free capacity and what the river gives at and below
// the take-out node; a diversion destination's own returns, OprPct percent
// of them withheld, let it take more where the river below limits it.  A
// plan named by the rule receives the amount as supply.  Flows of 0.0001
// cfs count.  a.divact is the flow taken (cfs); a diversion destination
// asks the reoperation rule for a restart (ireopr).  A river left negative
// below the take-out node stops the run.  a.ncallx counts the detail
// reports.
void oopdiv(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
