// Finding IDs: a return file of the largest size looked up among the nodes
// of the largest network, through an index built for the file and by a
// search of the table for each entry.  The index (its building included)
// is what the readers use.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "common/limits.h"
#include "frame/idfind.h"

namespace {

using Id = io::Text<12>;

struct Network {
    tav::Arr1<Id> ids{tav::maxsta};
    tav::Arr1<Id> wanted{tav::maxrtn};
    Network() {
        for (std::int32_t is = 1; is <= tav::maxsta; ++is) ids(is) = "NODE" + std::to_string(is);
        for (std::int32_t k = 1; k <= tav::maxrtn; ++k) wanted(k) = "NODE" + std::to_string((k * 7919) % tav::maxsta + 1);
    }
};

void BM_ReturnFileThroughAnIndex(benchmark::State& state) {
    const Network net;
    for (auto _ : state) {
        const tav::IdIndex index(net.ids, tav::maxsta);
        std::int64_t sum = 0;
        for (std::int32_t k = 1; k <= tav::maxrtn; ++k) sum += index.first(net.wanted(k));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReturnFileThroughAnIndex)->Unit(benchmark::kMillisecond);

void BM_ReturnFileSearchingTheTable(benchmark::State& state) {
    const Network net;
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::int32_t k = 1; k <= tav::maxrtn; ++k) sum += tav::findFirst(net.ids, tav::maxsta, net.wanted(k));
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReturnFileSearchingTheTable)->Unit(benchmark::kMillisecond);

}  // namespace
