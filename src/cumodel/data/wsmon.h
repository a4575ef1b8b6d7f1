// Block wsmon: the monthly climate of every climate station in every study
// year, from *.tmp and *.ppt; -999 marks a missing month.
#pragma once

#include "cumodel/data/limits.h"
#include "io/array.h"
#include "io/block.h"
#include "io/text.h"

namespace cu {

struct Wsmon {
    io::Arr3<float> wstmp{maxwsta, maxyr, 12};  // mean temperature, degrees F
    io::Arr3<float> wsppt{maxwsta, maxyr, 12};  // precipitation, inches; 0 without effective precipitation
    io::Arr1<io::Text<80>> wslab{maxwsta};      // label: the station identifier
};
TAVI_BLOCK(Wsmon, wsmon)

}  // namespace cu
