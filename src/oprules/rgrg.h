// The compact accounting of rule types 17 (Rio Grande, basin 1) and 18
// (Conejos, basin 2): the year's index supply, the delivery it obliges,
// what is still owed and its protection at the state line, the records of
// *.b66 (frame/compact.h) and the carry-over from year to year.
#pragma once

#include <cstdint>

namespace tav {

// One call for basin irg on rule l2.  nrg counts the basin's calls of the
// step (raised on entry; the first clears the step's need and demand);
// iannual 1 is the pass after month 12 (ind.mon 13), iwrite 1 writes the
// month's record (or, in the annual pass, carries the year over and writes
// the year's).  A total index beyond the delivery schedule stops the run in
// interp.
void rgrg(std::int32_t iw, std::int32_t l2, std::int32_t irg, std::int32_t& nrg, std::int32_t iannual,
          std::int32_t iwrite);

// The obligation (af) of basin irg's delivery schedule for a total index
// of tv af (in/out as interp leaves it), for rule l2's messages.
float rgoblig(std::int32_t irg, float& tv, std::int32_t l2);

// The surplus after the year: s1 plus the year's balance (af), a gain no
// more than the basin's yearly limit; in a spill year the surplus stays
// (none when it is 0.1 af or less).
float rgcarry(std::int32_t irg, float s1, float balance, bool spillYear);

// The surplus left in the spill month by spill value `spill` (month.fraction):
// the fraction of a surplus above 0.1 af, else none.
float rgspilled(float surplus, float spill);

}  // namespace tav
