// Block welr: well rights.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Welr {
    std::int32_t numdvrw = 0;                // well rights
    Arr2<std::int32_t> idivcow{2, maxdvrw};  // (1, l) well station, (2, l) always 1
    Arr1<float> dcrdivw{maxdvrw};            // decree, cfs
    Arr1<std::int32_t> idvrsww{maxdvrw};     // year switch
    Arr1<float> divdw{maxdvrw};              // pumped in the step by the right, cfs
};

TAVI_BLOCK(Welr, welr)

}  // namespace tav
