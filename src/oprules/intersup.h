// Interruptible supply (type 15): in a year whose index flow is low a
// senior diversion right is switched off and an instream station gets, at
// the rule's priority, what the right could have diverted.
#pragma once

#include <cstdint>

namespace tav {

// mode 0, the yearly decision (the begin of the step, iw 0): with the river
// at the index node iopsou(1) at or above iopsou(3) af over the step, the
// right iopsou(2) operates this year and the rule waits for the next; below
// it, the right is off and the rule on for the year.  Any other mode, the
// operation at the rule's place in the walk: the station iopdes(1) gets the
// smallest of its open demand, the right's remaining decree, the user's
// interruptible demand (its consumptive share with iopsou(4) -1) and the
// least flow from the right's headgate down, out of the station node's
// avail.  A rule whose year switch lies after the current year (a year the
// right keeps its water) moves nothing.
void intersup(std::int32_t iw, std::int32_t l2, std::int32_t mode);

}  // namespace tav
