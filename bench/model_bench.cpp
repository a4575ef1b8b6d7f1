// The data model: how long a reset of every block takes, and what it costs
// in resident memory.  Start-up itself (the blocks built before main) is
// the same work as one reset.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "common/common.h"
#include "common/store.h"

namespace {

// Resident set of this process, in MB (Linux; 0 elsewhere).
double residentMB() {
    std::ifstream f("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(f >> pages >> resident)) return 0;
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

void BM_ResetModel(benchmark::State& state) {
    for (auto _ : state) tav::resetModel();
    state.counters["reserved_MB"] = double(tav::ZeroStore::reserved()) / (1024.0 * 1024.0);
    state.counters["resident_MB"] = residentMB();
    state.counters["blocks"] = tav::blockCount();
}
BENCHMARK(BM_ResetModel)->Unit(benchmark::kMillisecond);

// The largest tables sized to their limits: the daily return and
// depletion rings and the daily delay tables, over 200 MB in all.  Building
// them and dropping them again must cost next to nothing, and a data set
// that touches a few columns pays only for those.
void BM_LimitSizedTables(benchmark::State& state) {
    double touchedMB = 0;
    for (auto _ : state) {
        tav::Arr2<float> retd{tav::maxdld, tav::maxrtnst};
        tav::Arr2<float> depld{tav::maxdld, tav::maxrtnst};
        tav::Arr2<float> dlyratd{tav::maxdld, tav::maxdly};
        for (int j = 1; j <= 20; ++j) retd(tav::maxdld, j) = 1.0f;  // 20 return locations in use
        benchmark::DoNotOptimize(retd.data());
        touchedMB = residentMB();
    }
    state.counters["reserved_MB"] = double(std::size_t(tav::maxdld) * (2 * tav::maxrtnst + tav::maxdly) * 4) /
                                             (1024.0 * 1024.0);
    state.counters["resident_MB"] = touchedMB;
}
BENCHMARK(BM_LimitSizedTables)->Unit(benchmark::kMillisecond);

}  // namespace
