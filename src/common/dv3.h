// Block dv3: efficiencies of the diversion users.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Dv3 {
    Arr2<float> diveff{12, maxuse};  // monthly efficiency, percent, in year-type order
    Arr1<float> diveffa{maxuse};     // average efficiency as read, percent
    Arr1<float> divd{maxdvr};        // diverted under each diversion right in the step, cfs
    Arr1<std::int32_t> idvopr{maxdiv};  // per structure: a flag of the rules, cleared by their reader
};

TAVI_BLOCK(Dv3, dv3)

}  // namespace tav
