// Block frost: the temperature-weighted frost dates of each structure and
// year, as days of the year; -999 where a weighted station lacks the date.
#pragma once

#include "cumodel/block.h"
#include "cumodel/limits.h"
#include "cumodel/table.h"

namespace cu {

struct Frost {
    Tab<float, maxbas, maxyr> fdspr1, fdfal1;  // spring and fall date of frost-date set 1
    Tab<float, maxbas, maxyr> fdspr2, fdfal2;  // the same of set 2
};
CU_BLOCK(Frost, frost)

}  // namespace cu
