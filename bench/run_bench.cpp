// Whole runs of tavilent on the synthetic basin of basin.h (1,500 nodes,
// 1,200 diversions, 60 reservoirs, 150 wells, 100 instream flows, 4,000
// rights, 60 years of monthly series), run in this process as the program
// runs them: the command line, the response file, every file read and
// every file written.
//
//   BM_Run/DataCheck  the data check (-check): every file read, every
//                     year's series checked, the listings written
//   BM_Run/Simulate   the simulation (-sim): the whole run, result files
//                     and standard reports included
//
// The data set is written once, to a scratch directory, before the first
// run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/tavile.h"
#include "basin.h"
#include "common/common.h"
#include "io/console.h"

namespace {

namespace fs = std::filesystem;

const tavbench::BasinSize basinSize;

fs::path basinDir() { return fs::temp_directory_path() / "tavi_bench_basin"; }

// The data set, written at the first call of a process.
const tavbench::BasinCounts& basin() {
    static const tavbench::BasinCounts counts = tavbench::writeBasin(basinDir(), "basin", basinSize);
    return counts;
}

// Runs tavilent in the basin's directory as "basin <option>"; the screen
// lines are dropped.  Returns the exit code.
int runTavilent(const char* option) {
    const fs::path home = fs::current_path();
    fs::current_path(basinDir());
    std::ostringstream screen;
    io::setScreen(&screen);
    io::setCommandLine(std::string("basin ") + option);
    const int code = tav::tavile();
    io::setScreen(nullptr);
    fs::current_path(home);
    return code;
}

void counters(benchmark::State& state) {
    const tavbench::BasinCounts& n = basin();
    state.counters["nodes"] = n.nodes;
    state.counters["rights"] = n.rights();
    state.counters["s_per_year"] = benchmark::Counter(
        double(basinSize.years), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One run of the program a loop, by its option.
void BM_Run(benchmark::State& state, const char* option) {
    basin();
    for (auto _ : state)
        if (runTavilent(option) != 0) {
            state.SkipWithError("the run stopped; see basin.log in the scratch directory");
            break;
        }
    counters(state);
}
BENCHMARK_CAPTURE(BM_Run, DataCheck, "-check")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, Simulate, "-sim")->Unit(benchmark::kMillisecond);

}  // namespace
