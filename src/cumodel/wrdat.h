// Block wrdat: the water-rights split of the historic diversions.
#pragma once

#include <cstdint>

#include "cumodel/block.h"

namespace cu {

struct Wrdat {
    std::int32_t ndddst = 0;  // structures of each month of the daily-diversion store
};
CU_BLOCK(Wrdat, wrdat)

}  // namespace cu
