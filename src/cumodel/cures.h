// Block cures: the monthly results of every structure and year, acre-feet.
// Slots 1-12 are the months; slots 13 and 14 hold yearly values where the
// step that writes them says so.  -999 marks a missing month.
#pragma once

#include "cumodel/block.h"
#include "cumodel/limits.h"
#include "cumodel/table.h"

namespace cu {

struct Cures {
    Tab<float, maxbas, maxyr, nslot> etpot;   // potential crop evapotranspiration
    Tab<float, maxbas, maxyr, nslot> effppt;  // effective precipitation
    Tab<float, maxbas, maxyr, nslot> iwrcu;   // irrigation water requirement, the source of *.ddc
    Tab<float, maxbas, maxyr, 12> iwrcpy;     // its copy that the water budget may change
    Tab<float, maxbas, maxyr, nslot> wslcu;   // water-supply-limited consumptive use
    Tab<float, maxbas, maxyr, nslot> divsup;  // surface-water supply (historic diversions)
    Tab<float, maxbas, maxyr, 12> gwpump;     // ground-water pumping
};
CU_BLOCK(Cures, cures)

}  // namespace cu
