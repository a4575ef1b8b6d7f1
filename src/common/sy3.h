// Block sy3: per-node accounting of the step, the delay tables and the
// lagged rings of returns and depletions.
#pragma once

#include <algorithm>

#include "common/array.h"
#include "common/block.h"
#include "common/columns.h"
#include "common/limits.h"

namespace tav {

struct Sy3 {
    Arr2<float> qdiv{maxacc, maxsta};  // accounting columns of each node in the step, cfs (NodeColumn)
    Arr1<float> currtn{maxsta};        // return of the step that came back at the diverting node, cfs
    // Accounting columns of each reservoir in the step, af (ReservoirColumn).
    // Sized for accounts as well (maxown is maxres).
    Arr2<float> qres{maxacc, std::max(maxres, maxown)};

    // Monthly delay tables: percent of a return arriving in month k, k = 1
    // the month of the diversion.
    Arr2<float> dlyrat{maxdlm, maxdly};
    Arr1<std::int32_t> idly{maxdly};  // ID of each table (its number in the character form)
    Arr1<float> dlytot{maxdly};       // what each table adds up to, percent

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
