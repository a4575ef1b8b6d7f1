// The crop coefficients of the daily methods, day by day through a
// parcel's season from planting day s to harvest day e.
#pragma once

namespace cu {

// Methods 3 and 5: dlywork.kcday of every season day of crop c.  Alfalfa
// follows its three cutting periods (and the third again after them),
// grass pasture one curve over the season, every other crop its curve to
// full cover and then its days after it.
void kcdaily(int c, int s, int e);

// The n days from day s + o on (none past e) on the 11 points from j0 of
// crop c's curve: in percent of the n days (kccut) or in days (kcdays).
// A segment of no width is passed over; past the last point the last
// coefficient holds.  kccut stops the run on a coefficient of 0 from its
// second day on (a crop without a curve).
void kccut(int c, int n, int j0, int o, int s, int e);
void kcdays(int c, int n, int j0, int o, int s, int e);

// Method 4: the coefficient of crop c on day k of the season planted on
// day s, from its initial, full-cover and end-of-season coefficients at
// its days after planting.
float kcmh(int c, int k, int s);

}  // namespace cu
