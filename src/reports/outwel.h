#pragma once

namespace tav {

// The well structure summary *.xwe (unit 41): for every well structure (or
// each one requested), a page with its water rights, and by year a table of
// its monthly demand, supply, use and sources of water and their annual
// total.  Reads *.b42.
void outwel();

}  // namespace tav
