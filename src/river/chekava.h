// Checks that no handler has left the available flow of a node negative.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "common/sy2b.h"

namespace tav {

// The first node of 1..numsta whose value is below `below`, 0 when there is
// none.  Every value is compared in one pass without a branch, which the
// compiler turns into vector compares: the checks run before and after
// every right, and nearly every call finds nothing.
std::int32_t firstBelow(const Arr1<float>& flows, std::int32_t numsta, float below);

// As firstBelow, from node `from` on, for a bound at or below zero.  For
// sy2b.avail in the walk it looks only at the blocks of nodes written
// since the walk last rounded avail (sy2.iblkchg), since no other node can
// be below zero; the checking build scans every node as well.
std::int32_t firstBelowWritten(const Arr1<float>& flows, std::int32_t from, std::int32_t numsta, float below);

// Returns when no node 1..numsta has avail below -0.001 cfs; otherwise
// stops the run naming the first such node and the routine of entry icall
// of its name table (going into or out of which the check was made).
void chekava(std::int32_t icall, std::int32_t numsta, const Arr1<float>& avail);

// chekava at a handler's entry, skipped (once) when sy2b.iround is 1: the
// walk has just rounded avail, which leaves no node below zero.  Clears
// sy2b.iround.  Inline: nearly every call is skipped.
inline void chekavaEntry(std::int32_t icall, std::int32_t numsta, const Arr1<float>& avail) {
    const bool rounded = sy2b.iround == 1;
    sy2b.iround = 0;
    if (!rounded) chekava(icall, numsta, avail);
}

// avmin = the least avail over nodes 1..numsta and imcd its node (the
// lowest on a tie; 0 when numsta < 1 or every value is 99999 or more).
// With iout 1 an avmin below -0.001 cfs stops the run, the message giving
// it in af by fac.
void chekav2(std::int32_t icall, std::int32_t numsta, std::int32_t iout, float fac, const Arr1<float>& avail,
             std::int32_t& imcd, float& avmin);

}  // namespace tav
