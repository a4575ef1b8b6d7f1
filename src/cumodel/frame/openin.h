// Opening a required input file by its response-file type.
#pragma once

#include <initializer_list>
#include <string_view>

namespace cu {

// Opens the file of the response-file type `key` (its short keyword) on
// `unit`.  A type the response file does not name, or a file that cannot
// be opened, is reported to standard output and the log with the type and
// the name; then the run stops with numbered error `code`, or with exit
// status 1 when code is 0.
void openin(int unit, std::string_view key, int code = 0);

// The same for a file with a stop message of its own: when no file is
// named, or it cannot be opened, the `lines` go to standard output and the
// log, then why the named file cannot be opened, and the run stops with
// exit status 1.
void openor(int unit, std::string_view key, std::initializer_list<std::string_view> lines);

}  // namespace cu
