// Block filenum: the identifiers of the registered file types.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Filenum {
    Arr1<std::int32_t> filenum{maxfile};  // identifier of each registered slot, 0 when none
};

TAVI_BLOCK(Filenum, filenum)

}  // namespace tav
