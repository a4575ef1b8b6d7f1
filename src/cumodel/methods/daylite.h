// The percent of the year's daylight hours that falls in each month, by
// latitude.
#pragma once

#include <string_view>

#include "io/array.h"

namespace cu {

// The twelve percentages at latitude `lat` (degrees north), interpolated
// in the table of the even latitudes 0 to 64.  A latitude outside the
// table stops the run with numbered error 59, after a line naming `who`
// (the structure or station whose latitude it is).
void daylite(float lat, io::Arr1<float>& p, std::string_view who);

}  // namespace cu
