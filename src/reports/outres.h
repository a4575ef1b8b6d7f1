#pragma once

namespace tav {

// The reservoir summary *.xre (unit 34): for every reservoir switched on, a
// page of its total and one of each account, with its water rights on the
// total page, and by year a table of the monthly storage accounting and its
// annual total.  Reads *.b44.
void outres();

}  // namespace tav
