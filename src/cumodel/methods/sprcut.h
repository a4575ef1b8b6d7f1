// The days of the year on which the structure's monthly mean temperature
// (stclim.tmean) crosses a crop's threshold: rising in spring, falling in
// fall.  Each month's mean stands for its middle; the day is interpolated
// between two middles.
#pragma once

#include <cstdint>

namespace cu {

// Spring: the day the mean rises to `thr` (degrees F) in year index y.
// 15 July when July is colder than the threshold, 1 January when no month
// up to July is at or below it; -999 when a month of the year is missing.
std::int32_t sprcut(int y, float thr);

// Fall: the day the mean falls below `thr` after July.  31 December when
// it does not fall below it by December, 15 July when July itself is
// already below it; -999 when a month of the year is missing.
std::int32_t fallcut(int y, float thr);

}  // namespace cu
