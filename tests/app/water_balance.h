// The water of every month of a simulation, read back from its binary
// result files: what came into the river, what left the basin at its
// outlets, what the structures took from it (and from the reservoirs
// through carriers) and what the reservoirs kept and lost, in acre-feet.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "common/common.h"
#include "results/layout.h"

namespace tav {

struct MonthWater {
    std::int32_t year = 0;   // study year
    std::int32_t mon = 0;    // month of the study year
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

// Record k of the month's block of n records in result file f.
inline std::array<float, 64> record(const ResultFile& f, std::int32_t top, std::int32_t iyr, std::int32_t mon,
                                    std::int32_t n, std::int32_t k) {
    std::array<float, 64> v{};
    EXPECT_EQ(getvals(f, recmon(top, iyr, ind.iystr0, mon, n, k), std::span<float>(v.data(), std::size_t(f.values))),
              io::Status::ok);
    return v;
}

}  // namespace balance

// Every month of the period iystr0..iyend0 of the result files of the data
// set just simulated (its data model still in the blocks).  The files are
// opened again, as existing files, and closed.
inline std::vector<MonthWater> basinWater() {
    const ResultFile& nodes = resultFile(43);
    const ResultFile& res = resultFile(44);
    EXPECT_TRUE(openres(nodes, io::Open::old));
    EXPECT_TRUE(openres(res, io::Open::old));
    std::vector<MonthWater> months;
    for (std::int32_t iyr = ind.iystr0; iyr <= ind.iyend0; ++iyr)
        for (std::int32_t mon = 1; mon <= 12; ++mon) {
            MonthWater w;
            w.year = iyr;
            w.mon = mon;
            const double af = double(ind.factor) * sy1.mthday(mon);
            for (std::int32_t is = 1; is <= ind.numsta; ++is) {
                // (The values are the month's mean flows.)
                const auto v = balance::record(nodes, ind.numtop, iyr, mon, ind.numsta, is);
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
                // exchange, less the water its instream rights kept in the
                // river; its River_Divert would count again the water a
                // carrier only carries past it.
                if (balance::reservoirAt(is)) continue;
                if (balance::planAt(is))
                    w.diverted += at(sRiverDivert) * af;
                else
                    w.diverted += (at(sRiverPriority) + at(sRiverStorage) + at(sRiverExchange) - at(sForInstream)) * af;
            }
            std::int32_t k = 1;
            for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
                if (rs1.iressw(nr) == 0) continue;
                const auto v = balance::record(res, ind.numtop, iyr, mon, ind.nrsact + ind.numown, k);
                auto at = [&v](std::int32_t j) { return double(v[std::size_t(j - 1)]); };
                w.storage += (at(rEom) - at(rInitial)) * af;
                // What a carrier brought into storage was diverted at its
                // source, and is counted as storage here.
                w.diverted -= at(rFromCarrier) * af;
                w.evaporation += at(rEvap) * af;
                w.seepage += at(rSeep) * af;
                k += 1 + rs1.nowner(nr + 1) - rs1.nowner(nr);
            }
            months.push_back(w);
        }
    io::close(nodes.unit);
    io::close(res.unit);
    return months;
}

// Every month of the result files of the data set just simulated closes
// its water balance to tol acre-feet: what came into the river and the
// reservoirs (base flows, returns, ground water) is what left them
// (depletion, outflow, diversions, water carried from storage to the
// structures outside the river, storage, evaporation, seepage); the water
// the structures took and did not consume comes back as returns, now or in
// a later month.  Fails naming
// each month that does not close, and for result files of no month.
inline ::testing::AssertionResult basinBalances(double tol = 0.01) {
    const std::vector<MonthWater> months = basinWater();
    if (months.empty()) return ::testing::AssertionFailure() << "the result files hold no month";
    ::testing::AssertionResult r = ::testing::AssertionSuccess();
    for (const MonthWater& w : months) {
        if (std::abs(w.residual()) <= tol) continue;
        if (r) r = ::testing::AssertionFailure();
        r << "\n" << w.year << " month " << w.mon << ": off by " << w.residual() << " af (in " << w.inflow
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
