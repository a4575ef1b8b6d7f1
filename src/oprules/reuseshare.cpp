/*
 * Supplies the limits and the bookkeeping that several release rules share. The limit functions
 * only read the shared arrays and return a flow in cfs, while the others change river, reservoir,
 * diversion or plan state. A rule therefore asks for its limits first and books afterwards, since
 * a booking alters what the next limit returns. Releases are passed as negative flows, deliveries
 * as positive ones.
 */
#include "oprules/reuseshare.h"

#include <algorithm>

#include "frame/downstream.h"
#include "common/common.h"
#include "rights/handler.h"
#include "river/accou.h"
#include "river/rtnsec.h"
#include "river/rtnsecp.h"
#include "river/rtnsecr.h"
#include "river/takout.h"

namespace tav {

// With effmax 60.7 and a rule value of 50, the efficiency is 50 percent; a requirement of 10 cfs
// then gives divMax 20, and a limit of 30 drops to 20. divMax also stays untouched when the
// requirement is negligible and the limit becomes 0.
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

// Without an efficiency the result skips iwrLimit's floor and can be negative, for instance when
// divmon exceeds divcap.
float diversionLimit(std::int32_t l2, std::int32_t nd, std::int32_t iuse) {
    const float limit = std::min(sy2b.divreq(iuse), dv1.divcap(nd) - dv1.divmon(nd));
    if (std::min(std::int32_t(effmaxc.effmax(nd)), opr2.iopsou(6, l2)) <= 0) return limit;
    float divMax = 0;
    return iwrLimit(l2, nd, iuse, limit, divMax);
}

// relalo leaves before the outlet limit is applied, so it can exceed the returned flow times fac.
float reservoirSupply(std::int32_t nr, std::int32_t iown, std::int32_t iscd, float fac, float& relalo) {
    relalo = std::max(0.0f, std::min(rs1.cursto(nr) - rs1.volmin(nr), rs1.curown(iown)));
    return std::max(0.0f, std::min(relalo / fac, rs1.flomax(nr) - sy2b.river(iscd)));
}

// The column is set to psuplyT, not added to, so a credit of zero merely refreshes it.
void reuseCredit(std::int32_t ip, float cfs, float af) {
    plancom.psuply(ip) += cfs;
    plancom.psuplyT(ip) += cfs;
    plancom.psto2(ip) += af;
    sy3.qdiv(qdPlanSupply, plancom.ipsta(ip)) = plancom.psuplyT(ip);
}

void diversionReturns(std::int32_t icx, float divact, std::int32_t iuse, std::int32_t ipv, std::int32_t idcd,
                      std::int32_t nd, std::int32_t ipUse, std::int32_t& ieff2) {
    if (ipUse == 0) {
        rtnsec(icx, divact, 0, iuse, ipv, idcd, nd, ieff2);
        return;
    }
    rtnsecr(icx, divact, 0, iuse, ipv, idcd, nd, ieff2, ipUse);
    // Must follow rtnsecr, so that the column picks up the plan's total after the returns.
    reuseCredit(ipUse, 0, 0);
}

void storeDelivered(std::int32_t nr, std::int32_t first, std::int32_t count, std::int32_t col, float space, float af) {
    constexpr std::int32_t byOwnership = 0;  // accou's split by the accounts' capacities
    rs1.cursto(nr) += af;
    accou(nr, rs1.ownmon, rs1.curown, account.accr, col, rs1.ownmax, first, count, space, af, byOwnership);
    sy3.qres(col, nr) += af;
}

void exchangeTake(std::int32_t iscd, std::int32_t ndns, float relact, std::int32_t idcd, std::int32_t ndnd,
                  float divact) {
    constexpr std::int32_t throughRiver = 1;  // takout's flag: the tributary inflow follows
    // Taken before both takouts, as either may change the source node's available flow.
    const float kept = sy2b.avail(iscd);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, relact, ndns, iscd, throughRiver);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, divact, ndnd, idcd, throughRiver);
    setAvail(iscd, kept);
}

// Demand and free capacity shrink together, so a later diversionLimit in the step cannot grant the
// same water again.
void bookDiversion(std::int32_t nd, std::int32_t iuse, float divact) {
    dv1.divusr(iuse) += divact;
    sy2b.divreq(iuse) -= divact;
    dv1.divmon(nd) += divact;
}

// A storage of 600 af at 60 af per cfs is 10 cfs; with a supply of 8 the plan allows 10, not 18.
float planAllows(std::int32_t iplan, float fac) {
    return std::max({0.0f, plancom.psto2(iplan) / fac, plancom.psuply(iplan)});
}

void bookPlanRelease(std::int32_t nr, std::int32_t iown, std::int32_t iplan, float relact, float fac) {
    // Turns the negative flow into a positive volume: -5 cfs at 60 af per cfs is 300 af. The
    // plan's supply adds relact itself and so falls by 5.
    const float released = -fac * relact;
    rs1.cursto(nr) -= released;
    rs1.curown(iown) -= released;
    rs1.relres(nr) -= relact;
    sy3.qres(qrToDiversion, nr) += released;
    account.accr(qrToDiversion, iown) += released;
    const std::int32_t t = plancom.iplntyp(iplan);
    plancom.psuply(iplan) = std::max(0.0f, plancom.psuply(iplan) + relact);
    if (t == 3 || t == 5) plancom.psto2(iplan) = std::max(0.0f, plancom.psto2(iplan) - released);
}

void loseOnTheWay(std::int32_t ncar1, std::int32_t nd, float divact, float OprLost) {
    const float lost = divact * OprLost;
    if (ncar1 > 0)
        dv1.rtnstr(ncar1) += lost;
    else if (nd > 0)
        dv1.rtnstr(nd) += lost;
}

// At 60 percent efficiency a delivery of 10 cfs owes 4 in a full release and 4 / 0.6, about 6.67,
// in a depletion one.
void tcObligation(std::int32_t icx, std::int32_t iptc, std::int32_t iuse, float divact, bool depletion) {
    const float eff = plancom.peff(ind.mon, iptc) / 100;
    const float cuf = depletion && eff > 0 ? eff : 1.0f;
    const float rettot = (1 - eff) * divact / cuf;
    if (iuse > 0 || plancom.iprf(iptc) != noPlanReturns)
        rtnsecp(icx, iptc, iuse, 0, rettot, depletion ? rettot : 0.0f);
    plancom.pdivp(iptc) += divact;
}

}  // namespace tav
