// The winter precipitation carried over into the soil: what falls on a
// parcel between one year's harvest and the next year's planting, times
// the carry-over efficiency, added month by month to cures.wco (acre-feet).
#pragma once

namespace cu {

// The two ways of counting the winter days.
enum class Wcomode {
    daily = 1,    // the days of the structure's daily precipitation
    monthly = 2,  // the structure's monthly precipitation, prorated in the harvest and planting months
};

// Years 2 to the last of structure i.
void wcoyrs(Wcomode mode, int i);

// Year index y of structure i (nothing for the first year): the winter
// after the harvests of year y - 1 into that year's months, and the one
// before the plantings of year y into its months.  A month whose
// precipitation is missing becomes -999.  February follows the calendar
// year being converted.
void wintco(Wcomode mode, int i, int y);

}  // namespace cu
