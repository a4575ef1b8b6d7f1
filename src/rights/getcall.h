// The call location of a right left short: the node whose available flow
// limited it.
#pragma once

#include <cstdint>

#include "frame/downstream.h"

namespace tav {

// imcd (in/out) becomes the node of least avail at and below iscd, or 0
// when that flow is above 0.001 cfs (the river did not limit the right).
// A location already recorded in the step (imcd above 0 on entry) is kept
// while the river still limits: the first call recorded wins.
void getcall(std::int32_t iscd, std::int32_t& imcd);

// getcallKnown past its first test, the search included.
void getcallFrom(std::int32_t iscd, std::int32_t least, std::int32_t& imcd);

// getcall by a caller that knows, as avail stands, the node of least avail
// at and below iscd (least above 0), or only that its flow is 0.001 cfs or
// less (least -1; 0: nothing known): the same result, without the search
// when it can.  Inline for nearly every short call of a walk: the river
// still limits and the location already recorded stands.
inline void getcallKnown(std::int32_t iscd, std::int32_t least, std::int32_t& imcd) {
    if (least < 0 && imcd > 0 && !checkingShortcuts()) return;
    getcallFrom(iscd, least, imcd);
}

}  // namespace tav
