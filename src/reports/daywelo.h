#pragma once

namespace tav {

// The daily well structure summary *.xwy (unit 37): for every well
// structure (or each one requested), a page with its water rights, then
// month by month a line a day of its values and the month line (their mean
// where the daily unit is a flow, else their total).  Reads the daily well
// records *.b65.
void daywelo();

}  // namespace tav
