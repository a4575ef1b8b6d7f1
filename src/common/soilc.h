// Block soilc: soil moisture.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Soilc {
    float soild = 0;           // soil-moisture depth of the control file
    std::int32_t isoil = 0;    // soil moisture: 0 off, -1 skipped, 1 on
};

TAVI_BLOCK(Soilc, soilc)

}  // namespace tav
