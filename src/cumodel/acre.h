// Block acre: the crop parcels of each structure and year (*.cds) and
// their area totals.
#pragma once

#include <cstdint>

#include "cumodel/block.h"
#include "cumodel/limits.h"
#include "cumodel/table.h"

namespace cu {

struct Acre {
    Tab<std::int32_t, maxbas, maxyr> nparce;          // parcels of structure i in year y
    Tab<std::int32_t, maxbas, maxparc, maxyr> icrop;  // crop of parcel p
    Tab<float, maxbas, maxparc, maxyr> parea;         // its area, acres (fraction x 100 unless iacre is 1)
    Tab<float, maxbas, maxyr> t_area;                 // area of structure i in year y
    Tab<float, maxyr> tareay;                         // area of the project in year y
    Tab<float, maxyr, maxcrop> carea;                 // area of crop c in year y
};
CU_BLOCK(Acre, acre)

}  // namespace cu
