// A well right.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Serves well right l2 (entry iw of the priority list).  A well pumps
// ground water, so the river does not limit it: it pumps the least of its
// demand (for a structure also served by a ditch, the ditch user's demand
// in pumping terms), the right's remaining decree and the structure's free
// capacity.  The river feels it through the stream depletion (a share now,
// the rest in later steps) and the return flows of the pumped water, the
// sprinkler part at the sprinkler efficiency and the rest at the flood
// efficiency.  Where the depletion leaves a node short, ground water makes
// up the deficit (gw2riv).  With a.sprinklerOnly set, only the open
// sprinkler demand is pumped.  a.divact is the pumping (cfs), a.result the
// returns of this step that the two return calls reported.  a.ncallx
// counts the detail lines written for well rights.
void welrig2(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
