// A reservoir account's water, limited by a plan's supply, released down
// the river, or outside it, through carriers that lose a share of it to a
// diversion or a reservoir (rule type 32); what arrives may return to a
// reuse plan.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2: reservoir iopsou(1, l2), account iopsou(2, l2), releases
// within the supply of plan iopsou(3, l2), the room below its outflow limit
// and the carriers' capacity, to the destination iopdes(1, l2) -- a
// diversion and its user, or, negative, a reservoir and its accounts.  The
// rule's operating loss and each carrier's loss lower what arrives; the
// returns (or the reuse credit of ireuse(l2)) are of what arrives.  A
// depletion rule releases only what the diversion consumes; "Direct" moves
// the water outside the river.  a.divact is the amount taken at the
// headgate (cfs); divo(l2) gets the release; a.ncallx counts the detail
// rows of type 32.
void divresr(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
