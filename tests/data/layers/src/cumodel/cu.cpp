#include "io/units.h"
#include "cumodel/cu.h"
#include "common/common.h"
