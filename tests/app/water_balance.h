// The water of every month of a simulation, read back from its binary
// result files: what came into the river, what left the basin at its
// outlets, what the structures took from it (and from the reservoirs
// through carriers) and what the reservoirs kept and lost, in acre-feet.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "results/layout.h"

namespace tav {

struct MonthWater {
    std::int32_t year = 0;   // study year
    std::int32_t mon = 0;    // month of the study year
    std::int32_t day = 0;    // day of the month (0: the whole month)
    double inflow = 0;       // base flows at the gages
    double returns = 0;      // returns that reached the river in the month, lagged ones included
    double groundWater = 0;  // to (+) or from (-) the river at short nodes
    double depletion = 0;    // wells' stream depletion, of this month's pumping and earlier
    double outflow = 0;      // at the outlets
    double diverted = 0;     // taken from the river by the structures (reservoirs aside)
    double carried = 0;      // taken by the structures from reservoirs through carriers, outside the river
    double storage = 0;      // change of reservoir contents
    double evaporation = 0;
    double seepage = 0;
    // What came in less what went out: 0 when the month's water is all
    // accounted for.
    double residual() const {
        return inflow + returns + groundWater - depletion - outflow - diverted - carried - storage - evaporation -
               seepage;
    }
};

namespace balance {

inline bool reservoirAt(std::int32_t is) {
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr)
        if (rs1.iressw(nr) != 0 && rs1.irssta(nr) == is) return true;
    return false;
}

inline bool planAt(std::int32_t is) {
    for (std::int32_t np = 1; np <= plancom.nplan; ++np)
        if (plancom.ipsta(np) == is) return true;
    return false;
}

// Record k of the step's block of n records in result file f: of the
// month, or of day idy of the daily files.
inline std::array<float, 64> record(const ResultFile& f, std::int32_t top, std::int32_t iyr, std::int32_t mon,
                                    std::int32_t n, std::int32_t k, std::int32_t idy = 0) {
    std::array<float, 64> v{};
    const std::int32_t rec =
        idy == 0 ? recmon(top, iyr, ind.iystr0, mon, n, k) : recday(top, iyr, ind.iystr0, mon, idy, n, k);
    EXPECT_EQ(getvals(f, rec, std::span<float>(v.data(), std::size_t(f.values))), io::Status::ok);
    return v;
}

// The river node of ID id, 0 for none.
inline std::int32_t node(std::string_view id) {
    for (std::int32_t is = 1; is <= ind.numsta; ++is)
        if (cid.cstaid(is) == id) return is;
    return 0;
}

// Value k of the record of node is for month mon of year iyr in the node
// results f (open), as acre-feet of the month.
inline double nodeAf(const ResultFile& f, std::int32_t iyr, std::int32_t mon, std::int32_t is, std::int32_t k) {
    return double(record(f, ind.numtop, iyr, mon, ind.numsta, is)[std::size_t(k - 1)]) * ind.factor *
           sy1.mthday(mon);
}

}  // namespace balance

// The water of one step (w.year, w.mon, w.day) from the node and
// reservoir result files, open.
inline void stepWater(const ResultFile& nodes, const ResultFile& res, MonthWater& w) {
    const std::int32_t iyr = w.year, mon = w.mon, idy = w.day;
    const double af = double(ind.factor) * (idy == 0 ? sy1.mthday(mon) : 1);
    // What the reservoirs of each node took from the river there, net of
    // what they released into it (the day's release holds the seepage,
    // which leaves as returns).
    std::vector<double> reservoirTook(std::size_t(ind.numsta) + 1, 0.0);
    std::int32_t k = 1;
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        if (rs1.iressw(nr) == 0) continue;
        const auto v = balance::record(res, ind.numtop, iyr, mon, ind.nrsact + ind.numown, k, idy);
        auto at = [&v](std::int32_t j) { return double(v[std::size_t(j - 1)]); };
        reservoirTook[std::size_t(rs1.irssta(nr))] +=
            (at(rSupply) - at(rRelease) + (idy == 0 ? 0.0 : at(rSeep))) * af;
        w.storage += (at(rEom) - at(rInitial)) * af;
        // What a carrier brought into storage was diverted at its
        // source, and is counted as storage here.  (The day's record
        // holds another value in that column: the carriers' priority and
        // storage water are the day's.)
        w.diverted -= (idy == 0 ? at(rFromCarrier) : at(rCarrierPriority) + at(rCarrierStorage)) * af;
        w.evaporation += at(rEvap) * af;
        w.seepage += at(rSeep) * af;
        k += 1 + rs1.nowner(nr + 1) - rs1.nowner(nr);
    }
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        // (The values are the step's mean flows.)
        const auto v = balance::record(nodes, ind.numtop, iyr, mon, ind.numsta, is, idy);
        auto at = [&v](std::int32_t k) { return double(v[std::size_t(k - 1)]); };
        w.inflow += at(sReachGain) * af;
        w.returns += at(sReturnFlow) * af;
        w.groundWater += at(sToFromGw) * af;
        w.depletion += (at(sWellDepletion) + at(sRiverByWell)) * af;
        if (sy2.idncod(is) == 0) w.outflow += at(sRiverOutflow) * af;
        w.carried += at(sFromCarrier) * af;
        // A reservoir's intake is its change of storage and its
        // losses, below.  What the node of a plan took is the
        // river's own balance there.  Any other node took what it
        // diverted from the river by priority, from storage or by
        // exchange, less the water its instream rights and the
        // releases to its instream flow kept in the river; its
        // River_Divert would count again the water a carrier only
        // carries past it.
        // A plan at a reservoir's node took there what the node took from
        // the river less what its reservoirs took: a release of plan
        // water, which no reservoir holds, came into the river there.
        if (balance::reservoirAt(is)) {
            if (balance::planAt(is)) w.diverted += at(sRiverDivert) * af - reservoirTook[std::size_t(is)];
            continue;
        }
        if (balance::planAt(is))
            w.diverted += at(sRiverDivert) * af;
        else
            w.diverted += (at(sRiverPriority) + at(sRiverStorage) + at(sRiverExchange) - at(sForInstream) -
                           at(sForPower)) * af;
    }
}

// Every month of the period iystr0..iyend0 of the result files of the data
// set just simulated (its data model still in the blocks), or with days
// every day of it from the daily result files (*.b49, *.b50).  The files
// are opened again, as existing files, and closed.
inline std::vector<MonthWater> basinWater(bool days = false) {
    const ResultFile& nodes = resultFile(days ? 49 : 43);
    const ResultFile& res = resultFile(days ? 50 : 44);
    EXPECT_TRUE(openres(nodes, io::Open::old));
    EXPECT_TRUE(openres(res, io::Open::old));
    std::vector<MonthWater> steps;
    for (std::int32_t iyr = ind.iystr0; iyr <= ind.iyend0; ++iyr)
        for (std::int32_t mon = 1; mon <= 12; ++mon)
            for (std::int32_t d = days ? 1 : 0; d <= (days ? sy1.mthday(mon) : 0); ++d) {
                MonthWater w;
                w.year = iyr;
                w.mon = mon;
                w.day = d;
                stepWater(nodes, res, w);
                steps.push_back(w);
            }
    io::close(nodes.unit);
    io::close(res.unit);
    return steps;
}

// Every month of the result files of the data set just simulated closes
// its water balance to tol acre-feet: what came into the river and the
// reservoirs (base flows, returns, ground water) is what left them
// (depletion, outflow, diversions, water carried from storage to the
// structures outside the river, storage, evaporation, seepage); the water
// the structures took and did not consume comes back as returns, now or in
// a later month.  Fails naming
// each month that does not close, and for result files of no month.
// With days, every day of the daily result files of a daily run the same
// way.
inline ::testing::AssertionResult basinBalances(double tol = 0.01, bool days = false) {
    const std::vector<MonthWater> months = basinWater(days);
    if (months.empty()) return ::testing::AssertionFailure() << "the result files hold no month";
    ::testing::AssertionResult r = ::testing::AssertionSuccess();
    for (const MonthWater& w : months) {
        if (std::abs(w.residual()) <= tol) continue;
        if (r) r = ::testing::AssertionFailure();
        r << "\n" << w.year << " month " << w.mon << (w.day > 0 ? " day " + std::to_string(w.day) : "") << ": off by " << w.residual() << " af (in " << w.inflow
          << ", returns " << w.returns << ", ground water " << w.groundWater << ", depletion " << w.depletion
          << ", out " << w.outflow << ", diverted " << w.diverted << ", carried " << w.carried << ", stored "
          << w.storage << ", evaporated " << w.evaporation << ", seeped " << w.seepage << ")";
    }
    return r;
}

// Every month's reservoir and account records of the result files of the
// data set just simulated close to tol acre-feet: start + supply - release
// - evaporation - seepage and spill = end of month, for the reservoir and
// for each account; and the accounts' values add up to the reservoir's.
// Fails naming each record that does not.
inline ::testing::AssertionResult reservoirsClose(double tol = 0.01) {
    const ResultFile& res = resultFile(44);
    EXPECT_TRUE(openres(res, io::Open::old));
    ::testing::AssertionResult r = ::testing::AssertionSuccess();
    std::int32_t records = 0;
    const auto fail = [&r](std::int32_t iyr, std::int32_t mon, std::int32_t nr, const char* what, double off) {
        if (r) r = ::testing::AssertionFailure();
        r << "\n" << iyr << " month " << mon << ", reservoir " << nr << ": " << what << " off by " << off << " af";
    };
    for (std::int32_t iyr = ind.iystr0; iyr <= ind.iyend0; ++iyr)
        for (std::int32_t mon = 1; mon <= 12; ++mon) {
            const double af = double(ind.factor) * sy1.mthday(mon);
            const std::int32_t n = ind.nrsact + ind.numown;
            std::int32_t k = 1;
            for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
                if (rs1.iressw(nr) == 0) continue;
                const std::int32_t accounts = rs1.nowner(nr + 1) - rs1.nowner(nr);
                std::array<double, 6> total{}, sum{};
                for (std::int32_t j = 0; j <= accounts; ++j) {
                    const auto v = balance::record(res, ind.numtop, iyr, mon, n, k + j);
                    auto at = [&v, af](std::int32_t c) { return double(v[std::size_t(c - 1)]) * af; };
                    const double off = at(rInitial) + at(rTotalSupply) - at(rTotalRelease) - at(rEvap) -
                                       at(rSeepSpill) - at(rEom);
                    if (std::abs(off) > tol) fail(iyr, mon, nr, j == 0 ? "its record" : "an account's record", off);
                    const std::array<double, 6> vals = {at(rInitial), at(rTotalSupply), at(rTotalRelease),
                                                        at(rEvap),    at(rSeepSpill),   at(rEom)};
                    for (std::size_t c = 0; c < vals.size(); ++c) (j == 0 ? total : sum)[c] += vals[c];
                    ++records;
                }
                for (std::size_t c = 0; c < total.size(); ++c)
                    if (std::abs(total[c] - sum[c]) > tol) fail(iyr, mon, nr, "the accounts' sum", sum[c] - total[c]);
                k += 1 + accounts;
            }
        }
    io::close(res.unit);
    if (records == 0) return ::testing::AssertionFailure() << "the result files hold no reservoir record";
    return r;
}

}  // namespace tav
