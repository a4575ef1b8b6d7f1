// A direct-flow diversion right.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves diversion right l2 (entry iw of the priority list): its structure
// diverts the least of the user's demand, the right's remaining decree, the
// structure's free capacity and what the river can give from the headgate
// down (raised by the structure's own returns that come back above the node
// that limits it; with variable efficiency a second bite whose water is
// taken to return in full).  The water leaves the river, its returns come
// back now and in later steps, and the amount is booked to the user, the
// structure, the right, the node and the owners.  A transmountain structure
// takes no more than the river it found at the begin of the step.
// a.divact is the flow diverted (cfs); a.ishort 1 when the right got less
// than the limits allowed it, or found its headgate dry.  A short right
// records its call location; any diversion asks the reoperation rule for a
// restart (ireopr).  a.ncallx counts the detail reports of diversion
// rights.
void divrig(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
