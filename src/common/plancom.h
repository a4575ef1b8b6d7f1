// Block plancom: plans.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Plancom {
    std::int32_t nplan = 0;  // plans
};

TAVI_BLOCK(Plancom, plancom)

}  // namespace tav
