// The input summary (*.sum).
#pragma once

namespace cu {

// Creates the summary, which stays open to the end of the run, and writes
// what the run has read: its period and methods, the project's crops year
// by year and the crop data (by structure when the summary switch is not
// 0).  In a Blaney-Criddle run it also reads the monthly climate of the
// stations (the only reader of their values) and writes each station's
// weather block and the stations' weights of every structure.
void insum();

}  // namespace cu
