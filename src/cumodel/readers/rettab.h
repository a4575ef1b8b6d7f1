// The return-flow pattern of each structure from the delay tables
// (*.dly) and their assignment to structures (*.dla).
#pragma once

namespace cu {

// Adds, for every assignment of a structure, its percentage of each table
// of the assigned identifier to rettab; an assignment to a table that
// *.dly lacks stops the run.
void rdrettab();

}  // namespace cu
