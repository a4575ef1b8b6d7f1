#include "testkit/testkit.h"

#include "io/units.h"
#include "common/common.h"
