// Block vir1: the base-flow estimate of one step: where the gages are, the
// step's historic inputs and the base flow being built, node by node.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Vir1 {
    // Kind of each river node: 1 a gage node, 2 an estimate node, 0 other.
    Arr1<std::int32_t> ibtyp{maxsta};

    // Flow of each gage in the step, cfs, by gage number: the flow between
    // the gage and the gages just above it.  The gain rule parks the gage
    // nodes' base flows here by node, so it is sized for both.
    Arr1<float> qgage{std::max(maxrun, maxsta)};

    // The step's historic inputs, cfs (reservoir contents af).
    Arr1<float> divhis{maxdiv};     // diversion of each structure
    Arr1<float> diwrhis{maxdiv};    // irrigation water requirement of each structure
    Arr1<float> pumhis{maxdivw};    // pumping of each well structure
    Arr1<float> diwrhisw{maxdivw};  // irrigation water requirement of each well structure
    Arr1<float> eomres{maxres};     // content of each reservoir at the end of the step, af
    Arr1<float> dstor{maxres};      // storage change of each reservoir in the step

    // What arises at each node in the step, before it is carried down the
    // river: diversions, imports, returns arriving (already carried down),
    // water into and out of the soil, consumptive use with net reservoir
    // evaporation, return water lost and pumping.
    Arr1<float> divnod{maxsta};
    Arr1<float> impnod{maxsta};
    Arr1<float> rtnnod{maxsta};
    Arr1<float> tosnod{maxsta};
    Arr1<float> frsnod{maxsta};
    Arr1<float> cunod{maxsta};
    Arr1<float> lossnod{maxsta};
    Arr1<float> pumnod{maxsta};

    Arr1<float> qvir{maxsta};    // base flow of each node in the step
    Arr1<float> qdepst{maxsta};  // well depletion arriving in the step, carried down
    Arr1<float> qgain{maxsta};   // what the estimates and gains above a node already carry

    // 1 where a value of the step stands for no data (a gage month
    // without a record, and what is made from it): in qvir, and in qgain.
    Arr1<std::int32_t> nodata{maxsta};
    Arr1<std::int32_t> nodatag{maxsta};
};

TAVI_BLOCK(Vir1, vir1)

}  // namespace tav
