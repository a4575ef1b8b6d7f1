// The well comparison: the historic pumping of every well structure beside
// the simulated pumping (*.xwc), month by month, by year and on average, by
// reach and for the basin; with "Report" also the reach and basin averages
// comma-separated (*.Ywc).
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// Writes *.xwc on unit 9 (open) from the well records of *.b42 (open,
// header read) and the historic pumping on unit 3 (at the first record of
// the report's first year), through the scratch file on unit 1 (open,
// direct, 52 bytes).  cplot selects as for the diversion comparison
// ("Report", "BasinTotal", "Annual"; blank adds each well structure's
// rights).  nreach reaches of the well structures from the reach file
// (rchcom).
void outwelc(const io::Text<12>& cplot, std::int32_t nreach);

}  // namespace tav
