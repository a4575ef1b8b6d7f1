// The operating-rule handlers of the walk's table.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Puts the rule handlers in their slots, by rule type, the type 1 rule
// along an instream reach, the downstream call, and the replacement of a
// short diversion right from the type 10 rules.  A rule type whose handler this version does not
// have stops the run when the walk reaches a rule of it.  A new handler
// takes its slot here.
void ruleHandlers(HandlerTable& t);

// A rule type whose handler is not available: stops the run naming the
// type and the rule.
void ruleNotBuilt(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
