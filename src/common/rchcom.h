// Block rchcom: the reach of each structure, as the data check assigns
// them (a reach named after the first two characters of the ID) for the
// reach reports, or as the reach file of a report run gives them.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Rchcom {
    Arr1<io::Text<12>> crchdiv{maxrchdiv};  // reach ID of each diversion structure
    Arr1<io::Text<12>> crchwel{maxdivw};    // reach ID of each well structure
    // The reaches of the reach file a report run read, each once, for the
    // diversion and for the well structures; one place more for the
    // consumptive-use report's "Reach_NA".
    Arr1<io::Text<12>> rchdiv{maxrch + 1};
    Arr1<io::Text<12>> rchwel{maxrch + 1};
};

TAVI_BLOCK(Rchcom, rchcom)

}  // namespace tav
