// Block sy1: calendar tables of the study year.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"

namespace tav {

struct Sy1 {
    Arr1<std::int32_t> mthday{12};  // days of each month, in year-type order
    Arr1<std::int32_t> iyrmo{13};   // calendar year of each month (13: the study year)
    Arr1<std::int32_t> imomo{13};   // calendar month of each month (13: 13)
};

TAVI_BLOCK(Sy1, sy1)

}  // namespace tav
