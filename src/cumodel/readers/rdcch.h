// The crop characteristics (*.cch).
#pragma once

namespace cu {

// Reads every crop in file order, its position its number: the name and
// 16 numbers, 18 for a crop whose name begins with ALFALFA (a cutting
// period of 0 days becomes 45, with a warning).  A crop cut short by the
// end of the file is dropped; more crops than the tables hold stop the run.
void rdcch();

}  // namespace cu
