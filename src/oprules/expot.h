// The exchange potential: how much a structure can take at its headgate
// while a reservoir (or plan) releases the same amount into the river
// below, where the two paths meet.  The diverted water is missing only on
// the reach from the headgate down to the node above the exchange point,
// so the least flow on that reach limits the exchange.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/array.h"

namespace tav {

// The node of least flow on the exchange reach: the walk from idcd down
// the river, at most ndnd nodes (callers pass ndnnod(idcd)), stopping
// before the exchange point iexp, which is not visited (never met, or 0:
// the walk runs to the outlet).  A node replaces the one held only when
// its flow is strictly smaller, so the upper node wins a tie.  Any flow
// array by node: avail, or the bounds a diversion's own returns allow.
// An exchange point at idcd itself visits nothing and gives idcd.  A
// chain that ends before its count stops the run naming `routine`.
std::int32_t expot(std::string_view routine, const Arr1<float>& flows, std::int32_t idcd, std::int32_t ndnd,
                   std::int32_t iexp);

}  // namespace tav
