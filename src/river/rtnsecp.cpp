/*
 * Turns a return amount into plan debt, entry by entry: the first share raises the demand, the
 * rest goes through lagColumn.
 */
#include "river/rtnsecp.h"

#include <algorithm>

#include "common/common.h"
#include "river/lagring.h"

namespace tav {

void rtnsecp(std::int32_t icx, std::int32_t np, std::int32_t iuse, float spare, float ret, float retmet) {
    (void)icx;
    (void)spare;
    dv2.ireop = 0;
    const bool userEntries = plancom.iprf(np) == noPlanReturns;
    const std::int32_t first = userEntries ? dv2.nrtn(iuse) : plancom.nrtnp(np);
    const std::int32_t last = (userEntries ? dv2.nrtn(iuse + 1) : plancom.nrtnp(np + 1)) - 1;
    for (std::int32_t ir = first; ir <= last; ++ir) {
        // An entry value of 10000 stands for all of ret, so 2500 with ret 8 gives 2.
        const float x = ret * (userEntries ? dv2.pcttot(ir) : plancom.pcttotp(ir)) * 0.0001f;
        const std::int32_t idly = userEntries ? dv2.idlytb(ir) : plancom.iprf(np);
        const float owed = x * firstDelay(idly);
        // The floor works per entry: from 0, owed 1 then 3 with retmet 2 gives 0, then 1.
        plancom.pdem(np) = std::max(plancom.pdem(np) + owed - retmet, 0.0f);
        plancom.pdemT(np) = std::max(plancom.pdemT(np) + owed - retmet, 0.0f);
        lagColumn(plancom.pobl, plancom.pobld, x, idly, np);
    }
}

}  // namespace tav
