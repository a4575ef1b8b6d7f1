// Block effmaxc: efficiencies.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Effmaxc {
    std::int32_t ieffmax = 0;  // variable efficiency: 0 off, -1 skipped, 1 on, 2 read but off
};

TAVI_BLOCK(Effmaxc, effmaxc)

}  // namespace tav
