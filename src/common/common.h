// The whole data model of tavilent.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"

#include "common/charx.h"
#include "common/daycom.h"
#include "common/filenum.h"
#include "common/ind.h"
#include "common/names.h"
#include "common/parmcom.h"
#include "common/sy1.h"
#include "common/sy1c.h"
