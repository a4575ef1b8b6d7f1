// Block sy4: per-node accounting and the work tables of the data check.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Sy4 {
    Arr1<std::int32_t> ifrloc{maxsta};  // instream station covering each node, 0 none
    Arr1<float> nodeuse{maxsta};        // 1 where a station lies at the node (output request)
    Arr1<std::int32_t> ieffdef{maxdiv}; // 1 when the monthly efficiency file held the structure
    Arr1<float> avtemp{maxsta};         // work copy of avail (return limits, plan wells)
    Arr1<float> avwret{maxsta};         // work array of the return limits
};

TAVI_BLOCK(Sy4, sy4)

}  // namespace tav
