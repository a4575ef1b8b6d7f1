// The month's results: at the end of each month the accounting of the
// rights and rules becomes one record per river node (*.b43), per active
// reservoir and each of its accounts (*.b44), per operating rule (*.b45),
// per instream reach entry (*.b47), per well structure (*.b42) and per
// structure of the structure summary (*.b67), every value a monthly mean
// flow in cfs (volumes as the flow that would carry them over the month).
#pragma once

#include <cstdint>

namespace tav {

// Writes the records of month ind.mon of year ind.iyr.  maxsta is the size
// of the node tables.  It stores each node's call right in rcallo, the
// month's use of the well-only structures in demwmo and each diversion's
// surface-water supply for the later records; the step's accounting tables
// (qdiv, qres, accr) are only read.
void outmon(std::int32_t maxsta);

}  // namespace tav
