// Block vir3: the base-flow mode's month of a daily run, and the count of
// the scratch records of the run (one record per gage and step, read back
// for the averages of the whole run).
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

// The fourteen components of the information tables (vir2), by number.
inline constexpr std::int32_t numComponents = 14;

struct Vir3 {
    // The month's sums of the day's components at each node (component c
    // of node is in (c, is)), cfs, turned into the month's averages at the
    // month's end.
    Arr2<float> qmonth{numComponents, maxsta};

    // The base flow of each node on days 1 to 31 of the month, cfs; slot
    // 32 the month's sum, then its average.  The days after the month's
    // last hold 0.
    Arr2<float> qvird{32, maxsta};

    // Days of the month on which the node's base flow had no data, and on
    // which each gage had no record.
    Arr1<std::int32_t> nodatad{maxsta};
    Arr1<std::int32_t> nogage{maxrun};

    // The scratch records of the step, gage by gage: the fourteen
    // components in acre-feet over the step.
    Arr2<float> qrec{numComponents, maxrun};

    // The number of the last scratch record written.
    std::int32_t irec = 0;

    // The river nodes in network order, every node before the node below
    // it (norder of them, set at the start of the run), and the sums of a
    // term over each node and every node above it.
    std::int32_t norder = 0;
    Arr1<std::int32_t> iorder{maxsta};
    Arr1<float> qcum{maxsta};
    // A term of the step at the nodes where it arises, to be cumulated.
    Arr1<float> qown{maxsta};
};

TAVI_BLOCK(Vir3, vir3)

}  // namespace tav
