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
    io::setErrorScreen(nullptr);
    return r;
}

Run drumlex(const std::vector<std::string>& args, std::string_view keyboard) {
    const std::string program = TAVI_BIN_DIR "/drumlex";
    writeFile("drumlex.stdin", keyboard);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "drumlex.stdin", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "drumlex.stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, "drumlex.stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Run r;
    const int rc = posix_spawn(&pid, program.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << program;
        r.status = -1;
        return r;
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    r.out = readFile("drumlex.stdout");
    r.err = readFile("drumlex.stderr");
    return r;
}

}  // namespace cutest
