// Block sy4: per-node accounting and the work tables of the data check.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Sy4 {
    Arr1<std::int32_t> ifrloc{maxsta};  // instream station covering each node, 0 none
};

TAVI_BLOCK(Sy4, sy4)

}  // namespace tav
