// Block dv3: efficiencies of the diversion users.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Dv3 {
    Arr2<float> diveff{12, maxuse};  // monthly efficiency, percent, in year-type order
    Arr1<float> diveffa{maxuse};     // average efficiency as read, percent
    Arr1<float> divd{maxdvr};        // diverted under each diversion right in the step, cfs
};

TAVI_BLOCK(Dv3, dv3)

}  // namespace tav
