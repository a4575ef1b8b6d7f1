// The detail file of the daily methods (*.opm, *.omh): every season day of
// every parcel, with its monthly and season totals.
#pragma once

namespace cu {

// The two title records, after the driver has opened the file.
void dlytitle();

// The lines of structure i in year index y whose climate is missing.
void dlymiss(int i, int y);

// Day d of parcel p (crop c) of structure i in year index y, its season
// from day s to day e: the heading at the season's start and at each
// month's, the day's line, and the month's total at its last season day
// and the season's at its end.
void dlyout(int p, int d, int c, int i, int y, int s, int e);

}  // namespace cu
