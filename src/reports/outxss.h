#pragma once

namespace tav {

// The structure summary *.xss (unit 40): for every diversion and every
// well-only structure (or each one requested), a page with its water
// rights, and by year a table of its areas, demand, surface and ground
// water, soil and consumptive use, with the year's efficiencies.  Reads
// *.b67.
void outxss();

}  // namespace tav
