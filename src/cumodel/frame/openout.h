// Creating an output file beside the base name of the run.
#pragma once

#include <string>
#include <string_view>

#include "io/units.h"

namespace cu {

// The base name followed by `ext` (".obc").
std::string outname(std::string_view ext);

// Creates (or empties) the base name + `ext` on `unit`; a file that cannot
// be created stops the run with its name and the reason.
void openout(int unit, std::string_view ext, io::Access access = io::Access::sequential);

}  // namespace cu
