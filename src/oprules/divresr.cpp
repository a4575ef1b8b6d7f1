/*
 * Releases water from a reservoir account, as far as a plan allows, to a diversion or a reservoir,
 * down the river or straight from the source. divresr runs setloss first, because limits() takes
 * the first carrier from c.loss to place the withdrawal. limits() then checks switches,
 * destination, source, plan and carriers in that order and settles divact and relact. deliver()
 * moves and books that water, using the headgate flow divact on the river side and divafL, the
 * flow left after carrier losses, for returns and storage.
 */
#include "oprules/divresr.h"

#include <algorithm>
#include <string_view>

#include "frame/downstream.h"
#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/relframe.h"
#include "oprules/reuseshare.h"
#include "oprules/ruleaccounts.h"
#include "oprules/setloss.h"
#include "rights/resrg1.h"
#include "river/accou.h"
#include "river/chekava.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t type = 32;          // the caller code of the returns and the carriers
constexpr std::int32_t chekavaCode = 2;    // "Divres" in the check's name table
constexpr std::int32_t chekresCode = 21;   // "DivresR"
constexpr std::int32_t throughRiver = 1;   // takout's flag and the carriers' return plane
constexpr std::string_view name = "DivresR";

constexpr std::string_view detailRow = "(1x,a12,i5,1x,a4,i5,1x,a12,7i8,13f8.1,i8,1x,a24)";

struct ResrCall : ReleaseCall {
    std::int32_t nr = 0, iown = 0, iplan = 0, ipUse = 0;
    std::int32_t nd = 0, iuse = 0, nrd = 0, irow = 0, nro = 0;
    std::int32_t iscd = 0, ndns = 0, idcd = 0, ndnd = 0, imcd = 0, ieff = -1;
    bool depletion = false, direct = false;
    CarrierLoss loss;
    float eff = 1;  // the destination's efficiency of the month (depletion rules), a fraction
    float divreq1 = 0, capped = 0, divalo1 = 0, divMax = 0, relalo = 0, alocfsR = 0, alocfsP = 0, pavail = 0;
    // divact is the flow at the headgate and relact the release as a negative flow. divafL, the
    // part of divact left after carrier losses, is a flow too: deliver() multiplies it by fac to
    // get a volume.
    float divact = 0, relact = 0, divafL = 0;
};

void checkReservoir(std::int32_t iin, std::int32_t nr) {
    chekres(ind.nlog, iin, chekresCode, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

// Steps 1 to 10; false when nothing moves.
bool limits(ResrCall& c) {
    const std::int32_t l2 = c.l2;
    const float fac = c.fac;
    switch (ruleSwitch(l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly switch is off"); return false;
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
    if (c.nrd > 0 && rs1.iressw(c.nrd) == 0) {
        c.because(3, "Destination Res is off");
        return false;
    }
    if (c.nd > 0 && dv1.idvon(c.nd) == 0) {
        c.because(4, "Destination Div is off");
        return false;
    }
    c.idcd = c.nd > 0 ? dv1.idvsta(c.nd) : rs1.irssta(c.nrd);
    // With carriers the water leaves the river at the first one, so its station replaces the
    // destination's before ndnd is looked up; takout and dnmfso need the two as a pair.
    if (c.loss.ncar1 > 0) c.idcd = dv1.idvsta(c.loss.ncar1);
    c.ndnd = sy2.ndnnod(c.idcd);

    if (c.nd > 0) {
        c.divreq1 = sy2b.divreq(c.iuse);
        c.capped = std::min(c.divreq1, dv1.divcap(c.nd) - dv1.divmon(c.nd));
        c.ieff = std::min(std::int32_t(effmaxc.effmax(c.nd)), opr2.iopsou(6, l2));
        c.divalo1 = iwrLimit(l2, c.nd, c.iuse, c.capped, c.divMax);
        if (c.divalo1 <= small) {
            c.because(5, "Demand is zero");
            return false;
        }
    } else {
        const float space = freeSpace(c.irow, c.nro);
        c.divalo1 = std::max(0.0f, storageRoom(c.nrd, space, true) / fac);
        if (c.divalo1 < small) {
            c.because(6, "Destination Res is full");
            return false;
        }
    }

    c.alocfsR = reservoirSupply(c.nr, c.iown, c.iscd, fac, c.relalo);
    if (c.alocfsR < small) {
        c.because(7, "Supply Res is empty");
        return false;
    }
    c.alocfsP = planAllows(c.iplan, fac);
    if (c.alocfsP < small) {
        c.because(8, "Plan Supply equals 0");
        return false;
    }
    // The reservoir and the plan must both cover the release, so the smaller counts: 8 and 5 give
    // 5. limit is not tested by itself after setcarl; a zero there ends in reason 9.
    float limit = std::min(c.alocfsR, c.alocfsP);
    setcarl(type, l2, c.loss, limit);

    if (!c.depletion) {
        c.divact = std::max(0.0f, std::min(limit, c.divalo1));
        c.relact = -c.divact;
    } else {
        // A month of no efficiency consumes nothing to release by.
        c.eff = dv3.diveff(ind.mon, c.iuse) / 100;
        if (c.eff <= 0) {
            c.because(10, "Efficiency of month is 0");
            return false;
        }
        dnmfso(sy2b.avail, c.idcd, c.ndnd, c.imcd);
        c.pavail = sy2b.avail(c.imcd);
        // limit bounds the release and divalo1 the delivery, so limit is divided by the efficiency
        // first. With limit 6, efficiency 0.6 and divalo1 12, x is 10: 6 are released and the
        // river supplies 4. If avail at imcd is only 7, divact drops to 7 and the release to 4.2.
        const float x = std::max(0.0f, std::min(limit / c.eff, c.divalo1));
        c.divact = x <= c.pavail ? x : std::max(c.pavail, 0.0f);
        c.relact = -c.divact * c.eff;
    }
    if (c.divact <= small) {
        // divresr reads both after a refusal, so a sliver up to small must not remain.
        c.divact = c.relact = 0;
        c.because(9, "Demand is zero");
        return false;
    }
    return true;
}

// Steps 11 to 18.
void deliver(ResrCall& c) {
    const std::int32_t l2 = c.l2;
    const float fac = c.fac, divact = c.divact, released = -fac * c.relact;
    c.divafL = c.loss.OprEffT * divact;
    const float divafL = c.divafL;
    if (!c.direct) {
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, divact, c.ndnd, c.idcd, throughRiver);
        // The release must not raise avail at the source station: its value is saved once the
        // delivery is out, and put back after the release is in.
        const float kept = sy2b.avail(c.iscd);
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.relact, c.ndns, c.iscd, throughRiver);
        setAvail(c.iscd, kept);
    }

    std::int32_t ieff2 = 1;
    if (c.nd > 0) {
        diversionReturns(type, divafL, c.iuse, throughRiver, c.idcd, c.nd, c.ipUse, ieff2);
    } else if (c.ipUse > 0) {
        // A reservoir destination has no returns here, so what arrives is the reuse credit; plans
        // of types 3 and 5 also get it as a volume.
        const std::int32_t t = plancom.iplntyp(c.ipUse);
        reuseCredit(c.ipUse, divafL, t == 3 || t == 5 ? fac * divafL : 0.0f);
    }

    loseOnTheWay(c.loss.ncar1, c.nd, divact, c.loss.OprLost);

    if (c.nd > 0) {
        const std::int32_t is = dv1.idvsta(c.nd);
        bookDiversion(c.nd, c.iuse, divact);
        sy3.qdiv(qdCarrierStorage, is) += divafL;
        // When the first carrier heads at the diversion's own station, the flow is split there: 10
        // cfs with OprEffT 0.9 books 10 under qdReuseExchange, 9 under qdCarried and 1 under
        // qdRiverLoss.
        if (c.loss.ncar1 > 0 && c.idcd == is) {
            sy3.qdiv(qdReuseExchange, is) += divact;
            sy3.qdiv(qdCarried, is) += divafL;
            sy3.qdiv(qdRiverLoss, is) += divact - divafL;
        }
    } else {
        // What arrives is stored, after the losses.
        const float divaf = fac * divafL;
        const std::int32_t col = c.loss.ncar1 > 0 ? qrCarrierStorage : qrRiverStorage;
        const float space = freeSpace(c.irow, c.nro);
        storeDelivered(c.nrd, c.irow, c.nro, col, space, divaf);
    }

    // divresr sets direct only for a diversion, so nd is a valid index here.
    if (c.direct) {
        sy3.qdiv(qdFromCarrier, dv1.idvsta(c.nd)) += divact;
        sy3.qres(qrToCarrier, c.nr) += released;
        account.accr(qrToCarrier, c.iown) += released;
    } else {
        sy3.qdiv(qdRiverStorage, c.idcd) += divact;
    }
    setqdivc(type, l2, c.loss, c.iscd, 0, divact, throughRiver);


    // Gets the release, not the delivery: under a depletion rule that is 6 where 10 were delivered
    // at efficiency 0.6.
    bookPlanRelease(c.nr, c.iown, c.iplan, c.relact, fac);
}

void detailHeader(const ResrCall& c) {
    logLine("");
    io::writef(ind.nlog,
               "('  DivResR (Type 32); Operation Right ID = ',a12,' Destination Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' Reuse (Y/N) = ',a3,' Diversion Type = ',a12)",
               {cid.corid(c.l2), io::Text<12>(c.nd > 0 ? "Diversion" : "Reservoir"),
                io::Text<3>(c.loss.ncar1 > 0 ? "Yes" : "No"), io::Text<3>(c.ipUse > 0 ? "Yes" : "No"),
                oprc.CdivTyp(c.l2)});
    logLine(" DivResR        iyr  mon  day ID              Iter      Iw  nwrord      l2     nd2    iuse   ipUse"
            " Eff_opr Eff_max iRelTyp DivReq1 Divalo1  DivMax  Relalo Divmon1 AlocfsR AlocfsP  Pavail  Relact"
            "  DIVACT    iwhy Comment");
    logLine(columnRule({{1, 13}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {7, 8}, {13, 8}, {1, 8}, {1, 25}}));
}

// The ID is the source reservoir's station. relalo is printed without the factor that turns the
// flows around it into volumes, and the Divmon1 column is a fixed -1.
void detailLine(const ResrCall& c) {
    const float f = c.fac;
    const std::int32_t iw = c.iw;
    io::writef(ind.nlog, detailRow,
               {io::Text<12>(" DivResR_Out"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy,
                cid.cstaid(rs1.irssta(c.nr)), ind.iter, iw, sy2.nwrord(1, iw), c.l2, opr2.iopdes(1, c.l2),
                c.nd > 0 ? c.iuse : -1, c.ipUse, float(opr2.iopsou(6, c.l2)),
                c.nd > 0 ? effmaxc.effmax(c.nd) : -1.0f, float(c.ieff), c.divreq1 * f, c.capped * f,
                c.divMax * f, c.relalo, -1.0f, c.alocfsR * f, c.alocfsP * f, c.pavail * f, -c.relact * f,
                c.divact * f, c.iwhy, io::Text<24>(c.cwhy)});
}

}  // namespace

void divresr(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    ResrCall c;
    releaseStart(c, iw, l2, {132}, "", "N/A");
    a.ishort = 0;
    setloss(type, l2, c.loss);
    chekavaEntry(chekavaCode, ind.numsta, sy2b.avail);
    c.nr = opr2.iopsou(1, l2);
    c.iown = ruleAccount(name, l2, "source account iopsou(2)", c.nr, opr2.iopsou(2, l2));
    c.iplan = opr2.iopsou(3, l2);
    c.ipUse = opr1.ireuse(l2);
    if (const std::int32_t des = opr2.iopdes(1, l2); des > 0) {
        c.nd = des;
        c.iuse = dv1.iusbeg(des) + opr2.iopdes(2, l2) - 1;
    } else {
        c.nrd = -des;
        ruleAccountRange(name, l2, "destination account iopdes(2)", c.nrd, opr2.iopdes(2, l2), c.irow, c.nro);
    }
    const io::Text<12>& kind = oprc.CdivTyp(l2);
    c.depletion = c.nd > 0 && kind == io::Text<12>("Depletion");
    // Matched by prefix, so a longer text that begins with Direct also counts. Like depletion, it
    // stays false for a reservoir destination.
    c.direct = c.nd > 0 && kind.view().starts_with("Direct");
    c.divreq1 = c.capped = c.divMax = c.alocfsR = c.alocfsP = c.pavail = c.mark;
    c.relalo = -1;

    if (limits(c)) deliver(c);

    // divalo1 is settled before the source's supply is read, so a destination with a demand counts
    // as short when the reservoir or plan is empty; a switch that is off leaves it 0 and the flag
    // unset.
    if (c.divalo1 > c.divact + small) a.ishort = 1;
    a.divact = c.divact;
    opr2.divo(l2) -= c.relact;
    if (c.detail) {
        if (a.ncallx == 0) {
            detailHeader(c);
            a.ncallx = 1;
        }
        detailLine(c);
    }
    chekava(chekavaCode, ind.numsta, sy2b.avail);
    checkReservoir(1, c.nr);
    if (c.nrd > 0) checkReservoir(1, c.nrd);
}

}  // namespace tav
