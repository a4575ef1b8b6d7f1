// Block dv2: the diversion return table and the reoperation control.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Dv2 {
    std::int32_t ireopx = 0;  // reoperation: 0 on, > 0 off, < 0 on with |ireopx| as threshold
    std::int32_t ireop = 0;   // 1: the return or depletion just made asks for the walk again
    float reopchk = 0;        // threshold of a restart, cfs
    float reopret = 0;        // current share of the last return entry of the last call, cfs
    std::int32_t ireopr = 0;  // 1: a handler moved water; a reoperation rule restarts the walk

    // Return entries of user nu are nrtn(nu) .. nrtn(nu+1)-1.
    Arr1<std::int32_t> nrtn{maxuse + 1};
    Arr1<std::int32_t> irnsta{maxrtn};       // river node of each entry
    Arr1<float> pcttot{maxrtn};              // percent of each entry
    Arr1<std::int32_t> idlytb{maxrtn};       // delay table of each entry
    Arr1<io::Text<12>> crtndl{maxrtn};       // text delay table IDs (interv -999)
    Arr1<std::int32_t> irturn{maxuse};       // use type: 3 carrier, 4 transmountain
    // By user: the share of a unit of its unconsumed water that comes back
    // in the step at or above node iwnode (wshare); iwnode 0 none yet,
    // -node where it could not be worked.
    Arr1<std::int32_t> iwnode{maxuse};
    Arr1<float> wshare{maxuse};
    Arr1<float> pctrtn{maxdiv};              // percent of a return that never comes back
};

TAVI_BLOCK(Dv2, dv2)

}  // namespace tav
