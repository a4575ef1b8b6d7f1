// Block parmcom: names of the values of the binary result records.
#pragma once

#include "common/array.h"
#include "common/block.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

struct Parmcom {
    Arr1<io::Text<24>> prmdiv{mamparm};  // station and diversion records
    Arr1<io::Text<24>> prmres{mamparm};  // reservoir and account records
    Arr1<io::Text<24>> prmwel{mamparm};  // well records
};

TAVI_BLOCK(Parmcom, parmcom)

}  // namespace tav
