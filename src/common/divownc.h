// Block divownc: the owners of the diversion structures.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Divownc {
    std::int32_t numdown = 0;                 // owner entries
    // Owners of structure nd are ndowner(nd) .. ndowner(nd+1)-1.
    Arr1<std::int32_t> ndowner{maxdiv + 1};
    Arr1<io::Text<24>> cdivown{maxdown};      // owner name
    Arr1<float> pctown{maxdown};              // share: a fraction, or 100 for a single owner
    Arr1<float> divown{maxdown};              // credited to the owner in the step, cfs
};

TAVI_BLOCK(Divownc, divownc)

}  // namespace tav
