// Instream-flow rights: water kept in the river at a station, a single
// node or a reach of nodes running down from it.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves instream-flow right l2 (entry iw of the priority list) over its
// station's nodes as one block: the least of the station's unmet demand and
// the right's remaining decree, no more than the least avail over the
// nodes, comes off avail at every node of the station.  The river flow
// itself is not touched: the water still reaches the rights below, but the
// juniors above can no longer take it.  A right left short records its
// call location at the station's node.  a.ncallx counts the calls that
// wrote detail output.
void ifrrig(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// The same with the reach followed node by node: each node of the reach
// protects what its own unmet demand, the decree and its own avail allow;
// the station and the right are credited with the least of those amounts.
void ifrrig2(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
