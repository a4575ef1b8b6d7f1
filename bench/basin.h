// A synthetic basin written as a complete data set, for the benchmarks of
// whole runs: the network, the stations, the rights and every monthly
// series, in the file formats the readers take, under one base name.
//
// The same seed writes the same files, byte for byte.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace tavbench {

struct BasinSize {
    std::int32_t stem = 100;         // main-stem nodes, the last one the outlet
    std::int32_t tributaries = 28;   // tributaries joining the main stem
    std::int32_t reach = 50;         // nodes of each tributary
    std::int32_t diversions = 1200;
    std::int32_t reservoirs = 60;    // two accounts each
    std::int32_t wells = 150;        // two in three supplement a diversion
    std::int32_t instream = 100;     // one in five a reach of a few nodes
    std::int32_t rights = 4000;      // all kinds together
    std::int32_t years = 60;
    std::int32_t firstYear = 1950;   // water years
    std::uint64_t seed = 18;
    // Diversions in a thousand whose first return comes back at a node
    // above the headgate: each of their diversions can ask for the walk
    // again.
    std::int32_t upstreamReturns = 0;
    // The historic series of a base-flow estimate too: 1 a monthly run, 2 a
    // daily one (the control file's daily time step, the gages' daily
    // records and the daily delay tables).  0 none.
    std::int32_t historic = 0;
    std::int32_t estimates = 112;  // estimate nodes of the historic data set
};

// The two kinds of the benchmarks: the first basin, and the second, of the
// same size, with 60 wells and one diversion in six returning part of
// its water above its headgate (about 120 restarts of the walk a month).
BasinSize firstBasin();
BasinSize secondBasin();

// What a data set holds, as the readers count it.
struct BasinCounts {
    std::int32_t nodes = 0, gages = 0, diversions = 0, reservoirs = 0, wells = 0, instream = 0;
    std::int32_t instreamRights = 0, reservoirRights = 0, diversionRights = 0, wellRights = 0;
    std::int32_t rights() const { return instreamRights + reservoirRights + diversionRights + wellRights; }
};

// Writes the data set `base`.* into `dir` (created when missing) and
// returns its counts.  The response file is `dir`/`base`.rsp.
BasinCounts writeBasin(const std::filesystem::path& dir, const std::string& base, const BasinSize& size = {});

}  // namespace tavbench
