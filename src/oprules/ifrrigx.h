// The instream rules that protect flow at a station under the rule's
// priority, charged to an instream right the rule controls: by index flow
// (type 13) and out of the gain between two river nodes (type 40).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Type 13: rule l2 protects at the station iopdes(1) the smallest of its
// open demand (a percent of the index flow, set at the begin of the step),
// what is left of the decree of the instream right iopsou(3) (no limit
// when the rule names none) and the flow available at the station's node; only that node's avail falls, the reach
// entries of the station are lowered by the same.  a.ncallx counts every
// call.
void ifrrigx(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// Type 40: rule l2 protects at the station iopdes(1) at most its open
// demand and what is left of the decree of the instream right intern(1),
// out of the gain between river nodes iopsou(1) (upper) and iopsou(3)
// (lower) and no more than the least flow from the station down.  Only the
// station node's avail falls.  a.ncallx counts the calls that write detail.
void ifrrigsp(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
