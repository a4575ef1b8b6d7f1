// Block newcu: consumptive-use data.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Newcu {
    std::int32_t icuapp = 0;  // consumptive-use approach: 0 old, 1 new
};

TAVI_BLOCK(Newcu, newcu)

}  // namespace tav
