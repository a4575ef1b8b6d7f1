// The alternate point (operating rule type 39).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): diversion right iopsou(1)
// is diverted at its alternate point, the rule's destination field
// (iopdes(1): a diversion structure when iopdes(3) is 3, a well structure
// when it is 6), for the user of the right's own structure.  The right must
// be in priority at its own headgate (water there and below), and water
// must be there at the alternate point and below it.  The amount is the
// least of the remaining decree, the user's demand, the alternate point's
// free capacity and those flows; a diversion alternate point takes it out
// of the river, a well charges the river its depletion, and the user's
// returns come back as for its own diversion.  a.divact is the flow
// diverted (cfs); a diversion above 0.001 cfs asks the reoperation rule for
// a restart (ireopr); a user left short (a.ishort 1) records the call at
// the alternate point.  A right whose user is not one of its structure's,
// or a river left negative, stops the run.  a.ncallx counts the detail
// reports.
void divalt(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
