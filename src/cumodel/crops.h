// Block crops: the crops of *.cch, c = 1 .. ncrop in file order.
#pragma once

#include <cstdint>

#include "cumodel/block.h"
#include "cumodel/limits.h"
#include "cumodel/table.h"
#include "io/text.h"

namespace cu {

struct Crops {
    std::int32_t ncrop = 0;                 // crops
    std::int32_t iwheat = 0;                // the crop named WHEAT_FALL, 0 when none
    Tab<io::Text<30>, maxcrop> cpname;      // names
    Tab<io::Text<15>, maxcrop> cpsoil;      // soil text of the input summary
    Tab<std::int32_t, maxcrop> cpord;       // the crop's own number (its position)
    Tab<std::int32_t, maxcrop> cpplm, cppld;  // earliest planting month and day
    Tab<std::int32_t, maxcrop> cphvm, cphvd;  // latest harvest month and day
    Tab<std::int32_t, maxcrop> cpcut1;      // days to the first cutting
    Tab<std::int32_t, maxcrop> cpmxln;      // longest season, days
    Tab<float, maxcrop> cpspt, cpfat;       // spring and fall temperature thresholds, degrees F
    Tab<float, maxcrop> cpmad;              // management allowable depletion, percent
    Tab<float, maxcrop> cprtd;              // root depth, feet
    Tab<float, maxcrop> cpawc;              // available water capacity
    Tab<float, maxcrop> cpapd;              // application depth, inches
    Tab<std::int32_t, maxcrop> cpsfm, cpffm;  // planting and harvest date method: 0 temperature,
                                              // 1 frost-date set 1, 2 set 2
    Tab<std::int32_t, maxcrop> cpcut2, cpcut3;  // days of the second and third cutting (alfalfa)
    Tab<std::int32_t, maxcrop> ckind;       // coefficient curve: 0 none, 1 by date, 2 by season percent
};
CU_BLOCK(Crops, crops)

}  // namespace cu
