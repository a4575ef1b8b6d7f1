// The main program of drumlex.
#pragma once

namespace cu {

// Runs the program once, from the command line set in io::setCommandLine,
// and returns its exit status: 0 after a normal end, 1 after a stop.
int cumain();

// The normal end of the run: the completion lines, "with warnings" when a
// warning was written, and exit status 0.
[[noreturn]] void cudone();

}  // namespace cu
