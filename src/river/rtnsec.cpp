/*
 * Two of the calls go to diversionReturn and differ in the use rule and the flag after it; the
 * third books a loss share and passes a ready amount to rtndist.
 */
#include "river/rtnsec.h"

#include "common/common.h"
#include "river/rtndist.h"

namespace tav {

void rtnsec(std::int32_t icx, float divact, float spare, std::int32_t iuse, std::int32_t ipv, std::int32_t iscd,
            std::int32_t nd, std::int32_t& ieff2) {
    (void)spare;
    diversionReturn("Rtnsec", UseRule::byApproach, false, icx, divact, iuse, ipv, iscd, nd, ieff2, 0);
}

void rtnsec2(std::int32_t icx, float divact, float spare, std::int32_t iuse, std::int32_t ipv, std::int32_t iscd,
             std::int32_t nd, std::int32_t& ieff2) {
    (void)spare;
    diversionReturn("Rtnsec2", UseRule::landCategories, true, icx, divact, iuse, ipv, iscd, nd, ieff2, 0);
}

void rtnxcu(std::int32_t icx, float retx, float spare, std::int32_t iuse, std::int32_t ipv, std::int32_t iscd,
            std::int32_t nd) {
    (void)spare;
    dv2.ireop = 0;
    if (nd < 1 || iuse < 1) rtnProblem("RtnXcu", icx, nd, iuse, true);
    // pctrtn is a percentage: at 20, a retx of 5 cfs books 1 cfs here, while rtndist below still
    // receives the whole 5.
    dv1.rtnstr(nd) += dv2.pctrtn(nd) * retx * 0.01f;
    rtndist("RtnXcu", retx, iuse, ipv, iscd, 0, true);
}

}  // namespace tav
