// Return flows of a diversion: the consumptive-use rule gives the amount
// that returns; it comes back at the user's return entries, partly in this
// step (added to the river at once at and below each return node) and
// partly in later steps (the lagged-return ring).  A return that lands at
// a node not strictly below the diverting node asks for the walk again
// (ireop), unless the last entry's current share is at most reopchk.
#pragma once

#include <cstdint>

namespace tav {

// Return flows of divact (cfs) diverted by user iuse of structure nd at
// node iscd (0 or less: no upstream test), into plane ipv of the monthly
// ring.  The use rule is return_ or, with icuapp 1, return2 (land
// categories); a carrier user (irturn 3) clears ieff2.  The part of the
// return its entries do not bring back is the structure's loss rtnstr.
// icx (the caller's code) and spare are printed or not used.  A call for no
// structure or user, or nd above maxdiv, stops the run.
void rtnsec(std::int32_t icx, float divact, float spare, std::int32_t iuse, std::int32_t ipv, std::int32_t iscd,
            std::int32_t nd, std::int32_t& ieff2);

// Returns retx (cfs), already worked out by the caller (a carrier or
// operating loss), through the return entries of user iuse, with no use
// rule; a share landing back at iscd is also counted in currtn(iscd).
void rtnxcu(std::int32_t icx, float retx, float spare, std::int32_t iuse, std::int32_t ipv, std::int32_t iscd,
            std::int32_t nd);

// rtnsec with the land-category rule always, crediting currtn as rtnxcu.
void rtnsec2(std::int32_t icx, float divact, float spare, std::int32_t iuse, std::int32_t ipv, std::int32_t iscd,
             std::int32_t nd, std::int32_t& ieff2);

}  // namespace tav
