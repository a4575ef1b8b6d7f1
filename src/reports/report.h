#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// The report mode: rereads the data set and the binary result files of an
// earlier simulation and writes the report that ioptio2 selects (1 to 21;
// asked for at a menu when 0 or less, or above 21).  The station ID is the
// one given on the command line (blank when none).  A report that writes
// nothing, or is not available, says so and stops the run (code 1).  The
// first two arguments are not used.
void report(std::int32_t istop, std::int32_t ierr, std::int32_t ioptio2, const io::Text<12>& stationId);

}  // namespace tav
