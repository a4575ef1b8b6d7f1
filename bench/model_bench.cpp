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

}  // namespace
