// Block daycom: daily data and the daily calendar.
#pragma once

#include <cstdint>

#include "common/block.h"

namespace tav {

struct Daycom {
    std::int32_t imstr = 0;  // calendar month that begins the study year
};

TAVI_BLOCK(Daycom, daycom)

}  // namespace tav
