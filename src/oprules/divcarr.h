// A carrier with reuse (operating rule type 31).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): diversion right
// iopsou(1) diverts at its structure and the water is carried through the
// rule's carriers to a diversion or a reservoir, held to the destination's
// demand or room, the free capacity of the source and of every carrier,
// the right's remaining decree and the least flow at and below the source.
// A diversion destination's returns go back to the river, or to the
// supply of the reuse plan the rule names; a reservoir destination credits
// no plan.  a.divact is the flow taken at the source, which the walk tests
// for a restart; a.ishort 1 when a diversion destination found its source
// dry.  a.ncallx counts the detail reports of the type.
void divcarr(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
