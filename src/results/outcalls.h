// The call: which right, at the node that called, kept a node's structure
// short.  The result writers record it with each node's month (or day), and
// the call report lists the calling nodes month by month (*.xca).
#pragma once

#include <cstdint>
#include <string_view>

#include "io/text.h"

namespace tav {

// The calling right of calling node icall: the decree (cfs; acre-feet for
// a reservoir right) of the last right of the structure there, in the
// order of its rights, by which the decrees summed from the first reach
// what was taken there by priority (qdiv columns qdRiverPriority,
// qdPriorityTmtn, qdInstream and qdCarrierPriority); -1 and "N/A" when
// none does or icall is 0.  The structure whose record is being written
// (index ns, type "Div", "Ins", "Res" or "Wel") does not change the
// result.
void outcalls(std::int32_t icall, std::int32_t ns, float& callRight, std::string_view type, io::Text<12>& cid);

// The month's lines of the call report on unit 53: each calling node once,
// with the call right of the first node it called; one line of -1 and
// "N/A" when no right was called.  The first call of a run writes the head
// of the table.
void outcallr();

}  // namespace tav
