// The water supply of the structures in the input summary (*.sum), at the
// end of a run with a water supply.
#pragma once

namespace cu {

// Structure i's supply: with the summary switch 0 one row of monthly means
// in a table of all structures (its heading before structure 1, its last
// line after the last), otherwise the structure's own table.
void supsum(int i);

// Structure i's table: every study year by month with its total, and the
// mean row.  A year with a missing month has no total and stays out of the
// mean total; its other months count in their means.
void supptab(int i);

}  // namespace cu
