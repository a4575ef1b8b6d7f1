// Block daycom: daily data, the daily calendar and the daily delay tables.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

namespace tav {

struct Daycom {
    std::int32_t imstr = 0;  // calendar month that begins the study year
    std::int32_t iday = 0;   // 1 in a daily run, 0 in a monthly one
    std::int32_t idaydem = 0;  // 1: daily surface-water demands from the monthly total
    std::int32_t idcyc = 0;    // slot of the current day in the daily rings
    std::int32_t idy = 0;      // day of the month in a daily run
    Arr1<std::int32_t> idays{maxrun};  // daily code of each stream gage
    Arr1<std::int32_t> idayi{maxifr};  // daily code of each instream-flow station
    Arr1<std::int32_t> idayd{maxdiv};  // daily code of each diversion structure
    Arr1<std::int32_t> idayr{maxres};  // daily code of each reservoir
    Arr1<std::int32_t> idayw{maxdivw}; // daily code of each well structure
    // Daily delay tables: percent of a return arriving on day j, j = 1 the
    // day of the diversion.
    Arr2<float> dlyratd{maxdld, maxdly};

    // Daily demands of the month by day, cfs (32: the month's average):
    // total, consumptive and irrigation water requirement, of the
    // diversion users and of the well structures.
    Arr2<float> diverd{32, maxuse};
    Arr2<float> diverird{32, maxuse};
    Arr2<float> diwrd{32, maxuse};
    Arr2<float> diverwd{32, maxdivw};
    Arr2<float> diverirwd{32, maxdivw};
    Arr2<float> diwrwd{32, maxdivw};
};

TAVI_BLOCK(Daycom, daycom)

}  // namespace tav
