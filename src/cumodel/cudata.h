// The whole data of drumlex: every block, and resetData() that returns
// them all to the start of a run.
#pragma once

#include "cumodel/block.h"
#include "cumodel/limits.h"
#include "cumodel/table.h"

#include "cumodel/acre.h"
#include "cumodel/clim.h"
#include "cumodel/consts.h"
#include "cumodel/crops.h"
#include "cumodel/cures.h"
#include "cumodel/files.h"
#include "cumodel/frost.h"
#include "cumodel/opts.h"
#include "cumodel/runid.h"
#include "cumodel/season.h"
#include "cumodel/strs.h"
#include "cumodel/wrdat.h"
