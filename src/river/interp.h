// Linear interpolation in a reservoir's area-capacity-seepage table (or in
// any table of increasing x values, such as a compact's delivery schedule).
#pragma once

#include <cstdint>
#include <span>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// y at x from the first npts points of the table xtab, ytab (x increasing).
// x is in and out: a value below 0.001 becomes 0, and one less than 0.1
// above the last point becomes that point (its y).  A value more than
// 0.001 below the first point, or 0.1 or more above the last, stops the
// run as not bounded by the table; two neighbouring x values within 0.001
// of each other stop it with the table listed.  A table of one point gives
// its y for every x the point bounds; a table of none stops.  icall names
// the caller in the stop lines (1 evaporation, 2 seepage, 3 the compact
// accounting); nr and id are printed.
void interp(std::span<const float> xtab, std::span<const float> ytab, float& x, float& y, std::int32_t npts,
            std::int32_t icall, std::int32_t nr, const io::Text<12>& id);

// Column j of a table held as (point, station), e.g. contv(., nr).
inline std::span<const float> tableColumn(const Arr2<float>& table, std::int32_t j) {
    return {&table(table.dim1().lo, j), std::size_t(table.dim1().extent())};
}

}  // namespace tav
