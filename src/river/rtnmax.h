// The largest diversion at a node that leaves every node below it with
// non-negative available flow once the diverter's own returns of this
// step are counted.
#pragma once

#include <cstdint>

namespace tav {

// The bounds of a diversion at iscd, node by node, for the ndns nodes of
// its chain: avwret(n) = avtemp(n) / (1 - cf x), the largest diversion D
// after which node n keeps avtemp(n) - D + cf x D >= 0, x being the share
// of D that comes back at or above n in this step through return entries
// ir1..ir2 (each scaled by fshare), cf the part of a diversion not
// consumed.  A node where cf x is within small of 1 sets no bound (1e10);
// iscd itself gets no credit (avwret(iscd) = avtemp(iscd)).  avtemp is the
// copy of avail (with currtn added at iscd when addCurrtn); entries landing
// at a plan's node count only with planNodes.  The caller searches the
// bounds for the one that limits.
void returnBounds(std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small, float cf,
                  float fshare, bool addCurrtn, bool planNodes);

// divmax (cfs, never negative): the largest diversion D at iscd such that
// at each of the ndns nodes of its chain avail - D + x D >= 0, x being the
// share of D that comes back at or above the node in this step (the
// unconsumed part by the user's efficiency, or all of D with iflag 2)
// through return entries ir1..ir2 (entries at a plan's node are not
// counted).  At iscd itself no return helps.  small is the tolerance of a
// node where the returns make up the whole diversion (no limit there).
// avtemp and avwret are the work arrays; in the walk the limit may be
// worked without them, so a caller reads nothing of them after the call.
// A carrier user (irturn 3) clears ieff2.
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

// The same search for the split channel: the return fraction by the
// user's monthly efficiency always, and every return entry counted, at a
// plan's node too.
void rtnmaxc(std::int32_t iuse, std::int32_t ir1, std::int32_t ir2, std::int32_t iscd, std::int32_t ndns, float small,
             float& divmax);

}  // namespace tav
