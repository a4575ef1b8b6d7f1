// Block sy2b: reservoirs on the river network.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Sy2b {
    // (1, node) the reservoir at the node, (2, node) its position among the
    // reservoirs switched on; 0 for none.
    Arr2<std::int32_t> irsord{2, maxsta};
};

TAVI_BLOCK(Sy2b, sy2b)

}  // namespace tav
