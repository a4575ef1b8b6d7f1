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

// welrig2 when a plan-well file was read.  A right tied to an augmentation
// plan (plancom.iplnw) depletes and returns through the plan forms of
// deplete and rtnsecw, which leave the pumping's net effect on each node
// in avtemp (cleared at entry) and move its later depletions and returns
// into the plan's future obligations; the plan is then charged the net
// depletion at the critical node at and below the well (pdrive, the
// current slot of pobl, pdemT), its wells' share pwellp gets that less
// what ground water made up at short nodes, and pdem that make-up.  Any
// right, tied or not, that leaves a node at -small or less after the
// make-up stops the run ("Stopped in WelRigP") before booking its pumping.
void welrigp(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
