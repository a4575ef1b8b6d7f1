// A well augmenting a plan (rule type 37).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Rule k pumps well right iopsou(1, k) to meet the demand of plan
// iopdes(1, k): the least of the plan's demand pdem, the right's remaining
// decree and the structure's free capacity.  The pumping depletes the
// river and returns at the well's flood efficiency; when iopsou(3, k)
// names a plan, that plan is charged the net depletion at the well's node
// and below (pdrive, the current slot of its obligations, pdem and pdemT)
// and owes the later depletions less the later returns.  The destination
// plan's demand falls by the pumping; the well's own demands are not
// touched.  The rule is off in the month or day, or when the well
// structure is off, its right's switch is 0 (a right off this year by its
// year value is still pumped), the plan is off (its switch 0.001 or less)
// or its demand below 0.001.  a.divact is the pumping (cfs), a.result 0;
// a.ncallx counts the detail lines of type 37.  A node left negative stops
// the run ("Stopped in WelAugP").
void welaugp(std::int32_t iw, std::int32_t k, HandlerArgs& a);

}  // namespace tav
