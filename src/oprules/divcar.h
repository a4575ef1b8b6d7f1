// A carrier (operating rule type 11).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves carrier rule l2 (entry iw of the priority list): water of a source
// structure (under its own priority), of a diversion right (perhaps
// operated at another structure or at a reservoir's node) or of a storage
// right is taken from the river at the source and carried through the
// rule's carriers to a diversion or a reservoir.  It takes the least of
// the destination's demand or room, the free capacity of the source and of
// every carrier, the source right's remaining decree or volume, the rule's
// operating limit and what the river gives at and below the source, raised
// by a diversion destination's own returns that come back above the node
// that limits it.  A reservoir destination loses the rule's operating loss
// on the way: it comes back to the river by the source structure's return
// entries (by a recharge plan's, when the rule names one; at the source
// node in the step for a storage right).  a.divact is the flow taken at the
// source; a.ishort 1 when a diversion destination found no water or was
// limited by the river.  A storage-right source with a diversion
// destination has no limit and stops the run.  a.ncallx counts the detail
// reports of the type.
void divcar(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
