// Water put back into the river, or out of a plan's books, without a
// destination: the spill of a reservoir above its target (rule type 9,
// powsea), the spill of a reservoir account or of a plan's supply (type
// 29, powseap) and the reset of a plan's storage (type 42, powsear).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Spills what reservoir iopsou(1, l2) holds above its target of the step,
// from account iopsou(2, l2) or, with 0, from all its accounts by what
// they hold, within the room below its outflow limit; a spill below 0.1
// cfs is not made.  a.divact is the spill (cfs); a.ncallx counts the
// detail rows of type 9.
void powsea(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// Spills what source 1 holds: reservoir iopsou(1, l2) (account
// iopsou(2, l2), 0 all) within its outflow limit and no more than the
// supply of a second plan iopsou(3, l2), which is charged; or plan
// -iopsou(1, l2), its supply and a reuse reservoir plan's storage.  The
// spilled volume goes back to the allowance of limit rule iopsou(5, l2).
// a.divact is the spill (cfs).
void powseap(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// Takes the storage of plan -iopsou(1, l2) off its books, and as much off
// its supply; nothing moves in the river and nothing is handed back.
void powsear(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
