// The data-set reader: the control file and every station file, in the
// order the data model needs them.
#pragma once

#include <cstdint>

namespace tav {

// Reads the control file from the response file iin's data set and, unless
// ionly is 1, the river network and the station files; ends with the
// river-node summary and the network checks.  maxstax is handed to the
// station readers.
void datinp(std::int32_t iin, std::int32_t ionly, std::int32_t maxstax);

}  // namespace tav
