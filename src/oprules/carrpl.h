// The reservoir release to a carrier by exchange (operating rule type 7).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): the carrier rule it names
// (iopdes(1), of type 11 or 14) diverts at its source structure's headgate
// and delivers to its destination, a diversion or a reservoir, while the
// rule's reservoir releases the same from its account iopsou(2) at the
// reservoir's node, which makes the water up below the exchange point.  The
// diversion is held to the destination's demand or room, the free
// capacity of the destination and of the source structure, the consumptive
// limit of the rule's efficiency iopsou(6), a type 14 rule's own limit,
// the account (at least 1 af), the reservoir's outflow limit, the
// carriers' free capacity and the least flow from the headgate down to
// the exchange point, raised by a diversion destination's own returns
// where they come back above the node that limits it.  With iopsou(4)
// below 0 the reservoir releases only the part of the diversion that the
// river below the exchange point does not get back.  The reservoir's node
// keeps its available flow.  a.divact is the flow diverted (cfs), which the
// walk tests for a restart; a.ncallx counts the detail reports.  A type 14
// carrier whose source is not a water right, or a river left negative
// below the headgate, stops the run.
void carrpl(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
