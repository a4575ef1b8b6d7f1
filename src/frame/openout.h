// Opening an output file of a run without destroying an input.
//
// The outputs of a run (the log and check file, the listings of the data
// check, the result files and reports, the well reader's copies) are named
// after the base name.  A response file may name an input the way one of
// them is named ("Well_Right = basin.xcd"), and opening that output would
// empty the input.  So an output is compared before it is opened with the
// response file and every file the response file names, in either form,
// and with every file of the registry.  Two names are the same file as the
// file system sees them: the same file on disk when both exist ("./a.xcd",
// "a.xcd", "data/../a.xcd", a link to it), else the same absolute path.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/getfile.h"
#include "io/units.h"

namespace tav {

// Where the data set names `path` as an input, for a message:
//   "the response file <rsp> itself"
//   "record <n> of the response file <rsp>: <the record>"
//   "the registry entry <keyword> = <name>"
// or "" when it is no input.  The response file is read afresh on a unit of
// its own (inputScanUnit); a unit that holds it open is not moved.
std::string inputEntry(std::string_view path);
inline constexpr int inputScanUnit = 900;

// Opens the output file `name` on unit with status, once it is known to be
// no input.  One that is stops the run, with reader r's stop, after
//   "  <Routine>; Problem output file <name> is an input of the data set:"
//   "          <where, as inputEntry says it>"
//   "          Opening it would empty it; rename that input or use another base name"
// in a message block to the screen and the log.  False when the file
// cannot be opened (io::openError says why): the caller reports it.  A
// direct-access output gives its access and record length.
bool openout(const Reader& r, int unit, std::string_view name, io::Open status,
             io::Access access = io::Access::sequential, int recl = 0);

// The path a reader opens for a name of the response file: a remark after
// two blanks dropped, the response file's directory (fpath1) in front of a
// name without one, as putpath does.  "" for "-1" and a blank name.
std::string inputPath(std::string_view registered);

// Whether two paths are the same file (see above).
using io::sameFile;

}  // namespace tav
