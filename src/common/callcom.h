// Block callcom: call tracking.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Callcom {
    std::int32_t ioutcl = 0;            // months the call report has written in the run
    Arr1<std::int32_t> icalst{maxsta};  // structure at each node for the call reports
    // Call location of a right left short at each node: the node whose
    // available flow limited it, 0 when none did, -1 not yet recorded.
    Arr1<std::int32_t> icallo{maxsta};
    Arr1<float> rcallo{maxsta};         // decree of the calling right, as the result records give it
};

TAVI_BLOCK(Callcom, callcom)

}  // namespace tav
