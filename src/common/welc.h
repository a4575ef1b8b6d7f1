// Block welc: the IDs and names of the well rights.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Welc {
    Arr1<io::Text<12>> crigidw{maxdvrw};  // well right IDs
    Arr1<io::Text<24>> namedw{maxdvrw};   // well right names
};

TAVI_BLOCK(Welc, welc)

}  // namespace tav
