// The demand of the step of every diversion user and well structure.
#pragma once

#include <cstdint>

namespace tav {

// Takes the demand of the month (icaller 0, from the begin of the month) or
// of the day (icaller 1, from the begin of the day) from the series of the
// year and sets what the rights treat as demand: divreq, divreqx and
// diwrreq of every user; divreqw, diwrreqw, divgw, demspr, dIwrGFw and
// dIwrGSw of every well structure.  How a diversion and the well tied to
// it (a D&W structure) share their demand follows the demand type idemtyp:
// 1 each has its own; 2 the well's demand is added to the structure's,
// weighted by the two efficiencies; 3 to 5 the structure's demand already
// holds the whole.  The well's part of a D&W structure is its share of the
// land when the annual time series gives it.  Demand on ground water is the
// requirement over the efficiency, with a sprinkler part when sprinklers
// are on.  maxdiv sizes the work array of the users' demands with the
// wells; maxdivw is taken for the wells' sake.  With icaller 0 the day
// counter idy is set to 0.  With ichk 5 the table of the demands goes to
// the log.
void demand(std::int32_t icaller, std::int32_t maxdiv, std::int32_t maxdivw);

}  // namespace tav
