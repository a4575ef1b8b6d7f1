// Block opr1: operating rules, their monthly switches and limits.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Opr1 {
    // Monthly switch of each rule, in year-type order: 0 off, 1 on; in a
    // daily run d > 0 on from day d, -d on until day d; an interruptible
    // supply (type 15) marks the month it switches on with 2 and off with -1.
    Arr2<std::int32_t> imonsw{maxopr, 12, 1};
    Arr2<float> oprmax{maxopr, 13};          // monthly (1..12) and annual (13) volume limits, af
    Arr1<std::int32_t> ireuse{maxopr};       // reuse plan, 0 none
    Arr1<float> OprPct{maxopr};              // a percent of the rule: the exchanged or bypassed
                                             // share (types 24, 25), an ownership share (45)
    Arr1<float> tarrel{maxres};              // target release (spill) of each reservoir in the step, cfs
};

TAVI_BLOCK(Opr1, opr1)

}  // namespace tav
