// The demand series of the monthly data input: the demand override file,
// the annual and monthly demands of the diversion structures, the well
// demands, and the demand of the year they make together.
//
// A structure's station record says how its demand is given (idvcom): 1 a
// monthly total, 2 an annual-average total, 3 a monthly irrigation water
// requirement (IWR), 4 an annual-average IWR, 5 none.  A requirement
// becomes a demand over the structure's efficiency.  A negative monthly
// demand is an import: it goes to the plan of the structure's ID and the
// demand is 0; in the base-flow modes, whose file holds historic
// diversions, it stays negative, but a month without a record (-999) is no
// diversion.
#pragma once

#include <cstdint>

namespace tav {

// The first call: the demand override file (unit 23), named by the registry
// or the response file nf, checked and positioned at the first study year.
// Its records a year are counted (numovr); its values are not applied,
// and a warning says so.
void ovrchk(std::int32_t nf);

// The first call: the annual demands (unit 55, open and left after its
// header) of the users of demand type 2 and 4, one record a user in
// structure order; they stand for every year.
void demann();

// Each year: the monthly demands of every structure (unit 4).
void demyr(bool firstYear);

// Each year: the demands of the well structures of demand type 1 and 3
// (unit 9).
void welyr();

// Each year, last: the totals of the year with the tied wells (divert,
// diverirt), and under Decreed Demand the demand raised to the decrees.
void dtotyr();

}  // namespace tav
