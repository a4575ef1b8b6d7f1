// The seasonal diversion rule (type 36).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves rule l2 (entry iw of the priority list): the diversion right
// iopsou(1) diverts at its own structure, the rule's destination
// iopdes(1), exactly as the right would in its priority, but only in the
// months the rule's switches leave on (in a daily run from or until the
// day they name).  What it diverts is also the rule's amount of the step
// (divo).  a.ishort 1 when the right was left short; a.ncallx counts the
// rule type's detail reports.
void divrigs(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
