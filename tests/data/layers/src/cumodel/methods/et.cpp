#include "cumodel/methods/et.h"
#include "cumodel/data/cu.h"
#include "common/common.h"
#include "cumodel/budget/bud.h"
