// The steps of a run whose readers, methods and writers are still to
// come.  Each stops the run with one line saying that it is not built yet;
// a step that is built moves to a file of its own.
#pragma once

namespace cu {

void chkdaily();  // daily climate files
void rddaily();   // daily climate data
void wxsum();     // weather summary of the daily methods
void etdaily();   // daily methods
void wsupsum();   // farm water budget
void cusum();     // consumptive-use summaries
void supsum(int i);  // water-supply summary of structure i
void wrddc();     // consumptive water requirement for tavilent (*.ddc)
void wrgwp();     // ground-water pumping for tavilent (*.gwp)

}  // namespace cu
