// A release to a plan's obligation or to an instream flow (rule type 26):
// water of one reservoir account, or of a plan, goes down the river from
// the source's node and is taken at the destination's node; a recharge
// plan (type 8) or a special well-augmentation plan (type 10) meets the
// demand on paper only.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2: the source iopsou(1, l2) -- a reservoir with its account
// iopsou(2, l2), or, negative, a plan -- meets the demand of the
// destination iopdes(1, l2) -- an instream flow, or, negative, a plan's
// obligation of the step -- as far as the source's supply (a reservoir's
// account above its minimum, and the room below its outflow limit) allows.
// a.divact is the amount delivered (cfs); a.ncallx counts the detail rows
// of type 26.  What a reservoir gives a plan is kept by rule in
// plancom.relplan for the rule that re-diverts it.
void powresp(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
