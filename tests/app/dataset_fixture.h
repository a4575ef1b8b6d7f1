// A hand-made data set of tests/data in a test's scratch directory, run
// with a fixed clock.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/tavile.h"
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
};

}  // namespace tav
