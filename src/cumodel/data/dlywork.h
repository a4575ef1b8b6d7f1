// Block dlywork: the daily work of the structure-year and of the parcel
// being worked on, by day of the year (inches, or the coefficient) and by
// month.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Dlywork {
    // The structure's weighted reference evapotranspiration of each day;
    // -999 on a day a station with a weight lacks it.
    io::Arr1<float> etrs{ndoy};
    // The harvest day of each parcel of each structure in the year before,
    // for the carry-over of the winter between; 0 for a parcel it lacked.
    io::Arr2<std::int32_t> jeprv{maxparc, maxbas};

    // The parcel's days: reference and crop evapotranspiration, its
    // weighted precipitation, crop coefficient, effective precipitation and
    // irrigation water requirement.
    io::Arr1<float> etrday{ndoy}, prcpday{ndoy}, kcday{ndoy}, etcday{ndoy}, epday{ndoy}, iwrday{ndoy};
    // Its months: requirement, effective precipitation, reference
    // evapotranspiration and the precipitation of the season days.
    io::Arr1<float> iwrpm{12}, eppm{12}, etrpm{12}, strprc{12};
    // The requirement a month hands to the monthly effective precipitation,
    // and its result, by parcel and month.
    io::Arr2<float> cupm{maxparc, 12}, epmon{maxparc, 12};
    // The detail file's sums of the parcel's months: crop evapotranspiration,
    // effective precipitation, requirement.
    io::Arr1<float> moet{12}, moep{12}, moiwr{12};
};
TAVI_BLOCK(Dlywork, dlywork)

}  // namespace cu
