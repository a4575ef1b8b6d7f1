// A reservoir release down the river to an instream flow (rule type 1):
// at the station's node (powres), or held over the station's reach
// (powres2, with the control file's reach option).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Releases from account iopsou(2, l2) of reservoir iopsou(1, l2) what the
// instream station iopdes(1, l2) still asks for in the step, within the
// account's content above the reservoir's minimum and the room below the
// reservoir's outflow limit at the station's node.  The water enters the
// river below the reservoir and the station keeps it at its node; powres2
// keeps it at every node of the reach and books it to every reach entry.
// a.divact is the release (cfs); a.ncallx counts the detail rows of type 1.
void powres(std::int32_t iw, std::int32_t l2, HandlerArgs& a);
void powres2(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
