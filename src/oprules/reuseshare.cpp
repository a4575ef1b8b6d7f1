#include "oprules/reuseshare.h"

#include <algorithm>

#include "common/common.h"
#include "rights/handler.h"
#include "river/rtnsecp.h"

namespace tav {

float iwrLimit(std::int32_t l2, std::int32_t nd, std::int32_t iuse, float limit, float& divMax) {
    const std::int32_t ieff = std::min(std::int32_t(effmaxc.effmax(nd)), opr2.iopsou(6, l2));
    if (ieff > 0) {
        if (effmaxc.diwrreq(iuse) > small) {
            divMax = effmaxc.diwrreq(iuse) / (float(ieff) / 100);
            limit = std::min(limit, divMax);
        } else {
            limit = 0;
        }
    }
    return std::max(limit, 0.0f);
}

float reservoirRoom(std::int32_t nr, float space) {
    return std::min({space, rs1.volmax(nr) - rs1.cursto(nr), rs1.tarmax(nr) - rs1.cursto(nr)});
}

void reuseCredit(std::int32_t ip, float cfs, float af) {
    plancom.psuply(ip) += cfs;
    plancom.psuplyT(ip) += cfs;
    plancom.psto2(ip) += af;
    sy3.qdiv(qdPlanSupply, plancom.ipsta(ip)) = plancom.psuplyT(ip);
}

void tcObligation(std::int32_t icx, std::int32_t iptc, std::int32_t iuse, float divact, bool depletion) {
    const float eff = plancom.peff(ind.mon, iptc) / 100;
    const float cuf = depletion && eff > 0 ? eff : 1.0f;
    const float rettot = (1 - eff) * divact / cuf;
    if (iuse > 0 || plancom.iprf(iptc) != noPlanReturns)
        rtnsecp(icx, iptc, iuse, 0, rettot, depletion ? rettot : 0.0f);
    plancom.pdivp(iptc) += divact;
}

}  // namespace tav
