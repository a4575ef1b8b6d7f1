// Whole simulations with every shortcut of the walk checked (sy2b.ichkcut,
// on from the start of every run in the checking build): two years of both
// synthetic basins of the benchmarks and every example data set.  A
// shortcut whose result differs from the full work, or a handler that
// wrote avail behind the shortcuts' back, stops the run naming the
// shortcut.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/tavile.h"
#include "app/water_balance.h"
#include "bench/basin.h"
#include "common/common.h"
#include "io/clock.h"
#include "io/console.h"
#include "testkit/testkit.h"

namespace tav {
namespace {

namespace fs = std::filesystem;

// How closely a data set's months close, af: the recovery-program basin
// holds 1.5 million af in 4-byte records, which keep it to 0.125 af.
double balanceTolerance(const std::string& folder) { return folder == "sjrbasin" ? 0.25 : 0.01; }

class CheckedRuns : public testkit::IoTest {
protected:
    CheckedRuns() {
        io::fixClock({2026, 12, 31, 9, 30, 0, 0});
        io::fixTimer(0.0);
    }
    ~CheckedRuns() override {
        io::releaseClock();
        resetModel();
    }
    void SetUp() override {
        if (sy2b.ichkcut == 0) GTEST_SKIP() << "not the checking build (TAVI_SHORTCUT_CHECKS)";
    }
    // Runs `line` in folder `dir`; returns the exit code and leaves the
    // log of base in `log`.
    int run(const fs::path& dir, const std::string& base, const std::string& option, std::string& log) {
        const fs::path home = fs::current_path();
        fs::current_path(dir);
        io::setCommandLine(base + " " + option);
        const int code = tavile();
        log = testkit::readFile(base + ".log");
        fs::current_path(home);
        return code;
    }
    // Simulates every response file of every folder of root (each copied
    // here without the outputs of earlier runs): whether a run ends
    // normally or stops on what this version cannot operate, no shortcut
    // may differ, and a run that ends normally closes its water every
    // month.  Returns the number of simulations.
    std::int32_t simulateEvery(const fs::path& root) {
        std::int32_t simulations = 0;
        for (const auto& folder : fs::directory_iterator(root)) {
            if (!folder.is_directory()) continue;
            const fs::path dir = fs::current_path() / root.filename() / folder.path().filename();
            fs::create_directories(dir);
            // The data set's own files, not what earlier runs wrote beside them.
            for (const auto& f : fs::directory_iterator(folder.path())) {
                if (!f.is_regular_file()) continue;
                const std::string ext = f.path().extension().string();
                const bool output =
                    ext == ".log" || ext == ".chk" ||
                    (ext.size() == 4 &&
                     (ext[1] == 'x' || (ext[1] == 'b' && std::isdigit(static_cast<unsigned char>(ext[2])))));
                if (!output) fs::copy_file(f.path(), dir / f.path().filename(), fs::copy_options::overwrite_existing);
            }
            std::vector<std::string> bases;
            for (const auto& f : fs::directory_iterator(dir))
                if (f.path().extension() == ".rsp") bases.push_back(f.path().stem().string());
            std::sort(bases.begin(), bases.end());
            for (const std::string& base : bases) {
                SCOPED_TRACE(folder.path().filename().string() + "/" + base);
                std::string log;
                const int code = run(dir, base, "-sim", log);
                ++simulations;
                EXPECT_EQ(log.find("Shortcut; Problem"), std::string::npos);
                if (code == 0 && log.find("Execut; Successful Termination") != std::string::npos) {
                    const fs::path home = fs::current_path();
                    fs::current_path(dir);
                    EXPECT_TRUE(basinBalances(balanceTolerance(folder.path().filename().string())));
                    fs::current_path(home);
                }
                resetModel();
            }
        }
        return simulations;
    }
};

TEST_F(CheckedRuns, BothSyntheticBasins) {
    for (const int kind : {1, 2}) {
        SCOPED_TRACE("basin " + std::to_string(kind));
        tavbench::BasinSize size = kind == 1 ? tavbench::firstBasin() : tavbench::secondBasin();
        size.years = 2;
        const fs::path dir = fs::current_path() / ("basin" + std::to_string(kind));
        tavbench::writeBasin(dir, "basin", size);
        std::string log;
        ASSERT_EQ(run(dir, "basin", "-simx", log), 0) << log.substr(log.size() > 2000 ? log.size() - 2000 : 0);
        EXPECT_EQ(log.find("Shortcut; Problem"), std::string::npos);
        EXPECT_NE(log.find("Execut; Successful Termination"), std::string::npos);
        const fs::path home = fs::current_path();
        fs::current_path(dir);
        // Months of up to 250,000 af summed from 4-byte values at 1,500
        // nodes close to a few millionths: within 1 af.
        EXPECT_TRUE(basinBalances(1.0));
        fs::current_path(home);
        resetModel();
    }
}

// Every response file of every example simulated.
TEST_F(CheckedRuns, EveryExample) { EXPECT_GE(simulateEvery(fs::path(TAVI_SOURCE_DIR) / "examples"), 4); }

// Every response file of the tests' hand-made data sets, the small basins
// with operating rules among them (every rule handler that writes avail).
TEST_F(CheckedRuns, EveryTestDataSet) {
    EXPECT_GE(simulateEvery(fs::path(TAVI_SOURCE_DIR) / "tests" / "data"), 6);
}

}  // namespace
}  // namespace tav
