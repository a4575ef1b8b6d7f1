/*
 * Moves a reservoir account's water, capped by a plan's supply, to a diversion or a reservoir by
 * exchange. divrplr fills an RplrCall, limits narrows the amount step by step and stops with a
 * reason at the first limit that leaves nothing, and deliver books the result to the river, the
 * accounts and the returns. deliver may run only after limits returned true, because it relies on
 * the nodes, cursa and signed relact set there. The results, the shortage flag and the detail row
 * are written whether or not water moved.
 */
#include "oprules/divrplr.h"

#include <algorithm>
#include <string_view>

#include "frame/downstream.h"
#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/expot.h"
#include "oprules/relframe.h"
#include "oprules/reuseshare.h"
#include "oprules/ruleaccounts.h"
#include "oprules/setloss.h"
#include "rights/resrg1.h"
#include "river/chekava.h"
#include "river/chekres.h"
#include "river/dnmfso.h"

namespace tav {

namespace {

constexpr std::int32_t type = 33;          // the caller code of the returns and the carriers
constexpr std::int32_t afterReservoir = 133;  // the carriers' code once a reservoir destination is booked
constexpr std::int32_t chekavaCode = 18;   // "DivrplP" in the check's name table
constexpr std::int32_t chekresCode = 22;   // "DivrplR"
constexpr std::int32_t plane = 1;          // the returns' plane of the lagged ring
constexpr std::string_view name = "DivrplR";

// The seven integers run from the day to the depletion flag and the ten amounts from divEff1 to
// divact, so a new column must be added here, in detailHeader and in detailLine together.
constexpr std::string_view detailRow = "(1x,a12,i5,1x,a4,7i5,10f8.1,i8,1x,a24,i5,2f8.1)";

// Holds one call's state between limits, deliver and the detail row. Either nd or nrd names the
// destination and the other stays 0, which is how later steps tell a diversion from a reservoir.
struct RplrCall : ReleaseCall {
    std::int32_t nr = 0, iown = 0, iplan = 0, ipUse = 0;
    std::int32_t nd = 0, iuse = 0, nrd = 0, irow = 0, nro = 0;
    // idcd starts as the destination's node and becomes the first carrier's when there is one;
    // imcd stays -1 in the detail row if the call stops before the exchange potential is searched.
    std::int32_t iscd = 0, ndns = 0, idcd = 0, ndnd = 0, imcd = -1, ioff = 0;
    bool depletion = false;
    CarrierLoss loss;
    float eff = 1;  // DivEff1 as a fraction
    float divEff1 = -1, divreq1 = 0, relalo = 0, alocfsR = 0, alocfsP = 0, alocfs = 0, divalo = 0, pavail = 0,
          divCary = 0, cursa = 0;
    // relact is zero or negative, a release being a negative take; divact is the headgate amount
    // before losses and divafL what arrives after them.
    float divact = 0, relact = 0, divafL = 0;
};

void checkReservoir(std::int32_t iin, std::int32_t nr) {
    chekres(ind.nlog, iin, chekresCode, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

// Steps 1 to 12; false when nothing moves.
bool limits(RplrCall& c) {
    const std::int32_t l2 = c.l2;
    const float fac = c.fac;
    switch (ruleSwitch(l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly Switch is off"); return false;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
        case RuleSwitch::on: break;
    }
    if (rs1.iressw(c.nr) == 0) {
        c.because(2, "Source Reservoir is off");
        return false;
    }
    c.iscd = rs1.irssta(c.nr);
    c.ndns = sy2.ndnnod(c.iscd);
    checkReservoir(0, c.nr);
    c.alocfsR = reservoirSupply(c.nr, c.iown, c.iscd, fac, c.relalo);
    if (c.alocfsR < small) {
        c.because(3, "Supply Res is empty");
        return false;
    }
    // A plan is on above 0.001.
    if (plancom.pon(c.iplan) <= small) c.ioff = 1;
    // This test comes before the one on ioff, so a plan that is off and also has no supply reports
    // reason 4, not 6.
    c.alocfsP = planAllows(c.iplan, fac);
    if (c.alocfsP <= small) {
        c.because(4, "Plan Supply = 0");
        return false;
    }
    c.alocfs = std::min(c.alocfsR, c.alocfsP);

    if (c.nd > 0) {
        const std::int32_t nd = c.nd;
        // The switch is only noted here and acted on after the demand test, so a call without
        // demand reports reason 5. A later code replaces an earlier one: with plan and diversion
        // both off, ioff is 2.
        if (dv1.idvon(nd) == 0) c.ioff = 2;
        c.divEff1 = dv3.diveff(ind.mon, c.iuse);
        c.idcd = dv1.idvsta(nd);
        c.divreq1 = sy2b.divreq(c.iuse);
        c.divalo = diversionLimit(l2, nd, c.iuse);
    } else {
        const std::int32_t nrd = c.nrd;
        if (rs1.iressw(nrd) == 0) c.ioff = 3;
        c.idcd = rs1.irssta(nrd);
        c.cursa = freeSpace(c.irow, c.nro);
        // Room is a volume and the limits are flows, hence the division: with fac 60, a room of
        // 600 gives 10 cfs.
        c.divreq1 = c.divalo = std::max(0.0f, storageRoom(nrd, c.cursa, true) / fac);
    }
    c.ndnd = sy2.ndnnod(c.idcd);
    if (c.divalo <= small) {
        c.because(5, "Demand or Capacity = 0");
        return false;
    }
    if (c.ioff > 0) {
        io::writel(ind.nlog, {" divRplR; ioff", c.ioff});
        c.because(6, "Plan or Div or Res is of");
        return false;
    }
    if (const std::int32_t c1 = c.loss.ncar1; c1 > 0) {
        // With carriers the river loses the water at the first carrier's headgate, so the node and
        // its downstream count must change before expot walks from them.
        c.idcd = dv1.idvsta(c1);
        c.ndnd = sy2.ndnnod(c.idcd);
        c.divCary = dv1.divcap(c1) - dv1.divmon(c1);
        setcarl(type, l2, c.loss, c.alocfs);
    }
    c.imcd = expot(name, sy2b.avail, c.idcd, c.ndnd, opr2.iExPoint(l2));
    // expot gives a node, not an amount; a negative flow there counts as no potential.
    c.pavail = std::max(0.0f, sy2b.avail(c.imcd));
    if (!c.depletion) {
        c.divact = std::max(0.0f, std::min({c.pavail, c.divalo, c.alocfs}));
    } else {
        // A month of no efficiency consumes nothing to release by.
        c.eff = c.divEff1 / 100;
        if (c.eff <= 0) {
            c.because(9, "Efficiency of month is 0");
            return false;
        }
        // The supply covers only the consumed share, so it is divided by the efficiency to get a
        // headgate amount. With alocfs 6 and eff 0.6 it allows 10; divalo 8 and pavail 5 then cut
        // divact to 5, and relact becomes -3.
        const float d = std::max(0.0f, std::min(c.alocfs / c.eff, c.divalo));
        c.divact = d <= c.pavail ? d : c.pavail;
    }
    c.relact = -c.divact * (c.depletion ? c.eff : 1.0f);
    // An amount at or below small moves nothing.
    if (c.divact <= small) {
        c.divact = c.relact = 0;
        c.because(8, "Exchange potential = 0");
        return false;
    }
    return true;
}

// Steps 13 to 20.
void deliver(RplrCall& c) {
    const std::int32_t l2 = c.l2;
    const float fac = c.fac, divact = c.divact;
    // The release enters at the reservoir's node, which replaces there what
    // the destination takes above: the node keeps its available flow.
    exchangeTake(c.iscd, c.ndns, c.relact, c.idcd, c.ndnd, divact);

    // With OprEffT 0.9 and divact 10, 9 arrives and 1 is lost. From here on, returns and storage
    // use divafL, while the river and the diversion's own booking use the full divact.
    c.divafL = c.loss.OprEffT * divact;
    const float divafL = c.divafL, lost = divact - divafL;
    loseOnTheWay(c.loss.ncar1, c.nd, divact, c.loss.OprLost);

    std::int32_t icx = type;
    if (c.nd > 0) {
        std::int32_t ieff2 = 1;
        diversionReturns(type, divafL, c.iuse, plane, c.idcd, c.nd, c.ipUse, ieff2);
        bookDiversion(c.nd, c.iuse, divact);
        if (c.loss.ncar1 > 0) {
            // What arrives is recorded at the diversion's own node, the rest at the carrier's
            // node, where the carried and lost parts add up to divact.
            sy3.qdiv(qdCarrierStorage, dv1.idvsta(c.nd)) += divafL;
            sy3.qdiv(qdReuseExchange, c.idcd) += divact;
            sy3.qdiv(qdCarried, c.idcd) += divafL;
            sy3.qdiv(qdRiverLoss, c.idcd) += lost;
        } else {
            // Taken from the river at the headgate: reservoir water by
            // exchange, which the node's record counts as such.
            sy3.qdiv(qdStorageExchange, c.idcd) += divact;
        }
    } else {
        // The reuse plan is credited with what arrives, after losses; plan types 3 and 5 also get
        // it as a volume, the others get 0 there.
        if (c.ipUse > 0) {
            const std::int32_t t = plancom.iplntyp(c.ipUse);
            reuseCredit(c.ipUse, divafL, t == 3 || t == 5 ? fac * divafL : 0.0f);
        }
        // Accounts are kept in volume, so the flow is turned back with fac. cursa is the value
        // limits sized the delivery by.
        const float divaf = fac * divafL;
        const std::int32_t col = c.loss.ncar1 > 0 ? qrCarrierPriority : qrExchangeRight;
        storeDelivered(c.nrd, c.irow, c.nro, col, c.cursa, divaf);
        icx = afterReservoir;
    }
    setqdivc(icx, l2, c.loss, c.iscd, 0, divact, plane);

    // The source account and the plan are booked with the release, which under depletion is
    // smaller than the headgate amount.
    bookPlanRelease(c.nr, c.iown, c.iplan, c.relact, fac);

}

void detailHeader(const RplrCall& c) {
    const std::int32_t l2 = c.l2;
    logLine("");
    io::writef(ind.nlog,
               "('  DivRplR (Type 33); Operation Right ID = ',a12,' Destination Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' Reuse (Y/N) = ',a3,' Diversion Type ',a12)",
               {cid.corid(l2), io::Text<12>(c.nd > 0 ? "Diversion" : "Reservoir"),
                io::Text<3>(c.loss.ncar1 > 0 ? "Yes" : "No"), io::Text<3>(c.ipUse > 0 ? "Yes" : "No"),
                oprc.CdivTyp(l2)});
    logLine("  divRplR      Iyr  Imo  Day Iter  iwx   l2  ndX iuseX Dep? DivEff1 Divreq1 AlocfsR AlocfsP  Alocfs"
            " divaloX  Pavail Divcary  RelAct  DIVACT    iwhy cwhy                      imcd   avail");
    logLine(columnRule({{1, 13}, {1, 5}, {1, 5}, {7, 5}, {10, 8}, {1, 8}, {1, 25}, {1, 5}, {2, 8}}));
}

void detailLine(const RplrCall& c) {
    const float f = c.fac;
    float least = -1;
    if (c.idcd > 0) {
        std::int32_t imcd = c.idcd;
        // Searched after the delivery from the headgate over its whole downstream count, so this
        // least flow can differ from pavail, which was read before the water moved and only above
        // the exchange point.
        dnmfso(sy2b.avail, c.idcd, c.ndnd, imcd);
        least = sy2b.avail(imcd) * f;
    }
    io::writef(ind.nlog, detailRow,
               {io::Text<12>("DivRplR"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, ind.iter, c.iw,
                c.l2, c.nd > 0 ? c.nd : c.nrd, c.nd > 0 ? c.iuse : c.irow, std::int32_t(c.depletion), c.divEff1,
                c.divreq1 * f, c.alocfsR * f, c.alocfsP * f, c.alocfs * f, c.nd > 0 ? -1.0f : c.divalo * f,
                c.pavail * f, c.divCary * f, -c.relact * f, c.divact * f, c.iwhy, io::Text<24>(c.cwhy), c.imcd,
                least, c.idcd > 0 ? sy3.qdiv(qdPlanExchange, c.idcd) * f : -1.0f});
}

}  // namespace

void divrplr(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    RplrCall c;
    // Must come first: fac, mark and detail of the call are read by the steps below.
    releaseStart(c, iw, l2, {133}, "", "N/A");
    a.ishort = 0;
    setloss(type, l2, c.loss);
    chekavaEntry(chekavaCode, ind.numsta, sy2b.avail);
    c.nr = opr2.iopsou(1, l2);
    c.iown = ruleAccount(name, l2, "source account iopsou(2)", c.nr, opr2.iopsou(2, l2));
    c.iplan = opr2.iopsou(3, l2);
    c.ipUse = opr1.ireuse(l2);
    if (const std::int32_t des = opr2.iopdes(1, l2); des > 0) {
        c.nd = des;
        // iopdes(2) counts the users of a diversion from 1: with iusbeg 12, user 2 is entry 13.
        c.iuse = dv1.iusbeg(des) + opr2.iopdes(2, l2) - 1;
    } else {
        c.nrd = -des;
        ruleAccountRange(name, l2, "destination account iopdes(2)", c.nrd, opr2.iopdes(2, l2), c.irow, c.nro);
    }
    // A reservoir consumes all it takes: only a diversion is served by its
    // depletion.
    c.depletion = c.nd > 0 && oprc.CdivTyp(l2) == io::Text<12>("Depletion");
    // Marks the amounts that an early stop never reaches, so that the detail row shows them as not
    // computed.
    c.divreq1 = c.alocfsR = c.alocfsP = c.alocfs = c.divalo = c.pavail = c.divCary = c.mark;
    c.relalo = -1;
    // ncallx goes to 1 with the first detail row and keeps the header from being printed again.
    if (c.detail && a.ncallx == 0) {
        detailHeader(c);
        a.ncallx = 1;
    }

    if (limits(c)) deliver(c);

    // Only a diversion can be short, and only when its limit exceeds the delivery by more than
    // small; a stop for lack of demand is no shortage.
    if (c.nd > 0 && c.divalo > c.divact + small) a.ishort = 1;
    a.divact = a.result = c.divact;
    // relact is negative, so this subtraction raises the rule's total by the release.
    opr2.divo(l2) -= c.relact;
    if (c.detail) detailLine(c);
    chekava(chekavaCode, ind.numsta, sy2b.avail);
    if (c.nrd > 0) checkReservoir(1, c.nrd);
}

}  // namespace tav
