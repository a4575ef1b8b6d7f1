// The checks of the monthly climate files before a monthly method runs:
// calendar years, the same stations as *.cli in the first year, and the
// whole study period.  Their values are read later, by the input summary.
#pragma once

namespace cu {

void tmpchk();  // monthly temperature (*.tmp)
void pptchk();  // monthly precipitation (*.ppt)

}  // namespace cu
