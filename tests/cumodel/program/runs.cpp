/*
 * Both kinds of run end in the same Run record of status, screen text and error text. The
 * in-process one swaps in a test console, an error stream and a command line before it calls
 * cumain; the others start a built program through spawn.
 */
#include "cumodel/program/runs.h"

#include <sstream>

#include "cumodel/program/cumain.h"
#include "io/console.h"
#include "testkit/testkit.h"

namespace cutest {

Run cumainRun(std::string_view commandLine, std::string keyboard) {
    testkit::Console typed(std::move(keyboard));
    std::ostringstream err;
    io::setErrorScreen(&err);
    io::setCommandLine(commandLine);
    Run r;
    r.status = cu::cumain();
    r.out = typed.screen();
    r.err = err.str();
    // The error screen holds the address of the local err, so it must be released before this
    // function returns.
    io::setErrorScreen(nullptr);
    return r;
}

namespace {

Run spawn(const std::string& path, const std::string& name, const std::vector<std::string>& args,
          std::string_view keyboard) {
    const testkit::Ran r = testkit::runProgram(path, name, args, keyboard);
    return {r.status, r.out, r.err};
}

}  // namespace

Run drumlex(const std::vector<std::string>& args, std::string_view keyboard) {
    return spawn(TAVI_BIN_DIR "/drumlex", "drumlex", args, keyboard);
}

Run tavilent(const std::vector<std::string>& args) { return spawn(TAVI_TAVILENT, "tavilent", args, ""); }

}  // namespace cutest
