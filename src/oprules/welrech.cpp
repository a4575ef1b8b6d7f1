#include "oprules/welrech.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/relframe.h"
#include "oprules/ruleaccounts.h"
#include "oprules/ruleswitch.h"
#include "oprules/wellrule.h"
#include "rights/getcall.h"
#include "rights/handler.h"
#include "rights/resrg1.h"
#include "river/accou.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/lagring.h"

namespace tav {

namespace {

constexpr std::int32_t chekresCode = 26;  // "WelRech" in the check's name table
constexpr std::int32_t byOwnership = 0;   // accou's split by the accounts' capacities

constexpr std::string_view monthOff = "Monthly switch Off", dayOff = "Daily switch Off";
constexpr std::string_view availZero = "Available flow (AvailX) equals zero";
constexpr std::array<std::string_view, 12> whyText = {"NA",
                                                      "",
                                                      "Source Well Structure is off",
                                                      "Source Well Right is off",
                                                      "Destination Reservoir is Off",
                                                      "Res Destination Capacity (Demand) = zero",
                                                      "Res Demand (Demand) = zero",
                                                      "",
                                                      availZero,
                                                      availZero,
                                                      "Remaining Well Decree is zero",
                                                      "Remaining Well Capacity is zero"};

// What one call found; flows in cfs, -1/fac where the call did not get
// that far.
struct RechargeCall {
    std::int32_t iw = 0, k = 0, nr = 0, ipd = 0, iwhy = 0;
    RuleWell w;
    float fac = 0;
    float keep = 1;  // the share of the pumping that reaches the reservoir
    std::string_view cwhy = "NA";
    // The accounts filled: first and how many, and their space (af).
    std::int32_t iown = 0, nacc = 0;
    float cursa = 0;
    float divalo = 0;  // what the reservoir can take (cfs delivered)
    float demand = 0;  // the pumping that delivers it
    float availX = 0, divmon0 = 0, pdem1 = 0, pdem2 = 0, divact = 0;

    void because(std::int32_t why, std::string_view text = {}) {
        iwhy = why;
        cwhy = text.empty() ? whyText[std::size_t(why)] : text;
    }
};

void detail(const RechargeCall& c, std::int32_t& ncallx) {
    const float f = c.fac;
    if (++ncallx == 1) {
        io::writef(ind.nlog,
                   "('  WelRech (Type 44); Operation Right ID = ',a12,' Destination Type = Reservoir    "
                   "Carrier (Y/N) = No  Associated Plan (Y/N) = ',a3)",
                   {cid.corid(c.k), io::Text<3>(c.ipd > 0 ? "Yes" : "No")});
        logLine(
            "  WelRech     iyr  mon  idy Source_ID      Iter#  Right#     Nwe     Nwr      Nr  Demand  AvailX DcrDivZ"
            " DivCapZ DivMonx   divdw  gw2riv   Pdem1   Pdem2 DIVACT iwhy cwhy");
        logLine(columnRule({{1, 12}, {3, 5}, {1, 13}, {15, 8}, {1, 5}, {1, 46}}));
    }
    const RuleWell& w = c.w;
    io::writef(ind.nlog, "('  WelRech   ',i5,1x,a4,i5,1x,a12,5i8,10f8.1,i5,1x,a45)",
               {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, w.nw > 0 ? wel.cdividw(w.nw) : io::Text<12>(),
                ind.iter, c.k, w.nw, w.lr, c.nr, c.demand * f, c.availX * f, w.dcrrem * f, w.caprem * f,
                c.divmon0 * f, w.lr > 0 ? welr.divdw(w.lr) * f : -1.0f, w.nw > 0 ? wel.gw2riv(w.iscd) * f : -1.0f,
                c.pdem1 * f, c.pdem2 * f, c.divact * f, c.iwhy, io::Text<45>(c.cwhy)});
}

// The switches, what the reservoir can take, the river and the well's
// limits, in that order.  False when the call ends.
bool limits(RechargeCall& c) {
    const std::int32_t k = c.k;
    const float f = c.fac;
    switch (ruleSwitch(k)) {
    case RuleSwitch::monthOff: c.because(1, monthOff); return false;
    case RuleSwitch::dayOff: c.because(1, dayOff); return false;
    case RuleSwitch::on: break;
    }
    c.w = ruleWell(opr2.iopsou(1, k));
    const RuleWell& w = c.w;
    c.divmon0 = wel.divmonw(w.nw);
    if (wel.idvonw(w.nw) == 0) {
        c.because(2);
        return false;
    }
    // Only a switch of 0 is off here.
    if (welr.idvrsww(w.lr) == 0) {
        c.because(3);
        return false;
    }
    const std::int32_t nr = c.nr;
    if (rs1.iressw(nr) == 0) {
        c.because(4);
        return false;
    }
    ruleAccountRange("WelRech", k, "destination account iopdes(2)", nr, opr2.iopdes(2, k), c.iown, c.nacc);
    chekres(ind.nlog, 0, chekresCode, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    c.cursa = freeSpace(c.iown, c.nacc);
    if (c.cursa / f < small) {
        c.because(5);
        return false;
    }
    c.divalo = std::max(0.0f, storageRoom(nr, c.cursa, rs1.iressw(nr) != 3) / f);
    c.demand = c.divalo / c.keep;
    if (c.demand < small) {
        c.because(6);
        return false;
    }
    const std::int32_t iscd = w.iscd;
    if (sy2b.avail(iscd) <= small) {
        c.availX = sy2b.avail(iscd);
        c.because(8);
        return false;
    }
    std::int32_t imcd = iscd;
    dnmfso(sy2b.avail, iscd, sy2.ndnnod(iscd), imcd);
    c.availX = sy2b.avail(imcd);
    if (c.availX <= small) {
        c.because(9);
        return false;
    }
    if (w.dcrrem <= small) {
        c.because(10);
        return false;
    }
    if (w.caprem <= small) {
        c.because(11);
        return false;
    }
    return true;
}

void pump(RechargeCall& c) {
    const RuleWell& w = c.w;
    const std::int32_t nr = c.nr, k = c.k;
    const float f = c.fac;
    const float divact = std::min({w.caprem, w.dcrrem, c.demand, c.availX});
    c.divact = divact;
    // The pumped water goes to the reservoir: no returns.
    ruleDepletion(w, divact, c.ipd);
    float netObl = 0;
    if (c.ipd > 0) c.pdem1 = plancom.pdem(c.ipd);
    afterPumping("WelRech", c.iw, k, w, c.demand, divact, c.ipd, netObl);
    if (c.ipd > 0) c.pdem2 = plancom.pdem(c.ipd);

    bookRulePumping(w, k, divact);
    wel.carryw(w.nw) += divact;
    sy3.qdiv(qdCarried, w.iscd) += divact;
    // The reservoir stores what arrives; its accounting shows the pumping
    // gross, with what was lost on the way as a carrier loss, so that its
    // supply is what it stored.
    const float gross = f * divact, stored = c.keep * gross;
    rs1.cursto(nr) += stored;
    accou(nr, rs1.ownmon, rs1.curown, account.accr, qrCarrierPriority, rs1.ownmax, c.iown, c.nacc, c.cursa, stored,
          byOwnership);
    sy3.qres(qrCarrierPriority, nr) += gross;
    sy3.qres(qrCarrierLoss, nr) += gross - stored;
    chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    // The reservoir could have taken more: the river limited the pumping.
    if (c.demand - divact > small) getcall(w.iscd, callcom.icallo(w.iscd));
}

}  // namespace

void welrech(std::int32_t iw, std::int32_t k, HandlerArgs& a) {
    RechargeCall c;
    c.iw = iw;
    c.k = k;
    c.fac = stepFac();
    const float none = -1.0f / c.fac;
    c.demand = c.availX = c.divmon0 = c.pdem1 = c.pdem2 = c.w.dcrrem = c.w.caprem = none;
    c.nr = opr2.iopdes(1, k);
    c.ipd = opr1.ireuse(k);
    const float loss = opr2.OprLoss(k);
#ifdef TAVI_CHECKED
    // The rule reader refuses a loss below 0 or of 100 percent or more.
    if (!(loss >= -0.001f && loss < 100)) throw std::logic_error("welrech: a loss the rule reader refuses");
#endif
    c.keep = 1 - 0.01f * loss;
    wellCallStart(a);

    if (limits(c)) pump(c);
    a.divact = c.divact;

    if (detailWanted(144, cid.corid(k))) detail(c, a.ncallx);
    wellCallEnd();
}

}  // namespace tav
