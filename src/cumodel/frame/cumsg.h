// The messages of drumlex and its direct stops.
//
// Console messages go to standard output, except the banner, the
// water-budget progress and a few warnings, which go to standard error;
// the log (*.log) receives the same texts.  A message told as going to two
// places is written to each with the same text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "io/format.h"
#include "io/items.h"

namespace cu {

// One line to the log; nothing while the log is not open.
void logLine(std::string_view line);
// One line to standard output and the same to the log.
void outLog(std::string_view line);
// One line to standard error and the same to the log.
void errLog(std::string_view line);

// A list-directed record: one blank, then the items (texts as they stand,
// numbers set off by a blank).
std::string listed(io::OutList items);

// A warning: the run goes on and ends "with warnings".  In the log, or on
// standard error and in the log.
void warnLog(std::string_view line);
void warnErr(std::string_view line);
void warnOut(std::string_view line);  // on standard output and in the log

// A direct stop on bad input: the lines to standard output and to the log,
// then the end of the run with exit status 1, so that a batch caller sees
// the failure.
[[noreturn]] void custop(std::initializer_list<std::string_view> lines);
// A record of the input file on `unit` that cannot be read, or the end of
// the file where more was due: what was being read, the file and why, and
// the record (the last one read unless `record` is given), to standard
// output and the log; then the stop of custop.
[[noreturn]] void badrec(int unit, std::string_view what, const io::ReadResult& r, std::string_view record = {});
// More entries in the input file on `unit` than drumlex's tables hold: the
// file, the limit and the record that would pass it; then the stop of
// custop, before anything of that record is stored.
[[noreturn]] void overlim(int unit, std::string_view what, int limit);
// The end of the run after its last lines are written: every file closed,
// exit status `code`.
[[noreturn]] void cuend(int code);

}  // namespace cu
