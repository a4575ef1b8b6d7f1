// Block opr1: operating rules, their monthly switches and limits.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Opr1 {
    Arr2<std::int32_t> imonsw{maxopr, 12};  // monthly switch of each rule, year-type order
    Arr2<float> oprmax{maxopr, 13};          // monthly (1..12) and annual (13) limits, af
    Arr1<std::int32_t> ireuse{maxopr};       // reuse plan, 0 none
    Arr1<float> OprPct{maxopr};              // a percent of the rule
    Arr1<float> tarrel{maxres};              // target release (spill) of each reservoir in the step, cfs
};

TAVI_BLOCK(Opr1, opr1)

}  // namespace tav
