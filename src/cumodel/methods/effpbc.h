// The monthly effective precipitation of one parcel in one year of the
// Blaney-Criddle method, in inches.
#pragma once

#include <cstdint>

namespace cu {

// The storage factor f(D) of the SCS method for a net application depth
// of d inches.
float scsfd(float d);

// The SCS (TR21) effective rain of a month with p inches of rain and ew
// inches of evapotranspiration over the whole month, storage factor fd.
float scsre(float p, float ew, float fd);

// A partial month's evapotranspiration e as a whole month's: month m of
// the season with n1 days in its first month m1 and d2 in its last m2.
float wholemon(float e, int m, int m1, std::int32_t n1, int m2, int d2);

// The share r of a month's effective rain that falls in the season days of
// month m, the season beginning on day d1 of month m1 and ending on day d2
// of month m2.
float seasfrac(float r, int m, int m1, int d1, int m2, int d2);

// bcwork.re(., k) of parcel k in year index y from its potential
// evapotranspiration bcwork.etp(., k) and the structure's precipitation,
// by the method of ieffp: 1 SCS, 2 the whole precipitation, any other none.
// The season begins on day d1 of month m1 with n1 days in it and ends on
// day d2 of month m2; `depth` is the crop's application depth, inches.  A
// negative precipitation above -998 counts as 0 in the structure's table.
void effpbc(int y, int k, std::int32_t n1, int m1, int d1, int m2, int d2, float depth);

}  // namespace cu
