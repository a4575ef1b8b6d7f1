// The whole data of drumlex: every block, and resetData() that returns
// them all to the start of a run.
//
// A block is one struct whose member initializers are its state at the
// start of a run, declared with TAVI_BLOCK (io/block.h); its tables are the
// 1-based, column-major arrays of io/array.h, sized from limits.h.
#pragma once

#include "cumodel/acre.h"
#include "cumodel/bcwork.h"
#include "cumodel/budin.h"
#include "cumodel/clim.h"
#include "cumodel/consts.h"
#include "cumodel/crops.h"
#include "cumodel/cures.h"
#include "cumodel/dlyclim.h"
#include "cumodel/dlyref.h"
#include "cumodel/dlywork.h"
#include "cumodel/files.h"
#include "cumodel/frost.h"
#include "cumodel/kbc.h"
#include "cumodel/kpm.h"
#include "cumodel/limits.h"
#include "cumodel/opts.h"
#include "cumodel/oth.h"
#include "cumodel/runid.h"
#include "cumodel/season.h"
#include "cumodel/soil.h"
#include "cumodel/stclim.h"
#include "cumodel/strs.h"
#include "cumodel/wrdat.h"
#include "cumodel/wsbud.h"
#include "cumodel/wsmon.h"
#include "cumodel/wsproj.h"

namespace cu {

// Every block back to the start of a run; a run starts from it, and so does
// every test.
void resetData();

}  // namespace cu
