// Block cid: identifiers of the stations, left-justified.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Cid {
    Arr1<io::Text<12>> cstaid{maxsta};  // river node IDs, as read
    Arr1<io::Text<12>> cstand{maxsta};  // ID of the node downstream, blank for an outlet
    Arr1<io::Text<12>> crisid{maxrun};  // stream gage IDs
    Arr1<io::Text<12>> cifsid{maxifr};  // instream-flow station IDs
};

TAVI_BLOCK(Cid, cid)

}  // namespace tav
