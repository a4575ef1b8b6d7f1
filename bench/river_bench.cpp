// The river primitives on a long chain: taking water out at the head of a
// 300-node river, and the return flows of a diversion there, in ns per
// node visited.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "common/common.h"
#include "river/rtnsec.h"
#include "river/takout.h"

namespace {

using namespace tav;

constexpr std::int32_t chain = 300;

// Nodes 1 -> 2 -> ... -> 300 (the outlet), 1000 cfs everywhere; a
// diversion at node 1 using 60 percent, its return at node `at` by a
// table of `values` months.
void basin(std::int32_t at, std::int32_t values) {
    resetModel();
    ind.numsta = chain;
    for (std::int32_t is = 1; is <= chain; ++is) {
        sy2.idncod(is) = is < chain ? is + 1 : 0;
        sy2.ndnnod(is) = chain - is + 1;
        sy2b.river(is) = sy2b.avail(is) = 1000;
    }
    for (std::int32_t m = 1; m <= 12; ++m) sy1.mthday(m) = 30;
    ind.factor = 1.9835f;
    ind.mon = 1;
    ind.imo = 1;
    ind.ndlymx = values;
    ind.numdly = 1;
    ind.ndly(1) = values;
    for (std::int32_t k = 1; k <= values; ++k) sy3.dlyrat(k, 1) = 100.0f / float(values);

    ind.numdiv = ind.numuse = 1;
    dv1.idvsta(1) = 1;
    for (std::int32_t m = 1; m <= 12; ++m) dv3.diveff(m, 1) = 60;
    dv2.nrtn(1) = 1;
    dv2.nrtn(2) = 2;
    dv2.irnsta(1) = at;
    dv2.pcttot(1) = 100;
    dv2.idlytb(1) = 1;
    ind.nstrnd = 1;
    sy2.istrnd(1) = at;
    sy2.iordnd(at) = 1;
    dv2.reopchk = 0.01f;
}

void perNode(benchmark::State& state, double nodes) {
    state.counters["per_node"] =
        benchmark::Counter(nodes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Out at the head and back again: 2 x 300 nodes.
void BM_Takout(benchmark::State& state) {
    basin(2, 1);
    for (auto _ : state) {
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, 1.0f, chain, 1, 1);
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -1.0f, chain, 1, 1);
        benchmark::ClobberMemory();
    }
    perNode(state, 2.0 * chain);
}
BENCHMARK(BM_Takout);

// The return at node `at`: the test of whether it lands below the
// diverter walks from node 2 to it, its current share walks from it to
// the outlet: 300 nodes in all, and one ring slot per month of the table.
void BM_Rtnsec(benchmark::State& state) {
    const auto at = std::int32_t(state.range(0));
    basin(at, std::int32_t(state.range(1)));
    std::int32_t ieff2 = 1;
    for (auto _ : state) {
        rtnsec(5, 10.0f, 0, 1, 2, 1, 1, ieff2);
        benchmark::ClobberMemory();
    }
    perNode(state, double(at - 1) + double(chain - at + 1));
}
BENCHMARK(BM_Rtnsec)->Args({2, 1})->Args({150, 1})->Args({2, 12})->Args({2, 240});

}  // namespace
