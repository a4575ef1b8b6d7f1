/*
 * Charges a diversion against the user's demand and, for idemtyp above 3 on a structure with a
 * well, against the well's demand too.
 */
#include "rights/usedemand.h"

#include <algorithm>

#include "common/common.h"
#include "rights/handler.h"

namespace tav {

void useDemand(std::int32_t nd, std::int32_t iuse, float divact) {
    if (wel.idemtyp <= 3) {
        sy2b.divreq(iuse) -= divact;
        return;
    }
    sy2b.divreq(iuse) = std::max(0.0f, sy2b.divreq(iuse) - divact);
    // Not floored at 0 as divreq is.
    sy2b.divreqx(iuse) -= divact;
    const std::int32_t nw = wel.idvwel(nd);
    if (nw <= 0) return;
    // The efficiencies of a structure are kept by its first user.
    const std::int32_t nu = dv1.iusbeg(nd);
    const bool average = effmaxc.ieffmax <= 0;
    const float effD = 0.01f * (average ? dv3.diveff(ind.mon, nu) : effmaxc.effmax(nu));
    const float effW = 0.01f * (average ? wel.diveffw(ind.mon, nw) : effmaxc.effmaxw(nw));
    float& diwrreqw = effmaxc.diwrreqw(nw);
    // Scaled by the efficiency ratio: 10 diverted at 0.6 against the well's 0.8 takes 7.5 off.
    if (effW > small)
        diwrreqw = std::max(0.0f, diwrreqw - divact * (effD / effW));
    else if (divact * effD > 0)
        diwrreqw = 0;
}

}  // namespace tav
