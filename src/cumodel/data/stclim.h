// Block stclim: the climate of the structure being worked on, built from
// its weighted stations; -999 marks a missing value.  Rewritten for each
// structure.
#pragma once

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Stclim {
    io::Arr2<float> tmean{maxyr, 12};  // monthly mean temperature, degrees F
    io::Arr2<float> ppt{maxyr, 12};    // monthly precipitation, inches
    io::Arr1<float> pday{12};          // percent of the year's daylight hours in each month
    io::Arr2<float> pdly{366, maxyr};  // daily precipitation, inches (daily methods)
};
TAVI_BLOCK(Stclim, stclim)

}  // namespace cu
