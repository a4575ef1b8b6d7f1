// Seepage of a reservoir or canal returned to the river, possibly credited
// to a recharge plan.
#pragma once

#include <cstdint>

namespace tav {

// Returns the seepage rett (cfs) of reservoir nr through its return
// entries: the share of this step goes into the river at once (avail and
// river at the node, the nodes below and the node's tributary inflow
// qtribu), in every run option; the later shares into plane 1 of the
// monthly return ring (daily: the daily ring).  acc (the caller's loss
// total) gains pct percent of rett; a reservoir without entries loses all
// of it.  With a recharge plan ipln the plan's recharge prech gains rett,
// its supply (psuply, psuplyT) each current share and its supply ring
// each later share; a plan without a return table of its own (iprf 999)
// returns along the reservoir's entries, one with a table along its own
// return entries by that table (none: nothing happens).  ircd is printed.
// Writes its trace to the log on every call; ireop stays 0.
void rtnsecrp(std::int32_t ipln, std::int32_t nr, std::int32_t ircd, float rett, float pct, float& acc);

}  // namespace tav
