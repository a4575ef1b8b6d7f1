// The walk's own cost per entry of the priority list: 4000 power rights
// (whose handler moves no water) on a river of 1500 nodes, so what is
// timed is the dispatch and the rounding of the available flow before
// every right, in ns per entry.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/common.h"
#include "simulate/walk.h"

namespace {

using namespace tav;

constexpr std::int32_t nodes = 1500, entries = 4000;

void BM_WalkPerEntry(benchmark::State& state) {
    resetModel();
    ind.numsta = nodes;
    for (std::int32_t is = 1; is <= nodes; ++is) sy2b.avail(is) = 100;
    ind.ntorig = entries;
    for (std::int32_t iw = 1; iw <= entries; ++iw) {
        sy2.nwrord(1, iw) = 4;
        sy2.nwrord(2, iw) = 1;
    }
    ind.iyr = 2000;
    ind.mon = 1;
    ind.ioptio = 8;
    WalkRun run;
    const HandlerTable handlers = defaultHandlers();
    for (auto _ : state) benchmark::DoNotOptimize(walkRights(61.4885f, run, handlers));
    state.counters["per_entry"] =
        benchmark::Counter(entries, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WalkPerEntry);

}  // namespace
