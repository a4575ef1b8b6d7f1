// The console: the screen (unit 6) and the keyboard (unit 5), and the
// standard error stream, where a program puts what must not mix with its
// ordinary screen lines.
//
// Screen lines are flushed as they are written, so a long batch run shows
// where it is.  A progress line ("Year 1975 Month Oct") overwrites itself
// in place; the next ordinary line starts below it.
//
// Tests point the console at their own streams to read what a run shows
// and to type its answers.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace io {

// Writes one line to the screen and flushes it.
void screen(std::string_view line);
// Shows `text` on the progress line, replacing what it showed before.
void progress(std::string_view text);
// Writes one line to standard error and flushes it.
void errorScreen(std::string_view line);

// Reads one line typed at the keyboard (its line end removed).  Returns
// false at the end of input.
bool keyboardLine(std::string& line);

// Redirection, for tests and for programs that capture the screen.
// nullptr returns to the process's standard output or input.
void setScreen(std::ostream* out);
void setErrorScreen(std::ostream* err);
void setKeyboard(std::istream* in);

// The command line after the program's name, as one text with the words
// separated by single blanks.
void setCommandLine(int argc, const char* const* argv);
void setCommandLine(std::string_view line);
const std::string& commandLine();

// The directory of the running program ("" when unknown, or when argv0 is
// empty), where the text files shipped with it are looked for.
void setProgramPath(std::string_view argv0);
const std::string& programDir();

}  // namespace io
