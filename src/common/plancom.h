// Block plancom: plans, and the reservoir return table.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Plancom {
    std::int32_t nplan = 0;  // plans

    // Reservoir return entries: those of nr are nrtnr(nr) .. nrtnr(nr+1)-1.
    std::int32_t nrtnrs = 0;
    Arr1<std::int32_t> nrtnr{maxres + 1};
    Arr1<float> pcttotr{maxrtnrs};            // percent
    Arr1<std::int32_t> idlytbr{maxrtnrs};     // delay table
    Arr1<std::int32_t> irnstr{maxrtnrs};      // river node
    Arr1<std::int32_t> iplnres{maxres};       // recharge plan of each reservoir, 0 none
};

TAVI_BLOCK(Plancom, plancom)

}  // namespace tav
