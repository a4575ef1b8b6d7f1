// A reservoir release to a diversion by exchange (rule type 4, and the
// replacement reservoirs' type 10, shortrel.h): the structure takes water
// at its own headgate while the reservoir, which cannot reach it by the
// river, releases the same amount below itself; the release replaces the
// diversion where the two paths meet, the exchange point iExPoint(l2).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2: the structure iopdes(1, l2) (user iopdes(2, l2), or the
// diversion right iopdesr(l2)) takes the least of its demand, its free
// capacity, the right's remaining decree (or the replacement's a.dcrdivx -
// a.divdx when a.irep is not 0), what its irrigation requirement needs by
// the rule's efficiency iopsou(6, l2), the account's content above the
// reservoir's minimum, a.tranlim (af, above 0.001), the room below the
// reservoir's outflow limit, and the least flow from its headgate down to
// the node above the exchange point, raised by its own returns of the step
// when that flow is what limits.  A negative iopsou(4, l2) cuts the
// release back to what the river below the exchange point needs.
// a.divact is the release (cfs), a.result the diversion, a.ishort 1 when
// the structure got less than its limits allowed; a.ncallx counts the
// detail rows of type 4.
void divrpl(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
