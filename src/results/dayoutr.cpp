#include "results/dayoutr.h"

#include "common/account.h"
#include "common/daycom.h"
#include "common/daysum.h"
#include "common/dv1.h"
#include "common/effmaxc.h"
#include "common/ind.h"
#include "common/opr1.h"
#include "common/outwrk.h"
#include "common/plancom.h"
#include "common/rs1.h"
#include "common/sy1.h"
#include "common/sy2b.h"
#include "common/sy3.h"
#include "common/vir2.h"
#include "common/wel.h"
#include "frame/messages.h"
#include "io/format.h"
#include "results/layout.h"
#include "results/stepvals.h"

namespace tav {

namespace {

// The day's demands, gains and lagged flows: the daily series of the month
// at the day, and the day's slot of the daily rings.  Under the daily
// demand option a diversion's demand is what the daily setup left of the
// month's, which it meets day by day.
const Step dayStep{
    .daily = true,
    .demand = [](std::int32_t nd) {
        return daycom.idaydem == 0 ? daycom.divertd(daycom.idy, nd) : dv1.demtot(nd);
    },
    .cuDemand = [](std::int32_t nd) { return daycom.diverirtd(daycom.idy, nd); },
    .instream = [](std::int32_t i) { return daycom.ifrdemd(daycom.idy, i); },
    .gain = [](std::int32_t k) { return daycom.virind(daycom.idy, k); },
    .returns = [](std::int32_t k) { return sy3.retd(daycom.idcyc, k); },
    .depletion = [](std::int32_t k) { return sy3.depld(daycom.idcyc, k); },
    .wellDemand = [](std::int32_t iw) { return daycom.diverwd(daycom.idy, iw); },
    .wellCuDemand = [](std::int32_t iw) {
        return effmaxc.ieffmax >= 1 ? daycom.diwrwd(daycom.idy, iw) : daycom.diverirwd(daycom.idy, iw);
    },
    .tiedDemand = [](std::int32_t nd) { return daycom.divertd(daycom.idy, nd); },
    .tiedCuDemand = [](std::int32_t nd) { return daycom.diverirtd(daycom.idy, nd); },
    .demands = &vir2.qdemand,
    .trace = " qdiv ",
};

std::int32_t dayRecord(std::int32_t n) {
    return recday(ind.numtop, ind.iyr, ind.iystr, ind.mon, daycom.idy, n, 1);
}

// The day's records of the reservoirs with a positive switch and their
// accounts, each in its place of the day's block (a reservoir whose switch
// is negative keeps its places, empty).  The flows are the day's acre-feet
// over one cfs-day, so that they read as the monthly records do; the
// storages (the contents at the start and the end of the day, the target
// and the fill limits) are divided by fvol, the factor of the daily
// volumes.  The day's own target release is what opr1.tarrel, which runs on
// over the month, grew by today.
void reservoirRecords() {
    if (ind.numres == 0 || ind.nrsact == 0) return;
    auto& w = outwrk;
    auto& v = w.vres;
    const std::int32_t mon = ind.mon;
    const float f = ind.factor;
    const float fvol = ind.iresop == 2 ? ind.fdy(mon) : ind.faf(mon);
    const bool trace = ind.iopout > 0;
    std::int32_t j = 0;
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        if (rs1.iressw(nr) == 0) continue;
        const std::int32_t a1 = rs1.nowner(nr), a2 = rs1.nowner(nr + 1) - 1;
        if (rs1.iressw(nr) < 0) {
            for (std::int32_t n = a2 - a1 + 2; n > 0; --n, ++j)
                for (std::int32_t i = 1; i <= nresO; ++i) v(i, j + 1) = 0;
            continue;
        }
        Columns q{};
        for (std::int32_t c = 1; c <= maxacc; ++c)
            q[std::size_t(c)] = c == qrUnscaled ? sy3.qres(c, nr) : sy3.qres(c, nr) / f;
        const std::int32_t is = rs1.irssta(nr);
        const float nacc = float(a2 - a1 + 1);
        const float release = opr1.tarrel(nr) - daysum.tarrel(nr);
        float start = 0;
        for (std::int32_t a = a1; a <= a2; ++a) start += account.accr(qrStart, a);

        // A day's exchange and supply take neither the water stored out of
        // priority nor the carrier loss off.
        auto daily = [&](std::int32_t k, const Columns& c) {
            v(rRiverExchange, k) = c[qrExchangeRight] + c[qrExchangeReservoir];
            v(rTotalSupply, k) = v(rRiverExchange, k) + v(rCarrierPriority, k) + v(rRiverPriority, k) +
                                 v(rCarrierStorage, k) + v(rRiverStorage, k);
        };
        const std::int32_t jt = ++j;
        v(rInitial, jt) = rs1.cursto0(nr) / fvol;
        accounting(v, jt, q);
        daily(jt, q);
        v(rEvap, jt) = rs1.evap(nr) / f;
        v(rSeepSpill, jt) = rs1.sepres(nr) / f + release;
        v(rEom, jt) = rs1.cursto(nr) / fvol;
        v(rTarget, jt) = rs1.tarmax(nr) / fvol;
        v(rFillLimit, jt) = rs1.rfillim(nr) / fvol;
        v(rRiverInflow, jt) = w.vnode(sRiverInflow, is);
        v(rRelease, jt) = v(rTotalRelease, jt) - v(rCarrierUse, jt) + v(rSeepSpill, jt);
        v(rSupply, jt) = v(rTotalSupply, jt) - q[qrCarrierPriority] - q[qrCarrierStorage];
        v(rRiverByWell, jt) = sy3.qdiv(qdDepletion, is);
        v(rRiverOutflow, jt) = sy2b.river(is);
        v(rFromCarrier, jt) = w.resin(is) -
                              (q[qrExchangeReservoir] + q[qrRiverPriority] + q[qrRiverOther] + q[qrExchangeRight]) -
                              w.vnode(sAvailable, is);
        v(rSeepLoss, jt) = plancom.rtnstrr(nr);
        v(rSeep, jt) = rs1.sepres(nr) / f;
        v(rAccount, jt) = 0;
        v(rAccounts, jt) = nacc + 1;
        v(rReservoir, jt) = float(nr);

        for (std::int32_t a = a1; a <= a2; ++a) {
            Columns x{};
            for (std::int32_t c = 1; c <= maxacc; ++c)
                x[std::size_t(c)] = account.accr(c, a) / (c == qrStart || c == qrFillLimit ? fvol : f);
            accountRecord(v, ++j, jt, nr, a, x, fvol, start);
            daily(j, x);
        }
        if (trace) traceAccounts(" DayoutR; reservoir account info ", nr);
    }
    if (trace) traceColumns(" qres ", 1.0f, true);
    putvals(resultFile(50), dayRecord(ind.nrsact + ind.numown), v, j, w.buf);
}

// After the month's last day, its slots up to the 31st hold zero records:
// every month owns 31 day slots in each daily file.  Each zero record of
// the river nodes is traced on the log.
void emptySlots() {
    const std::int32_t days = sy1.mthday(ind.mon);
    if (daycom.idy != days || days >= 31) return;
    auto& w = outwrk;
    auto zero = [](Arr2<float>& v, std::int32_t n, std::int32_t values) {
        for (std::int32_t k = 1; k <= n; ++k)
            for (std::int32_t i = 1; i <= values; ++i) v(i, k) = 0;
    };
    const std::int32_t nres = ind.nrsact + ind.numown;
    zero(w.vnode, ind.numsta, ndivO);
    zero(w.vres, nres, nresO);
    zero(w.vwel, wel.numdivw, nwelO);
    for (std::int32_t d = days + 1; d <= 31; ++d) {
        const std::int32_t irec = recday(ind.numtop, ind.iyr, ind.iystr, ind.mon, d, ind.numsta, 0);
        for (std::int32_t is = 1; is <= ind.numsta; ++is) {
            logLine(" DayoutR; Div    iyr  mon  idy irec irecs");
            io::writef(ind.nlog, "(a,20i5)", {" DayoutR; Div  ", ind.iyr, ind.mon, d, irec, irec + is});
        }
        putvals(resultFile(49), irec + 1, w.vnode, ind.numsta, w.buf);
        if (ind.numres != 0 && ind.nrsact != 0)
            putvals(resultFile(50), recday(ind.numtop, ind.iyr, ind.iystr, ind.mon, d, nres, 1), w.vres, nres,
                    w.buf);
        putvals(resultFile(65), recday(ind.numtop, ind.iyr, ind.iystr, ind.mon, d, wel.numdivw, 1), w.vwel,
                wel.numdivw, w.buf);
    }
}

}  // namespace

void dayoutr(std::int32_t /*maxsta*/) {
    ++outwrk.ncall;
    nodeValues(dayStep);
    putvals(resultFile(49), dayRecord(ind.numsta), outwrk.vnode, ind.numsta, outwrk.buf);
    reservoirRecords();
    wellValues(dayStep);
    putvals(resultFile(65), dayRecord(wel.numdivw), outwrk.vwel, wel.numdivw, outwrk.buf);
    emptySlots();
}

}  // namespace tav
