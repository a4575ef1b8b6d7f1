// A reservoir to reservoir exchange (rule type 5): the destination
// reservoir stores water of the river at its own node while the source
// reservoir releases the same from one of its accounts at its node.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2: the destination -- reservoir iopdes(1, l2), its account
// iopdes(2, l2) or, negative, its first -iopdes(2, l2) accounts -- stores
// the least of the source account's content above the source's minimum
// (reservoir iopsou(1, l2), account iopsou(2, l2)), the room below the
// source's outflow limit, the least flow from the destination down (the
// release counted below the source) and its own room: capacity, target,
// the accounts' free space and, when named by a storage right
// (iopdesr(l2)), what that right may still store this year, which the
// exchange lowers.  a.divact is the amount exchanged (cfs); a.ncallx
// counts the detail rows of type 5.
void resrpl(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
