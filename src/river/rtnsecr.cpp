/*
 * Passes everything to diversionReturn with the single-category rule fixed; ipln goes along as
 * given, 0 meaning no plan.
 */
#include "river/rtnsecr.h"

#include "river/rtndist.h"

namespace tav {

void rtnsecr(std::int32_t icx, float divact, float spare, std::int32_t iuse, std::int32_t ipv, std::int32_t iscd,
             std::int32_t nd, std::int32_t& ieff2, std::int32_t ipln) {
    (void)spare;
    diversionReturn("RtnsecR", UseRule::singleCategory, true, icx, divact, iuse, ipv, iscd, nd, ieff2, ipln);
}

}  // namespace tav
