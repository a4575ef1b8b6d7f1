// Writes the synthetic basin of the benchmarks as a data set, to run the
// programs on it by hand or under a profiler:
//
//   tavi_basin [--second] <directory> [base [seed [years [historic]]]]
//   cd <directory> && tavilent <base> -sim
//
// --second writes the second kind of basin (basin.h, secondBasin).
// historic 1 adds the historic series of a monthly base-flow estimate
// (tavilent <base> -baseflow), 2 those of a daily one.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "basin.h"

int main(int argc, char** argv) {
    const bool second = argc > 1 && std::string(argv[1]) == "--second";
    if (second) {
        --argc;
        ++argv;
    }
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s [--second] directory [base [seed [years [historic]]]]\n", argv[0]);
        return 2;
    }
    const std::string base = argc > 2 ? argv[2] : "basin";
    tavbench::BasinSize size = second ? tavbench::secondBasin() : tavbench::firstBasin();
    if (argc > 3) size.seed = std::strtoull(argv[3], nullptr, 10);
    if (argc > 4) size.years = std::atoi(argv[4]);
    if (argc > 5) size.historic = std::atoi(argv[5]);
    try {
        const tavbench::BasinCounts n = tavbench::writeBasin(argv[1], base, size);
        std::printf("%s/%s.rsp: %d nodes, %d gages, %d diversions, %d reservoirs, %d wells, %d instream flows, "
                    "%d rights (%d instream, %d storage, %d diversion, %d well), %d years\n",
                    argv[1], base.c_str(), n.nodes, n.gages, n.diversions, n.reservoirs, n.wells, n.instream,
                    n.rights(), n.instreamRights, n.reservoirRights, n.diversionRights, n.wellRights, size.years);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
