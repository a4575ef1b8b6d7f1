// Block oth: the counties of the other-uses file (*.oth), j = 1 .. ncnty
// in file order, and the project totals of the nine other-use categories.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

// The categories, in the order each county gives and the report shows them.
constexpr int nothcat = 9;
enum Othcat : int { clvs = 1, cstk, cres, cmun, cmin, cther, cexp, cfw, crec };

struct Oth {
    std::int32_t ncnty = 0;                    // counties
    io::Arr1<io::Text<10>> cnty{maxcty};       // names
    io::Arr1<std::int32_t> ihuc{maxcty};       // HUC codes; every one must be 0
    std::int32_t oyr1 = 0, oyr2 = 0;           // first and last year of the file's yearly lines
    io::Arr1<float> pctday{12};                // percentage of the year's daylight in each month
    io::Arr3<float> prjtot{maxyr, 12, nothcat};  // project total of study year, month, category, acre-feet
    // 1 where the climate method of county j's stock ponds (1) or
    // reservoirs (2) had no daylight percentages to work with.
    io::Arr2<std::int32_t> nodayl{maxcty, 2};
};
TAVI_BLOCK(Oth, oth)

}  // namespace cu
