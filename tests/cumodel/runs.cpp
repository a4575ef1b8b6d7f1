/*
 * Runs the programs under test and returns exit status, output and error text in a Run. cumainRun
 * calls cu::cumain inside this process with a scripted console, while drumlex and tavilent go
 * through spawn, which starts an executable and ties its standard streams to files in the working
 * directory. Those files carry the program's name, so a later run of the same program overwrites
 * them.
 */
#include "runs.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <sstream>

#include <gtest/gtest.h>

#include "cumodel/cumain.h"
#include "io/console.h"
#include "testkit/testkit.h"

extern char** environ;

namespace cutest {

using testkit::readFile;
using testkit::writeFile;

Run cumainRun(std::string_view commandLine, std::string keyboard) {
    testkit::Console typed(std::move(keyboard));
    std::ostringstream err;
    io::setErrorScreen(&err);
    io::setCommandLine(commandLine);
    Run r;
    r.status = cu::cumain();
    r.out = typed.screen();
    r.err = err.str();
    // Detaches the error screen from err, a local stream that is gone after the return.
    io::setErrorScreen(nullptr);
    return r;
}

namespace {

// The program at `path`, started in the working directory with `args` and
// the keyboard typed on its standard input; its two screens go to files
// named after it.
Run spawn(const std::string& path, const std::string& name, const std::vector<std::string>& args,
          std::string_view keyboard) {
    const std::string in = name + ".stdin", out = name + ".stdout", err = name + ".stderr";
    writeFile(in, keyboard);
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Run r;
    const int rc = posix_spawn(&pid, path.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << path;
        r.status = -1;
        return r;
    }
    int ws = 0;
    // The output files are complete only once the child has ended, so the wait comes before the
    // reads.
    waitpid(pid, &ws, 0);
    // An exit with 2 gives 2; an end by signal 11 gives 128 + 11 = 139.
    r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

}  // namespace

Run drumlex(const std::vector<std::string>& args, std::string_view keyboard) {
    return spawn(TAVI_BIN_DIR "/drumlex", "drumlex", args, keyboard);
}

Run tavilent(const std::vector<std::string>& args) { return spawn(TAVI_TAVILENT, "tavilent", args, ""); }

}  // namespace cutest
