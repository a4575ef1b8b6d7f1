// One year of base flows.
#pragma once

namespace tav {

// Month by month of year ind.iyr (its input read): the base flow of every
// river node rebuilt from the gaged flows and what man took out or put in
// above it,
//   base flow = gage flows + diversions - imports - returns arriving
//               + well depletions + net evaporation + storage change,
// each term counted at the node where it arises and at every node below;
// the ungaged-only run (ioptio 9) takes the gage flows alone.  Then the
// gage nodes' results (a negative one counted, and with gaged totals,
// iopflo 1, set to 0; a gage month without a record has no data), the
// estimates of the ungaged nodes and, with iopflo 2, the gains.  Writes
// the year's header and each month's rows to *.xbi and the year's records
// after December.  The negative tallies start in the first year of the
// run; the ring slots carry from year to year.
void vircom();

}  // namespace tav
