// The method's records of the subirrigated crops, which the water budget
// carries into its tables.
#pragma once

namespace cu {

// Whether crop c is the subirrigated crop of slot l: the slot's five
// characters begin the crop's name.
bool subirr(int c, int l);

// Reads the scratch records of every structure and year, exactly as the
// method wrote them: for each parcel of a subirrigated crop a record of
// each month, then twelve empty records for each slot no parcel grows.
// A slot's month holds the requirement (missing when a parcel's is) and
// the acreage of all its parcels.
void gtread();

}  // namespace cu
