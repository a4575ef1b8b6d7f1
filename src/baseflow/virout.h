// The result files of the base-flow mode.
#pragma once

#include <cstdint>

#include "common/array.h"

namespace tav {

// The units of the monthly result files: the information at the gages
// (*.xbi), the yearly records of the gage nodes (*.xbg), of the gage and
// estimate nodes for a simulation (*.xbm) and of the estimate nodes
// (*.xbe).
inline constexpr std::int32_t xbiUnit = 81;
inline constexpr std::int32_t xbgUnit = 82;
inline constexpr std::int32_t xbmUnit = 83;
inline constexpr std::int32_t xbeUnit = 84;

// Mode 1, at the end of a month: one row of *.xbi for every gage, the
// fourteen components at its node in acre-feet over the month; a gage
// without a record for the month shows -999 as its gaged flow and its base
// flows.
// Mode 2, at the end of the year: the year's base flows of every gage and
// estimate node turned into acre-feet (in vir2.qyear), and its record
// with the annual total written to *.xbm, and to *.xbg (a gage node) or
// *.xbe (an estimate node).
// Any other mode does nothing (the daily records and the end-of-run
// summaries come with the daily run).
void virout(std::int32_t mode);

// The annual total of node is of the year's acre-feet: the sum of its
// months, or -999 from the first month without data (-999 within 0.1) on.
float annualTotal(const Arr2<float>& qyear, std::int32_t is);

}  // namespace tav
