#include "simulate/dayset.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/common.h"
#include "frame/messages.h"
#include "frame/textutil.h"
#include "io/format.h"
#include "river/demand.h"
#include "river/gwsub.h"
#include "river/netorder.h"
#include "simulate/stepzero.h"

namespace tav {

namespace {

// ---- the first day of a month -----------------------------------------------

// What a reservoir's storage rights may still store: the fill limit of
// each reservoir (rfillim) and of each account (accr column qrFillLimit),
// from their rights' remaining volumes.  Out-of-priority rights (ityrsr
// -1) add nothing to the reservoir's.
void fillLimits() {
    zero(ind.numres, {&rs1.rfillim});
    for (std::int32_t k = 1; k <= ind.numrsr; ++k) {
        const std::int32_t nr = rs1.irsres(1, k);
        if (rs1.ityrsr(k) != -1) rs1.rfillim(nr) += rs1.ritrem(k);
        if (rs1.nrown(k) <= 0) continue;
        const std::int32_t ia = rs1.nowner(nr) + rs1.irsres(2, k) - 1;
        for (std::int32_t i = ia; i < ia + rs1.nrown(k); ++i) account.accr(qrFillLimit, i) += rs1.ritrem(k);
    }
}

// The month's books emptied, and what daymon gives back at the end of the
// month as it stood at its start.  Runs after the day's reservoir and
// account resets, which set the storage and the fill limits the copies
// take.
void monthStart() {
    daysum = Daysum{};
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        daysum.cursto(nr) = rs1.cursto(nr);
        daysum.rfillim(nr) = rs1.rfillim(nr);
    }
    for (std::int32_t a = 1; a <= ind.numown; ++a) {
        daysum.accrStart(a) = account.accr(qrStart, a);
        daysum.accrFill(a) = account.accr(qrFillLimit, a);
    }
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) daysum.psto1(np) = plancom.psto1(np);
}

// Totals that run on over the days of a month, and the rules' limits of
// the month (and of the year in its first month).
void monthTotals() {
    zero(ind.numuse, {&dv1.divusr});
    zero(wel.numdivw, {&wel.pumpw});
    zero(plancom.nplan, {&plancom.pimpdiv});
    const std::int32_t mon = ind.mon;
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        opr2.oprmaxM(k) = opr1.oprmax(k, mon);
        if (mon == 1) opr2.oprmaxA(k) = opr1.oprmax(k, 13);
    }
}

// ---- every day --------------------------------------------------------------

void stepTotals() {
    zero(ind.numfrr, {&ifr.divi});
    zero(maxirc, {&ifr.divirr});
    zero(ind.numrsr, {&rs1.divrsr});
    zero(ind.numdvr, {&dv3.divd});
    zero(welr.numdvrw, {&welr.divdw});
    zero(ind.numopr, {&opr2.divo, &opr2.divdS, &opr2.divdE});
    zero(ind.numuse, {&effmaxc.cuacc, &effmaxc.cuacc2});
    zero(wel.numdivw, {&effmaxc.cuaccw, &effmaxc.cuacc2w});
}

void instreamDemands() {
    const std::int32_t idy = daycom.idy;
    for (std::int32_t i = 1; i <= ind.numifr; ++i) {
        ifr.flowrq(i) = daycom.ifrdemd(idy, i);
        for (std::int32_t j = ifr.ifrbeg(i); j < ifr.ifrbeg(i) + ifr.ifrcnt(i); ++j) {
            ifr.flowrr(j) = ifr.flowrq(i);
            ifr.ifrrch(j) = 0;
        }
    }
}

void structures() {
    zero(ind.numdiv, {&dv1.divmon, &dv1.rtnstr, &soilc.soilx, &soilc.soilx2});
    zero(wel.numdivw, {&wel.divmonw, &wel.rtnstrw, &wel.depcurw, &wel.deptotw, &wel.carryw, &soilc.soilxw,
                       &soilc.soilx2w});
}

// What arrives at the nodes (vir3.qown, already added to qtribu) reaches
// the node and every node below it, where it arrives from upstream: one
// pass over the nodes in network order.
void carryInflows() {
    cumulate(vir3.qown);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) {
        sy2b.river(is) += vir3.qcum(is);
        sy2b.avinp(is) += vir3.qcum(is) - vir3.qown(is);
    }
}

// The river built from nothing: the day's base flows, then the day's slot
// of the daily return and depletion rings.
void river() {
    const std::int32_t numsta = ind.numsta;
    for (std::int32_t is = 1; is <= numsta; ++is) sy2b.river(is) = sy2b.avinp(is) = sy2.qtribu(is) = 0;
    zero(ind.numdiv, {&sy2.qstern});

    const std::int32_t idy = daycom.idy;
    zero(numsta, {&vir3.qown});
    for (std::int32_t i = 1; i <= ind.numrun; ++i) {
        const std::int32_t n = sy2.irusta(i);
        const float q = daycom.virind(idy, i);
        sy2.qtribu(n) += q;
        vir3.qown(n) += q;
    }
    carryInflows();
    // A structure's headgate before any return reaches it.
    for (std::int32_t nd = 1; nd <= ind.numdiv; ++nd)
        if (dv1.idvsta(nd) != 0) sy2.qstern(nd) = sy2b.river(dv1.idvsta(nd));

    const std::int32_t slot = daycom.idcyc;
    zero(numsta, {&vir3.qown});
    for (std::int32_t k = 1; k <= ind.nstrnd; ++k) {
        const std::int32_t n = sy2.istrnd(k);
        const float q = sy3.retd(slot, k) - sy3.depld(slot, k);
        sy2.qtribu(n) += q;
        vir3.qown(n) += q;
    }
    carryInflows();

    gwsub();
    zero(numsta, {&sy3.currtn});
    std::ranges::fill(columns(sy3.qdiv, numsta), 0.0f);
}

void reservoirs() {
    const std::int32_t idy = daycom.idy;
    for (std::int32_t nr = 1; nr <= ind.numres; ++nr) {
        rs1.evap(nr) = rs1.sepres(nr) = rs1.rsepp(nr) = 0;
        rs1.cursto0(nr) = rs1.cursto(nr);
        rs1.tarmax(nr) = daycom.tarmxd(idy, nr);
    }
    // By reservoir, and wide enough for the accounts too.
    std::ranges::fill(columns(sy3.qres, std::max(ind.numres, ind.numown)), 0.0f);
    std::ranges::fill(columns(account.accr, ind.numown), 0.0f);
    for (std::int32_t a = 1; a <= ind.numown; ++a) account.accr(qrStart, a) = rs1.curown(a);
    fillLimits();
}

// The plans' demands and supplies of the day, from the day's slot of the
// daily obligation and credit rings; storage plans (types 3, 5 and 9)
// gather their credits as a volume.
void plans(float fac) {
    const std::int32_t slot = daycom.idcyc;
    zero(plancom.nplan,
         {&plancom.pevap, &plancom.pwelpr, &plancom.pdrive, &plancom.pplnuse, &plancom.pdivp, &plancom.plnwsrc});
    for (std::int32_t np = 1; np <= plancom.nplan; ++np) {
        plancom.pdem(np) = plancom.pdemT(np) = plancom.pfail(np) / fac + plancom.pobld(slot, np);
        const std::int32_t type = plancom.iplntyp(np);
        const float credit = plancom.pcredd(slot, np);
        if (type == 3 || type == 5 || type == 9) {
            plancom.psuply(np) += credit;
            plancom.psuplyT(np) = credit;
            plancom.psto1(np) = plancom.psto2(np);
            plancom.psto2(np) += fac * credit;
        } else {
            plancom.psuply(np) = plancom.psuplyT(np) = credit;
        }
        if (type != 8) sy3.qdiv(qdPlanSupply, plancom.ipsta(np)) = plancom.psuplyT(np);
        plancom.pimport(np) = plancom.pimpmon(ind.mon, np);
    }
}

void indexFlowHeading(std::int32_t k) {
    logLine("");
    logLine(" DaySet; (Type 13); Operation Right ID = " + text(cid.corid(k)) + " Demand Calculations");
    logLine(std::string(79, ' ') + "  IndexQ  Factor  Demand");
    logLine(" BomSec    Yr   Mo  Day Iter   On   nf ifcd  isx iso2  riverx      cp  avindx Name                     ");
    std::string underline(8, ' ');
    for (int g = 1; g <= 9; ++g) underline += " ____";
    for (int g = 1; g <= 3; ++g) underline += " _______";
    logLine(underline + " ________________________ ");
}

// Instream flow by index flow (type 13): the day's demand is a percent of
// the flow at the index node, whatever the station's series asks.  The
// reach entries keep the series' demand.
void indexFlow(float fac) {
    if (opr2.iopty13(1) <= 0) return;
    const std::int32_t idy = daycom.idy;
    const std::int32_t mon = ind.mon;
    for (std::int32_t k = 1; k <= ind.numopr; ++k) {
        if (opr2.ityopr(k) != 13 || opr2.ioprsw(k) == 0) continue;
        const std::int32_t ifs = opr2.iopdes(1, k);
        const std::int32_t on = opr1.imonsw(k, mon);
        float riverx = -1, cp = 0, dem = 0;
        if (on != 0) {
            riverx = sy2b.river(opr2.iopsou(1, k));
            cp = 0.01f * float(opr2.iopsou(2, k));
            dem = riverx * cp;
        }
        ifr.flowrq(ifs) = dem;
        daycom.ifrdemd(idy, ifs) = dem;
        if (ind.ichk != 113) continue;
        indexFlowHeading(k);
        io::writef(ind.nlog, "(' DaySet ',i5,1x,a4,7i5,3f8.0,1x,a24)",
                   {sy1.iyrmo(mon), charx.xmonam(mon), idy, ind.iter, on, ifs, ifr.ifrnod(ifs), opr2.iopsou(1, k),
                    opr2.iopsou(2, k), riverx * fac, cp * 100, dem * fac, name24(sy1.ifrnam, ifs)});
    }
}

}  // namespace

void dayset() {
    const float fac = ind.factor;
    const bool first = daycom.idy == 1;
    if (first) monthTotals();

    stepTotals();
    instreamDemands();
    structures();
    demand(1, maxdiv, maxdivw);
    river();
    reservoirs();
    if (first) monthStart();
    if (dcallc.idcall != 0) dcallc.dcalnk = dcallc.dcalld(daycom.idy);
    plans(fac);
    for (std::int32_t is = 1; is <= ind.numsta; ++is) callcom.icallo(is) = -1;
    indexFlow(fac);
}

}  // namespace tav
