// The volume a rule gives back to the allowance of its limit rule: the
// reservoir and plan spill (type 29), and the reuse plan releases (types
// 27 and 28), whose water so counts no longer against the limit rule's
// monthly and annual volumes.
#pragma once

#include <cstdint>

namespace tav {

// The limit rule's remaining monthly allowance (af) before and after a
// give-back, for the detail rows of the callers.
struct LimitBack {
    float before = -1;
    float after = -1;
};

// Gives volume (af) back to limit rule lim in the month ind.mon: its
// remaining monthly allowance oprmaxM(lim) and annual allowance
// oprmaxA(lim) rise by it, never above its limits oprmax(lim, mon) and
// oprmax(lim, 13).  lim 0 or less gives nothing back and returns -1 and
// -1.
LimitBack limitBack(std::int32_t lim, float volume);

}  // namespace tav
