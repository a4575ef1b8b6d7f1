// The older node summary: for every river node one table of its monthly
// values averaged over the years of the report, in the rows of an earlier
// arrangement (inflow, demands by use and their supply, shortages, bypass
// and outflow; at a reservoir node its inflow, evaporation, releases by
// use, seepage, spill and content), with a total in thousand acre-feet.
// No report option writes it.
#pragma once

#include <cstdint>

namespace tav {

// On unit 12, for the years iy1 .. iy2, from *.b43 and *.b44 (open, their
// headers read).  Output units 1 (cfs), 2 (acre-feet) and 3 (thousand
// acre-feet) give the rows; any other unit writes the node headers alone.
void outsum(std::int32_t iy1, std::int32_t iy2);

}  // namespace tav
