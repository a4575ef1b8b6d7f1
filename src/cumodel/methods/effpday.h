// The effective precipitation of the daily methods: day by day (ieffp 3,
// 4, 5) or, at the end of each season month, from the month's rain and
// requirement (ieffp 1 SCS, 2 USBR).
#pragma once

namespace cu {

// The effective part (inches) of the parcel's rain on day d
// (dlywork.prcpday): all of it up to effpar(1) (3), effpar(1) times it
// (4), or what the SCS curve number of the day's antecedent class leaves
// of it (5); 0 below 3.  Another method stops with numbered error 99.
float effpday(int d);

// The curve numbers of method 5 must lie above 0 and at most 100; others
// stop the run.
void cnchk();

// Month m of parcel p: dlywork.epmon(p, m) from its requirement cupm(p, m)
// and the rain of its season days strprc(m), for the season from day d1
// of month m1 (n1 days in that month) to day d2 of month m2 and the crop's
// application depth (inches); -999 when an input is missing.
void effpmon(int p, int m, int n1, int m1, int d1, int m2, int d2, float depth);

}  // namespace cu
