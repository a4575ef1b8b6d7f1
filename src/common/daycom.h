// Block daycom: daily data and the daily calendar.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Daycom {
    std::int32_t imstr = 0;  // calendar month that begins the study year
    std::int32_t iday = 0;   // 1 in a daily run, 0 in a monthly one
};

TAVI_BLOCK(Daycom, daycom)

}  // namespace tav
