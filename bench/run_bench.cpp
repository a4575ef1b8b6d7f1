// Whole runs of tavilent on the two synthetic basins of basin.h (1,500
// nodes, 1,200 diversions, 60 reservoirs, 100 instream flows, 4,000 rights,
// 60 years of monthly series; the first with 150 wells, the second with 60
// wells and one diversion in six returning water above its headgate), run
// in this process as the program runs them: the command line, the response
// file, every file read and every file written.
//
//   BM_Run/DataCheck           the data check (-check) of the first basin:
//                              every file read, every year's series
//                              checked, the listings
//   BM_Run/Simulate[2]         the simulation (-sim) of the first [second]
//                              basin: the whole run, result files and
//                              standard reports included
//   BM_Run/SimulateNoReports[2] the simulation without the standard reports
//                              (-simx): the binary result files and the
//                              call report are still written every month
//   BM_BaseFlow/Monthly        the base-flow mode (-baseflow) on the first
//                              basin with its historic series (flows,
//                              diversions, pumping, contents) and 112
//                              estimate nodes
//   BM_BaseFlow/Daily          the same day by day, from the gages' daily
//                              historic records and daily delay tables
//   BM_DailySim                the simulation (-simx) of that daily data
//                              set day by day: every station takes its
//                              monthly value every day, the returns the
//                              daily delay tables; the daily and monthly
//                              result files
//
// Counters of the simulations: the seconds spent in the writers, measured
// in the run itself (the linker hands their calls to the wrappers below,
// see CMakeLists.txt): `results_s` the month's binary records and call
// lines (outmon, outcallr; in a daily run the day's records too, dayoutr),
// `reports_s` the standard reports at the end
// (outstd), and `writing_share` both of them over the whole run; and what
// the walk did, a month on average: `visits_per_month` the entries of the
// priority list it served, every pass counted, and `restarts_per_month` the
// passes it started again from the top.  Of the base-flow runs:
// `scratch_s` the writes of the scratch records, `summaries_s` the
// end-of-run summaries that read them back, and `scratch_share` both over
// the whole run.
//
// Each data set is written once, to a scratch directory of the process
// (removed at the end unless a run stopped), before its first run.
// TAVI_BENCH_YEARS=n in the environment writes n years instead of 60, for
// a quick look.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <span>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include <unistd.h>

#include "app/tavile.h"
#include "basin.h"
#include "common/common.h"
#include "io/console.h"
#include "reports/outstd.h"
#include "simulate/walk.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Seconds spent in the writers since the last reset, and what the walk did.
struct Writers {
    double results = 0, reports = 0;
    double visits = 0, restarts = 0, steps = 0;
    double scratch = 0, summaries = 0;  // of a base-flow run
};
Writers writers;

// Adds the time of its scope to `total`.
class Timed {
public:
    explicit Timed(double& total) : total_(total), start_(Clock::now()) {}
    ~Timed() { total_ += std::chrono::duration<double>(Clock::now() - start_).count(); }

private:
    double& total_;
    Clock::time_point start_;
};

}  // namespace

// The wrapped writers (ld --wrap): each call of the program's own lands
// here and goes on to the real one.
extern "C" {
void __real__ZN3tav6outmonEi(std::int32_t);
void __real__ZN3tav8outcallrEv();
void __real__ZN3tav6outstdERKNS_6ReaderEib(const tav::Reader&, std::int32_t, bool);
std::int32_t __real__ZN3tav10walkRightsEfRNS_7WalkRunERKNS_12HandlerTableE(float, tav::WalkRun&,
                                                                          const tav::HandlerTable&);
void __real__ZN2io18writeDirectRecordsEiiSt4spanIKSt4byteLm18446744073709551615EE(int, int,
                                                                                 std::span<const std::byte>);
void __real__ZN3tav6viroutEiRi(std::int32_t, std::int32_t&);
void __real__ZN3tav7dayoutrEi(std::int32_t);

void __wrap__ZN3tav7dayoutrEi(std::int32_t maxsta) {
    const Timed t(writers.results);
    __real__ZN3tav7dayoutrEi(maxsta);
}

void __wrap__ZN3tav6outmonEi(std::int32_t maxsta) {
    const Timed t(writers.results);
    __real__ZN3tav6outmonEi(maxsta);
}
void __wrap__ZN3tav8outcallrEv() {
    const Timed t(writers.results);
    __real__ZN3tav8outcallrEv();
}
void __wrap__ZN3tav6outstdERKNS_6ReaderEib(const tav::Reader& r, std::int32_t seqSkip, bool afterRun) {
    const Timed t(writers.reports);
    __real__ZN3tav6outstdERKNS_6ReaderEib(r, seqSkip, afterRun);
}
std::int32_t __wrap__ZN3tav10walkRightsEfRNS_7WalkRunERKNS_12HandlerTableE(float fac, tav::WalkRun& run,
                                                                          const tav::HandlerTable& h) {
    const std::int64_t before = run.visits;
    const std::int32_t passes = __real__ZN3tav10walkRightsEfRNS_7WalkRunERKNS_12HandlerTableE(fac, run, h);
    writers.visits += double(run.visits - before);
    writers.restarts += double(passes - 1);
    writers.steps += 1;
    return passes;
}
void __wrap__ZN2io18writeDirectRecordsEiiSt4spanIKSt4byteLm18446744073709551615EE(int unit, int rec,
                                                                                 std::span<const std::byte> buf) {
    const Timed t(writers.scratch);
    __real__ZN2io18writeDirectRecordsEiiSt4spanIKSt4byteLm18446744073709551615EE(unit, rec, buf);
}
// The summaries are mode 4 of the base-flow writer.
void __wrap__ZN3tav6viroutEiRi(std::int32_t mode, std::int32_t& irec) {
    if (mode != 4) return __real__ZN3tav6viroutEiRi(mode, irec);
    const Timed t(writers.summaries);
    __real__ZN3tav6viroutEiRi(mode, irec);
}
}

namespace {

tavbench::BasinSize sized(tavbench::BasinSize size) {
    if (const char* years = std::getenv("TAVI_BENCH_YEARS"); years != nullptr && std::atoi(years) > 0)
        size.years = std::atoi(years);
    return size;
}
const tavbench::BasinSize basinSizes[2] = {sized(tavbench::firstBasin()), sized(tavbench::secondBasin())};

// The scratch directory of this process.  A simulation leaves over a
// gigabyte of results and reports in it, so it is removed at the end,
// unless a run stopped: then it stays, with the run's log, and its name is
// shown.
class Scratch {
public:
    Scratch() : dir_(fs::temp_directory_path() / ("tavi_bench_basin_" + std::to_string(::getpid()))) {}
    ~Scratch() {
        std::error_code ec;
        if (!keep_) fs::remove_all(dir_, ec);
        else std::fprintf(stderr, "the data set and the log of the run that stopped are in %s\n", dir_.c_str());
    }
    const fs::path& dir() const { return dir_; }
    void keep() { keep_ = true; }

private:
    fs::path dir_;
    bool keep_ = false;
};
Scratch scratch;

// Basin kind 1 or 2: its directory in the scratch directory.
fs::path basinDir(int kind) { return scratch.dir() / ("basin" + std::to_string(kind)); }

// The data set of basin kind 1 or 2, written at the first call of a
// process.
const tavbench::BasinCounts& basin(int kind) {
    static const tavbench::BasinCounts first = tavbench::writeBasin(basinDir(1), "basin", basinSizes[0]);
    if (kind == 1) return first;
    static const tavbench::BasinCounts second = tavbench::writeBasin(basinDir(2), "basin", basinSizes[1]);
    return second;
}

// The same basin with the historic series of a base-flow estimate, monthly
// (historic 1) or daily (2), under base names of their own.
const char* historicBase(std::int32_t historic) { return historic == 2 ? "basind" : "basinh"; }
const tavbench::BasinCounts& historicBasin(std::int32_t historic) {
    static const tavbench::BasinCounts monthly = [] {
        tavbench::BasinSize size = basinSizes[0];
        size.historic = 1;
        return tavbench::writeBasin(basinDir(1), historicBase(1), size);
    }();
    if (historic == 1) return monthly;
    static const tavbench::BasinCounts daily = [] {
        tavbench::BasinSize size = basinSizes[0];
        size.historic = 2;
        return tavbench::writeBasin(basinDir(1), historicBase(2), size);
    }();
    return daily;
}

// Runs tavilent in the directory of basin kind 1 or 2 as "<base> <option>";
// the screen lines are dropped.  Returns the exit code.
int runTavilent(const char* option, int kind, const char* base = "basin") {
    const fs::path home = fs::current_path();
    fs::current_path(basinDir(kind));
    std::ostringstream screen;
    io::setScreen(&screen);
    io::setCommandLine(std::string(base) + " " + option);
    const int code = tav::tavile();
    io::setScreen(nullptr);
    fs::current_path(home);
    return code;
}

// One run of the program a loop, by its option, on basin kind 1 or 2.
void BM_Run(benchmark::State& state, const char* option, int kind) {
    const tavbench::BasinSize& size = basinSizes[kind - 1];
    basin(kind);
    writers = {};
    double total = 0;
    for (auto _ : state) {
        const Timed t(total);
        if (runTavilent(option, kind) != 0) {
            scratch.keep();
            state.SkipWithError("the run stopped; see basin.log in the scratch directory");
            break;
        }
    }
    const tavbench::BasinCounts& n = basin(kind);
    state.counters["nodes"] = n.nodes;
    state.counters["rights"] = n.rights();
    state.counters["s_per_year"] = benchmark::Counter(
        double(size.years), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (writers.steps > 0) {
        state.counters["visits_per_month"] = writers.visits / writers.steps;
        state.counters["restarts_per_month"] = writers.restarts / writers.steps;
    }
    if (writers.results + writers.reports > 0 && state.iterations() > 0) {
        const double runs = double(state.iterations());
        state.counters["results_s"] = writers.results / runs;
        state.counters["reports_s"] = writers.reports / runs;
        state.counters["writing_share"] = (writers.results + writers.reports) / total;
    }
}
// One base-flow run a loop, monthly (historic 1) or daily (2).
void BM_BaseFlow(benchmark::State& state, std::int32_t historic) {
    const tavbench::BasinCounts& n = historicBasin(historic);
    writers = {};
    double total = 0;
    for (auto _ : state) {
        const Timed t(total);
        if (runTavilent("-baseflow", 1, historicBase(historic)) != 0) {
            scratch.keep();
            state.SkipWithError("the run stopped; see its log in the scratch directory");
            break;
        }
    }
    state.counters["nodes"] = n.nodes;
    state.counters["gages"] = n.gages;
    state.counters["s_per_year"] = benchmark::Counter(
        double(basinSizes[0].years), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (state.iterations() > 0 && total > 0) {
        const double runs = double(state.iterations());
        state.counters["scratch_s"] = writers.scratch / runs;
        state.counters["summaries_s"] = writers.summaries / runs;
        state.counters["scratch_share"] = (writers.scratch + writers.summaries) / total;
    }
}

// The daily data set simulated day by day, once.
void BM_DailySim(benchmark::State& state) {
    const tavbench::BasinCounts& n = historicBasin(2);
    writers = {};
    double total = 0;
    for (auto _ : state) {
        const Timed t(total);
        if (runTavilent("-simx", 1, historicBase(2)) != 0) {
            scratch.keep();
            state.SkipWithError("the run stopped; see its log in the scratch directory");
            break;
        }
    }
    state.counters["nodes"] = n.nodes;
    state.counters["s_per_year"] = benchmark::Counter(
        double(basinSizes[0].years), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    if (state.iterations() > 0 && total > 0) {
        state.counters["results_s"] = writers.results / double(state.iterations());
        state.counters["writing_share"] = writers.results / total;
        std::error_code ec;
        state.counters["b49_GB"] = double(fs::file_size(basinDir(1) / "basind.b49", ec)) / 1e9;
    }
}

BENCHMARK_CAPTURE(BM_Run, DataCheck, "-check", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, Simulate, "-sim", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, SimulateNoReports, "-simx", 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, Simulate2, "-sim", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Run, SimulateNoReports2, "-simx", 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BaseFlow, Monthly, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BaseFlow, Daily, 2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_DailySim)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
