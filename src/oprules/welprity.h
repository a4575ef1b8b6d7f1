// In-priority well depletion (rule type 43).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// At its place in the priority order rule k lets the river flow that is
// available in priority at and below the node of plan iopdes(1, k) meet
// part of that plan's demand: pdem falls by the least of the demand and
// that flow, which is booked as met in priority (pwelpr) and in divo(k).
// No water moves.  The rule does nothing when the plan is off (its switch
// 0.001 or less), the flow is 0.001 or less, or so is what it would meet.
// A rule without a plan, or a node whose flow is -0.001 or less, stops the
// run ("Stopped in WelPrity").  a.ncallx counts the detail lines of type
// 43.
void welprity(std::int32_t iw, std::int32_t k, HandlerArgs& a);

}  // namespace tav
