// Storage with special limits (type 41).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): the storage right
// iopsou(1) stores in its reservoir, the destination iopdes(1), in the
// months (and days) the rule's switches leave on, as the right would in
// its priority, but no more than the out-of-priority plans the rule names
// (intern) allow together (their psto2), and into the destination
// accounts iopdes(2) by their ownership.  A reservoir with the paper-fill
// option stores above its target and is charged no paper fill.  Each plan
// gives up its share of what is stored; a right that stored less than it
// was allowed records its call location.  A plan of a type that is not
// out of priority stops the run.  a.ncallx counts the rule type's detail
// reports.
void resrgp(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
