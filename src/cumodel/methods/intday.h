// Temperature and daylight of a month the season covers only in part:
// taken at the middle of the days in season and prorated by their number.
#pragma once

namespace cu {

struct Partial {
    float t = 0;  // temperature at the middle of the days in season, degrees F; -999 when missing
    float p = 0;  // daylight percent of those days
};

// Interpolated between the middles of months j - 1 and j of year index y
// at the date (month, day), which lies between them; the daylight prorated
// by `days` of the date's month.  Before the middle of January there is no
// month to interpolate from: January's own values.
Partial intday(int j, int y, int days, int month, int day);

// The month of year index y whose `days` season days have their middle on
// (month, day): a middle on a mid-month day takes that month whole;
// otherwise intday towards the first mid-month day after it, among the
// first `vmax` months.  A middle after the last of them stops the run with
// numbered error 99.
Partial partmon(int y, int days, int month, int day, int vmax);

}  // namespace cu
