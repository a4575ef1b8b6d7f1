// The Blaney-Criddle factors of one parcel in one year: f, kt and kc of
// every month of its season (bcwork, parcel k), for a perennial crop from
// its curve by date and for an annual crop from its curve by season.
#pragma once

#include <cstdint>

namespace cu {

// Perennial crop c of parcel k in year index y, season from day `start`
// (month m1, day d1) to day `end` (m2, d2).  Returns the days of the
// season in its first month.
std::int32_t bcperen(int c, int y, int k, std::int32_t start, std::int32_t end, int m1, int d1, int m2, int d2);

// Annual crop c: the same; a season longer than the crop's longest is
// shortened to it, which lowers `end` (but not m2 and d2).
std::int32_t bcannual(int c, int y, int k, std::int32_t start, std::int32_t& end, int m1, int d1, int m2, int d2);

}  // namespace cu
