// Block soilc: soil moisture.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Soilc {
    float soild = 0;           // soil-moisture depth of the control file
    std::int32_t isoil = 0;    // soil moisture: 0 off, -1 skipped, 1 on
    std::int32_t isoilw = 0;   // 1 once the run's log holds the warning of soil above capacity
    Arr1<float> soils{maxdiv};    // soil-moisture content of each structure, af
    Arr1<float> awcr{maxdiv};     // its capacity, af
    Arr1<float> soilx{maxdiv};    // taken into the soil by the last diversion, cfs
    Arr1<float> soilx2{maxdiv};   // taken from the soil in the step, cfs
    Arr1<float> soilsw{maxdivw};  // the same of the well-only structures
    Arr1<float> awcrw{maxdivw};
    Arr1<float> soilxw{maxdivw};
    Arr1<float> soilx2w{maxdivw};
    // Available water capacity per unit of depth and area, as the soil file
    // gives it.
    Arr1<float> awcd{maxdiv};
    Arr1<float> awcdw{maxdivw};
};

TAVI_BLOCK(Soilc, soilc)

}  // namespace tav
