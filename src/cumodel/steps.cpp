#include "cumodel/steps.h"

#include "cumodel/cumsg.h"

namespace cu {


}  // namespace cu
