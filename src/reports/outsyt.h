// The node accounting reports: the monthly water balance of every river
// node laid out for reading (*.xnm by year, *.xna averaged over the years)
// and the listings of the binary records of the river nodes and reservoirs
// in output units (*.xbn, *.xbr).  Each takes the first and last year of
// the report; the binary files must be open with their headers read.
#pragma once

#include <cstdint>

namespace tav {

// *.xnm on unit 16: for each year a page header, then a table of every
// node but the last of the list (a reservoir node gets its reservoir's
// table), a new page when fewer than 20 of a page's 50 lines are left.
void outsyt(std::int32_t iy1, std::int32_t iy2);

// *.xna on unit 16: the same tables averaged over the years, a page each.
void outsyta(std::int32_t iy1, std::int32_t iy2);

// *.xbn on unit 25 and *.xbr on unit 26: every station record, then every
// reservoir and account record, month by month, with the headers of
// *.b43 and *.b44 read again (and echoed there with detail switch 21).
void outsys(std::int32_t iy1, std::int32_t iy2);

}  // namespace tav
