// Reservoir seepage at the end of a step.
#pragma once

namespace tav {

// Seepage of every reservoir that is on, from its seepage table at the
// storage of the end of the step (af per month, spread evenly over the
// days of a daily step), at most the storage: taken from cursto and from
// the accounts in proportion to content (accr(qrSeepage)), what an account
// cannot give taken from the others from the last one up.  sepres holds it
// (af).
// Then every seepage above 0.0001 af goes back to the river through the
// reservoir's return entries, or its recharge plan, with rtnstrr the part
// of the step that never comes back (cfs).
void sepsec();

}  // namespace tav
