// What the rules that put a reservoir's water back into the river share:
// the target release (type 9), the reservoir spill (type 29) and the
// recovery-program release (type 20) charge their water to one account or
// to all, booked as spill, and may name no other account.
#pragma once

#include <cstdint>
#include <string_view>

#include "oprules/accall.h"

namespace tav {

// The account that a spill of rule l2 from reservoir nr charges, by the
// source account field iacc: from 1, that account of the reservoir (its
// index among all accounts); 0, all of them (0 is returned).  A negative
// field names none: the log says "  <name>; Can only make a target
// release" and "to 1 or all accounts. iopsou(2,l2) = " with it, and the
// run stops in `name` ("  Stopped in <name>, see the log file (*.log)").
// An account past the reservoir's stops as ruleAccount does.
std::int32_t spillAccount(std::string_view name, std::int32_t l2, std::int32_t nr, std::int32_t iacc);

// Charges relaf (af) spilled from reservoir nr to account iown or, with
// iown 0, to all its accounts by what they held (held: the storage before
// the spill), each share booked as the account's spill (accr qrSpill);
// each(i, share, ct) is called after each account of the all-accounts
// charge.  Returns what was charged, which the caller compares with relaf
// (shareMissed).
template <class Each>
float chargeSpill(std::int32_t nr, std::int32_t iown, float relaf, float held, Each&& each) {
    if (iown == 0) return accall(nr, relaf, held, {qrSpill}, each);
    rs1.curown(iown) -= relaf;
    account.accr(qrSpill, iown) += relaf;
    return relaf;
}

}  // namespace tav
