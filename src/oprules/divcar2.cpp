#include "oprules/divcar2.h"

#include <algorithm>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/carrier.h"
#include "rights/handler.h"
#include "river/dnmfso.h"
#include "river/lagring.h"

namespace tav {

namespace {

constexpr std::int32_t rtnCode = 8;  // the code it gives the returns

// The most the source may take at the split point: the destination's
// demand and room (or the reservoir's room), the right's remaining decree,
// the source's and the carriers' free capacity and the content of the
// account the rule names.  space is the accounts' free space (af).
float limit(std::int32_t l2, std::int32_t s, std::int32_t k, const CarrierDest& d, float space, float fac) {
    float divalo = 0;
    if (d.nr > 0) {
        divalo = std::max(0.0f, storageRoom(d.nr, space, true) / fac);
    } else {
        divalo = std::min(sy2b.divreq(d.iuse), dv1.divcap(d.nd2) - dv1.divmon(d.nd2));
        if (k > 0) divalo = std::min(divalo, dv4.dcrdiv(k) - dv3.divd(k));
        divalo = std::max(0.0f, divalo);
    }
    divalo = std::max(0.0f, std::min(divalo, dv1.divcap(s) - dv1.divmon(s)));
    divalo = std::max(0.0f, std::min(divalo, carrierRoom(l2)));
    if (const std::int32_t nr = opr2.iopsou(3, l2); nr != 0) {
        const std::int32_t n = rs1.nowner(nr) + opr2.iopsou(4, l2) - 1;
        divalo = std::max(0.0f, std::min(divalo, rs1.curown(n) / fac));
    }
    return divalo;
}

}  // namespace

void divcar2(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    a.divact = 0;
    a.ishort = 0;
    if (ruleSwitch(l2) != RuleSwitch::on) return;
    const std::int32_t sou = opr2.iopsou(1, l2);
    const std::int32_t k = sou < 0 ? -sou : 0;
    const std::int32_t s = sou > 0 ? sou : dv4.idivco(1, k);
    if (dv1.idvon(s) == 0) return;
    const std::int32_t iscd = dv1.idvsta(opr2.iopsou(5, l2));
    const std::int32_t ndns = sy2.ndnnod(iscd);
    const float fac = stepFac();

    const CarrierDest d = carrierDest(l2);
    const bool toReservoir = d.nr > 0;
    float space = 0;
    if (toReservoir) {
        if (rs1.iressw(d.nr) == 0) return;
        space = freeSpace(d.acc);
    } else {
        if (dv1.idvon(d.nd2) == 0 || sy2b.divreq(d.iuse) < small || dv1.divcap(d.nd2) - dv1.divmon(d.nd2) <= small)
            return;
    }
    const std::int32_t irturn = toReservoir ? 0 : dv2.irturn(d.iuse);

    if (!riverAtSource(d, iscd, a.ishort)) return;
    const float divalo = limit(l2, s, k, d, space, fac);
    std::int32_t imcd = iscd;
    const float availX = carrierAvail(d, iscd, ndns, true, imcd);
    CarrierTake t = carrierTake(d, iscd, ndns, rtnCode);
    t.split = true;
    float divact = 0;
    carry(t, divalo, availX, divact, a.ishort);
    if (divact <= 0) return;
    checkCarried(" Print 5; DIVCAR2 ", " divcar2", "Divcar2", iw, l2, d.iuse, iscd, ndns, divact);
    bookCarried(l2, d, iscd, s, k, divact, fac, space);
    if (!toReservoir) {
        // The destination receives the water once, also as its own source.
        if (d.nd2 == s) sy3.qdiv(qdCarrierPriority, d.node) += divact;
        logLine(io::formatl({"  Divcar2; nd2, inode = ", d.nd2, d.node}));
        if (irturn == 4) sy3.qdiv(qdPriorityTmtn, iscd) += divact;
    }
    a.divact = divact;
}

}  // namespace tav
