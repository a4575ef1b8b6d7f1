// Block season: the growing season of every parcel and year of the
// structure being worked on, as days of the year; -999 when it cannot be
// found.  Rewritten for each structure.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Season {
    io::Arr2<std::int32_t> jbeg{maxparc, maxyr};  // planting (or green-up) day
    io::Arr2<std::int32_t> jend{maxparc, maxyr};  // harvest (or killing-frost) day
};
TAVI_BLOCK(Season, season)

}  // namespace cu
