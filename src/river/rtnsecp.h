// The return obligation of a plan: a diversion made under a plan owes the
// river its returns, now and in later steps.
#pragma once

#include <cstdint>

namespace tav {

// Books the obligation of plan np for a return amount ret (cfs) of user
// iuse, less retmet (cfs, already met, taken off once per entry): the share
// of this step raises the plan's demand pdem and pdemT (never below 0), the
// later shares (the current slot too) go to its obligation ring pobl
// (daily pobld).  A plan without a return table of its own (iprf 999) owes
// along the user's return entries; a plan with one owes along its own
// return entries (the plan return file) by its delay table iprf.  The river
// and ireop are not touched.  icx and spare are not used.
void rtnsecp(std::int32_t icx, std::int32_t np, std::int32_t iuse, float spare, float ret, float retmet);

}  // namespace tav
