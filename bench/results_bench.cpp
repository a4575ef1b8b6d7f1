// The monthly result writer on a 1,500-node basin: 60 years of monthly
// records, in MB/s of record bytes written, so it can be set beside what
// the disk takes and beside a simulation's time per month.
//
//   Outmon60Years     every month's records of every file (outmon whole)
//   NodeBlocks60Years the node file's blocks alone (the write, without
//                     working out the values)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "common/common.h"
#include "results/bintop.h"
#include "results/layout.h"
#include "results/outmon.h"

namespace {

using namespace tav;
namespace fs = std::filesystem;

constexpr std::int32_t years = 60;
constexpr std::int32_t stem = 100, tributaries = 28, reach = 50;  // 100 + 28 x 50 = 1,500 nodes
// The even-numbered wells point at the diversion of the same number, so wells must not exceed
// diversions.
constexpr std::int32_t diversions = 600, wells = 300, reservoirs = 60, accounts = 3, instream = 100,
                       gages = 200, rules = 300;

// A value that looks like a flow: the same for a seed, different between seeds.
float flow(std::int32_t seed) { return float((seed * 2654435761u) % 10007u) * 0.01f; }

// A main stem of 100 nodes (node 100 the outlet) with 28 tributaries of
// 50 nodes joining it; structures spread over the nodes, every accounting
// column filled.
void basin() {
    // Both benchmarks fill the same global blocks, so each starts from a reset and does not depend
    // on which one ran before it.
    resetModel();
    ind.numsta = stem + tributaries * reach;
    for (std::int32_t is = 1; is <= stem; ++is) sy2.idncod(is) = is < stem ? is + 1 : 0;
    for (std::int32_t t = 0; t < tributaries; ++t)
        for (std::int32_t k = 1; k <= reach; ++k) {
            const std::int32_t is = stem + t * reach + k;
            // The last node of tributary t joins the main stem at node 1 + 3t: node 1 for the
            // first, node 82 for the last. More than 34 tributaries would overrun the 100 stem
            // nodes.
            sy2.idncod(is) = k < reach ? is + 1 : 1 + 3 * t;
        }
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        std::int32_t n = 0;
        // Counts the nodes from here to the outlet, both included: 1 at node 100, 100 at node 1,
        // 150 at node 101. It ends only because every chain reaches the 0 set above.
        for (std::int32_t k = is; k != 0; k = sy2.idncod(k)) ++n;
        sy2.ndnnod(is) = n;
        cid.cstaid(is) = "N" + std::to_string(is);
        sy2b.river(is) = 100 + flow(is);
        sy2b.avail(is) = 50 + flow(is + 7);
        sy2b.avinp(is) = 90 + flow(is + 3);
        for (std::int32_t c = 1; c <= maxacc; ++c) sy3.qdiv(c, is) = flow(is * 40 + c);
        // The value equals ifrbeg of instream flow is / 100 + 1, set below: node 250 gets 7, where
        // the entries of instream flow 3 begin.
        if (is % 10 == 0) callcom.icallo(is) = 1 + (is / 100) * 3;
    }
    ind.factor = 1.9835f;
    for (std::int32_t m = 1; m <= 12; ++m) {
        sy1.mthday(m) = 30;
        ind.faf(m) = ind.factor * 30;
        ind.fmo(m) = 1;
    }
    ind.iystr = ind.iystr0 = 1950;
    ind.iyend = ind.iyend0 = 1950 + years - 1;
    ind.imo = 1;

    ind.numdiv = ind.numuse = diversions;
    for (std::int32_t nd = 1; nd <= diversions; ++nd) {
        // 7 shares no factor with 1,500, so the 600 diversions land on different nodes and no
        // icalst entry is overwritten.
        dv1.idvsta(nd) = 1 + (nd * 7) % ind.numsta;
        dv1.idvon(nd) = 1;
        dv1.iusbeg(nd) = nd;
        callcom.icalst(dv1.idvsta(nd)) = nd;
        for (std::int32_t m = 1; m <= 12; ++m) dv4.divert(m, nd) = flow(nd + m);
        effmaxc.cuacc(nd) = effmaxc.cuacc2(nd) = flow(nd + 1) * 0.3f;
        cid.cdivid(nd) = "D" + std::to_string(nd);
    }
    // Closing entry, so that iusbeg(nd + 1) - iusbeg(nd) is 1 for the last diversion too.
    dv1.iusbeg(diversions + 1) = diversions + 1;
    ind.numdvr = 2 * diversions;
    for (std::int32_t k = 1; k <= ind.numdvr; ++k) {
        // Two rights for each diversion: k = 1 and k = 601 both belong to diversion 1.
        dv4.idivco(1, k) = 1 + (k - 1) % diversions;
        dv4.dcrdiv(k) = flow(k);
    }
    wel.numdivw = wells;
    for (std::int32_t iw = 1; iw <= wells; ++iw) {
        wel.idvstaw(iw) = 1 + (iw * 13) % ind.numsta;
        // Even wells and their diversions are linked both ways, here and in idvwel; odd wells
        // stand alone with 0.
        wel.idvdivw(iw) = iw % 2 == 0 ? iw : 0;
        if (iw % 2 == 0) wel.idvwel(iw) = iw;
        wel.divmonw(iw) = flow(iw * 3);
        for (std::int32_t m = 1; m <= 12; ++m) wel.diveffw(m, iw) = 60;
        wel.cdividw(iw) = "W" + std::to_string(iw);
    }
    // The diversions plus the wells without one: 600 + 150 = 750.
    wel.numdxw = diversions + wells / 2;
    ind.numres = ind.nrsact = reservoirs;
    ind.numown = reservoirs * accounts;
    for (std::int32_t nr = 1; nr <= reservoirs; ++nr) {
        // Nodes 105 to 1,462 in steps of 23: all on tributaries, no two reservoirs at one node.
        const std::int32_t is = stem + (nr - 1) * 23 + 5;
        rs1.irssta(nr) = is;
        rs1.iressw(nr) = 1;
        rs1.nowner(nr) = 1 + (nr - 1) * accounts;
        sy2b.irsord(1, is) = sy2b.irsord(2, is) = nr;
        rs1.cursto(nr) = rs1.volint(nr) = 1000 * flow(nr);
        for (std::int32_t c = 1; c <= maxacc; ++c) sy3.qres(c, nr) = flow(nr * 35 + c);
    }
    // Closing entry again: accounts of reservoir nr start at 1, 4, 7 and so on, and 181 ends those
    // of reservoir 60.
    rs1.nowner(reservoirs + 1) = 1 + reservoirs * accounts;
    for (std::int32_t a = 1; a <= ind.numown; ++a)
        for (std::int32_t c = 1; c <= maxacc; ++c) account.accr(c, a) = flow(a * 36 + c);
    ind.numifr = instream;
    for (std::int32_t i = 1; i <= instream; ++i) {
        ifr.ifrnod(i) = 1 + (i * 11) % ind.numsta;
        ifr.ifrson(i) = 1;
        ifr.ifrbeg(i) = 1 + (i - 1) * 3;
        ifr.ifrcnt(i) = 3;
    }
    ind.ifrnxt = 1 + instream * 3;
    ind.numrun = gages;
    for (std::int32_t k = 1; k <= gages; ++k) sy2.irusta(k) = 1 + (k * 17) % ind.numsta;
    ind.numopr = rules;
    for (std::int32_t k = 1; k <= rules; ++k) opr2.divo(k) = flow(k);
}

// Record bytes of one month.
double monthBytes() {
    // With these sizes 401,400 bytes a month, of which the nodes are 240,000. It reads the counts
    // from the blocks, so basin() must have run.
    return double(ind.numsta) * 160 + double(ind.nrsact + ind.numown) * 160 + double(wel.numdivw) * 92 +
           double(wel.numdxw) * 124 + double(ind.numopr) * 4 + double(ind.ifrnxt - 1) * 4;
}

fs::path benchDir() { return fs::temp_directory_path() / "tavi_bench_results"; }

// Needs basin() and the opened log first, since bintop is handed ind.nlog. openres gets no path,
// so the base name is set before it.
void openFiles() {
    const fs::path dir = benchDir();
    fs::create_directories(dir);
    charx.filbas = (dir / "basin").string();
    for (const ResultFile& f : resultFiles) openres(f, io::Open::replace);
    for (std::int32_t u : {42, 43, 44, 49, 50, 65, 67}) bintop(u, 0, ind.nlog, 0);
}

void BM_Outmon60Years(benchmark::State& state) {
    basin();
    io::openNull(ind.nlog);
    openFiles();
    for (auto _ : state) {
        // The loops count in the shared block itself because outmon takes neither year nor month
        // as an argument.
        for (ind.iyr = ind.iystr; ind.iyr <= ind.iyend; ++ind.iyr)
            for (ind.mon = 1; ind.mon <= 12; ++ind.mon) outmon(maxsta);
    }
    state.SetBytesProcessed(std::int64_t(double(state.iterations()) * years * 12 * monthBytes()));
    // Inverting the rate gives time per month: an iteration of 720 ms over 720 months shows as 1
    // ms.
    state.counters["us_per_month"] = benchmark::Counter(double(years * 12), benchmark::Counter::kIsIterationInvariantRate |
                                                                                  benchmark::Counter::kInvert);
    // Closes the log unit too, so the next benchmark can open the same units, and comes before the
    // directory is removed.
    io::closeAll();
    fs::remove_all(benchDir());
}
BENCHMARK(BM_Outmon60Years)->Unit(benchmark::kMillisecond);

void BM_NodeBlocks60Years(benchmark::State& state) {
    basin();
    io::openNull(ind.nlog);
    openFiles();
    const ResultFile& f = resultFile(43);
    for (auto _ : state) {
        // Each iteration passes recmon the same years and months, so later iterations write over
        // the same records and the file does not grow.
        for (std::int32_t iyr = ind.iystr; iyr <= ind.iyend; ++iyr)
            for (std::int32_t mon = 1; mon <= 12; ++mon)
                putvals(f, recmon(ind.numtop, iyr, ind.iystr, mon, ind.numsta, 1), outwrk.vnode, ind.numsta,
                        outwrk.buf);
    }
    state.SetBytesProcessed(std::int64_t(double(state.iterations()) * years * 12 * ind.numsta * 160));
    io::closeAll();
    fs::remove_all(benchDir());
}
BENCHMARK(BM_NodeBlocks60Years)->Unit(benchmark::kMillisecond);

}  // namespace
