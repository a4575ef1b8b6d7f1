#include "cumodel/program/steps.h"

#include "cumodel/frame/cumsg.h"

namespace cu {


}  // namespace cu
