// Block dv4: diversion rights and their decrees.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Dv4 {
    Arr2<std::int32_t> idivco{2, maxdvr};  // (1, l) diversion structure, (2, l) its user (always 1)
    Arr1<float> dcrdiv{maxdvr};            // decree, cfs
    Arr1<std::int32_t> idvron{maxdvr};     // year switch
};

TAVI_BLOCK(Dv4, dv4)

}  // namespace tav
