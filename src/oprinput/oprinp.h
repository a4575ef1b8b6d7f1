// The operating-rule reader.
#pragma once

#include <cstdint>

namespace tav {

// Reads the operating-rule file of the data set (the registry's
// Operational_Right, or the next record of the response file iin in the
// sequential form) into the operating-rule record.
void oprinp(std::int32_t iin);

}  // namespace tav
