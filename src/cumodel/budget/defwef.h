// The efficiency files for tavilent: each structure's monthly system
// efficiency of its surface-water diversion (*.def, diversions alone or
// with ground water) and application efficiency of its ground water
// (*.wef, with ground water), from its average year, in the free format of
// tavilent's station files.
#pragma once

namespace cu {

// At the start of a call of the budget, when the hand-over switch asks for
// them: the files (kept where a presimulation left them) and their comment
// block.
void wefopen();
// Structure i's records, its averages formed.
void wefrec(int i);
// At the end of the final call.
void wefclose();

}  // namespace cu
