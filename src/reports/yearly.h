// The tables of the operating-rule and instream reach summaries: one row
// per year of the report period with its twelve months and their total,
// then the average of each column over the years.
#pragma once

#include <cstdint>

#include "reports/summary.h"

namespace tav {

// Writes on unit nf the column heads, then a row per year of value `value`
// of record k in each month's block of n records of file f (a headed file's
// records follow its header), in output units, and the "AVG " row.  decimals:
// one decimal when the run asks for it.
void yearlyTable(std::int32_t nf, const ResultFile& f, std::int32_t n, std::int32_t k, bool decimals,
                 const Trap& trap, std::int32_t value = 1);

}  // namespace tav
