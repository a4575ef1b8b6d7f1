// The water-rights split of the historic diversions: each structure's
// monthly surface-water supply (divsup) from *.ddh and, when rights are
// considered, the share of every month's diversion that senior rights
// took and the share above everything the structure's rights allow.
#pragma once

namespace cu {

// Reads *.ddh and, by ISUPLY and idaily, the rights, the delay tables and
// the daily diversions and administration numbers; fills divsup, the
// shares, the decreed totals and the return-flow patterns; writes
// "senper" and leaves it and the daily-diversion store open.
void wrdiv();

// Step by step, for the tests as well: the monthly diversions into divsup;
// the rights of every structure with their decreed totals.
void rdddh();
void rdrgt();

}  // namespace cu
