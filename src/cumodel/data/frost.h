// Block frost: the temperature-weighted frost dates of each structure and
// year, as days of the year; -999 where a weighted station lacks the date.
#pragma once

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Frost {
    io::Arr2<float> fdspr1{maxbas, maxyr}, fdfal1{maxbas, maxyr};  // spring and fall date of frost-date set 1
    io::Arr2<float> fdspr2{maxbas, maxyr}, fdfal2{maxbas, maxyr};  // the same of set 2
};
TAVI_BLOCK(Frost, frost)

}  // namespace cu
