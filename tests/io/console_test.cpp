/*
 * Tests the console layer: screen, progress and error lines, keyboard input, the command line and
 * the program's directory. The streams are set for the whole program, and a null pointer brings
 * back the standard ones, so a test that installs a local stream has to undo that before the
 * stream is destroyed. An open progress line is remembered between calls and shapes what the next
 * call writes.
 */
#include "io/console.h"

#include <filesystem>
#include <iostream>
#include <sstream>
#include <streambuf>

#include <gtest/gtest.h>

#include "testkit/testkit.h"

namespace {

namespace fs = std::filesystem;

// Keeps what is written and counts the flushes.
class CountingBuf : public std::streambuf {
public:
    std::string text;
    int syncs = 0;

protected:
    // The buffer sets up no put area, so a character written singly arrives here at once and text
    // is complete without a flush.
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) text += char(c);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        text.append(s, std::size_t(n));
        return n;
    }
    // Flushing a stream ends up here; returning 0 reports success, while -1 would put the stream
    // in a bad state.
    int sync() override {
        ++syncs;
        return 0;
    }
};

TEST(Console, ScreenLinesAreFlushedAsTheyAreWritten) {
    CountingBuf buf;
    std::ostream out(&buf);
    io::setScreen(&out);
    io::screen("Reading the control file");
    const int afterFirst = buf.syncs;
    io::progress("Year 1975");
    const int afterProgress = buf.syncs;
    io::setScreen(nullptr);
    EXPECT_EQ(buf.text, "Reading the control file\n\rYear 1975");
    EXPECT_GE(afterFirst, 1);
    EXPECT_GT(afterProgress, afterFirst);
}

TEST(Console, ProgressLineOverwritesItselfAndEndsBeforeTheNextLine) {
    testkit::Console c;
    io::progress("Year 1975 Month Oct");
    io::progress("Year 1975 Month Nov");
    // "Done" is padded with 15 blanks to cover the 19 characters before it. The next text gets
    // none, since the length remembered is the 4 of "Done" and not the padded 19.
    io::progress("Done");             // blanks out the longer text before it
    io::progress("Year 1976 Oct");    // longer than "Done": no blanks
    io::screen("Finished");
    io::screen("");
    io::progress("Again");            // a new progress line pads nothing
    EXPECT_EQ(c.screen(),
              "\rYear 1975 Month Oct\rYear 1975 Month Nov\rDone               "
              "\rYear 1976 Oct\nFinished\n\n\rAgain");
}

TEST(Console, ErrorLinesGoToTheirOwnStreamFlushed) {
    testkit::Console c;
    CountingBuf buf;
    std::ostream err(&buf);
    io::setErrorScreen(&err);
    io::progress("Year 1975");
    io::errorScreen("Drumlex Version 12.14");
    const int syncs = buf.syncs;
    io::screen("Reading response file");
    io::setErrorScreen(nullptr);
    EXPECT_EQ(buf.text, "Drumlex Version 12.14\n");
    EXPECT_GE(syncs, 1);
    // The screen's progress line is ended by the screen's next line only.
    EXPECT_EQ(c.screen(), "\rYear 1975\nReading response file\n");

    std::ostringstream cerrText;
    // cerr gets its own buffer back before the check, as it must not keep pointing at the local
    // one.
    std::streambuf* old = std::cerr.rdbuf(cerrText.rdbuf());
    io::errorScreen("to cerr");
    std::cerr.rdbuf(old);
    EXPECT_EQ(cerrText.str(), "to cerr\n");
}

TEST(Console, KeyboardLinesLoseTheirLineEnds) {
    testkit::Console c("first\r\n\nlast");
    // Starts non-empty so that the blank second line shows the old text is replaced. The last line
    // counts although no line end follows it.
    std::string line = "stale";
    std::vector<std::string> got;
    while (io::keyboardLine(line)) got.push_back(line);
    EXPECT_EQ(got, (std::vector<std::string>{"first", "", "last"}));
    EXPECT_FALSE(io::keyboardLine(line));
}

TEST(Console, WithoutRedirectionTheStandardStreamsAreUsed) {
    io::setScreen(nullptr);
    io::setKeyboard(nullptr);
    std::ostringstream out;
    std::istringstream in("typed\n");
    std::streambuf* oldOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* oldIn = std::cin.rdbuf(in.rdbuf());
    io::screen("to cout");
    std::string line;
    const bool got = io::keyboardLine(line);
    // Both buffers are put back before the checks, so that a failure message reaches the real
    // cout.
    std::cout.rdbuf(oldOut);
    std::cin.rdbuf(oldIn);
    EXPECT_EQ(out.str(), "to cout\n");
    EXPECT_TRUE(got);
    EXPECT_EQ(line, "typed");
}

TEST(Console, CommandLineJoinsTheArguments) {
    const char* argv[] = {"/usr/bin/tavilent", "-v", "base run", "x.rsp"};
    // The program name is dropped and the rest joined by blanks without quotes, so "base run" can
    // no longer be told from two arguments.
    io::setCommandLine(4, argv);
    EXPECT_EQ(io::commandLine(), "-v base run x.rsp");
    io::setCommandLine(1, argv);
    EXPECT_EQ(io::commandLine(), "");
    io::setCommandLine("-version");
    EXPECT_EQ(io::commandLine(), "-version");
}

TEST(Console, ProgramDirIsWhereTheRunningProgramIs) {
    const fs::path exe = fs::canonical("/proc/self/exe");
    // The path set here does not exist on purpose: on Linux the location of the running executable
    // wins over it.
    io::setProgramPath("somewhere/else/prog");
    EXPECT_EQ(io::programDir(), exe.parent_path().string());
}

}  // namespace
