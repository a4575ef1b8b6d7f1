// Block clim: the climate stations of *.cli, k = 1 .. nwsta.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

struct Clim {
    std::int32_t nwsta = 0;                // stations
    io::Arr1<io::Text<12>> wsid{maxwsta};  // identifiers
    io::Arr1<float> wslat{maxwsta};        // latitude, degrees north
    io::Arr1<float> wselv{maxwsta};        // elevation: feet, metres for the daily methods
    // Temperature and wind measurement heights, metres (daily methods).
    io::Arr1<float> wstht{maxdsta}, wswht{maxdsta};
};
TAVI_BLOCK(Clim, clim)

}  // namespace cu
