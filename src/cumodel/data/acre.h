// Block acre: the crop parcels of each structure and year (*.cds) and
// their area totals.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Acre {
    io::Arr2<std::int32_t> nparce{maxbas, maxyr};          // parcels of structure i in year y
    io::Arr3<std::int32_t> icrop{maxbas, maxparc, maxyr};  // crop of parcel p
    io::Arr3<float> parea{maxbas, maxparc, maxyr};         // its area, acres (fraction x 100 unless iacre is 1)
    io::Arr2<float> t_area{maxbas, maxyr};                 // area of structure i in year y
    io::Arr1<float> tareay{maxyr};                         // area of the project in year y
    io::Arr2<float> carea{maxyr, maxcrop};                 // area of crop c in year y
};
TAVI_BLOCK(Acre, acre)

}  // namespace cu
