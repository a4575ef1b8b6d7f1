// The main program of tavilent.
#pragma once

namespace tav {

// Runs the program once, from the command line set in io::setCommandLine,
// and returns its exit code: 0 after a normal end, 1 after a stop.
int tavile();

}  // namespace tav
