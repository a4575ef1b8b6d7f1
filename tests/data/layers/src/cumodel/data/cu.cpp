#include "io/units.h"
#include "cu.h"
#include "../methods/et.h"
