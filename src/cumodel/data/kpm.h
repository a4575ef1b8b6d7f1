// Block kpm: the crop-coefficient curves of the daily methods (*.kpm), by
// crop and point.  For methods 3 and 5 alfalfa has three cutting periods of
// 11 points each, in percent of the period; grass pasture 11 points in
// percent of the season; every other crop 11 in percent of the time to full
// cover and 11 in days after it.  For method 4 the points are days after
// planting (6 for alfalfa, 4 for the others) and the coefficients the
// initial, full-cover and end-of-season ones.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Kpm {
    io::Arr2<float> kcpt{maxcrop, nkpm};   // abscissa: percent, or days
    io::Arr2<float> kcval{maxcrop, nkpm};  // crop coefficient
    io::Arr1<std::int32_t> kpmcrv{maxcrop};  // 1 when the file gives the crop a curve
};
TAVI_BLOCK(Kpm, kpm)

}  // namespace cu
