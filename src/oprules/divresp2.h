// A reuse plan's or a reservoir account's water delivered down the river,
// and through the rule's carriers, to a diversion or a reservoir (rule
// type 27).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2: the source iopsou(1, l2) -- a plan, or, negative, a
// reservoir with its account iopsou(2, l2) -- delivers to the destination
// iopdes(1, l2) -- a diversion and its user iopdes(2, l2), or, negative, a
// reservoir and its accounts -- as far as the source, the destination's
// demand or room, every carrier named in intern and an out-of-priority
// reuse plan allow.  A depletion rule (CdivTyp "Depletion") releases only
// what the diversion consumes.  The returns go to the river or to the
// reuse plan ireuse(l2); the limit rule iopsou(5, l2) gets the delivery
// back and the terms-and-conditions plan iopsou(3, l2) its obligation.
// a.divact is the delivery (cfs); divo(l2) gets the release; a.ncallx
// counts the detail rows of type 27.
void divresp2(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
