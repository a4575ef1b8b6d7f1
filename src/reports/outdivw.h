#pragma once

namespace tav {

// The diversion and stream summary *.xdd (unit 33): for every river node
// (or the node of each structure requested), a page of the structure at it,
// its water rights, and by year a table of the node's monthly values and
// their annual total (a mean in cfs output), with where the river called
// the node's structure out.  Reads *.b43.
void outdivw();

}  // namespace tav
