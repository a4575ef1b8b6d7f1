// Opening a required input file by its response-file type.
#pragma once

#include <string_view>

namespace cu {

// Opens the file of the response-file type `key` (its short keyword) on
// `unit`.  A type the response file does not name, or a file that cannot
// be opened, is reported to standard output and the log with the type and
// the name; then the run stops with numbered error `code`, or with exit
// status 1 when code is 0.
void openin(int unit, std::string_view key, int code = 0);

}  // namespace cu
