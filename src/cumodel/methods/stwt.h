// A structure's climate from its weighted climate stations.
#pragma once

namespace cu {

// Structure i's monthly mean temperature in year index y, month m: the sum
// over its stations of (the station's temperature + the structure's
// orographic adjustment) x the temperature weight.  Missing (-999) when a
// station with a weight lacks the month.
float sttemp(int i, int y, int m);

// Its monthly precipitation: the sum of the station's precipitation x the
// precipitation weight x the orographic factor; missing the same way.
float stprec(int i, int y, int m);

}  // namespace cu
