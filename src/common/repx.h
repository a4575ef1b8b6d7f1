// Block repx: replacement reservoirs: the General Replacement Reservoir
// rules (type 10) registered by the rule reader, their order of trial and
// how each reservoir reaches each diversion structure.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Repx {
    Arr1<std::int32_t> ireptyp{maxdiv};  // replacement type of each diversion, 0 not served
    Arr1<std::int32_t> iopdesr{maxopr};  // per rule: destination right, or kind of a right source

    std::int32_t irepn = 0;               // registered entries
    Arr1<std::int32_t> irepop{maxrep};    // operating rule of each entry
    Arr1<std::int32_t> ireprs{maxrep};    // its source reservoir
    Arr1<std::int32_t> irepac{maxrep};    // its source account, 0 all
    Arr1<std::int32_t> irepord{maxrep};   // irepord(n): the entry tried in place n
    // Per entry and diversion structure: 0 the structure lies below the
    // reservoir (a release down the river), else the river node where the
    // exchange reach ends.
    Arr2<std::int32_t> irepexp{maxrep, maxdiv};

    // The replacements of the step so far, af: released and diverted.
    float relsum = 0;
    float divsum = 0;
};

TAVI_BLOCK(Repx, repx)

}  // namespace tav
