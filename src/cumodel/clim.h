// Block clim: the climate stations of *.cli, k = 1 .. nwsta.
#pragma once

#include <cstdint>

#include "cumodel/block.h"
#include "cumodel/limits.h"
#include "cumodel/table.h"
#include "io/text.h"

namespace cu {

struct Clim {
    std::int32_t nwsta = 0;               // stations
    Tab<io::Text<12>, maxwsta> wsid;      // identifiers
    Tab<float, maxwsta> wslat;            // latitude, degrees north
    Tab<float, maxwsta> wselv;            // elevation: feet, metres for the daily methods
    Tab<float, maxdsta> wstht, wswht;     // temperature and wind measurement heights, metres (daily methods)
};
CU_BLOCK(Clim, clim)

}  // namespace cu
