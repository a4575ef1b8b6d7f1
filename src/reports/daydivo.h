#pragma once

namespace tav {

// The daily diversion summary *.xdy (unit 35): for every river node (or the
// node of each structure requested), a page of the structure at it and its
// water rights, then month by month a line a day of the node's values and
// the month line (their mean where the daily unit is a flow, else their
// total), with where the river called the node's structure out.  Reads the
// daily node records *.b49.
void daydivo();

}  // namespace tav
