// A hand-made data set of tests/data in a test's scratch directory, run
// with a fixed clock.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/tavile.h"
#include "app/water_balance.h"
#include "common/common.h"
#include "io/clock.h"
#include "io/console.h"
#include "testkit/testkit.h"

namespace tav {

class DataSetTest : public testkit::IoTest {
protected:
    explicit DataSetTest(const char* folder) {
        for (const auto& f : std::filesystem::directory_iterator(testkit::dataFile(folder)))
            std::filesystem::copy_file(f.path(), f.path().filename());
        io::fixClock({2026, 12, 31, 23, 59, 59, 99});
        io::fixTimer(90.0);
    }
    ~DataSetTest() override {
        io::releaseClock();
        resetModel();
    }
    // Runs tavilent on the command line; the screen it left is in screen.
    int run(const char* line) {
        io::setCommandLine(line);
        const int code = tavile();
        screen = console.screen();
        return code;
    }
    // Simulates data set `base` ("<base> -sim"): the run ends as a normal
    // run does, and every month of its results closes the basin's water
    // balance to tol af.
    ::testing::AssertionResult simulatesBalanced(const std::string& base = "basin", double tol = 0.01) {
        const std::string line = base + " -sim";
        if (run(line.c_str()) != 0) return ::testing::AssertionFailure() << "the run stopped:\n" << screen;
        if (!screen.ends_with("  Execut; Successful Termination\n  Tavile; See detailed messages in file: " + base +
                              ".log\nStop 0\n"))
            return ::testing::AssertionFailure() << "the run did not end normally:\n" << screen;
        return basinBalances(tol);
    }
    std::string screen;
    // Whether the run of basin.* ended as a simulation ends well.
    bool terminated() const {
        return screen.ends_with("  Execut; Successful Termination\n  Tavile; See detailed messages in file: "
                                "basin.log\nStop 0\n");
    }
};

}  // namespace tav
