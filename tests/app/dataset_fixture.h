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
    std::string screen;

    // Simulates data set `base`: the run ends with "Successful Termination"
    // and every month of its result files closes its water balance.
    void simulateBalanced(const std::string& base) {
        const std::string line = base + " -sim";
        ASSERT_EQ(run(line.c_str()), 0) << screen;
        EXPECT_TRUE(screen.ends_with("  Execut; Successful Termination\n  Tavile; See detailed messages in file: " +
                                     base + ".log\nStop 0\n"))
            << screen;
        EXPECT_TRUE(basinBalances());
    }
};

}  // namespace tav
