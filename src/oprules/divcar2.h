// A split channel (operating rule type 19).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): the water of a source
// structure or diversion right (iopsou(1)) is taken from the river at the
// node of a second structure, the split point (iopsou(5)), and carried to
// a diversion or a reservoir.  It takes the least of the destination's
// demand or room, the source right's remaining decree, the free capacity
// of the source and of every carrier, the content of a reservoir account
// when the rule names one (iopsou(3) and (4)) and what the river gives at
// and below the split point, raised by the destination's own returns that
// come back above the node that limits it.  a.divact is the flow taken;
// a.ishort 1 when a diversion destination found no water or was limited by
// the river.  It keeps no detail report.
void divcar2(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
