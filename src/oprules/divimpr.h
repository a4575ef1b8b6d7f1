// Import with reuse (type 35).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): water imported from
// outside the basin under the import plan iopsou(1) is put into the river
// at the plan's node and taken out at the destination iopdes(1) (a
// diversion, or minus a reservoir), or at its first carrier, within the
// import left in the step, the carriers' free capacity and the
// destination's demand (with the rule's consumptive limit iopsou(6)) or
// space, and never more than the river at and below the point of
// diversion can give up where the import does not reach.  A diversion's
// returns go back to the river, or to the rule's reuse plan; a
// reservoir's storage is credited to that plan.  a.divact is the flow
// imported (cfs), a.ishort 1 when the destination was left short.
void divimpr(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
