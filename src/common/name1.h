// Block name1: the 24-character names of the stations.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Name1 {
    Arr1<io::Text<24>> stanmc{maxsta};  // river nodes
    Arr1<io::Text<24>> runnm{maxrun};   // stream gages
    Arr1<io::Text<24>> ifrnm{maxifr};   // instream-flow stations
    Arr1<io::Text<24>> divnm{maxdiv};   // diversion structures
    Arr1<io::Text<24>> resnm{maxres};   // reservoirs, adjusted to the left
};

TAVI_BLOCK(Name1, name1)

}  // namespace tav
