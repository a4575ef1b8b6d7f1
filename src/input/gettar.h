// Reservoir target contents: the minimum and the maximum content of each
// reservoir by month, read one year ahead so that the next year's targets
// are known in the current one.  A file holds two records per reservoir
// and year (minimum, then maximum) or one (the maximum; the minimum is 0).
#pragma once

namespace tav {

// After the file is opened (unit 77): whether it holds one record per
// reservoir and year.
void tarchk();

// The targets of the year (and in the first year those of the next), and
// the content of each reservoir at the end of the month before the year.
// firstYear: the call is for the first study year.
void taryr(bool firstYear);

}  // namespace tav
