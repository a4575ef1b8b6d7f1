// A reservoir account's water, limited by a plan's supply, delivered by
// exchange to a diversion or a reservoir (rule type 33): the destination
// takes it at its headgate (or its first carrier's), the carriers lose a
// share, and the reservoir releases the same, or only the consumed share,
// at its node.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2: reservoir iopsou(1, l2), account iopsou(2, l2), within
// the supply of plan iopsou(3, l2) and the room below its outflow limit,
// delivers to the destination iopdes(1, l2) -- a diversion and its user,
// or, negative, a reservoir and its accounts -- as far as its demand or
// room, the carriers' capacity (counting their losses) and the exchange
// potential from the headgate down to above the exchange point
// iExPoint(l2) allow.  The returns (or the reuse credit of ireuse(l2)) and
// a reservoir's storage are of what arrives after the losses.  a.divact
// and a.result are the amount taken at the headgate (cfs); divo(l2) gets
// the release; a.ncallx counts the detail rows of type 33.
void divrplr(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
