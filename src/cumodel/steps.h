// The steps of a run whose readers, methods and writers are still to
// come.  Each stops the run with one line saying that it is not built yet;
// a step that is built moves to a file of its own.
#pragma once

namespace cu {

void wsupsum();   // farm water budget
void cusum();     // consumptive-use summaries
void supsum(int i);  // water-supply summary of structure i
void wrddc();     // consumptive water requirement for tavilent (*.ddc)
void wrgwp();     // ground-water pumping for tavilent (*.gwp)

}  // namespace cu
