// The reservoir re-diversion rule (type 30).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): water that the earlier
// rule iopsou(1) released from a reservoir to the plan iopsou(3) in the
// step, and that is still in the river, is stored again in the
// destination reservoir iopdes(1), account iopdes(2), as far as the
// reservoir's free capacity, the account's space and the least flow from
// the reservoir's node down allow.  Neither the target nor a storage
// right limits it.  What it stores lowers the release left to store
// (relplan of the earlier rule) and is the rule's amount of the step
// (divo).
void resrg1p(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
