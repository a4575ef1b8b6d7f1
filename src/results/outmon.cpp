#include "results/outmon.h"

#include <algorithm>
#include <array>
#include <string>

#include "common/account.h"
#include "common/callcom.h"
#include "common/cid.h"
#include "common/dv1.h"
#include "common/dv3.h"
#include "common/dv4.h"
#include "common/effmaxc.h"
#include "common/ifr.h"
#include "common/ind.h"
#include "common/opr1.h"
#include "common/opr2.h"
#include "common/outwrk.h"
#include "common/plancom.h"
#include "common/rs1.h"
#include "common/soilc.h"
#include "common/sy1.h"
#include "common/sy2.h"
#include "common/sy2b.h"
#include "common/sy3.h"
#include "common/tsfilec.h"
#include "common/wel.h"
#include "common/welr.h"
#include "frame/messages.h"
#include "io/format.h"
#include "results/layout.h"
#include "results/outcalls.h"
#include "results/outplnmo.h"
#include "river/dnmfso.h"

namespace tav {

namespace {

// The tables the month's blocks are sized by.
void guard() {
    if (ind.numsta <= maxsta && ind.numdiv <= maxdiv && ind.numifr <= maxifr && ind.numres <= maxres &&
        ind.numown <= maxown && wel.numdivw <= maxdivw)
        return;
    io::writel(ind.nlog, {ind.numdiv, maxdiv, ind.numifr, maxifr, ind.numres, maxres, ind.numsta, maxsta,
                          ind.numown, maxown, wel.numdivw, maxdivw});
    stopSeeLog("Outmon");
}

[[noreturn]] void userProblem(std::int32_t iu, std::int32_t nd) {
    logLine("  Outmon; Problem, user ID (iu) does not equal Ditch ID (nd)");
    logLine("          iu = " + io::formatf("(i5)", {iu}) + " nd = " + io::formatf("(i5)", {nd}));
    stopSeeLog("Outmon");
}

bool activeReservoirAt(std::int32_t is) { return sy2b.irsord(2, is) != 0; }

// ---- the node values -------------------------------------------------------------

void clearNodes() {
    auto& w = outwrk;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        w.demand(is) = w.cudem(is) = w.cushort(is) = w.tosoil(is) = w.fromsoil(is) = 0;
        w.loss(is) = w.salvage(is) = w.lagret(is) = w.lagdep(is) = w.gains(is) = 0;
        w.resin(is) = w.avail(is) = w.cu(is) = 0;
        w.nids(is) = w.rid(is) = w.gaged(is) = w.resplan(is) = w.firstdiv(is) = 0;
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) w.swdiv(nd) = 0;
}

// What the structures at each node asked for and what became of their
// water.  A node's demand is the sum over every structure at it.
void nodeValues() {
    auto& w = outwrk;
    const std::int32_t mon = ind.mon;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t is = dv1.idvsta(nd);
        if (dv1.idvon(nd) == 0 || (dv1.idvopr(nd) != 0 && activeReservoirAt(is))) continue;
        const std::int32_t iu = dv1.iusbeg(nd);
        if (iu != nd) userProblem(iu, nd);
        const std::int32_t iw = wel.idvwel(nd);
        w.demand(is) += dv4.divert(mon, nd);
        w.cudem(is) += dv4.diverirt(mon, nd);
        w.cushort(is) = std::max(0.0f, dv4.diverirt(mon, nd) + w.cushort(is) - effmaxc.cuacc2(nd));
        w.tosoil(is) += soilc.soilx(nd) + (iw > 0 ? soilc.soilxw(iw) : 0.0f);
        w.fromsoil(is) += soilc.soilx2(nd) + (iw > 0 ? soilc.soilx2w(iw) : 0.0f);
        w.loss(is) += dv1.rtnstr(nd) + (iw > 0 ? wel.rtnstrw(iw) : 0.0f);
        if (iw > 0) w.salvage(is) += wel.salvw(iw);
    }
    // The lagged returns of this month: both planes of the ring.
    for (std::int32_t k = 1; k <= ind.nstrnd; ++k) {
        const std::int32_t is = sy2.istrnd(k);
        w.lagret(is) = sy3.retur(ind.imo, k, 1) + sy3.retur(ind.imo, k, 2);
        w.lagdep(is) = sy3.depl(ind.imo, k);
    }
    for (std::int32_t k = 1; k <= ind.numrun; ++k) w.gains(sy2.irusta(k)) += sy2.virinp(mon, k);
    for (std::int32_t i = 1; i <= ind.numifr; ++i)
        if (ifr.ifrson(i) != 0) w.demand(ifr.ifrnod(i)) += ifr.ifrdem(mon, i);
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        const std::int32_t t = plancom.iplntyp(np);
        if ((t == 1 || t == 2) && plancom.pon(np) > 0) w.demand(plancom.ipsta(np)) += plancom.pdemT(np);
    }
    for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw) {
        if (wel.idvdivw(iw) != 0) continue;
        const std::int32_t is = wel.idvstaw(iw);
        w.demand(is) += wel.diverw(mon, iw);
        w.cudem(is) += wel.diverirw(mon, iw);
        w.cushort(is) += wel.diverirw(mon, iw) - effmaxc.cuacc2w(iw);
        w.loss(is) += wel.rtnstrw(iw);
        w.salvage(is) += wel.salvw(iw);
        const float eff = wel.diveffw(mon, iw);
        wel.demwmo(mon, is) = eff <= 0.001f ? wel.diverw(mon, iw)
                                            : std::max(0.0f, wel.diverw(mon, iw) - soilc.soilx2w(iw) -
                                                                 wel.divmonw(iw)) /
                                                      (eff * 0.01f) +
                                                  welr.divdw(iw);
    }
    const auto& q = sy3.qdiv;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        if (activeReservoirAt(is))
            w.resin(is) = sy2b.avinp(is) + w.gains(is) + w.lagret(is) - q(qdRiverPriority, is) -
                          q(qdPriorityTmtn, is) - q(qdRiverStorage, is) - q(qdStorageTmtn, is) + wel.gw2riv(is) -
                          wel.gw2gw(is) - w.lagdep(is);
        else
            w.resin(is) = sy2b.river(is);
        w.lagdep(is) -= q(qdDepletion, is);
        w.avail(is) = sy2b.avail(is);
        if (activeReservoirAt(is)) w.avail(is) = std::min(w.avail(is), w.resin(is));
    }
}

// The structures at each node, in the order a node lists them: gages,
// diversions, instream stations, reservoirs, plans, well-only structures.
void visit(std::int32_t is, std::int32_t code, const io::Text<12>& id) {
    auto& w = outwrk;
    if (w.nids(is) < maxnodeid) ++w.nids(is);
    w.ids(w.nids(is), is) = id;  // past the 20th, each one takes its place
    w.rid(is) = code;
}

void visitStructures() {
    auto& w = outwrk;
    for (std::int32_t k = 1; k <= ind.numrun; ++k) {
        visit(sy2.irusta(k), -(10000 + k), cid.crisid(k));
        w.gaged(sy2.irusta(k)) = 1;
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t is = dv1.idvsta(nd);
        visit(is, nd, cid.cdivid(nd));
        if (w.firstdiv(is) == 0) {
            w.firstdiv(is) = nd;
            w.cu(is) = effmaxc.cuacc2(nd);
        }
    }
    for (std::int32_t k = 1; k <= ind.numifr; ++k) visit(ifr.ifrnod(k), 5000 + k, cid.cifsid(k));
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        visit(rs1.irssta(nr), 7500 + nr, cid.cresid(nr));
        w.resplan(rs1.irssta(nr)) = 1;
    }
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        visit(plancom.ipsta(np), 10000 + np, cid.cplnid(np));
        w.resplan(plancom.ipsta(np)) = 1;
    }
    for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw) {
        if (wel.idvdivw(iw) != 0) continue;
        const std::int32_t is = wel.idvstaw(iw);
        visit(is, 12500 + iw, wel.cdividw(iw));
        w.cu(is) += effmaxc.cuacc2w(iw);
    }
}

// The call right of calling node m, found once a month.
float callRight(std::int32_t m, std::int32_t code) {
    if (m <= 0) return -1.0f;
    auto& w = outwrk;
    if (w.callst(m) != w.ncall) {
        io::Text<12> id;
        outcalls(m, code, w.callrt(m), "", id);
        w.callst(m) = w.ncall;
    }
    return w.callrt(m);
}

std::int32_t xstr(std::int32_t is) {
    const auto& w = outwrk;
    const std::int32_t n = w.nids(is);
    if (n == 0) return 0;
    std::int32_t x = 1;
    for (std::int32_t k = 2; k <= n; ++k)
        if (!(w.ids(k, is) == w.ids(1, is))) ++x;
    return x;
}

void nodeRecords() {
    auto& w = outwrk;
    auto& v = w.vnode;
    const auto& q = sy3.qdiv;
    const bool trace = ind.iopout > 0;
    if (trace) io::writef(ind.nlog, "(a,2i10)", {" QDIV ", ind.iyr, ind.mon});
    dnmfsoa(w.avail, ind.numsta, w.least);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        const std::int32_t imcd = w.least(is);
        const float gw = wel.gw2riv(is) - wel.gw2gw(is);

        v(sTotalDemand, is) = w.demand(is);
        v(sCuDemand, is) = w.cudem(is);
        v(sRiverPriority, is) = q(qdInstream, is) + q(qdPriorityTmtn, is) + q(qdRiverPriority, is);
        v(sRiverStorage, is) = std::max(0.0f, q(qdPowerRelease, is) + q(qdStorageTmtn, is) + q(qdRiverStorage, is) -
                                                  q(qdStorageExchange, is));
        v(sRiverExchange, is) = q(qdStorageExchange, is) + q(qdInterruptible, is) + q(qdReuseExchange, is) +
                                q(qdPlanExchange, is) + q(qdPlanPower, is) + q(qdImport, is) + q(qdOutOfPriority, is);
        v(sRiverLoss, is) = q(qdRiverLoss, is);
        v(sFromWell, is) = q(qdWell, is);
        v(sCarrierPriority, is) = q(qdCarrierPriority, is);
        v(sCarrierStorage, is) = q(qdCarrierStorage, is);
        v(sCarrierLoss, is) = q(qdCarrierLoss, is);
        v(sCarried, is) = q(qdCarried, is) + q(qdPlanSupply, is);
        v(sFromSoil, is) = w.fromsoil(is);
        v(sTotalSupply, is) =
            std::max(0.0f, v(sCarrierStorage, is) + v(sFromWell, is) + v(sCarrierPriority, is) +
                               v(sRiverExchange, is) + v(sRiverPriority, is) + v(sRiverStorage, is) +
                               v(sFromSoil, is) - (q(qdPlanSupply, is) + q(qdCarried, is)) - v(sCarrierLoss, is) -
                               v(sRiverLoss, is));
        v(sTotalShort, is) = std::max(0.0f, v(sTotalDemand, is) - v(sTotalSupply, is));
        v(sCuShort, is) = w.cushort(is);
        v(sConsumptiveUse, is) = w.cu(is);
        v(sToSoil, is) = w.tosoil(is);
        v(sLoss, is) = w.loss(is);
        v(sTotalReturn, is) = std::max(0.0f, v(sTotalSupply, is) - v(sConsumptiveUse, is) - v(sLoss, is) -
                                                 v(sToSoil, is) - q(qdCarried, is));
        v(sUpstreamInflow, is) = sy2b.avinp(is);
        v(sReachGain, is) = w.gains(is);
        v(sReturnFlow, is) = w.lagret(is);
        v(sWellDepletion, is) = w.lagdep(is);
        v(sToFromGw, is) = gw;
        v(sRiverInflow, is) = v(sReachGain, is) + v(sUpstreamInflow, is) + v(sReturnFlow, is) + wel.gw2riv(is) -
                              wel.gw2gw(is) - v(sWellDepletion, is);
        v(sRiverByWell, is) = q(qdDepletion, is);
        v(sRiverOutflow, is) = sy2b.river(is);
        v(sRiverDivert, is) = w.resplan(is) != 0
                                  ? v(sRiverInflow, is) - v(sRiverOutflow, is) - v(sRiverByWell, is)
                                  : v(sRiverLoss, is) + v(sTotalSupply, is) -
                                        (v(sCarrierPriority, is) + v(sCarrierStorage, is) - v(sCarried, is) -
                                         v(sCarrierLoss, is)) -
                                        v(sFromWell, is) - v(sFromSoil, is);
        v(sAvailable, is) = w.avail(imcd);
        v(sForInstream, is) = q(qdInstream, is);
        v(sForPower, is) = q(qdPlanPower, is) + q(qdPowerRelease, is);
        v(sFromCarrier, is) = q(qdFromCarrier, is);
        v(sSalvage, is) = w.salvage(is);

        std::int32_t rid = w.rid(is);
        if (w.gaged(is) != 0 && rid > 0) rid = -rid;
        float location = -1.0f, right = -1.0f;
        if (w.nids(is) > 0) {
            location = float(callcom.icallo(is));
            right = callRight(callcom.icallo(is), rid);
        }
        callcom.rcallo(is) = right;
        v(sRid, is) = float(rid);
        v(sXstr, is) = float(xstr(is));
        v(sControlLocation, is) = location;
        v(sControlRight, is) = right;

        if (trace)
            io::writef(ind.nlog, "(i5,1x,a12,1x,a12,16f7.2)", {is, cid.cstaid(is), io::Text<12>(), location, right});
    }
    const ResultFile& f = resultFile(43);
    putvals(f, recmon(ind.numtop, ind.iyr, ind.iystr, ind.mon, ind.numsta, 1), v, ind.numsta, w.buf);
}

// What each diversion structure diverted for itself in the step, with
// what its well pumped.
float ownTake(std::int32_t nd) {
    const std::int32_t iw = wel.idvwel(nd);
    return dv1.divmon(nd) + (iw > 0 ? wel.divmonw(iw) : 0.0f);
}

// The surface-water diversion of each diversion structure: its node's
// supply, less what the soil gave and the water an instream flow kept in
// the river there, which no structure took.  A structure alone at its node
// takes all of it; structures that share a node share it by what each
// diverted and pumped (the first takes all when none did).
void structureTakes() {
    auto& w = outwrk;
    const auto& v = w.vnode;
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        w.ndiv(is) = 0;
        w.owntot(is) = 0;
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t is = dv1.idvsta(nd);
        ++w.ndiv(is);
        w.owntot(is) += ownTake(nd);
    }
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t is = dv1.idvsta(nd);
        const float take = v(sTotalSupply, is) - v(sFromSoil, is) - v(sForInstream, is);
        if (w.ndiv(is) > 1 && w.owntot(is) > 0)
            w.swdiv(nd) = take * (ownTake(nd) / w.owntot(is));
        else
            w.swdiv(nd) = nd == w.firstdiv(is) ? take : 0.0f;
    }
}

// ---- reservoirs and accounts -------------------------------------------------------

// The columns of a reservoir's or an account's accounting, as mean flows.
using Columns = std::array<float, maxacc + 1>;

// Values 2 to 13 of a reservoir or account record: what came in from the
// river and by carrier, and what left storage.  (The river loss is 0, so
// the total supply of an account, less it, is the reservoir's sum.)
void accounting(Arr2<float>& v, std::int32_t j, const Columns& c) {
    v(rRiverPriority, j) = c[qrRiverPriority];
    v(rRiverStorage, j) = c[qrRiverStorage];
    v(rRiverExchange, j) = c[qrExchangeRight] + c[qrExchangeReservoir] + c[qrOutOfPriority];
    v(rRiverLoss, j) = 0;
    v(rCarrierPriority, j) = c[qrCarrierPriority];
    v(rCarrierStorage, j) = c[qrCarrierStorage];
    v(rCarrierLoss, j) = c[qrCarrierLoss];
    v(rTotalSupply, j) = v(rRiverStorage, j) + v(rRiverExchange, j) + v(rCarrierStorage, j) +
                         v(rRiverPriority, j) + v(rCarrierPriority, j) - v(rCarrierLoss, j) - v(rRiverLoss, j);
    v(rStorageUse, j) =
        c[qrToElsewhere] + c[qrToDiversion] + c[qrToInstream] - c[qrStorageExchange] - c[qrToCarrier];
    v(rStorageExchange, j) = c[qrStorageExchange];
    v(rCarrierUse, j) = c[qrToCarrier] + c[qrBookedOut];
    v(rTotalRelease, j) = v(rStorageUse, j) + v(rStorageExchange, j) + v(rCarrierUse, j);
}

void reservoirRecords() {
    if (ind.numres == 0 || ind.nrsact == 0) return;
    auto& w = outwrk;
    auto& v = w.vres;
    const std::int32_t mon = ind.mon;
    const float factor = ind.factor;
    const float days = float(sy1.mthday(mon));
    const float faf = ind.faf(mon);
    const bool trace = ind.iopout > 0;
    std::int32_t j = 0;
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        if (rs1.iressw(nr) == 0) continue;
        // The month's acre-feet as mean flows; the tables keep their acre-feet.
        Columns q{};
        for (std::int32_t c = 1; c <= maxacc; ++c)
            q[std::size_t(c)] = c == qrUnscaled ? sy3.qres(c, nr) : sy3.qres(c, nr) / factor / days;
        const std::int32_t is = rs1.irssta(nr);
        const std::int32_t a1 = rs1.nowner(nr), a2 = rs1.nowner(nr + 1) - 1;
        const float nacc = float(a2 - a1 + 1);
        const float supplyCarrier = q[qrCarrierPriority] + q[qrCarrierStorage] - q[qrCarrierLoss];
        float start = 0;
        for (std::int32_t a = a1; a <= a2; ++a) start += account.accr(qrStart, a);

        const std::int32_t jt = ++j;
        v(rInitial, jt) = rs1.volint(nr) / factor / days;
        accounting(v, jt, q);
        v(rEvap, jt) = rs1.evap(nr) / factor / days;
        v(rSeepSpill, jt) = rs1.sepres(nr) / factor / days + opr1.tarrel(nr);
        v(rEom, jt) = rs1.cursto(nr) / faf;
        v(rTarget, jt) = rs1.tarmax(nr) / faf;
        v(rFillLimit, jt) = rs1.rfillim(nr) / faf;
        v(rRiverInflow, jt) = w.vnode(sRiverInflow, is);
        v(rRelease, jt) = v(rTotalRelease, jt) - v(rCarrierUse, jt) + opr1.tarrel(nr);
        v(rSupply, jt) = v(rTotalSupply, jt) - supplyCarrier;
        v(rRiverByWell, jt) = sy3.qdiv(qdDepletion, is);
        v(rRiverOutflow, jt) = sy2b.river(is);
        v(rFromCarrier, jt) = supplyCarrier - q[qrCarrierBooked];
        v(rSeepLoss, jt) = plancom.rtnstrr(nr);
        v(rSeep, jt) = rs1.sepres(nr) / factor / days;
        v(rAccount, jt) = 0;
        v(rAccounts, jt) = nacc + 1;
        v(rReservoir, jt) = float(nr);

        for (std::int32_t a = a1; a <= a2; ++a) {
            Columns x{};
            for (std::int32_t c = 1; c <= maxacc; ++c) x[std::size_t(c)] = account.accr(c, a) / faf;
            const std::int32_t ja = ++j;
            v(rInitial, ja) = x[qrStart];
            accounting(v, ja, x);
            v(rEvap, ja) = x[qrEvaporation];
            v(rSeepSpill, ja) = x[qrSpill] + x[qrSeepage];
            v(rEom, ja) = rs1.curown(a) / faf;
            v(rTarget, ja) = (rs1.volmax(nr) - start) / faf;
            v(rFillLimit, ja) = x[qrFillLimit];
            for (std::int32_t k = rRiverInflow; k <= rSeepLoss; ++k) v(k, ja) = v(k, jt);
            v(rSeep, ja) = x[qrSeepage];
            v(rAccount, ja) = float(a - a1 + 1);
            v(rAccounts, ja) = nacc + 1;
            v(rReservoir, ja) = float(nr);
        }
        if (trace) {
            io::writef(ind.nlog, "(a,6i7/(10f9.0))",
                       {" OUTMON; Reservoir Account Info ", ind.iyr, mon, nr, is, a1, a2, rs1.curown.seq(a1, a2)});
        }
    }
    if (trace) {
        io::writef(ind.nlog, "(a,2i10)", {" QRES ", ind.iyr, mon});
        for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
            if (rs1.iressw(nr) == 0) continue;
            std::array<float, 18> q{};
            for (std::int32_t c = 1; c <= 18; ++c)
                q[std::size_t(c - 1)] = c == qrUnscaled ? sy3.qres(c, nr) : sy3.qres(c, nr) / factor / days;
            io::writef(ind.nlog, "(i5,1x,a12,1x,a12,18f7.2)",
                       {nr, cid.cstaid(rs1.irssta(nr)), io::Text<12>(), io::seq(q.data(), 18)});
        }
    }
    const ResultFile& f = resultFile(44);
    putvals(f, recmon(ind.numtop, ind.iyr, ind.iystr, mon, ind.nrsact + ind.numown, 1), v, j, w.buf);
}

// ---- operating rules and instream reach entries --------------------------------------

void ruleRecords() {
    putvals(resultFile(45), recmon(0, ind.iyr, ind.iystr, ind.mon, ind.numopr, 1), opr2.divo, ind.numopr,
            outwrk.buf);
}

// The block of each month has one place more than there are reach
// entries; the last stays unwritten.  Without instream stations there are
// no entries.
void reachRecords() {
    const std::int32_t nrchx = ind.ifrnxt;
    putvals(resultFile(47), recmon(0, ind.iyr, ind.iystr, ind.mon, nrchx, 1), ifr.ifrrch, nrchx - 1, outwrk.buf);
}

// ---- wells ----------------------------------------------------------------------------

void wellRecords() {
    auto& v = outwrk.vwel;
    const std::int32_t mon = ind.mon;
    for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw) {
        const std::int32_t nd = wel.idvdivw(iw);
        const float pumped = wel.divmonw(iw), cuw = effmaxc.cuaccw(iw), cu2w = effmaxc.cuacc2w(iw);
        const float toSoilW = soilc.soilxw(iw), lossW = wel.rtnstrw(iw), carried = wel.carryw(iw);
        const float river = wel.rivdepw(iw), salvage = wel.salvw(iw);
        v(wFromWell, iw) = pumped;
        v(wLoss, iw) = lossW;
        v(wCarried, iw) = carried;
        v(wToFromGw, iw) = pumped - river - salvage;
        v(wFromSalvage, iw) = salvage;
        if (nd == 0) {
            v(wTotalDemand, iw) = wel.diverw(mon, iw);
            v(wCuDemand, iw) = wel.diverirw(mon, iw);
            v(wFromSw, iw) = 0;
            v(wFromSoil, iw) = soilc.soilx2w(iw);
            v(wTotalSupply, iw) = v(wFromWell, iw) + v(wFromSoil, iw);
            v(wCuShort, iw) = v(wCuDemand, iw) - cu2w;
            v(wTotalCu, iw) = cu2w;
            v(wToSoil, iw) = toSoilW;
            v(wTotalReturn, iw) = v(wFromWell, iw) - cuw - toSoilW - lossW - carried;
            v(wTotalUse, iw) = cu2w + toSoilW + v(wTotalReturn, iw) + lossW + carried;
            v(wFromRiver, iw) = river;
            v(wFromSoil2, iw) = soilc.soilx2w(iw);
            v(wSupply, iw) = v(wToFromGw, iw) + river + salvage + v(wFromSoil2, iw);
        } else {
            v(wTotalDemand, iw) = dv4.divert(mon, nd);
            v(wCuDemand, iw) = dv4.diverirt(mon, nd);
            v(wFromSw, iw) = outwrk.swdiv(nd) - pumped;
            v(wFromSoil, iw) = soilc.soilx2(nd);
            v(wTotalSupply, iw) = v(wFromSw, iw) + v(wFromWell, iw) + v(wFromSoil, iw);
            v(wCuShort, iw) = v(wCuDemand, iw) - effmaxc.cuacc2(nd);
            v(wTotalCu, iw) = effmaxc.cuacc2(nd);
            v(wToSoil, iw) = toSoilW + soilc.soilx(nd);
            v(wTotalReturn, iw) = v(wFromSw, iw) - effmaxc.cuacc(nd) - soilc.soilx(nd) - dv1.rtnstr(nd) +
                                  v(wFromWell, iw) - cuw - toSoilW - lossW - carried;
            v(wLoss, iw) = lossW + dv1.rtnstr(nd);
            v(wTotalUse, iw) = effmaxc.cuacc2(nd) + soilc.soilx(nd) + toSoilW + v(wTotalReturn, iw) +
                               dv1.rtnstr(nd) + lossW + carried;
            v(wFromRiver, iw) = v(wFromSw, iw) + river;
            v(wFromSoil2, iw) = soilc.soilx2(nd);
            v(wSupply, iw) = v(wFromRiver, iw) + v(wToFromGw, iw) + salvage + v(wFromSoil2, iw);
        }
        v(wTotalShort, iw) = std::max(0.0f, v(wTotalDemand, iw) - v(wTotalSupply, iw));
    }
    putvals(resultFile(42), recmon(ind.numtop, ind.iyr, ind.iystr, mon, wel.numdivw, 1), v, wel.numdivw,
            outwrk.buf);
}

// ---- the structure summary --------------------------------------------------------------

// Percent of the water w that the crop used or the soil kept, 0 when
// hardly any was delivered.
float efficiency(float used, float w, float fmo) { return w <= 0.001f ? 0.0f : 100.0f * used / w / fmo; }

// The ground-water columns of well iw.
void groundWater(Arr2<float>& v, std::int32_t j, std::int32_t iw, float fmo) {
    const float gw = wel.divmonw(iw);
    v(xAreaSprinkler, j) = tsfilec.areasp(iw) / fmo;
    v(xAreaGw, j) = tsfilec.areawa(iw) / fmo;
    v(xGw, j) = gw;
    v(xCapacity, j) = tsfilec.capgw(iw);
    v(xFloodEff, j) = tsfilec.effCw(iw) / fmo;
    v(xSprinklerEff, j) = tsfilec.effSw(iw) / fmo;
    v(xGwToCu, j) = effmaxc.cuaccw(iw);
    v(xGwToSoil, j) = soilc.soilxw(iw);
    v(xGwReturn, j) = gw - effmaxc.cuaccw(iw) - soilc.soilxw(iw) - wel.rtnstrw(iw);
    v(xGwLoss, j) = wel.rtnstrw(iw);
    v(xGwEff, j) = efficiency(soilc.soilxw(iw) + effmaxc.cuaccw(iw), gw, fmo);
}

void summaryRecords() {
    auto& v = outwrk.vsum;
    const std::int32_t mon = ind.mon;
    const float fmo = ind.fmo(mon), faf = ind.faf(mon);
    std::int32_t n = ind.numdiv;
    for (std::int32_t j = 1; j <= ind.numdiv + wel.numdivw; ++j)
        for (std::int32_t k = 1; k <= nsumO; ++k) v(k, j) = 0;
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd) {
        const std::int32_t iw = wel.idvwel(nd);
        const float sw = outwrk.swdiv(nd) - (iw > 0 ? wel.divmonw(iw) : 0.0f);
        const float cu = effmaxc.cuacc(nd), soil = soilc.soilx(nd), lost = dv1.rtnstr(nd);
        if (iw > 0) groundWater(v, nd, iw, fmo);
        v(xArea, nd) = dv1.area(nd) / fmo;
        v(xDemand, nd) = dv4.divert(mon, nd);
        v(xCuDemand, nd) = dv4.diverirt(mon, nd);
        v(xSw, nd) = sw;
        v(xConveyance, nd) = tsfilec.effcv(nd) / fmo;
        v(xConveyanceLoss, nd) = (1.0f - 0.01f * tsfilec.effcv(nd)) * sw;
        v(xMaxEff, nd) = tsfilec.effmx(nd) / fmo;
        v(xSwToCu, nd) = cu;
        v(xSwToSoil, nd) = soil;
        v(xSwReturn, nd) = sw - cu - soil - lost;
        v(xSwLoss, nd) = lost;
        v(xSwEff, nd) = efficiency(soil + cu, sw, fmo);
        v(xSoil, nd) = soilc.soils(nd) / faf;
        v(xCu, nd) = cu + (iw > 0 ? effmaxc.cuaccw(iw) : 0.0f);
        v(xCuFromSoil, nd) = soilc.soilx2(nd);
        v(xTotalCu, nd) = effmaxc.cuacc2(nd);
        v(xReturn, nd) = v(xSwReturn, nd) + v(xGwReturn, nd);
        v(xType, nd) = iw > 0 ? 2.0f : 1.0f;
        v(xDiversion, nd) = float(nd);
        v(xWell, nd) = float(iw);
    }
    for (std::int32_t iw = 1; iw <= wel.numdivw; ++iw) {
        if (wel.idvdivw(iw) != 0) continue;
        const std::int32_t j = ++n;
        groundWater(v, j, iw, fmo);
        v(xArea, j) = wel.areaw(iw) / fmo;
        v(xDemand, j) = wel.diverw(mon, iw);
        v(xCuDemand, j) = wel.diverirw(mon, iw);
        v(xSoil, j) = soilc.soilsw(iw) / faf;
        v(xCu, j) = effmaxc.cuaccw(iw);
        v(xCuFromSoil, j) = soilc.soilx2w(iw);
        v(xTotalCu, j) = effmaxc.cuacc2w(iw);
        v(xReturn, j) = v(xGwReturn, j);
        v(xType, j) = 3.0f;
        v(xWell, j) = float(iw);
    }
    putvals(resultFile(67), recmon(ind.numtop, ind.iyr, ind.iystr, mon, wel.numdxw, 1), v, n, outwrk.buf);
}

}  // namespace

void outmon(std::int32_t /*maxsta*/) {
    guard();
    ++outwrk.ncall;
    clearNodes();
    nodeValues();
    visitStructures();
    nodeRecords();
    structureTakes();
    reservoirRecords();
    ruleRecords();
    reachRecords();
    wellRecords();
    summaryRecords();
    outplnmo();
}

}  // namespace tav
