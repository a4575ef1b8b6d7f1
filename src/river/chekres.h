// Checks that a reservoir's storage equals the sum of its accounts.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/array.h"
#include "common/limits.h"
#include "io/text.h"

namespace tav {

// The stops of chekres: a reservoir past the tables, or a difference that
// stays, with its listing (sum: the accounts' sum; cursto already set to it
// when the difference was absorbed).
[[noreturn]] void chekresBeyond(std::int32_t nlog, std::int32_t nr);
[[noreturn]] void chekresStop(std::int32_t nlog, std::int32_t iin, std::int32_t icall, std::int32_t iyr,
                              std::int32_t mon, std::int32_t nr, const Arr1<std::int32_t>& nowner,
                              const Arr1<float>& curown, float sum, float cursto, const Arr1<io::Text<12>>& cresid);

// Sums the accounts of reservoir nr (nowner(nr) .. nowner(nr+1)-1, negative
// contents counting as 0).  A difference from cursto(nr) below 1 af is
// absorbed (cursto becomes the sum); one above 0.1 af still stops the run
// with the listing, naming the handler of entry icall and whether the check
// was made going into it (iin 0) or out of it (iin 1).  nr 0 or less
// checks nothing; nr above maxres stops.
// The handlers check going into and out of every call: the sum is worked
// here, in the caller, and only a stop leaves it.
inline void chekres(std::int32_t nlog, std::int32_t iin, std::int32_t icall, std::int32_t iyr, std::int32_t mon,
                    std::int32_t nr, const Arr1<std::int32_t>& nowner, const Arr1<float>& curown,
                    Arr1<float>& cursto, const Arr1<io::Text<12>>& cresid) {
    constexpr float absorbed = 1.0f;   // af of drift set right silently
    constexpr float tolerance = 0.1f;  // af of difference that stops
    if (maxres < nr) chekresBeyond(nlog, nr);
    if (nr <= 0) return;
    const std::int32_t first = nowner(nr), last = nowner(nr + 1) - 1;
    float sum = 0;
    for (std::int32_t n = first; n <= last; ++n) sum += std::max(curown(n), 0.0f);
    if (std::fabs(sum - cursto(nr)) < absorbed) cursto(nr) = sum;
    if (std::fabs(sum - cursto(nr)) <= tolerance) return;
    chekresStop(nlog, iin, icall, iyr, mon, nr, nowner, curown, sum, cursto(nr), cresid);
}

}  // namespace tav
