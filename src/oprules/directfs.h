// The direct-flow storage (operating rule type 16).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): the water of diversion
// right iopsou(1) is stored in reservoir iopdes(1), upstream of the right's
// structure, instead of being diverted at its headgate.  The rule's
// maximum percent iopsou(4) is the share stored; (1 - percent) times the
// stored flow is kept in the river (its available flow, not the river
// itself) from the reservoir's node down to the structure's node, where the
// right would have diverted it.  The structure's demand of the month gates
// the rule.  The right's whole flow, stored and bypassed, is held to the
// free capacity of the structure and of its carrier, the reservoir's room
// and its accounts' space (each raised by the percent, the stored part
// being that share) and to the right's remaining decree, and to the least
// flow below the reservoir; the right is charged that flow.  a.divact is
// the flow stored (cfs), which never starts a restart; a.ishort is 0.  A
// river left negative below the reservoir stops the run.  a.ncallx counts
// the detail reports.
void directfs(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
