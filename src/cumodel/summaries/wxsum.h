// The weather summary of the daily methods in the input summary (*.sum).
#pragma once

namespace cu {

// For every climate station the monthly means of its daily mean
// temperature, solar radiation, vapour pressure (methods 3 and 5) and wind
// and its monthly totals of rain (with a daily precipitation file), by
// study year when the summary switch is 1, then the matrix of every
// structure's station weights.  A missing day leaves its month and the
// rest of its year out.  Appends to the open summary.
void wxsum();

}  // namespace cu
