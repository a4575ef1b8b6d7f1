// The detailed call report of one right: month by month, in the log, how
// much the right named by the control file's call ID took, what passed its
// structure, what was left below it and who called the water.
#pragma once

#include <cstdint>

namespace tav {

// kind -1 (set-up): the report's explanation; kind 0 (start of a month):
// the month's head; kind 1 (after right l2 of type l1 was served): a row
// when the right is a diversion, instream-flow or reservoir right whose ID
// is the call ID (charx.ccall).  nrow counts the rows of the month; ishort
// is what the right's handler reported, fac acre-feet per cfs over the
// step.  Rows show the structure's diversion (instream: the water kept at
// the node; reservoir: what its storage rights stored), the flow at the
// structure, the least available flow below it and the flow that had to
// pass, in acre-feet.
void calldat(std::int32_t kind, std::int32_t l1, std::int32_t l2, std::int32_t& nrow, std::int32_t ishort, float fac);

}  // namespace tav
