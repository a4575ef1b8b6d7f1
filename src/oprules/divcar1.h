// A carrier with a diversion limit (operating rule type 14).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list) as the carrier does
// (divcar) for a source structure or diversion right, without losses or
// an operating limit: the water is held to the destination's demand or
// room, the source's and the carriers' free capacity, the right's
// remaining decree, the river, and either the source structure's own
// demand (iopsou(2) 1, which falls by what is carried) or the rule's
// remaining diversion limit divopr (af, which falls by it).  a.divact is
// the flow taken at the source; a.ishort 1 when a diversion destination
// found no water or was limited by the river.  a.ncallx counts the detail
// reports of the type.
void divcar1(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
