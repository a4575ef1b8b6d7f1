// Stored water booked over from one reservoir account to others, of the
// same reservoir or of another, on paper: nothing moves in the river.
// The bookover (rule type 6, rsrspu), limited by a carrier or an earlier
// rule, and the reservoir-to-reservoir transfer (type 34, rsrspup),
// limited by a diversion, an earlier rule or a plan and credited to a
// reuse plan.  Neither hands an amount back: the walk does not start again
// after them.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Books over from account iopsou(2, l2) of reservoir iopsou(1, l2) to the
// accounts iopdes(2, l2) of reservoir iopdes(1, l2) what the source holds
// (above its minimum storage when the destination is another reservoir)
// and the destination accounts have room for (below the destination's
// target when it is another reservoir).  Source 2, iopsou(3, l2) =
// -(10 x index + kind), limits it: kind 1 a carrier structure, by its free
// capacity (and with iopsou(4, l2) = 99 by its users' demand); kind 2 an
// earlier rule, by what that rule moved in the step.  a.ncallx counts the
// detail rows of type 6.
void rsrspu(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// The transfer of type 34: the same bookover, its carrier intern(l2, 1)
// only tested for free capacity, limited by source 2 of kind iopsou(4, l2)
// (3 a diversion iopsou(3, l2), by its free capacity and demand; 14 an
// earlier rule; 7 a plan, by its storage, which falls by the transfer) and
// credited to the reuse plan ireuse(l2).
void rsrspup(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
