// Block dlyref: what the daily methods take from each climate station in
// the year being worked on, by station and day of the year; rewritten
// every year.
#pragma once

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Dlyref {
    io::Arr2<float> etref{maxdsta, ndoy};   // reference evapotranspiration, inches a day; -999 missing
    io::Arr2<float> stprcp{maxdsta, ndoy};  // precipitation of the complete station-days, inches; 0 else
    io::Arr2<float> stpprv{maxdsta, ndoy};  // the same of the year before (0 before the first year)
    io::Arr2<float> stmtmp{maxdsta, 12};    // monthly mean temperature, degrees F; -999 missing
};
TAVI_BLOCK(Dlyref, dlyref)

}  // namespace cu
