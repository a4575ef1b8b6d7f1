// Output parameters by name: the position of a value in the station,
// reservoir or well records of the binary result files.
#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// The name of value k of a well record.  The well records hold the water
// carried away at 13, which the name table of the result headers (prmwel)
// lacks: its names from 13 on stand one place before their values.
io::Text<24> wellValueName(std::int32_t k);

// number = the value of parameter `name` for kind itype (0 or 1 station
// records, 2 reservoir records, 6 well records): the first of values 1 to
// 37 whose name it is.  Kind 99 lists every name on the log and returns.  A
// name that is not found lists them too and stops the run in Getpar.
void getpar(std::int32_t itype, std::int32_t& number, const io::Text<24>& name);

}  // namespace tav
