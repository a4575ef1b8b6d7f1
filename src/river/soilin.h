// Soil-moisture intake of one land category of a structure.
#pragma once

#include <cstdint>

namespace tav {

// The water the category could have used (cupot - cuact, cfs) goes into the
// soil up to its free space: (awcr - soils) af, times the category's share
// area / areaT of the land when ishare is not 0.  tosoil (cfs) and soils
// (af, by fac) receive the intake; an excess or a space too small to count
// (0.001 cfs, 0.001 cfs over the step) leaves both untouched.
void soilin(std::int32_t ishare, float awcr, float& soils, float area, float areaT, float cupot, float cuact,
            float& tosoil, float fac);

}  // namespace tav
