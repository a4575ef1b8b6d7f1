// Block cures: the monthly results of every structure and year, acre-feet.
// Slots 1-12 are the months; slots 13 and 14 hold yearly values where the
// step that writes them says so.  -999 marks a missing month.
#pragma once

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Cures {
    io::Arr3<float> etpot{maxbas, maxyr, nslot};   // potential crop evapotranspiration
    io::Arr3<float> effppt{maxbas, maxyr, nslot};  // effective precipitation
    io::Arr3<float> iwrcu{maxbas, maxyr, nslot};   // irrigation water requirement, the source of *.ddc
    io::Arr3<float> iwrcpy{maxbas, maxyr, 12};     // its copy that the water budget may change
    io::Arr3<float> wslcu{maxbas, maxyr, nslot};   // water-supply-limited consumptive use
    io::Arr3<float> divsup{maxbas, maxyr, nslot};  // surface-water supply (historic diversions)
    io::Arr3<float> gwpump{maxbas, maxyr, 12};     // ground-water pumping
    io::Arr2<float> soilcap{maxbas, maxyr};        // soil-moisture capacity of the structure's parcels
    io::Arr3<float> wco{maxbas, maxyr, 12};        // winter precipitation carried over into the soil
};
TAVI_BLOCK(Cures, cures)

}  // namespace cu
