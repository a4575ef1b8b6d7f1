// Block strs: the structures of *.str, i = 1 .. nbasin in file order, with
// their climate stations.
#pragma once

#include <cstdint>

#include "cumodel/block.h"
#include "cumodel/limits.h"
#include "cumodel/table.h"
#include "io/text.h"

namespace cu {

struct Strs {
    std::int32_t nbasin = 0;                 // structures
    Tab<io::Text<40>, maxbas> bas_id;        // 1-12 identifier, 13-40 name
    Tab<float, maxbas> stlat, stelv;         // latitude (degrees), elevation (feet)
    Tab<float, maxbas> awcr;                 // available water capacity of the soil
    Tab<float, maxbas, maxwsta> twt, pwt;    // temperature and precipitation weight of station k
    Tab<float, maxbas, maxwsta> toro;        // degrees F added to station k's temperatures
    Tab<float, maxbas, maxwsta> poro;        // factor on station k's precipitation (1 when read)
};
CU_BLOCK(Strs, strs)

}  // namespace cu
