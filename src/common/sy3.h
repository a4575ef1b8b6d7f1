// Block sy3: the delay tables.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Sy3 {
    // Monthly delay tables: percent of a return arriving in month k, k = 1
    // the month of the diversion.
    Arr2<float> dlyrat{maxdlm, maxdly};
    Arr1<std::int32_t> idly{maxdly};  // ID of each table (its number in the character form)
    Arr1<float> dlytot{maxdly};       // what each table adds up to, percent
};

TAVI_BLOCK(Sy3, sy3)

}  // namespace tav
