// Wells with sprinklers (type 21): once a step, at the rule's priority,
// every well right of a structure that irrigates a sprinkler area in
// ground-water mode 1 pumps its open sprinkler demand.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Rule l2 serves each such well right, in index order, through the well
// handler of the walk's table (a.table: the plan-well slot once a plan-well
// file is read, else the well-right slot) with sprinklerOnly 1, and adds
// what each pumped to the rule's amount; a.divact is what the last right
// served pumped.  A structure with a sprinkler area but no sprinkler
// efficiency stops the run.
void spruse(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
