// The Blaney-Criddle consumptive use of one structure in every study year.
#pragma once

namespace cu {

// Structure i, its climate (stclim), daylight and seasons ready: each
// parcel's monthly potential evapotranspiration, effective precipitation
// and irrigation water requirement, its block of the detail file (*.obc),
// and their sums over the parcels in acre-feet (cures.etpot, effppt,
// iwrcu, iwrcpy, soilcap); for subirrigated crops the scratch records of
// the water budget.
void bcstruc(int i);

// The elevation factor of sub-method `sub` in month m at `elev` feet: 1
// for the sub-methods without it; ten percent per 1000 metres for the
// sub-methods with elevation; for Pochop bluegrass its own factors of April
// to September, the months before April taking April's and those after
// September September's.
float elevfac(int sub, int m, float elev);

// The layout of a scratch record of a subirrigated crop: its slot among
// the subirrigated crops, the month's irrigation water requirement
// (acre-feet) and the parcel's area (acres).
inline constexpr const char* gtempfmt = "(i5,20f8.2)";

}  // namespace cu
