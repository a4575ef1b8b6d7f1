// The monthly and yearly sums of the comparison reports: five compared
// values of a structure, of the whole basin and of each reach.  A sum of
// -999 marks a month or a year with missing data.
#pragma once

#include <cstdint>
#include <span>

#include "common/array.h"

namespace tav {

inline constexpr float missing = -999.0f;
// Whether v marks missing data (within 0.01 of -999).
bool isMissing(float v);

// The tables, owned by the caller:
//   t(13, n): structure; t(m, i) the sum of value i in month m (i = 1..5),
//             t(i, iy + 5) the sum of value i in year iy;
//   b(13, n): the basin, the same shape;
//   r(reach, year, plane): the year sums of each reach, planes 1..5.
// mode -1 clears b and r (reaches 1..nreach, years 1..nyear); mode 0 clears
// t; any other mode adds month m of year iy: factor x value i into the
// sums, unless value 1 is missing; with ibasin 1 into b and into r(ireach)
// too.  Month 12 of a year with fewer than 12 months counted (nmon) marks
// the year's values 1 to 4 missing and restarts the count.  A year past the
// tables stops the run in Average.
void average(std::int32_t n, std::int32_t mode, std::int32_t ibasin, std::int32_t m, std::int32_t iy,
             std::int32_t& nmon, float factor, std::span<const float, 5> value, Arr2<float>& t, Arr2<float>& b,
             std::int32_t ireach, std::int32_t nreach, std::int32_t nyear, Arr3<float>& r);

}  // namespace tav
