#include "cumodel/steps.h"

#include "cumodel/cumsg.h"

namespace cu {

void chkdaily() { notbuilt(8, "checking the daily climate files"); }
void rddaily() { notbuilt(16, "reading the daily climate data"); }
void wxsum() { notbuilt(16, "the weather summary of the daily methods"); }
void etdaily() { notbuilt(16, "the daily evapotranspiration methods"); }

}  // namespace cu
