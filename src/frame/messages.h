// Messages to the log and the screen, and the stop of a routine that found
// bad data.
//
// A problem is reported as a block in the log: a blank line, a line of 72
// underscores, then the routine's lines ("  Getfn; Problem ...").  The run
// then ends through stopin: "  Stopped in <Routine>, see the log file
// (*.log)" to the screen, "  Stopped in <Routine>" to the log, "Stop 1" to
// the screen and exit code 1.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tav {

// 72 underscores.
std::string_view rule72();

// One line to the log (unit nlog).
void logLine(std::string_view line);
// One line to the screen and the same to the log.
void bothLine(std::string_view line);
// The opening of a message block in the log (blank line, 72 underscores),
// then the lines given.
void logBlock(std::initializer_list<std::string_view> lines = {});

// The same block, to the screen as well as the log.
void bothBlock(std::initializer_list<std::string_view> lines = {});

// One line to the check file (unit nchk), and a block there as logBlock
// writes one to the log.
void chkLine(std::string_view line);
void chkBlock(std::initializer_list<std::string_view> lines = {});

// The lines that show a record that could not be read, to the log:
//   " <Routine>; Problem reading file # <unit>"
//   "   File name: <name>"
//   "   Problem record (next line):"
//   the record, read again (width characters at most, 0 for all)
// or, when it cannot be read again,
//   " <Routine>; <eof> # <unit> encountered"
//   "   File name: <name>"
// The record shown is the last one read, or `back` records before it (a
// read that took several records shows its first).  Returns whether the
// record could be shown.
bool problemRecord(std::string_view routine, int unit, std::string_view name, int width = 0, long back = 0,
                   std::string_view eof = "End of file");

// The stop of a routine after its message block.
[[noreturn]] void stopin(std::string_view routine);
// The same, for routines whose screen and log lines read otherwise (an
// empty log line writes none).
[[noreturn]] void stopin(std::string_view screenLine, std::string_view logLine);
// The stop of the river routines: "    Stopped in <Routine>" and
// "    See the *.log file" to the screen, "    Stopped in <Routine>" to the
// log, "Stop 1" to the screen and exit code 1.
[[noreturn]] void stopSeeLog(std::string_view routine);

}  // namespace tav
