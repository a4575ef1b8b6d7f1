#include "river/soilin.h"

#include <algorithm>

namespace tav {

void soilin(std::int32_t ishare, float awcr, float& soils, float area, float areaT, float cupot, float cuact,
            float& tosoil, float fac) {
    const float excess = std::max(cupot - cuact, 0.0f);
    if (excess <= 0.001f) return;
    // A category's share of a structure without land has no room of its own.
    const float share = ishare == 0 ? 1.0f : (areaT > 0 ? area / areaT : 0.0f);
    const float space = std::max((awcr - soils) * share, 0.0f);
    if (space <= 0.001f / fac) return;
    tosoil = std::min(space, excess * fac) / fac;
    soils += tosoil * fac;
}

}  // namespace tav
