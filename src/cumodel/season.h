// Block season: the growing season of every parcel and year of the
// structure being worked on, as days of the year; -999 when it cannot be
// found.  Rewritten for each structure.
#pragma once

#include <cstdint>

#include "cumodel/block.h"
#include "cumodel/limits.h"
#include "cumodel/table.h"

namespace cu {

struct Season {
    Tab<std::int32_t, maxparc, maxyr> jbeg;  // planting (or green-up) day
    Tab<std::int32_t, maxparc, maxyr> jend;  // harvest (or killing-frost) day
};
CU_BLOCK(Season, season)

}  // namespace cu
