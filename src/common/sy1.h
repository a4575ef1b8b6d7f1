// Block sy1: calendar tables of the study year.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Sy1 {
    Arr1<std::int32_t> mthday{12};  // days of each month, in year-type order
    Arr1<std::int32_t> iyrmo{13};   // calendar year of each month (13: the study year)
    Arr1<std::int32_t> imomo{13};   // calendar month of each month (13: 13)

    // Station names as six 4-character words (see words.h).
    Arr2<io::Text<4>> stanam{6, maxsta};  // river nodes
    Arr2<io::Text<4>> runnam{6, maxrun};  // stream gages
    Arr2<io::Text<4>> ifrnam{6, maxifr};  // instream-flow stations
    Arr2<io::Text<4>> divnam{6, maxdiv};  // diversion structures
    Arr2<io::Text<4>> resnam{6, maxres};  // reservoirs, as read
    Arr2<io::Text<4>> plnam6{6, maxplan}; // plans
};

TAVI_BLOCK(Sy1, sy1)

}  // namespace tav
