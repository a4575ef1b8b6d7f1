// The downstream call (type 23): a senior demand below the basin that
// empties the reach of an instream station for every right junior to it.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Rule l2 takes, at each node of the reach of its station iopdes(1) whose
// entry still has demand, the whole available flow (avail only, the river
// keeps it), and books the least amount of the reach to the station and
// to the rule.  a.caller and a.rank name the right the walk placed it
// before (5 and -1 for the rule itself); they are printed only.
void ifrdown(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
