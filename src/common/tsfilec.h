// Block tsfilec: annual time-series data.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Tsfilec {
    std::int32_t itsfile = 0;  // annual time-series file: 0 off, -1 skipped, > 0 on
};

TAVI_BLOCK(Tsfilec, tsfilec)

}  // namespace tav
