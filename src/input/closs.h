// The check of the return data once the delay tables are known: no
// structure may send back more than all of its water.
#pragma once

#include <cstdint>

namespace tav {

// For every diversion, well, reservoir and plan that is switched on:
// T = the sum over its return (or depletion) entries of the entry's percent
// times the total of its delay table / 100, and the percent that never
// comes back, 100 - T, into pctrtn, pctrtnw, pctrtnw2, pctrtnr, pctrtnp
// (100 for a structure without entries).  A T above 100.001 is reported; a
// T above 100.1 stops the run once every structure is checked.  itype 0
// for the monthly tables, 1 for the daily ones (printed only).
void closs(std::int32_t itype);

}  // namespace tav
