// One year of base flows.
#pragma once

#include <cstdint>

namespace tav {

// Month by month of year ind.iyr (its input read), and in a daily run day
// by day (each month's daily input read from the open response file nf's
// daily files): the base flow of every river node rebuilt from the gaged
// flows and what man took out or put in above it,
//   base flow = gage flows + diversions - imports - returns arriving
//               + well depletions + net evaporation + storage change,
// each term counted at the node where it arises and at every node below;
// the ungaged-only run (ioptio 9) takes the gage flows alone.  Then the
// gage nodes' results (a negative one counted, and with gaged totals,
// iopflo 1, set to 0; a gage step without a record has no data), the
// estimates of the ungaged nodes and, with iopflo 2, the gains.  Writes
// the year's header and each month's rows to *.xbi, in a daily run each
// day's rows to *.xbx and each month's daily records, the scratch records
// of every step, the year's records after December and, after the last
// year, the end-of-run summaries.  The negative tallies and the scratch
// records start in the first year of the run; the ring slots carry from
// year to year.
void vircom(std::int32_t nf);

}  // namespace tav
