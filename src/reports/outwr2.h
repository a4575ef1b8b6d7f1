// The water rights under a structure's page header: its capacity, and how
// many rights it has and how much they are decreed, in cfs and as the
// acre-feet of a 30-day and a 31-day month.
#pragma once

#include <cstdint>

namespace tav {

// On unit nf:
//   itype 1: the diversion and instream rights at river node `node` (and
//            the rights of a well tied to its diversion);
//   itype 2: the reservoir rights at river node `node`;
//   itype 6: the rights of well structure `index`.
// Nothing when no right is found.  The first argument is not used.
void outwr2(std::int32_t unused, std::int32_t itype, std::int32_t node, std::int32_t index, std::int32_t nf);

}  // namespace tav
