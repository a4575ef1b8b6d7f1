// Block sy2: the river network and where the stations sit on it.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Sy2 {
    Arr1<std::int32_t> idncod{maxsta};  // node downstream, 0 for an outlet
    Arr1<std::int32_t> ndnnod{maxsta};  // nodes from here to the outlet, both included
    Arr1<std::int32_t> iordnd{maxsta};  // position of each node in the structure-node list
    Arr1<std::int32_t> irusta{maxrun};  // river node of each stream gage
    Arr1<std::int32_t> irunod{maxsta};  // stream gage at each node (the last read), 0 none
    Arr1<std::int32_t> irudn{maxrun};   // next gage downstream of each gage, 0 none
    Arr2<float> virinp{12, maxrun};     // base flow of each gage by month of the year, cfs
    Arr1<float> qtribu{maxsta};         // inflow at the node itself in the step, cfs
    // The structure-node list: every node that receives a return or a
    // depletion; its entry number is the column of the daily rings.
    Arr1<std::int32_t> istrnd{maxrtnst};
    // The priority list: (1, k) right type, (2, k) index within the type.
    Arr2<std::int32_t> nwrord{2, maxnwr};
};

TAVI_BLOCK(Sy2, sy2)

}  // namespace tav
