// Block repx: replacement reservoirs.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Repx {
    Arr1<std::int32_t> ireptyp{maxdiv};  // replacement type of each diversion, 0 not served
    Arr1<std::int32_t> iopdesr{maxopr};  // per rule: destination right, or kind of a right source
};

TAVI_BLOCK(Repx, repx)

}  // namespace tav
