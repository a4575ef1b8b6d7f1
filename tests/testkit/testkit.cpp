/*
 * Gives tests an isolated place to run and a way to observe output. One object moves the process
 * into a fresh directory, another points the io layer at in-memory streams, and the fixture holds
 * both. Programs run as child processes whose standard streams are files in the working directory,
 * read back after they exit.
 */
#include "testkit/testkit.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <fstream>
#include <random>

#include "io/console.h"
#include "io/units.h"

extern char** environ;

namespace testkit {

ScratchDir::ScratchDir() {
    // Unique across the test processes that ctest runs side by side.
    std::random_device rd;
    const fs::path base = fs::temp_directory_path();
    for (;;) {
        std::ostringstream name;
        name << "tavi-test-" << std::hex << rd() << rd();
        dir_ = base / name.str();
        // False means the name already exists, so the loop draws another; other errors throw.
        if (fs::create_directory(dir_)) break;
    }
    previous_ = fs::current_path();
    fs::current_path(dir_);
}

ScratchDir::~ScratchDir() {
    std::error_code ec;
    // Moves out before deleting, so the process isn't left in a removed directory; the error codes
    // keep the destructor from throwing.
    fs::current_path(previous_, ec);
    fs::remove_all(dir_, ec);
}

Console::Console(std::string keyboard) : in_(std::move(keyboard)) {
    io::setScreen(&out_);
    io::setKeyboard(&in_);
}

Console::~Console() {
    // Detached here because the streams die right after this body.
    io::setScreen(nullptr);
    io::setKeyboard(nullptr);
}

std::string readFile(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void writeFile(const fs::path& p, std::string_view text) {
    std::ofstream f(p, std::ios::binary);
    f.write(text.data(), std::streamsize(text.size()));
}

std::vector<std::string> lines(std::string_view text) {
    std::vector<std::string> out;
    std::size_t b = 0;
    while (b < text.size()) {
        std::size_t e = text.find('\n', b);
        if (e == std::string_view::npos) e = text.size();
        std::string_view l = text.substr(b, e - b);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        out.emplace_back(l);
        // A final '\n' adds no empty entry: "a\n" gives one line, "a\n\n" gives "a" and "".
        b = e + 1;
    }
    return out;
}

std::string lines(std::initializer_list<std::string_view> ls) {
    std::string s;
    for (std::string_view l : ls) (s += l) += '\n';
    return s;
}

std::string repeat(std::string_view s, int n) {
    std::string t;
    for (int i = 0; i < n; ++i) t += s;
    return t;
}

fs::path dataFile(std::string_view name) { return fs::path(TAVI_TEST_DATA) / name; }

// Members are built before this body and destroyed after the destructor's, so both calls run with
// the directory and console in place.
IoTest::IoTest() { io::closeAll(); }
IoTest::~IoTest() { io::closeAll(); }

Ran runProgram(const std::string& path, const std::string& name, const std::vector<std::string>& args,
               std::string_view keyboard) {
    const std::string in = name + ".stdin", out = name + ".stdout", err = name + ".stderr";
    writeFile(in, keyboard);
    // These pointers borrow from `path` and `args`, and the array must end in a null pointer.
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    Ran r;
    const int rc = posix_spawn(&pid, path.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << path;
        r.status = -1;
        return r;
    }
    int ws = 0;
    waitpid(pid, &ws, 0);
    // Exit code 3 gives 3; death by signal 9 gives 137.
    r.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : 128 + WTERMSIG(ws);
    r.out = readFile(out);
    r.err = readFile(err);
    return r;
}

}  // namespace testkit
