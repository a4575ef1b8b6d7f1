#pragma once

#include <cstdint>

#include "io/text.h"

namespace tav {

// The report mode: rereads the results of an earlier simulation and writes
// the report that ioptio2 selects (asked for when below 1).
void report(std::int32_t unused1, std::int32_t unused2, std::int32_t ioptio2, const io::Text<12>& getid);

}  // namespace tav
