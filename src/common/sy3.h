// Block sy3: per-node accounting of the step, the delay tables and the
// lagged rings of returns and depletions.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Sy3 {
    Arr2<float> qdiv{maxacc, maxsta};  // accounting columns of each node in the step, cfs (25: depletion)
    Arr2<float> qres{maxacc, maxres};  // accounting columns of each reservoir in the step, af
    Arr1<float> currtn{maxsta};        // return of the step that came back at the diverting node, cfs

    // Monthly delay tables: percent of a return arriving in month k, k = 1
    // the month of the diversion.
    Arr2<float> dlyrat{maxdlm, maxdly};

    // The rings of water still to arrive, cfs, by slot and structure-node
    // entry: returns of the monthly model in two planes, depletions, and
    // their daily twins.
    Arr3<float> retur{maxdlm, maxsta, 2};
    Arr2<float> depl{maxdlm, maxrtnst};
    Arr2<float> retd{maxdld, maxrtnst};
    Arr2<float> depld{maxdld, maxrtnst};
};

TAVI_BLOCK(Sy3, sy3)

}  // namespace tav
