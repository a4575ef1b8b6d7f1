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
    Arr1<float> idemfl{maxdiv};            // decrees of the rights of each structure, cfs
    // The node of least avail below the headgate at the right's last call
    // (0 none yet): where its river was likely dry, tested before any use.
    Arr1<std::int32_t> ilimnd{maxdvr};

    // Demand of the year by month (year-type order) and user entry, cfs.
    Arr2<float> diver{12, maxuse};         // the user's demand (a total, or IWR over the efficiency)
    Arr2<float> diverir{12, maxuse};       // its consumptive part
    Arr2<float> divert{12, maxuse};        // total with the tied well structure
    Arr2<float> diverirt{12, maxuse};      // consumptive total with the tied well structure
};

TAVI_BLOCK(Dv4, dv4)

}  // namespace tav
