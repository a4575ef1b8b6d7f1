// Names of the values of the binary result records: the position of a
// name is the position of its value in a station, reservoir or well record.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "io/text.h"

namespace tav {

void setpar(std::int32_t mamparm, std::int32_t nlog, Arr1<io::Text<24>>& prmdiv,
            Arr1<io::Text<24>>& prmres, Arr1<io::Text<24>>& prmwel);

}  // namespace tav
