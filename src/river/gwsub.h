// Ground water against the river at the start of a step.
#pragma once

namespace tav {

// For every river node in index order: folds the last step's exchanges
// into the ground-water storage gwstor; recharges a storage deficit from
// the river (wells on: in full with iwell 1, up to the node's maximum
// stream loss gwmaxr with iwell 2 or 3), taking the water from the river
// there and below; and feeds a river that has gone negative from ground
// water, whatever iwell is.  The water taken or given shows in gw2gw and
// gw2riv until the next call, and avail starts the step equal to river.
void gwsub();

}  // namespace tav
