/*
 * Routes screen, error and keyboard traffic to the standard streams or to substitutes, chosen anew
 * on each call so that a redirection takes effect at once. screen() and progress() share the state
 * of the open progress line, which setScreen() forgets. The command text and program directory are
 * kept until set again.
 */
#include "io/console.h"

#include <filesystem>
#include <iostream>
#include <system_error>

namespace io {

namespace {

// Borrowed, never deleted here: a stream must outlive its use, until another or nullptr replaces
// it.
std::ostream* screenOut = nullptr;
std::ostream* errorOut = nullptr;
std::istream* keyboardIn = nullptr;
// The progress line being shown: its length, to blank out what a shorter
// text does not cover.
bool progressShown = false;
std::size_t progressLength = 0;
std::string commandText;
std::string programDirectory;

std::ostream& out() { return screenOut ? *screenOut : std::cout; }
std::ostream& err() { return errorOut ? *errorOut : std::cerr; }
std::istream& in() { return keyboardIn ? *keyboardIn : std::cin; }

}  // namespace

void screen(std::string_view line) {
    std::ostream& o = out();
    // The cursor still stands on the progress line; without this newline the text would run on
    // from there.
    if (progressShown) {
        o.put('\n');
        progressShown = false;
        progressLength = 0;
    }
    o.write(line.data(), std::streamsize(line.size()));
    o.put('\n');
    o.flush();
}

void progress(std::string_view text) {
    std::ostream& o = out();
    o.put('\r');
    o.write(text.data(), std::streamsize(text.size()));
    // Going from 12 characters to 9 writes three blanks over the old tail.
    for (std::size_t i = text.size(); i < progressLength; ++i) o.put(' ');
    o.flush();
    progressShown = true;
    progressLength = text.size();
}

void errorScreen(std::string_view line) {
    std::ostream& o = err();
    o.write(line.data(), std::streamsize(line.size()));
    o.put('\n');
    o.flush();
}

bool keyboardLine(std::string& line) {
    if (!std::getline(in(), line)) {
        // getline leaves the string untouched if the stream had already ended, so old text is
        // removed here.
        line.clear();
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

void setScreen(std::ostream* o) {
    screenOut = o;
    progressShown = false;
    progressLength = 0;
}

void setErrorScreen(std::ostream* e) { errorOut = e; }

void setKeyboard(std::istream* i) { keyboardIn = i; }

void setCommandLine(int argc, const char* const* argv) {
    commandText.clear();
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandText += ' ';
        commandText += argv[i];
    }
}

void setCommandLine(std::string_view line) { commandText.assign(line); }

const std::string& commandLine() { return commandText; }

void setProgramPath(std::string_view argv0) {
    namespace fs = std::filesystem;
    if (argv0.empty()) {  // no program: no directory
        programDirectory.clear();
        return;
    }
    std::error_code ec;
    // The link names the running file itself, even when argv0 is a bare name found through PATH.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) {
        programDirectory = exe.parent_path().string();
        return;
    }
    // Without /proc: the directory argv0 names, if it names one.
    const fs::path p(argv0);
    if (!p.has_parent_path()) {
        programDirectory.clear();
        return;
    }
    // Made absolute so that a later change of working directory does not matter: bin/prog started
    // in /work gives /work/bin.
    const fs::path dir = fs::absolute(p, ec).parent_path();
    programDirectory = ec ? p.parent_path().string() : dir.lexically_normal().string();
}

const std::string& programDir() { return programDirectory; }

}  // namespace io
