// The call location of a right left short: the node whose available flow
// limited it.
#pragma once

#include <cstdint>

namespace tav {

// imcd (in/out) becomes the node of least avail at and below iscd, or 0
// when that flow is above 0.001 cfs (the river did not limit the right).
// A location already recorded in the step (imcd above 0 on entry) is kept
// while the river still limits: the first call recorded wins.
void getcall(std::int32_t iscd, std::int32_t& imcd);

}  // namespace tav
