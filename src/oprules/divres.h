// Reservoir releases to a diversion or a reservoir: down the river (rule
// type 2, taken out at the destination or at its first carrier's
// headgate), or through carriers outside the river (type 3); and for the
// replacement reservoirs (type 10, shortrel.h).
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Releases from one account of the source reservoir iopsou(1, l2) (account
// iopsou(2, l2); type 10 also 0, all accounts) what the destination can
// take: a diversion structure iopdes(1, l2) > 0 (user iopdes(2, l2)) up to
// its demand, its free capacity and, with the rule's efficiency
// iopsou(6, l2), what its irrigation requirement needs; or a reservoir
// -iopdes(1, l2) up to the room of its accounts, capacity and target.  The
// release is limited by the source's content above its minimum, by the
// room below its outflow limit, by the carriers' free capacities, by a
// second source's account (iopsou(3), its account |iopsou(4)|) and by the
// replacement's limits (a.irep, a.tranlim, a.dcrdivx, a.divdx; the walk
// gives 0).  A negative iopsou(4) releases only what the diversion
// depletes from the river: its consumed share, or what the river below
// cannot give, less its own returns of the step.
// a.divact is the release (cfs), a.result the delivery, a.ishort 1 when
// the destination got less than it could take; a.ncallx counts the detail
// rows of types 2 and 3.
void divres(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// The two earlier forms of divres, reached from the tests only.  divres1
// gives no reasons, detail or traces, knows no daily switch, takes a
// source of less than 1 af as empty, books a reservoir destination's one
// account straight and takes the depletion by the month's efficiency;
// divres2 writes its own detail table (ichk 102), knows no daily switch,
// books a reservoir destination's one account straight and has the
// depletion release worked out by reldep.  Neither receives a decree, so a
// replacement call (a.irep not 0) delivers nothing.  a.divact is the
// delivery; the release goes to divo(l2).
void divres1(std::int32_t iw, std::int32_t l2, HandlerArgs& a);
void divres2(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
