#include "cumodel/steps.h"

#include "cumodel/cumsg.h"

namespace cu {

void wsupsum() { notbuilt(17, "the farm water budget"); }
void cusum() { notbuilt(18, "the consumptive-use summaries"); }
void supsum(int) { notbuilt(18, "the water-supply summaries"); }
void wrddc() { notbuilt(19, "writing the consumptive water requirement (*.ddc)"); }
void wrgwp() { notbuilt(19, "writing the ground-water pumping (*.gwp)"); }

}  // namespace cu
