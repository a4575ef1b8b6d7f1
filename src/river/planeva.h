// The reuse plans' share of the evaporation charged to reservoir accounts.
#pragma once

namespace tav {

// For every reuse plan that is on and stores water in a reservoir (types 3
// and 5): for each operating rule tied to it, the account of the rule's
// reservoir gave accr(qrEvaporation) to evaporation in the step; the plan
// loses the part of it that was the plan's, by its storage psto2 against the
// account's content before the charge: all of it when the plan held at
// least that much, and when the charge left the account empty what the
// plan held, up to the charge.  pevap is the plan's evaporation of the
// step (cfs); the share standing before a plan's next rule comes off its
// supply psuply.  A rule that names no account of a reservoir ends the scan
// of the plan's rules.
void planeva();

}  // namespace tav
