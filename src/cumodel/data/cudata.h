// The whole data of drumlex: every block, and resetData() that returns
// them all to the start of a run.
//
// A block is one struct whose member initializers are its state at the
// start of a run, declared with TAVI_BLOCK (io/block.h); its tables are the
// 1-based, column-major arrays of io/array.h, sized from limits.h.
#pragma once

#include "cumodel/data/acre.h"
#include "cumodel/data/bcwork.h"
#include "cumodel/data/budin.h"
#include "cumodel/data/clim.h"
#include "cumodel/data/consts.h"
#include "cumodel/data/crops.h"
#include "cumodel/data/cures.h"
#include "cumodel/data/dlyclim.h"
#include "cumodel/data/dlyref.h"
#include "cumodel/data/dlywork.h"
#include "cumodel/data/files.h"
#include "cumodel/data/frost.h"
#include "cumodel/data/kbc.h"
#include "cumodel/data/kpm.h"
#include "cumodel/data/limits.h"
#include "cumodel/data/opts.h"
#include "cumodel/data/oth.h"
#include "cumodel/data/runid.h"
#include "cumodel/data/season.h"
#include "cumodel/data/soil.h"
#include "cumodel/data/stclim.h"
#include "cumodel/data/strs.h"
#include "cumodel/data/wrdat.h"
#include "cumodel/data/wsbud.h"
#include "cumodel/data/wsmon.h"
#include "cumodel/data/wsproj.h"

namespace cu {

// Every block back to the start of a run; a run starts from it, and so does
// every test.
void resetData();

}  // namespace cu
