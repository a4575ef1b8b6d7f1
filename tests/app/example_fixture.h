// The example data set of the repository (examples/kestrane) in a test's
// scratch directory.
#pragma once

#include <cctype>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/tavile.h"
#include "common/common.h"
#include "io/clock.h"
#include "io/console.h"
#include "testkit/testkit.h"

namespace tav {

// The example data set of the repository, copied into the scratch directory
// of the test and run with a fixed clock.
class Example : public testkit::IoTest {
protected:
    explicit Example(const char* folder = "kestrane") {
        // The data set's own files, not what earlier runs wrote beside them.
        for (const auto& f :
             std::filesystem::directory_iterator(std::filesystem::path(TAVI_SOURCE_DIR) / "examples" / folder)) {
            const std::string ext = f.path().extension().string();
            const std::string name = f.path().filename().string();
            // (The well reader's free-format copies of the fixed-format well
            // files are outputs too, and so are a simulation's binary
            // results; kestranf's free-format well files are its input.)
            const bool copy = name.starts_with("kestran") && !name.starts_with("kestranf.") &&
                              (ext == ".wst" || ext == ".wef" || ext == ".wrf" || ext == ".wde");
            const bool binary = ext.size() == 4 && ext[1] == 'b' && std::isdigit(static_cast<unsigned char>(ext[2])) &&
                                std::isdigit(static_cast<unsigned char>(ext[3]));
            const bool output =
                ext == ".log" || ext == ".chk" || (ext.size() == 4 && ext[1] == 'x') || copy || binary;
            if (!output) std::filesystem::copy_file(f.path(), f.path().filename());
        }
        io::fixClock({2026, 12, 31, 9, 30, 0, 0});
        io::fixTimer(0.0);
    }
    ~Example() override {
        io::releaseClock();
        resetModel();
    }
    int run(const char* line) {
        io::setCommandLine(line);
        return tavile();
    }
    // The echo of the control values: from its heading to its last line.
    static std::string echo(const std::string& log) {
        const std::size_t b = log.find("  Datinp; \n\n");
        const std::size_t e = log.find("    icuapp     = ");
        return b == std::string::npos || e == std::string::npos ? "" : log.substr(b, e - b);
    }
};

}  // namespace tav
