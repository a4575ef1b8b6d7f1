// A carrier with losses (operating rule type 45).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list) as the carrier does
// (divcar), with losses: the rule's operating loss and each carrier's loss
// take their part on the way, so every limit at the destination (its
// demand, capacity or room) is scaled back to the source by what arrives
// (DemAdj); a carrier is limited by the flow that reaches it.  The rule
// owns OprPct percent of its source structure or right.  Rules that share
// the water of one source (iopsou(5), the lead) divide the flow the lead
// found at its first turn of the pass in proportion to their shares, each
// share held also to what the river still gives below the source.  The
// operating loss comes back by the source structure's return entries (a
// recharge plan's, when the rule names one), each carrier's loss by the
// carrier's.  a.divact is the flow taken at the source; a.ishort as for
// the carrier; a diversion above 0.001 cfs asks the reoperation rule for a
// restart (ireopr).  a.ncallx counts the detail reports of the type.
void divcarl(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// Forgets the flows the lead rules of shared water found (oprmax of every
// type 45 rule, all twelve months, to -1): at the start of each step and
// at every restart of the walk, so that a lead finds the river as it is.
void divcarlReset();

}  // namespace tav
