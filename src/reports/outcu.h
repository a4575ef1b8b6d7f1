// The consumptive-use reports: the consumptive use (*.xcu), shortage
// (*.xsh) and supply (*.xsu) of every diversion structure and every
// well-only structure, year by year and on average, and their averages
// summed by reach (*.xwd).
#pragma once

#include <cstdint>

namespace tav {

// Writes *.xcu, *.xsh, *.xsu and *.xwd on units 33, 34, 35 and 37 (open)
// from the station records of *.b43 and the well records of *.b42 (open,
// headers read).  maxdivwx is the well-structure limit the report checks,
// maxwdx the limit of water-district groups; nrch reaches of the diversions
// from the reach file (rchcom); the well reach count is not used.  A limit
// passed, or a record past the end of the files, stops the run in Outcu.
void outcu(std::int32_t maxdivwx, std::int32_t maxwdx, std::int32_t nrch, std::int32_t nrchw);

}  // namespace tav
