// Block bcwork: the Blaney-Criddle work of one year of the structure being
// worked on, month by parcel: the factors, and the results in inches.
// Rewritten for each structure and year.
#pragma once

#include <cstdint>

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"

namespace cu {

struct Bcwork {
    // Consumptive-use factor t x p / 100, climatic and crop coefficient;
    // 0 outside the season, -999 when missing.
    io::Arr2<float> f{12, maxparc}, kt{12, maxparc}, kc{12, maxparc};
    // Annual crops: days from planting to the middle of the month's days in
    // season, and the percent of the season at that point.
    io::Arr2<std::int32_t> days{12, maxparc}, pct{12, maxparc};
    // Potential evapotranspiration, effective precipitation, irrigation
    // water requirement.
    io::Arr2<float> etp{12, maxparc}, re{12, maxparc}, iwr{12, maxparc};
    // Season totals of the three.
    io::Arr1<float> etpsum{maxparc}, resum{maxparc}, iwrsum{maxparc};
    // Temperature and daylight of the first and of the last month as used.
    io::Arr1<float> t1{maxparc}, p1{maxparc}, t2{maxparc}, p2{maxparc};
    // The season as dates: first month and day, last month and day, and
    // the days of the season in its first month.
    io::Arr1<std::int32_t> m1{maxparc}, d1{maxparc}, m2{maxparc}, d2{maxparc}, n1{maxparc};
};
TAVI_BLOCK(Bcwork, bcwork)

}  // namespace cu
