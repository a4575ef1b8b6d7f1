// Return flows of the water a well pumps.
#pragma once

#include <cstdint>

namespace tav {

// Return flows of pumping divact (cfs) by well structure nw, tied to
// diversion nd (0: a well-only structure), applied by flood (ispr 0) or
// sprinkler (ispr 1).  The use rule is return_ or, with icuapp 1, return2,
// on the well's requirement and soil or, for a well tied to a diversion,
// on the diversion's.  The returns come back at the well's return entries
// (plane ipv of the monthly ring).  Every well return asks for the walk
// again (ireop) unless the last entry's current share, also given in cur,
// is at most reopchk.  tot = the well's return loss rtnstrw so far in the
// step; cuact the use.  A well without return entries changes nothing
// (tot and cuact are not set).  spare and spare2 are not used.
void rtnsecw(float divact, float& cur, float& tot, float& cuact, float spare, std::int32_t ipv, float spare2,
             std::int32_t nw, std::int32_t nd, std::int32_t& ieff2, std::int32_t ispr);

// rtnsecw for a well tied to augmentation plan np: tot starts at 0, the use
// rule is always return_, every current share also raises the work copy
// avtemp, and every later share in a slot other than the current one
// lowers the plan's future obligations pobl (daily pobld).
void rtnsecwp(float divact, float& cur, float& tot, float& cuact, float spare, std::int32_t ipv, float spare2,
              std::int32_t nw, std::int32_t nd, std::int32_t& ieff2, std::int32_t ispr, std::int32_t np);

}  // namespace tav
