// Creating an output file beside the base name of the run.
#pragma once

#include <string>
#include <string_view>

#include "io/units.h"

namespace cu {

// The base name followed by `ext` (".obc").
std::string outname(std::string_view ext);

// Where the response file names `path` as an input, for a message: "the
// response file <rcu> itself" or "line <n> of the response file <rcu>:
// <the line>" (the last line of its type, the one its reader opens); ""
// when it names no input there.  The response file is read afresh on a
// unit of its own (nscan).
std::string inputof(std::string_view path);

// An output file about to be created: one that is an input of the
// scenario stops the run before it is opened, with the output, where the
// response file names it and what to do, to standard output and the log
// (when it is open).
void notinput(std::string_view name);

// Creates (or empties) the base name + `ext` on `unit`, once notinput has
// seen it; a file that cannot be created stops the run with its name and
// the reason.
void openout(int unit, std::string_view ext, io::Access access = io::Access::sequential);

}  // namespace cu
