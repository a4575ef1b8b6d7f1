#pragma once

namespace tav {

// The daily reservoir summary *.xry (unit 36): for every reservoir switched
// on (or each one requested), a page of its total and one of each account,
// then month by month a line a day of the record's values and the month
// line: the first day's initial storage, the last day's content, -1 for
// the two limits, and the other values' mean where the daily unit is a
// flow, else their total.  Reads the daily reservoir records *.b50.
void dayreso();

}  // namespace tav
