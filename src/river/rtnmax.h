// The largest diversion at a node that leaves every node below it with
// non-negative available flow once the diverter's own returns of this
// step are counted.
#pragma once

#include <cstdint>

namespace tav {

// divmax (cfs, never negative): the largest diversion D at iscd such that
// at each of the ndns nodes of its chain avail - D + x D >= 0, x being the
// share of D that comes back at or above the node in this step (the
// unconsumed part by the user's efficiency, or all of D with iflag 2)
// through return entries ir1..ir2 (entries at a plan's node are not
// counted).  At iscd itself no return helps.  small is the tolerance of a
// node where the returns make up the whole diversion (no limit there).
// avtemp and avwret are the work arrays.  A carrier user (irturn 3)
// clears ieff2.
void rtnmax(std::int32_t iflag, std::int32_t iuse, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd,
            std::int32_t ndns, float small, float& divmax, std::int32_t& ieff2);

// The same search for a diversion whose share cf comes back, as the
// caller has worked it out (no carrier test).
void rtnmaxf(float cf, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small,
             float& divmax);

// The same for the exchange and bypass rules: every return share is
// scaled by fshare, the efficiency follows ieffmax alone, and the return
// already credited at iscd in this step (currtn) counts at iscd unless
// the user is of return type 4.
void rtnmaxe(std::int32_t iflag, std::int32_t iuse, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd,
             std::int32_t ndns, float small, float fshare, float& divmax);

}  // namespace tav
