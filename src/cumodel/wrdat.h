// Block wrdat: the water-rights split of the historic diversions.
#pragma once

#include <cstdint>

#include "io/block.h"

namespace cu {

struct Wrdat {
    std::int32_t ndddst = 0;  // structures of each month of the daily-diversion store
};
TAVI_BLOCK(Wrdat, wrdat)

}  // namespace cu
