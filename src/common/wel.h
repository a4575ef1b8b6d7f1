// Block wel: wells and ground water.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Wel {
    std::int32_t iwell = 0;    // wells: 0 off, < 0 skipped, 1..3 on (maximum recharge off, constant, by node)
    std::int32_t idemtyp = 0;  // demand type used
    std::int32_t numdivw = 0;  // well structures
    Arr1<float> gwmaxr{maxsta};  // maximum recharge from the river at each node
};

TAVI_BLOCK(Wel, wel)

}  // namespace tav
