// Numbered errors: "Error <n>. ->  <text>" to the log and standard output,
// then the end of the run with exit status 1.
#pragma once

#include <string_view>

#include "io/format.h"
#include "io/text.h"

namespace cu {

// The text of code n: 100 characters, blank for a code without one.
io::Text<100> errtext(int code);

// Code 0 reports a normal end and returns; code 100 only says to see the
// log; every other code reports the error and its text.  Never returns but
// for code 0.
void errmsg(int code);

// A record of the input file on `unit` that cannot be read, or its end
// where more was due: what was being read, the file and why, and the
// record, to standard output and the log; then numbered error `code`.
[[noreturn]] void errrec(int unit, std::string_view what, const io::ReadResult& r, int code);

}  // namespace cu
