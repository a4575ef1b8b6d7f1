// Block dv4: diversion rights and their decrees.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

// The node of least avail below a right's headgate at its last call
// (node 0: none yet), where its river was likely dry.  `dry`: the node
// lies on the chain of headgate iscd, and the returns of user iuse, of
// whose diversion the part cf is not consumed, bound a diversion there by
// the node's flow over div (rtnmax's bound); iscd 0 when not yet worked
// for the node.
struct LimitNode {
    std::int32_t node = 0;
    std::int32_t iscd = 0, iuse = 0;
    float cf = 0;
    float div = 0;  // 1 - cf x there, x the share of the returns above it
    bool dry = false;
};

struct Dv4 {
    Arr2<std::int32_t> idivco{2, maxdvr};  // (1, l) diversion structure, (2, l) its user (always 1)
    Arr1<float> dcrdiv{maxdvr};            // decree, cfs
    Arr1<std::int32_t> idvron{maxdvr};     // year switch
    Arr1<float> idemfl{maxdiv};            // decrees of the rights of each structure, cfs
    // By right: the node of least avail below the headgate at its last
    // call, and what its next call tests there first.
    Arr1<LimitNode> ilimnd{maxdvr};

    // Demand of the year by month (year-type order) and user entry, cfs.
    Arr2<float> diver{12, maxuse};         // the user's demand (a total, or IWR over the efficiency)
    Arr2<float> diverir{12, maxuse};       // its consumptive part
    Arr2<float> divert{12, maxuse};        // total with the tied well structure
    Arr2<float> diverirt{12, maxuse};      // consumptive total with the tied well structure
};

TAVI_BLOCK(Dv4, dv4)

}  // namespace tav
