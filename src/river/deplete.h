// Stream depletion by a pumping well.
#pragma once

#include <cstdint>

namespace tav {

// A well that pumps divact (cfs) draws part of it from the river at its
// depletion entries, spread by their delay tables: the depletion of this
// step is taken from avail and river at the node and below (and from
// avinp below; nothing here keeps avail from going negative) and booked in
// qdiv(qdDepletion, node) and depcurw(nw); the later depletions (the
// current slot too) wait in the depletion ring.  The part no entry draws is the well's
// salvage deptotw.  dcur = the last entry's current depletion.  Any
// depletion taken now asks for the walk again (ireop).  A well without
// depletion entries changes nothing.  spare is not used.
void deplete(float divact, float& dcur, float spare, std::int32_t nw);

// deplete for a well tied to augmentation plan np: the current depletion
// also lowers the work copy avtemp, and every later depletion in a slot
// other than the current one is owed by the plan (pobl, daily pobld).
void depletep(float divact, float& dcur, float spare, std::int32_t nw, std::int32_t np);

}  // namespace tav
