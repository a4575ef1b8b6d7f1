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
    Arr1<io::Text<12>> cdivid{maxdiv};  // diversion structure IDs
    Arr1<io::Text<12>> cresid{maxres};  // reservoir IDs
    Arr1<io::Text<12>> cownam{maxown};  // reservoir account (owner) names
    Arr1<io::Text<12>> cresev{maxevc};  // evaporation stations of the reservoirs
    Arr1<io::Text<12>> crespr{maxprc};  // precipitation stations of the reservoirs
    Arr1<io::Text<12>> cplnid{maxplan}; // plan IDs
    Arr1<io::Text<12>> crifid{maxfrr};  // instream-flow right IDs
    Arr1<io::Text<12>> crrsid{maxrsr};  // reservoir right IDs
    Arr1<io::Text<12>> cridid{maxdvr};  // diversion right IDs
    Arr1<io::Text<12>> copid{maxrsr};   // operating rule of an out-of-priority reservoir right
    Arr1<io::Text<12>> corid{maxopr};   // operating rule IDs
    Arr1<io::Text<12>> cprsta{maxpre};  // precipitation stations, in the order of their file
    Arr1<io::Text<12>> cevsta{maxeva};  // evaporation stations, in the order of their file
    Arr1<io::Text<12>> cdlyid{maxdly};  // delay table IDs of the character form
};

TAVI_BLOCK(Cid, cid)

}  // namespace tav
