// The direct-flow exchange and the direct-flow bypass (operating rule
// types 24 and 25): one code, the bypass told by its differences.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves exchange rule l2 (entry iw of the priority list).  The rule splits
// diversion right iopsou(1) by its percent OprPct: the source share is
// diverted at the right's own structure, the exchanged share is taken from
// the river at the destination (a diversion, a plan or a reservoir, or the
// rule's first carrier), which the water the right leaves at its headgate
// makes up for below the exchange point.  The monthly switch stops only the
// exchange.  The exchange is held to the least flow from its take-out node
// down, the destination's demand or room, the carriers' capacity with their
// losses, the rule's monthly and annual volumes and what the river below
// the right's headgate gives its share (with the right's own returns);
// what of the exchanged share the exchange cannot take the source may use,
// within its demand and what is left of the decree.  Under "Depletion"
// only the consumptive part of the diversion is exchanged; a T&C plan is
// charged the returns the exchanged diversion owes, and a reuse plan gets
// the destination's returns.  a.divact is the flow charged to the right
// (cfs); a diversion or plan destination asks the reoperation rule for a
// restart (ireopr) and a.ishort tells whether the exchange fell short of
// its share.  An exchange point above the take-out node, or a river left
// negative below it, stops the run.  a.ncallx counts the detail reports.
void directex(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// The bypass of rule l2: the same split, the bypassed share taken at the
// destination below the right's headgate with no exchange point.  Flows
// of 0.0001 cfs count; a month whose switch is 0 moves nothing at all; a
// reservoir destination that is off takes nothing; the destination's
// returns come back from its own node; what the source uses of the
// bypassed share is charged to the source share.  The river is checked on
// entry and on exit.
void directby(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
