// Block kbc: the Blaney-Criddle crop coefficients of *.kbc, one curve per
// crop, each with its own points.  Crop c's curve kind is crops.ckind(c).
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Kbc {
    io::Arr2<std::int32_t> kcday{nkcday, maxcrop};  // curve by date: days of the year
    io::Arr2<float> kcdat{nkcday, maxcrop};         // and their coefficients
    io::Arr2<std::int32_t> kcpct{nkcpct, maxcrop};  // curve by season: percent of the season
    io::Arr2<float> kcper{nkcpct, maxcrop};         // and their coefficients
    io::Arr1<std::int32_t> ktsw{maxcrop};           // sub-method: 0 TR21, 1 original, 2 TR21 and 3 original
                                                    // with elevation, 4 Pochop bluegrass
};
TAVI_BLOCK(Kbc, kbc)

}  // namespace cu
