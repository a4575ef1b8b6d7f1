#include "oprules/setloss.h"

#include <algorithm>

#include "common/common.h"
#include "river/rtnsec.h"

namespace tav {

namespace {

// What carrier slot i of rule l2 passes on of what it takes.
float carrierEff(std::int32_t l2, std::int32_t i) { return (100.0f - opr2.OprLossC(l2, i)) * 0.01f; }

}  // namespace

std::int32_t carrierCount(std::int32_t l2) {
    std::int32_t n = 0;
    while (n < maxintern && opr2.intern(l2, n + 1) > 0) ++n;
    return n;
}

void setloss(std::int32_t icx, std::int32_t l2, CarrierLoss& c) {
    (void)icx;
    const float loss = opr2.OprLoss(l2);
    c.ioprloss = static_cast<std::int32_t>(loss);
    c.OprLost = c.ioprloss > 0 ? loss * 0.01f : 0.0f;
    c.OprEff1 = c.OprEffT = c.DemAdj = 1.0f - c.OprLost;
    c.ncar1 = opr2.intern(l2, 1);
    c.ncarry = carrierCount(l2);
    for (std::int32_t i = 1; i <= c.ncarry; ++i) c.OprEffT *= carrierEff(l2, i);
    c.DemAdj = c.OprEffT;
}

void setcarl(std::int32_t icx, std::int32_t l2, const CarrierLoss& c, float& divalo) {
    (void)icx;
    if (c.ncar1 <= 0 || c.ncarry <= 0) return;
    float e = c.OprEff1;  // what reaches carrier i of a unit at the source
    for (std::int32_t i = 1; i <= c.ncarry; ++i) {
        const std::int32_t nd = opr2.intern(l2, i);
        if (e > 0) {
            const float fill = std::max(0.0f, (dv1.divcap(nd) - dv1.divmon(nd)) / e);
            divalo = std::min(divalo, fill);
        }
        e *= carrierEff(l2, i);
    }
}

void setqdiv(std::int32_t icx, std::int32_t nd, std::int32_t nrD, std::int32_t iscd, std::int32_t idcd,
             std::int32_t ncnode, float divact, float OprLost, float effC1, float OprEffT) {
    (void)icx;
    const float f = divact * OprLost;
    const float g = (divact - f) * (1.0f - effC1);
    const float h = divact * OprEffT;
    // The operating loss is lost at the source, with or without carriers.
    if (nd > 0) dv1.rtnstr(nd) += f;
    if (ncnode != 0) {
        // At the source node itself the operating loss shows with the first
        // carrier's loss.
        const bool atSource = ncnode == iscd;
        sy3.qdiv(qdCarried, ncnode) += divact - f - g;
        sy3.qdiv(qdReuseExchange, ncnode) += divact;
        sy3.qdiv(qdRiverLoss, ncnode) += atSource ? f + g : g;
    } else if (nrD == 0) {
        // Without a carrier the water leaves the river at the destination
        // itself: taken there by exchange, less what the operating loss
        // took on the way.
        sy3.qdiv(qdReuseExchange, idcd) += divact;
        sy3.qdiv(qdRiverLoss, idcd) += f;
        return;
    }
    if (nrD == 0) sy3.qdiv(qdCarrierStorage, idcd) += h;
}

void setqdivc(std::int32_t icx, std::int32_t l2, const CarrierLoss& c, std::int32_t iscd, std::int32_t nodeOut,
              float divact, std::int32_t ipv) {
    if (c.ncar1 <= 0 || c.ncarry <= 0) return;
    const bool exchange = icx == 24 || icx == 25;
    const NodeColumn delivered = icx == 45 ? qdCarrierPriority : qdCarrierStorage;
    float flow = divact * c.OprEff1;  // what enters carrier i
    for (std::int32_t i = 1; i <= c.ncarry; ++i) {
        const std::int32_t nd = opr2.intern(l2, i);
        dv1.divmon(nd) += flow;
        const float e = carrierEff(l2, i);
        const std::int32_t n = dv1.idvsta(nd);
        const float loss = (1.0f - e) * flow;
        if (n != iscd && !(exchange && n == nodeOut)) {
            sy3.qdiv(delivered, n) += flow;
            sy3.qdiv(qdCarried, n) += flow - loss;
            sy3.qdiv(qdCarrierLoss, n) += loss;
        }
        // The carrier's seepage comes back by its own return pattern.
        if (loss > 0) rtnxcu(icx, loss, 0, dv1.iusbeg(nd), ipv, n, nd);
        flow *= e;
    }
}

}  // namespace tav
