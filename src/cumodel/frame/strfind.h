// Finding a structure by its identifier.
#pragma once

#include <string_view>

namespace cu {

// The first structure whose identifier (the first 12 characters of
// bas_id) is `id`, compared as 12 characters with trailing blanks; 0 when
// no structure has it.
int strfind(std::string_view id);

}  // namespace cu
