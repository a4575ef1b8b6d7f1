// The recovery-program release (rule type 20): a spring release from a
// reservoir in a pattern decided once a year, from the reservoir's
// storage, its expected spill, the releases of the past three years and
// the year's value of the sediment file; every release and each year's
// decision written to the recovery-program report (*.xsj).
#pragma once

#include <cstdint>
#include <string_view>

#include "common/array.h"
#include "rights/calls.h"

namespace tav {

// Serves rule l2 on reservoir iopsou(1, l2), account iopsou(2, l2) (0 all
// its accounts).  The first call of a year that passes the monthly switch
// decides the year's mode and pattern (a.recovery, the walk's count of the
// year's calls, cleared each year, is then 0); a call in a month of the
// pattern releases what the month still asks for within the reservoir's
// outflow limit, as a target release.  a.divact is the release (cfs).
void sjrip(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

// The release pattern of decision mode `mode` (1 to 13), af by month of
// the year type cyr1 ("  CYR", "  WYR", "  IYR"): 0 in every month but
// April, May and June.
void sjripmo(std::int32_t mode, Arr1<float>& sjrel, std::string_view cyr1);

// The nominal yearly volume of mode `mode` (af): 0, 114,000, 166,000 or
// 344,000.
float sjripAnnual(std::int32_t mode);

}  // namespace tav
