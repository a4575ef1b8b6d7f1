#include "oprules/welaugp.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/ruleswitch.h"
#include "oprules/wellrule.h"
#include "rights/handler.h"
#include "river/lagring.h"
#include "river/rtnsecw.h"

namespace tav {

namespace {

constexpr std::int32_t wellPlane = 1;     // of the return ring

// Why a call pumped nothing, by reason (the month's and the day's switch
// share reason 1, and so does the well structure).
constexpr std::string_view monthOff = "Monthly switch Off", dayOff = "Daily switch Off",
                           wellOff = "Source Well Structure is off";
constexpr std::array<std::string_view, 7> whyText = {
    "NA", "", "Source Well Right is off", "Destination Plan is off", "Plan Demand (DIVREQx) = 0",
    "Remaining Well Decree is zero", "Remaining Well Capacity is zero"};

// What one call found, for its detail line; flows in cfs, -1/fac where
// the call did not get that far.
struct AugCall {
    std::int32_t iw = 0, k = 0, ip = 0, ipd = 0;
    RuleWell w;
    float fac = 0;
    std::int32_t iwhy = 0;
    std::string_view cwhy = "NA";
    float demand = 0, avail1 = 0, avail2 = 0, divmon0 = 0, pdem1 = 0, pdem2 = 0, divact = 0;

    void because(std::int32_t why, std::string_view text = {}) {
        iwhy = why;
        cwhy = text.empty() ? whyText[std::size_t(why)] : text;
    }
};

void detail(const AugCall& c, std::int32_t& ncallx) {
    const float f = c.fac;
    if (++ncallx == 1) {
        io::writef(ind.nlog,
                   "('  WelAugP (Type 37); Operation Right ID = ',a12,' Destination Type = Plan         "
                   "Carrier (Y/N) = No  Associated Plan (Y/N) = ',a3)",
                   {cid.corid(c.k), io::Text<3>(c.ipd > 0 ? "Yes" : "No")});
        logLine(
            "  WelAugP     iyr  mon  idy Str_ID           iwx      iw     nWR     nWE      nD DIVREQx  Avail1  Avail2"
            " DcrDivZ DivCapZ DivMonx   divdw  gw2riv   Pdem1   Pdem2 DIVACTx  DIVACT iwhy cwhy");
        logLine(columnRule({{1, 12}, {3, 5}, {1, 13}, {17, 8}, {1, 5}, {1, 46}}));
    }
    const RuleWell& w = c.w;
    io::writef(ind.nlog, "('  WelAugP   ',i5,1x,a4,i5,1x,a12,5i8,12f8.1,i5,1x,a45)",
               {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, w.nw > 0 ? wel.cdividw(w.nw) : io::Text<12>(),
                ind.iter, c.iw, w.lr, w.nw, w.nd2, c.demand * f, c.avail1 * f, c.avail2 * f, w.dcrrem * f,
                w.caprem * f, c.divmon0 * f, w.lr > 0 ? welr.divdw(w.lr) * f : -1.0f,
                w.nw > 0 ? wel.gw2riv(w.iscd) * f : -1.0f, c.pdem1 * f, c.pdem2 * f, c.divact * f, c.divact * f,
                c.iwhy, io::Text<45>(c.cwhy)});
}

// The rule's switches, the plan's demand and the well's limits.  False when
// the call ends.
bool limits(AugCall& c) {
    switch (ruleSwitch(c.k)) {
    case RuleSwitch::monthOff: c.because(1, monthOff); return false;
    case RuleSwitch::dayOff: c.because(1, dayOff); return false;
    case RuleSwitch::on: break;
    }
    c.w = ruleWell(opr2.iopsou(1, c.k));
    c.divmon0 = wel.divmonw(c.w.nw);
    if (wel.idvonw(c.w.nw) == 0) {
        c.because(1, wellOff);
        return false;
    }
    // Only a switch of 0 is off here: a right off this year by its year
    // value is still pumped by the rule.
    if (welr.idvrsww(c.w.lr) == 0) {
        c.because(2);
        return false;
    }
    c.ip = opr2.iopdes(1, c.k);
    if (plancom.pon(c.ip) <= small) {
        c.because(3);
        return false;
    }
    c.demand = c.pdem1 = plancom.pdem(c.ip);
    if (c.demand < small) {
        c.because(4);
        return false;
    }
    if (c.w.dcrrem <= small) {
        c.because(5);
        return false;
    }
    if (c.w.caprem <= small) {
        c.because(6);
        return false;
    }
    return true;
}

void pump(AugCall& c) {
    const RuleWell& w = c.w;
    const float divact = std::max(0.0f, std::min({c.demand, w.dcrrem, w.caprem}));
    c.divact = divact;
    ruleDepletion(w, divact, c.ipd);
    // One return at the flood efficiency, charged to the plan with the
    // depletion.
    float cur = 0, tot = 0, cuact = 0;
    std::int32_t ieff2 = 1;
    if (c.ipd > 0)
        rtnsecwp(divact, cur, tot, cuact, 0, wellPlane, float(w.iscd), w.nw, w.nd2, ieff2, 0, c.ipd);
    else
        rtnsecw(divact, cur, tot, cuact, 0, wellPlane, float(w.iscd), w.nw, w.nd2, ieff2, 0);
    float netObl = 0;
    const GroundWater g = afterPumping("WelAugP", c.iw, c.k, w, c.demand, divact, c.ipd, netObl);
    c.avail1 = g.before;
    c.avail2 = g.after;
    bookRulePumping(w, c.k, divact);
    plancom.pdem(c.ip) -= divact;
    c.pdem2 = plancom.pdem(c.ip);
}

}  // namespace

void welaugp(std::int32_t iw, std::int32_t k, HandlerArgs& a) {
    AugCall c;
    c.iw = iw;
    c.k = k;
    c.fac = stepFac();
    const float none = -1.0f / c.fac;
    c.demand = c.avail1 = c.avail2 = c.divmon0 = c.pdem1 = c.pdem2 = c.w.dcrrem = c.w.caprem = none;
    c.ipd = opr2.iopsou(3, k);
    wellCallStart(a);

    if (limits(c)) pump(c);
    a.divact = c.divact;

    if (detailWanted(137, cid.corid(k))) detail(c, a.ncallx);
    wellCallEnd();
}

}  // namespace tav
