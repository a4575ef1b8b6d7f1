// Block sy4: per-node accounting and the work tables of the data check.
#pragma once

#include <algorithm>
#include <array>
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

// The stretches of the chain below a diversion user's node that the
// user's returns reach alike, as rtnmax's walk form works them, kept by
// user: laid for node `node` from return entries ir1..ir2 with delay
// tables of daily switch iday (node 0: none yet; `none`: they could not
// be worked).  Stretch k begins at depth from[k] below the node, at node
// first[k], and reaches to the next one's depth or the chain's end; w[k]
// is the share of a unit of unconsumed water that comes back at or above
// it in the step.
struct Stretches {
    static constexpr std::int32_t most = 17;  // at most 16 returns, each with a joining node
    std::int32_t node = 0, ir1 = 0, ir2 = 0, iday = 0, count = 0;
    bool none = false;
    std::array<std::int32_t, most> from{}, first{};
    std::array<float, most> w{};
};

struct Sy4 {
    Arr1<std::int32_t> ifrloc{maxsta};  // instream station covering each node, 0 none
    Arr1<float> nodeuse{maxsta};        // 1 where a station lies at the node (output request)
    Arr1<std::int32_t> ieffdef{maxdiv}; // 1 when the monthly efficiency file held the structure
    Arr1<float> avtemp{maxsta};         // work copy of avail (return limits, plan wells)
    Arr1<float> avwret{maxsta};         // work array of the return limits
    Arr1<Stretches> strech{maxuse};     // by user: the stretches its returns reach
    // Months 1..12 (13 a total) by river node, and the basin at numsta+1:
    // the listings of the check, and scratch of the readers between them.
    Arr2<float> chkmon{13, maxsta + 1};
    // Totals of the data check over the years listed so far, for the
    // documentation tables.  By node: the base-flow listing's monthly
    // values (1..12) and their year sums (13); the historic gage flows by
    // month (a missing month left out) and their sum (13), -999 for good
    // once a value was missing.
    Arr2<float> chkcum{13, maxsta};
    Arr2<float> chkhis{13, maxsta};
    // Volumes by node n, in the listing units: (n,1) diversion demand,
    // (n,2) instream demand, (n,3) base flow of the gages at n, (n,5) well
    // demand.  Column 4 goes by record: (j,4) is the river node of the
    // j-th record of a year of the historic file.  A year may hold one
    // record more than there are gages, hence the row beyond maxrun.
    Arr2<float> chkvol{std::max(maxsta, maxrun + 1), 13};
    // The same demands by structure, so that two structures at one node
    // each show their own: diversion structures, instream stations and
    // well structures.
    Arr1<float> chkdiv{maxdiv};
    Arr1<float> chkifr{maxifr};
    Arr1<float> chkwel{maxdivw};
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
