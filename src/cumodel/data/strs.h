// Block strs: the structures of *.str, i = 1 .. nbasin in file order, with
// their climate stations.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

struct Strs {
    std::int32_t nbasin = 0;                       // structures
    io::Arr1<io::Text<40>> bas_id{maxbas};         // 1-12 identifier, 13-40 name
    io::Arr1<float> stlat{maxbas}, stelv{maxbas};  // latitude (degrees), elevation (feet)
    io::Arr1<float> awcr{maxbas};                  // available water capacity of the soil
    io::Arr2<float> twt{maxbas, maxwsta};          // temperature weight of station k
    io::Arr2<float> pwt{maxbas, maxwsta};          // precipitation weight of station k
    io::Arr2<float> toro{maxbas, maxwsta};         // degrees F added to station k's temperatures
    io::Arr2<float> poro{maxbas, maxwsta};         // factor on station k's precipitation (1 when read)
};
TAVI_BLOCK(Strs, strs)

}  // namespace cu
