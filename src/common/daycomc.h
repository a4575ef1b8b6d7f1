// Block daycomc: the daily IDs of the stations.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Daycomc {
    Arr1<io::Text<12>> crunidy{maxrun};  // stream gages
    Arr1<io::Text<12>> cifridy{maxifr};  // instream-flow stations
    Arr1<io::Text<12>> cdividy{maxdiv};  // diversion structures
    Arr1<io::Text<12>> cresidy{maxres};  // reservoirs
    Arr1<io::Text<12>> cdividyw{maxdivw};  // well structures

    // The station IDs of the daily records of the month, by record, one
    // table per kind (daycom.qdxrun ...).
    Arr1<io::Text<12>> idsrun{maxrun};
    Arr1<io::Text<12>> idsdiv{maxdiv};
    Arr1<io::Text<12>> idsifr{maxifr};
    Arr1<io::Text<12>> idswel{maxdivw};
    Arr1<io::Text<12>> idsres{maxres};
};

TAVI_BLOCK(Daycomc, daycomc)

}  // namespace tav
