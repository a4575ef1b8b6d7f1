// The out-of-priority bookover (type 8).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): water stored out of
// priority is held in the rule's out-of-priority plan (ireuse) while the
// senior storage right iopsou(3) still has room in its reservoir; what
// the plan holds above that room is booked over, on paper, from the source
// account (reservoir iopsou(1), account iopsou(2); 0 none) to the
// destination accounts (reservoir iopdes(1), accounts iopdes(2)) or into
// the plan (minus the plan in iopdes(1)), within the source account's
// content and the destination accounts' space.  The junior right
// intern(1) of a reservoir destination is charged with it and the plan's
// storage falls by it; the river does not change.  a.divact is the flow
// booked over (cfs, 0 below 0.001); a.ncallx marks the detail header
// written.
void oopbook2(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
