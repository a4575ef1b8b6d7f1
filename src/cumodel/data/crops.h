// Block crops: the crops of *.cch, c = 1 .. ncrop in file order.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

struct Crops {
    std::int32_t ncrop = 0;                     // crops
    std::int32_t iwheat = 0;                    // the crop named WHEAT_FALL, 0 when none
    io::Arr1<io::Text<30>> cpname{maxcrop};     // names
    io::Arr1<io::Text<15>> cpsoil{maxcrop};     // soil text of the input summary
    io::Arr1<std::int32_t> cpord{maxcrop};      // the crop's own number (its position)
    io::Arr1<std::int32_t> cpplm{maxcrop};      // earliest planting month
    io::Arr1<std::int32_t> cppld{maxcrop};      // and day
    io::Arr1<std::int32_t> cphvm{maxcrop};      // latest harvest month
    io::Arr1<std::int32_t> cphvd{maxcrop};      // and day
    io::Arr1<std::int32_t> cpcut1{maxcrop};     // days to the first cutting
    io::Arr1<std::int32_t> cpmxln{maxcrop};     // longest season, days
    io::Arr1<float> cpspt{maxcrop};             // spring temperature threshold, degrees F
    io::Arr1<float> cpfat{maxcrop};             // fall temperature threshold, degrees F
    io::Arr1<float> cpmad{maxcrop};             // management allowable depletion, percent
    io::Arr1<float> cprtd{maxcrop};             // root depth, feet
    io::Arr1<float> cpawc{maxcrop};             // available water capacity
    io::Arr1<float> cpapd{maxcrop};             // application depth, inches
    io::Arr1<std::int32_t> cpsfm{maxcrop};      // planting-date method: 0 temperature, 1 frost-date set 1, 2 set 2
    io::Arr1<std::int32_t> cpffm{maxcrop};      // harvest-date method, the same codes
    io::Arr1<std::int32_t> cpcut2{maxcrop};     // days of the second cutting (alfalfa)
    io::Arr1<std::int32_t> cpcut3{maxcrop};     // days of the third cutting (alfalfa)
    io::Arr1<std::int32_t> ckind{maxcrop};      // coefficient curve: 0 none, 1 by date, 2 by season percent
};
TAVI_BLOCK(Crops, crops)

}  // namespace cu
