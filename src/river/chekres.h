// Checks that a reservoir's storage equals the sum of its accounts.
#pragma once

#include <cstdint>

#include "common/array.h"
#include "io/text.h"

namespace tav {

// Sums the accounts of reservoir nr (nowner(nr) .. nowner(nr+1)-1, negative
// contents counting as 0).  A difference from cursto(nr) below 1 af is
// absorbed (cursto becomes the sum); one above 0.1 af still stops the run
// with the listing, naming the handler of entry icall and whether the check
// was made going into it (iin 0) or out of it (iin 1).  nr 0 or less
// checks nothing; nr above maxres stops.
void chekres(std::int32_t nlog, std::int32_t iin, std::int32_t icall, std::int32_t iyr, std::int32_t mon,
             std::int32_t nr, const Arr1<std::int32_t>& nowner, const Arr1<float>& curown, Arr1<float>& cursto,
             const Arr1<io::Text<12>>& cresid);

}  // namespace tav
