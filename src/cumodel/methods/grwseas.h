// The growing seasons of a structure's crop parcels: planting (or green-up)
// and harvest (or killing frost) as days of the year, in the season table.
#pragma once

namespace cu {

// Every study year of structure i, on a season table cleared first, so that
// a parcel a year lacks holds no dates of another structure.
void seasyrs(int i);

// The parcels of structure i in year index y: from the temperature
// thresholds or the frost dates their crops name, held between the earliest
// planting and the latest harvest and to the longest season; -999 for both
// dates when one cannot be found.
void grwseas(int i, int y);

}  // namespace cu
