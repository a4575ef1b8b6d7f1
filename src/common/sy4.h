// Block sy4: per-node accounting and the work tables of the data check.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

// A list of the check file that the monthly input writes: its rows in the
// current call (its heading comes before the first), and whether its log
// warning was written in the call.
struct MdaList {
    std::int32_t rows = 0;
    bool warned = false;
};

struct Sy4 {
    Arr1<std::int32_t> ifrloc{maxsta};  // instream station covering each node, 0 none
    Arr1<float> nodeuse{maxsta};        // 1 where a station lies at the node (output request)
    Arr1<std::int32_t> ieffdef{maxdiv}; // 1 when the monthly efficiency file held the structure
    Arr1<float> avtemp{maxsta};         // work copy of avail (return limits, plan wells)
    Arr1<float> avwret{maxsta};         // work array of the return limits
    // Months 1..12 (13 a total) by river node, and the basin at numsta+1:
    // the listings of the check, and scratch of the readers between them.
    Arr2<float> chkmon{13, maxsta + 1};
    // Totals of the check over the study years so far, by river node: the
    // base-flow listing's values by month and year (13), the historic gage
    // flows by month and their sum (13, -999 once a month was missing), and
    // the volumes (node, 1) diversion demand, (node, 2) instream demand,
    // (node, 3) base flow of the node's gages, (node, 5) well demand; column
    // 4 is by record: (j, 4) the node of the year's j-th historic record.
    Arr2<float> chkcum{13, maxsta};
    Arr2<float> chkhis{13, maxsta};
    Arr2<float> chkvol{maxsta, 13};
    std::int32_t numhis = 0;  // records a year of the historic gage file, 0 without one
    // Demand of the year at each node by month, limited by decrees and
    // capacity, cfs.
    Arr2<float> demcon{12, maxsta};
    std::int32_t ndemrow = 0;  // rows of the demand-against-rights listing of the run
    // The lists of the monthly input: negative diversions and pumping, soil
    // parameters missing, structures of no station file (from the annual
    // time series and from the requirement file), areas set right, and
    // structures without a requirement.
    MdaList lneg, lnegw, lsoil, lunk, lunkiwr, larea, lnoiwr, lnoiwrw;
};

TAVI_BLOCK(Sy4, sy4)

}  // namespace tav
