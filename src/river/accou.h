// Splitting an amount stored in (or released from) a reservoir over its
// accounts.
#pragma once

#include <cstdint>

#include "common/array.h"

namespace tav {

// Books actaf (af) to the nrown accounts iown .. iown+nrown-1 of reservoir
// nr, adding each account's share to ownmon, curown and column ia of accr.
// icx chooses the split: 0 by ownership (capacities ownmax), each account
// at most its free space; above 0 by free space, cursa being the free space
// of the accounts filled; below 0 one account (cursa its free space).
// What the first pass leaves over 0.1 af goes out in proportion to the
// space still free; more than 0.1 af still left stops the run with the
// account listing.  A split with nothing to divide by (no free space, no
// capacity) places nothing in its first pass.  The reservoir's own storage
// is the caller's to book.
void accou(std::int32_t nr, Arr1<float>& ownmon, Arr1<float>& curown, Arr2<float>& accr, std::int32_t ia,
           const Arr1<float>& ownmax, std::int32_t iown, std::int32_t nrown, float cursa, float actaf,
           std::int32_t icx);

}  // namespace tav
