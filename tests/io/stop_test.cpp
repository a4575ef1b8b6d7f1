/*
 * Checks the two ways to end a run: both close the opened units, so that text written before
 * reaches its file, and throw an exception that carries the code, but only one writes a line to
 * the screen.
 */
#include "io/stop.h"

#include <exception>
#include <type_traits>

#include <gtest/gtest.h>

#include "io/console.h"
#include "io/units.h"
#include "testkit/testkit.h"

namespace {

// A handler for std::exception on the way up must not catch the stop.
static_assert(!std::is_base_of_v<std::exception, io::StopRun>);

class Stop : public testkit::IoTest {};

TEST_F(Stop, SaysStopClosesEveryUnitAndThrows) {
    ASSERT_TRUE(io::open(20, "log.txt", io::Open::replace));
    io::writeLine(20, "last words");
    io::openNull(21);
    io::progress("Year 1975");
    try {
        io::stop(3);
        FAIL() << "stop returned";
    } catch (const io::StopRun& s) {
        EXPECT_EQ(s.code, 3);
    }
    // The progress text has no line end of its own, so one comes before the stop line.
    EXPECT_EQ(console.screen(), "\rYear 1975\nStop 3\n");
    EXPECT_FALSE(io::isOpen(20));
    EXPECT_FALSE(io::isOpen(21));
    EXPECT_TRUE(io::isOpen(io::screenUnit));
    EXPECT_TRUE(io::isOpen(io::keyboard));
    EXPECT_EQ(testkit::readFile("log.txt"), "last words\n");
}

TEST_F(Stop, TheLineIsExactlyStopAndTheCode) {
    for (int code : {0, 1, -1, 255}) {
        // Screen text adds up, so each code starts with an empty one.
        console.clear();
        EXPECT_THROW(io::stop(code), io::StopRun);
        EXPECT_EQ(console.screen(), "Stop " + std::to_string(code) + "\n");
    }
}

TEST_F(Stop, HaltClosesEveryUnitAndThrowsWithoutALine) {
    ASSERT_TRUE(io::open(20, "log.txt", io::Open::replace));
    io::writeLine(20, "last words");
    try {
        io::halt(1);
        FAIL() << "halt returned";
    } catch (const io::StopRun& s) {
        EXPECT_EQ(s.code, 1);
    }
    EXPECT_EQ(console.screen(), "");
    EXPECT_FALSE(io::isOpen(20));
    EXPECT_EQ(testkit::readFile("log.txt"), "last words\n");
}

}  // namespace
