// Block budin: what the farm water budget takes from the irrigation
// practice (*.ipy), the pumping capacity (*.pvh) and the drain and
// tailwater supply (*.dra) of every structure and year.  Rows past the
// study years (maxyr + 1) take the study-period averages of the budget.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Budin {
    // Efficiencies, fractions.
    io::Arr2<float> ceff{maxbas, maxyr + 1};   // conveyance
    io::Arr2<float> fleff{maxbas, maxyr + 1};  // flood application (the maximum)
    io::Arr2<float> seff{maxbas, maxyr + 1};   // sprinkler application
    // The irrigated land by water source and method, acres; the four add up
    // to t_area.
    io::Arr2<float> swflac{maxbas, maxyr};    // surface water only, flood
    io::Arr2<float> swspac{maxbas, maxyr};    // surface water only, sprinkler
    io::Arr2<float> swgwflac{maxbas, maxyr};  // surface and ground water, flood
    io::Arr2<float> swgwspac{maxbas, maxyr};  // surface and ground water, sprinkler
    io::Arr2<float> fgw{maxbas, maxyr};       // share of t_area with ground water
    io::Arr2<float> fspr{maxbas, maxyr};      // share of t_area under sprinklers
    io::Arr2<float> effsw{maxbas, maxyr + 1};  // application efficiency of surface water, by acreage
    io::Arr2<float> effgw{maxbas, maxyr + 1};  // of ground water
    io::Arr2<std::int32_t> GMODE{maxbas, maxyr};  // 1 ground water first on sprinklers, 2 surface water
                                                  // first, 3 surface water of the sprinklers to recharge
    io::Arr2<std::int32_t> ipyok{maxbas, maxyr};  // the year has its *.ipy line

    // Monthly, acre-feet; slots 13 and 14 are the budget's yearly values.
    io::Arr3<float> gwcap{maxbas, maxyr, nslot};       // ground water the wells can pump
    io::Arr3<float> drnsup{maxbas, maxyr + 1, nslot};  // drain and tailwater supply
    io::Arr1<std::int32_t> pvhok{maxbas};  // the structure has pumping records: pump them in full
    io::Arr1<std::int32_t> drnok{maxbas};  // the structure has drain or tailwater supply
};
TAVI_BLOCK(Budin, budin)

}  // namespace cu
