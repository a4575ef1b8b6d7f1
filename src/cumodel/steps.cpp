#include "cumodel/steps.h"

#include "cumodel/cumsg.h"

namespace cu {

void wsupsum() { notbuilt(17, "the farm water budget"); }

}  // namespace cu
