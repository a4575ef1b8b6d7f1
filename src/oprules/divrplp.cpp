/*
 * Gives a plan's supply to a diversion or a reservoir by exchange: the destination takes water at
 * its own node, or at its first carrier's, while the plan's water enters the river at the plan's
 * node. divrplp reads the rule into an RplpCall, limits finds the amount or the reason for none,
 * and deliver runs only when limits succeeds, moving the water and booking it. Both work through
 * divact, the amount taken, and relact, the negative amount released. The results, the detail row
 * and the river check follow on either outcome.
 */
#include "oprules/divrplp.h"

#include <algorithm>
#include <string_view>

#include "frame/downstream.h"
#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/expot.h"
#include "oprules/limitback.h"
#include "oprules/relframe.h"
#include "oprules/reuseshare.h"
#include "oprules/ruleaccounts.h"
#include "rights/resrg1.h"
#include "river/chekava.h"
#include "river/chekres.h"
#include "river/dnmfso.h"

namespace tav {

namespace {

constexpr std::int32_t chekavaCode = 18;  // "DivrplP" in the check's name table
constexpr std::int32_t chekresCode = 20;  // "DivrplP"
constexpr std::int32_t rtnsecCode = 6;
constexpr std::int32_t rtnsecpCode = 27;
constexpr std::int32_t plane = 1;         // the returns' plane of the lagged ring
constexpr std::string_view name = "DivrplP";

constexpr std::string_view detailRow = "(a12,i5,1x,a4,7i5,11f8.1,i5,1x,a24,i5,2f8.1)";

// At most one of nd (a diversion) and nrd (a reservoir) is nonzero, and the code branches on nd >
// 0. Flows are in cfs and are multiplied by fac where a volume is booked. The amounts start at 0,
// so a call that ends early adds nothing to the rule's totals.
struct RplpCall : ReleaseCall {
    std::int32_t np = 0, nd = 0, iuse = 0, nrd = 0, irow = 0, nro = 0;
    std::int32_t iscd = 0, ndns = 0, idcd = 0, ndnd = 0, imcd = -1, ioff = 0, iptc = 0, lim = 0, ipUse = 0;
    bool depletion = false, carriers = false;
    float eff = 1;  // DivEff1 as a fraction
    float divEff1 = -1, divreq1 = 0, alocfs1 = 0, alocfs = 0, divalo = 0, pavail = 0, divCary = 0, cursa = 0;
    float divact = 0, relact = 0;
    LimitBack back;
};

// Steps 1 to 10; false when nothing moves.
bool limits(RplpCall& c) {
    // Being off is only noted in ioff and tested further down, after the nodes and the demand are
    // filled in for the detail row. The supply test comes first, so a plan that is off and also
    // empty ends with reason 2.
    const std::int32_t l2 = c.l2;
    const float fac = c.fac;
    switch (ruleSwitch(l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly Switch is off"); return false;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
        case RuleSwitch::on: break;
    }
    // A plan is on above 0.001.
    if (plancom.pon(c.np) <= small) c.ioff = 1;
    c.iscd = plancom.ipsta(c.np);
    c.ndns = sy2.ndnnod(c.iscd);
    c.alocfs = c.alocfs1 = std::max(0.0f, plancom.psuply(c.np));
    if (c.alocfs1 <= small) {
        c.because(2, "Plan Supply = 0");
        return false;
    }
    if (c.nd > 0) {
        const std::int32_t nd = c.nd;
        if (dv1.idvon(nd) == 0) c.ioff = 2;
        c.idcd = dv1.idvsta(nd);
        c.divreq1 = sy2b.divreq(c.iuse);
        c.divalo = diversionLimit(l2, nd, c.iuse);
        c.divEff1 = dv3.diveff(ind.mon, c.iuse);
        if (c.depletion) {
            // A month of no efficiency consumes nothing to give by.
            c.eff = c.divEff1 / 100;
            if (c.eff <= 0) {
                c.because(6, "Efficiency of month is 0");
                return false;
            }
            // The supply has to cover only what is consumed, so it supports a larger diversion: 9
            // cfs at 60 percent efficiency allows 15 cfs, and relact below then comes back to -9.
            c.alocfs = c.alocfs1 / c.eff;
        }
    } else {
        const std::int32_t nrd = c.nrd;
        if (rs1.iressw(nrd) == 0) c.ioff = 3;
        c.idcd = rs1.irssta(nrd);
        c.cursa = freeSpace(c.irow, c.nro);
        // storageRoom gives a volume; dividing by fac makes it a flow comparable with the supply
        // and the river.
        c.divreq1 = c.divalo = std::max(0.0f, storageRoom(nrd, c.cursa, true) / fac);
    }
    if (c.carriers) {
        const std::int32_t c1 = opr2.intern(l2, 1);
        // With carriers the river is tapped at the first carrier's headgate, so idcd must be
        // replaced before ndnd and the exchange potential are taken from it.
        c.idcd = dv1.idvsta(c1);
        c.divCary = dv1.divcap(c1) - dv1.divmon(c1);
    }
    c.ndnd = sy2.ndnnod(c.idcd);
    if (c.ioff > 0) {
        io::writel(ind.nlog, {" DivrplP; ioff", c.ioff});
        c.because(3, "Plan or Div or Res is of");
        return false;
    }
    if (c.divalo <= small) {
        c.because(4, "Demand or Capacity = 0");
        return false;
    }
    // The smallest free capacity along the route caps the demand: with divalo 50 and carriers free
    // for 40 and 45, both divalo and divCary end at 40. When no carrier binds, divCary keeps the
    // first one's free capacity.
    eachCarrier(l2, [&](std::int32_t n) {
        const float cap = dv1.divcap(n) - dv1.divmon(n);
        if (cap < c.divalo) c.divalo = c.divCary = cap;
    });
    c.imcd = expot(name, sy2b.avail, c.idcd, c.ndnd, opr2.iExPoint(l2));
    c.pavail = std::max(0.0f, sy2b.avail(c.imcd));
    if (!c.depletion) {
        c.divact = std::max(0.0f, std::min({c.pavail, c.divalo, c.alocfs}));
    } else {
        const float d = std::max(0.0f, std::min(c.alocfs, c.divalo));
        c.divact = d <= c.pavail ? d : c.pavail;
    }
    // Negative because the take-out routine adds a negative amount to the river. For a depletion
    // rule only the consumed share is released.
    c.relact = -c.divact * (c.depletion ? c.eff : 1.0f);
    // An amount at or below small moves nothing.
    if (c.divact <= small) {
        c.divact = c.relact = 0;
        c.because(5, "Exchange potential = 0");
        return false;
    }
    return true;
}

// Steps 11 to 20.
void deliver(RplpCall& c) {
    // Needs divact above small and relact already set by limits. The river is changed first, then
    // the destination's accounts, the plan's supply, the carriers and the limits.
    const std::int32_t l2 = c.l2;
    const float divact = c.divact, fac = c.fac, divaf = fac * divact;
    // The plan's water enters at its node, which replaces there what the
    // destination takes above: the node keeps its available flow.
    exchangeTake(c.iscd, c.ndns, c.relact, c.idcd, c.ndnd, divact);

    std::int32_t ieff2 = 0;
    if (c.nd > 0) {
        diversionReturns(rtnsecCode, divact, c.iuse, plane, c.idcd, c.nd, c.ipUse, ieff2);
        bookDiversion(c.nd, c.iuse, divact);
        sy3.qdiv(qdPlanExchange, c.idcd) += divact;
        if (c.carriers) {
            sy3.qdiv(qdCarried, c.idcd) += divact;
            // idcd is the carrier's node here, so the destination's own node is looked up again.
            sy3.qdiv(qdCarrierStorage, dv1.idvsta(c.nd)) += divact;
        }
    } else {
        if (c.ipUse > 0) reuseCredit(c.ipUse, divact, divaf);
        const std::int32_t col = c.carriers ? qrCarrierStorage : qrExchangeRight;
        storeDelivered(c.nrd, c.irow, c.nro, col, c.cursa, divaf);
        if (c.carriers) sy3.qdiv(qdPlanExchange, c.idcd) += divact;
    }

    const std::int32_t np = c.np, t = plancom.iplntyp(np);
    // Lowered by the release, not the diversion: a depletion rule taking 15 cfs at 60 percent uses
    // up 9. The floor of 0 absorbs rounding.
    plancom.psuply(np) = std::max(0.0f, plancom.psuply(np) + c.relact);
    if (t == 3 || t == 5) plancom.psto2(np) = std::max(0.0f, plancom.psto2(np) + fac * c.relact);

    // Each carrier is loaded with the full amount, with no loss along the way, which lowers the
    // free capacity that later rules find.
    eachCarrier(l2, [&](std::int32_t n) { dv1.divmon(n) += divact; });
    c.back = limitBack(c.lim, divaf);
    if (c.iptc > 0) tcObligation(rtnsecpCode, c.iptc, c.iuse, divact, c.depletion);
}

void detailHeader(const RplpCall& c) {
    const std::int32_t l2 = c.l2;
    logLine("");
    io::writef(ind.nlog,
               "(' DivRplP (Type 28); Operation Right ID = ',a12,' Destination Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' T&C Plan (Y/N) = ',a3,' Reuse Plan (Y/N) = ',a3,' Diversion Type = ',a12)",
               {cid.corid(l2), io::Text<12>(c.nd > 0 ? "Diversion" : "Reservoir"),
                io::Text<3>(c.carriers ? "Yes" : "No"), io::Text<3>(c.iptc > 0 ? "Yes" : "No"),
                io::Text<3>(c.ipUse > 0 ? "Yes" : "No"), oprc.CdivTyp(l2)});
    logLine(" DivRplP       Iyr  Imo  Day Iter  iwx   l2  ndX iuseX iCU DivEff1 Divreq1 Alocfs1  Alocfs divaloX"
            "  Pavail Oprmax1 Oprmax2 Divcary  RelAct  DIVACT iwhy cwhy                      imcd   avail  Qdiv29");
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {7, 5}, {11, 8}, {1, 5}, {1, 25}, {1, 5}, {2, 8}}));
}

void detailLine(const RplpCall& c) {
    const float f = c.fac;
    float least = -1;
    // Looks up the least flow below the headgate again, so a served call shows the river after its
    // own take. idcd is still 0 when the call ended before a node was found, and the row then
    // prints -1.
    if (c.idcd > 0) {
        std::int32_t imcd = c.idcd;
        dnmfso(sy2b.avail, c.idcd, c.ndnd, imcd);
        least = sy2b.avail(imcd) * f;
    }
    io::writef(ind.nlog, detailRow,
               {io::Text<12>("DivrplP_Out"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, ind.iter,
                c.iw, c.l2, c.nd > 0 ? c.nd : c.nrd, c.nd > 0 ? c.iuse : c.irow, std::int32_t(c.depletion),
                c.divEff1, c.divreq1 * f, c.alocfs1 * f, c.alocfs * f, c.nd > 0 ? -1.0f : c.divalo * f,
                c.pavail * f, c.back.before, c.back.after, c.divCary * f, -c.relact * f, c.divact * f, c.iwhy,
                io::Text<24>(c.cwhy), c.imcd, least, c.idcd > 0 ? sy3.qdiv(qdPlanExchange, c.idcd) * f : -1.0f});
    // Stars mark a row where water moved and the least flow downstream was left at or below small.
    if (f * c.divact > small && least <= small) io::writel(ind.nlog, {"*****"});
}

}  // namespace

void divrplp(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    RplpCall c;
    // Must run first: limits, deliver and the report read base fields such as l2, fac and mark
    // that nothing else here sets.
    releaseStart(c, iw, l2, {128}, "", "N/A");
    a.ishort = 0;
    chekavaEntry(chekavaCode, ind.numsta, sy2b.avail);
    c.np = opr2.iopsou(1, l2);
    if (const std::int32_t des = opr2.iopdes(1, l2); des > 0) {
        c.nd = des;
        // User numbers count from 1 within a structure: with its first user at 12, iopdes(2) = 3
        // gives 14.
        c.iuse = dv1.iusbeg(des) + opr2.iopdes(2, l2) - 1;
    } else {
        c.nrd = -des;
        ruleAccountRange(name, l2, "destination account iopdes(2)", c.nrd, opr2.iopdes(2, l2), c.irow, c.nro);
    }
    c.iptc = opr2.iopsou(3, l2);
    c.lim = opr2.iopsou(5, l2);
    c.ipUse = opr1.ireuse(l2);
    c.carriers = opr2.intern(l2, 1) > 0;
    // A reservoir consumes all it takes: only a diversion is served by its
    // depletion.
    c.depletion = c.nd > 0 && oprc.CdivTyp(l2) == io::Text<12>("Depletion");
    // Limits the call never reaches keep the mark in the detail row, which tells them from a
    // computed zero.
    c.divreq1 = c.alocfs1 = c.alocfs = c.divalo = c.pavail = c.divCary = c.mark;
    if (c.detail && a.ncallx == 0) {
        detailHeader(c);
        a.ncallx = 1;
    }

    if (limits(c)) deliver(c);

    // divalo already includes the carriers' capacity, so a user wanting 20 behind a carrier free
    // for 15 is not short once it gets 15.
    if (c.nd > 0 && c.divalo > c.divact + small) a.ishort = 1;
    a.divact = a.result = c.divact;
    // The rule's total grows by the release, while a.divact above reports the diversion; the two
    // differ for a depletion rule.
    opr2.divo(l2) -= c.relact;
    if (c.detail) detailLine(c);
    chekava(chekavaCode, ind.numsta, sy2b.avail);
    if (c.nrd > 0)
        chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, c.nrd, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

}  // namespace tav
