// The year-by-year listings of the data check: base flows and the
// diversion, instream and well demands summed by river node (*.xcb, *.xcd,
// *.xci, *.xcw), and the check of the historic gage flows (*.rih) against
// the study years and the river network.  The totals kept over the years
// feed the documentation tables written after the last year.
#pragma once

#include <cstdint>

namespace tav {

// k 0: the headers of the listings, the totals cleared and the records a
// year of the historic file counted (the file left where it stood).  k 1,
// 2, ...: the listings of the study year iyr, with its historic records
// read and checked; after the last year the documentation tables.  Stops
// in Ouflow on a historic file that ends early, cannot be read, or holds a
// record of another year or of no river node.
void ouflow(std::int32_t k);

}  // namespace tav
