// A plan's water delivered by exchange to a diversion or a reservoir (rule
// type 28): the destination takes it at its headgate (or its first
// carrier's) while the plan gives the same, or only the consumed share, to
// the river at its node.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2: plan iopsou(1, l2) delivers to the destination
// iopdes(1, l2) -- a diversion and its user, or, negative, a reservoir and
// its accounts -- as far as the plan's supply, the destination's demand or
// room, every carrier named in intern and the exchange potential from the
// headgate down to above the exchange point iExPoint(l2) allow.  The
// returns go to the river or to the reuse plan ireuse(l2); the limit rule
// iopsou(5, l2) gets the delivery back and the terms-and-conditions plan
// iopsou(3, l2) its obligation.  a.divact and a.result are the delivery
// (cfs); divo(l2) gets what the plan gave; a.ncallx counts the detail rows
// of type 28.
void divrplp(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
