// Block rchcom: the reach of each structure, as the data check assigns
// them (a reach named after the first two characters of the ID) for the
// reach reports.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Rchcom {
    Arr1<io::Text<12>> crchdiv{maxrchdiv};  // reach ID of each diversion structure
    Arr1<io::Text<12>> crchwel{maxdivw};    // reach ID of each well structure
};

TAVI_BLOCK(Rchcom, rchcom)

}  // namespace tav
