// The input summary (*.sum).
#pragma once

namespace cu {

// Creates the summary, which stays open to the end of the run.  In a
// Blaney-Criddle run it reads the monthly climate of the stations (the
// only reader of their values) and writes each station's weather block.
void insum();

}  // namespace cu
