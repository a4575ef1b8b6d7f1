// The diversion and stream comparison: the historic diversions of every
// diversion structure beside the simulation's (*.xdc) and the historic flows
// of every stream gage beside the simulated outflow of its node (*.xsc),
// month by month, by year and on average, by reach and for the basin; with
// "Report" also the averages comma-separated (*.Ydc, *.Ysc).
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// Writes *.xdc on unit 9 and *.xsc on unit 10 (open) from the station
// records of *.b43 (open, header read) and the historic diversions on unit
// 4 and streamflows on unit 3 (each at the first record of the report's
// first year, or closed when the data set has none), through the scratch
// files on units 1 and 2 (open, direct, 52 bytes).  cplot, the station ID
// of the command line, selects:
//   "Report"      also *.Ydc and *.Ysc;
//   "BasinTotal"  only the reach and basin blocks and the carrier notes;
//   "Annual"      no page headers and no monthly lines;
//   blank         also each compared structure's water rights.
// nreach reaches of the diversions from the reach file (rchcom).
void outdivc(const io::Text<12>& cplot, std::int32_t nreach);

}  // namespace tav
