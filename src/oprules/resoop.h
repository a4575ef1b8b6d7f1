// The earlier handler of the out-of-priority bookover (rule type 8),
// reached from the tests only: the walk serves type 8 by the bookover of
// the exchange and carrier rules, with its plan and limits.
#pragma once

#include <cstdint>

#include "rights/calls.h"

namespace tav {

// Rule l2 on account iopsou(2, l2) of reservoir iopsou(1, l2), which holds
// water stored out of priority under the junior storage right intern(l2,
// 1): what the account holds beyond what that right may still store this
// year spills to the river; otherwise what the senior right's reservoir
// (of storage right iopsou(3, l2)) has no room for is booked over to
// account iopdes(2, l2) of reservoir iopdes(1, l2), within what the source
// gives and the destination takes, and the junior right may store as much
// less.  a.divact is the amount booked over (cfs); a.ncallx counts the
// detail rows of type 8.
void resoop(std::int32_t iw, std::int32_t l2, HandlerArgs& a);

}  // namespace tav
