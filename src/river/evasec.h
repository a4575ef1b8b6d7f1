// Reservoir evaporation at the end of a step.
#pragma once

namespace tav {

// Net evaporation of every reservoir that is on: evaporation less
// precipitation of its weighted stations over the mean of its surface
// areas at the start (cursto0) and the end (cursto) of the step, in evap
// (af; negative a gain).  The loss is at most what its evaporating
// accounts hold, a gain at most their free space; 0.1 af or less is
// recorded but not charged.  Otherwise it is taken from cursto (never
// below 0 nor above volmax) and from the accounts, by their evaporation
// shares or in proportion to content, booked in accr(qrEvaporation); what
// an account cannot give or hold goes to the others from the last one up.
// The base-flow options compute evap only.  A station ID that matches no
// station, or a charge that cannot be placed, stops the run.
void evasec();

}  // namespace tav
