// Tiny negative flows left by rounding, cleared before water is handed out.
#pragma once

#include <cstdint>

#include "common/array.h"

namespace tav {

// Sets to 0 every value of flows(1..numsta) below 0 and above -0.5 cfs, the
// rounding a step leaves behind.  A value of -0.5 cfs or less is water the
// river does not have: it is written to the log with the node and the
// caller (icall: 1 Bomsec, 2 Execut, 3 Divres, 4 Welrig, 5 DivresP,
// 6 Divrpl, 7 DivrplP; iloc the place in the caller) and the run stops.
// iok is 0 unless such a value was met.
void roundof(Arr1<float>& flows, std::int32_t numsta, std::int32_t icall, std::int32_t iloc, std::int32_t& iok);

}  // namespace tav
