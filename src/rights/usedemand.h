// What a diversion takes off its user's demand, and off the demand of a
// well tied to its structure.
#pragma once

#include <cstdint>

namespace tav {

// User iuse of structure nd received divact (cfs).  Under demand types 1
// to 3 its demand divreq falls by divact.  Under types 4 and 5 divreq
// falls, never below 0, and divreqx by divact; a well tied to the
// structure has that much less to make up: its consumptive demand falls
// by divact times the ratio of the two efficiencies (the month's, or the
// year's maximum under variable efficiency), never below 0.  A well that
// consumes nothing (efficiency at most 0.001) has, in the limit of that
// ratio, nothing left to make up once any ditch water is consumed.
void useDemand(std::int32_t nd, std::int32_t iuse, float divact);

}  // namespace tav
