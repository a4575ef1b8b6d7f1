// The end of a run.
//
// stop(code) writes "Stop <code>" to the screen, closes every unit and
// throws StopRun, which the program's main turns into the exit code.  Tests
// catch StopRun to check how a run ended without ending the test process.
// StopRun is deliberately not a std::exception, so that no handler for
// ordinary errors swallows it.
//
// halt(code) ends the run the same way without the "Stop" line, for a
// program whose stops end with lines of their own.
#pragma once

namespace io {

struct StopRun {
    int code;
};

[[noreturn]] void stop(int code);
[[noreturn]] void halt(int code);

}  // namespace io
