// Helpers shared by the tests: a scratch directory per test, the screen
// captured and the keyboard typed, and small file helpers.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace testkit {

namespace fs = std::filesystem;

// A new empty directory, made the working directory while the object
// lives; removed with what the test left in it.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const fs::path& path() const { return dir_; }

private:
    fs::path dir_;
    fs::path previous_;
};

// The screen captured and the keyboard fed from a text while the object
// lives.
class Console {
public:
    explicit Console(std::string keyboard = "");
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    std::string screen() const { return out_.str(); }
    void clear() { out_.str(""); }

private:
    std::ostringstream out_;
    std::istringstream in_;
};

std::string readFile(const fs::path& p);
void writeFile(const fs::path& p, std::string_view text);
// The lines of a text, without their line ends.
std::vector<std::string> lines(std::string_view text);
// The text of lines, each ended by '\n'.
std::string lines(std::initializer_list<std::string_view> ls);
// A text n times over.
std::string repeat(std::string_view s, int n);
// A file of the test fixtures (tests/data).
fs::path dataFile(std::string_view name);

// A built program run in the working directory with `args` and the
// keyboard typed on its standard input; its two screens go to files named
// after `name`.
struct Ran {
    int status = 0;
    std::string out, err;
};
Ran runProgram(const std::string& path, const std::string& name, const std::vector<std::string>& args,
               std::string_view keyboard = "");

// Base of tests that run the io layer: a scratch directory, a captured
// console, and every unit closed before and after.
class IoTest : public ::testing::Test {
protected:
    IoTest();
    ~IoTest() override;
    ScratchDir dir;
    Console console;
};

}  // namespace testkit
