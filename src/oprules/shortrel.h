// The two releases the replacement reservoirs make for a short diversion
// right: down the river when the structure lies below the reservoir
// (divres), by exchange when it does not (divrpl).  The replacement fills
// the working record of its type 10 rule lr first (the destination
// structure and user, the source reservoir and account, 0 for all
// accounts, the replacement type in iopsou(4), negative to replace only
// the depletion, and for an exchange iExPoint), then calls one of these.
#pragma once

#include <cstdint>

namespace tav {

// What a release hands back, in cfs.
struct ShortRelease {
    float release = 0;        // out of the reservoir, never negative
    float delivery = 0;       // diverted at the structure: more than the release when only the depletion is replaced
    std::int32_t ishort = 0;  // 1 when the structure is still short of its limit by more than small
};

// Rule lr released for the short right at walk position iw: irep is the
// replacement's place of the rule in its order of trial (not 0), tranlim
// a volume limit (af; 0.001 or less, -1 among them, is none), dcrdivx the
// right's decree and divdx what it has diverted so far in the step (cfs):
// the delivery stays within dcrdivx - divdx.  ncallx is the detail counter
// of the release's rule type in the step (2 for divres, 4 for divrpl).
// The release is added to divo(lr); the caller adds the delivery to the
// right's diversion itself.  A rule off in the month or day, a reservoir
// or structure that is off, or no demand give ishort 0; an empty source or
// no water to exchange give 1.
ShortRelease divresFor(std::int32_t iw, std::int32_t lr, std::int32_t irep, float tranlim, float dcrdivx, float divdx,
                       std::int32_t& ncallx);
ShortRelease divrplFor(std::int32_t iw, std::int32_t lr, std::int32_t irep, float tranlim, float dcrdivx, float divdx,
                       std::int32_t& ncallx);

}  // namespace tav
