// Block vir2: the base-flow results: the components of the step at every
// node, the base flows of the year and the negative flows of the run.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Vir2 {
    // The components of the step at each node, cfs, the columns of the
    // information tables in this order.  All but the two totals hold the
    // sum over the node and every node above it.
    Arr1<float> qgauge{maxsta};   //  1 gage flows
    Arr1<float> qimport{maxsta};  //  2 imports (negative historic diversions)
    Arr1<float> qdivert{maxsta};  //  3 historic diversions
    Arr1<float> qreturn{maxsta};  //  4 returns arriving
    Arr1<float> qwdep{maxsta};    //  5 well depletions
    Arr1<float> qdsto{maxsta};    //  6 reservoir storage change
    Arr1<float> qevap{maxsta};    //  7 net reservoir evaporation
    Arr1<float> qtotal{maxsta};   //  8 base flow at a gage node
    Arr1<float> qnoneg{maxsta};   //  9 the same, a negative one as 0
    Arr1<float> qtosoil{maxsta};  // 10 into soil moisture
    Arr1<float> qfrsoil{maxsta};  // 11 from soil moisture
    Arr1<float> qcu{maxsta};      // 12 consumptive use with net reservoir evaporation
    Arr1<float> qloss{maxsta};    // 13 return water lost
    Arr1<float> qpump{maxsta};    // 14 historic pumping

    // The node demand table the daily records leave for the estimation: the
    // day's demand of the diversion structures at each river node, cfs.
    Arr1<float> qdemand{maxsta};

    // Base flow of every node by month of the year: cfs, acre-feet once
    // the year's records are written.
    Arr2<float> qyear{12, maxsta};

    // Negative base flows over the run: at a gage node each step counts -1,
    // at an estimate node +1; their sum, af.
    Arr1<std::int32_t> nneg{maxsta};
    Arr1<float> sneg{maxsta};
};

TAVI_BLOCK(Vir2, vir2)

}  // namespace tav
