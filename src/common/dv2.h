// Block dv2: diversion return tables and reoperation flags.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Dv2 {
    std::int32_t ireopx = 0;  // reoperation: 0 on, > 0 off, < 0 on with |ireopx| as threshold
};

TAVI_BLOCK(Dv2, dv2)

}  // namespace tav
