/*
 * Lets a plan's demand be met on paper by river flow already available in priority. welprity
 * prepares a PriorityCall, meet fills it and moves the amount from the plan's demand to its
 * in-priority total, and detail prints it when asked. The river array is only read here, so the
 * flow counted stays available to later rules.
 */
#include "oprules/welprity.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "rights/handler.h"
#include "river/chekava.h"
#include "river/dnmfso.h"
#include "river/lagring.h"

namespace tav {

namespace {

constexpr std::int32_t chekavaCode = 19;
constexpr std::string_view routine = "WelPrity";

constexpr std::array<std::string_view, 4> whyText = {"NA", "Well Augmentation Plan is off",
                                                     "Available flow (avail1) = zero", "Plan demand (pdemX) = zero"};

// The record of one call, kept apart from the common arrays so that detail can show the plan's
// values both before and after meet changes them. The iwhy value indexes whyText, with 0 for a
// call that met something.
struct PriorityCall {
    std::int32_t iw = 0, k = 0, ip = 0, imcd = 0, iwhy = 0;
    float fac = 0;
    float avail1 = 0, pdem1 = 0, pdemX = 0, pdem2 = 0, pwellP1 = 0, pwellP2 = 0;
};

// Flows are held in the model's rate and multiplied by fac only for printing. The heading is
// written when the caller's count goes from 0 to 1, so that count must persist between calls.
void detail(const PriorityCall& c, std::int32_t& ncallx) {
    const float f = c.fac;
    if (++ncallx == 1) {
        io::writef(ind.nlog,
                   "('  WelPrity; Right ID = ',a12,' Destination Type = Plan         Carrier (Y/N) = No  "
                   "Reuse Plan (Y/N) = No  Release Type = NA           Called by Replace = NA ')",
                   {cid.corid(c.k)});
        logLine(
            "  WelPrity     iyr  mon  idy Plan_ID      Riv_ID       Bal_ID        iwx   l2   ip  Avail1   Pdem1   PdemX"
            "   Pdem2 PwellP1   PdemX  PwellP2  PdemX  iwhy cwhy");
        logLine(columnRule({{1, 13}, {3, 5}, {3, 13}, {3, 5}, {8, 8}, {1, 6}, {1, 46}}));
    }
    const std::int32_t is = c.ip > 0 ? plancom.ipsta(c.ip) : 0;
    io::writef(ind.nlog, "('  WelPrity   ',i5,1x,a4,i5,1x,a12,1x,a12,1x,a12,3i5,8f8.1,1x,i5,1x,a45)",
               {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, cid.cplnid(c.ip),
                is > 0 ? cid.cstaid(is) : io::Text<12>(), c.imcd > 0 ? cid.cstaid(c.imcd) : io::Text<12>(), ind.iter,
                c.k, c.ip, c.avail1 * f, c.pdem1 * f, c.pdemX * f, c.pdem2 * f, c.pwellP1 * f, c.pdemX * f,
                c.pwellP2 * f, c.pdemX * f, c.iwhy, io::Text<45>(whyText[std::size_t(c.iwhy)])});
}

[[noreturn]] void noPlan(const PriorityCall& c) {
    logBlock({"  WelPrity; Problem with plan ID (ip)",
              io::formatf("('            Opr Id = ',a12,' ip = ',i5)", {cid.corid(c.k), c.ip})});
    stopSeeLog(routine);
}

[[noreturn]] void negativeFlow(const PriorityCall& c, std::int32_t imcd) {
    logBlock({"  WelPrity; Problem Avail1 is negative",
              io::formatf("(' Opr Id = ',a12,i5,1x,a4,i5,' imcd = ',i5,' Avail1 = ',f8.2)",
                          {cid.corid(c.k), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, imcd,
                           sy2b.avail(imcd)})});
    stopSeeLog(routine);
}

// The plan's demand met by the flow in priority.  Sets the reason when it
// meets nothing.
void meet(PriorityCall& c) {
    const std::int32_t ip = c.ip;
    // An off plan leaves before the flow search, so its flows print as not reached.
    if (plancom.pon(ip) <= small) {
        c.iwhy = 1;
        return;
    }
    // The search over all numsta nodes comes first, so a negative node stops the run even when it
    // does not lie below the plan.
    std::int32_t imcd = 1;
    dnmfsow(sy2b.avail, ind.numsta, imcd);
    if (sy2b.avail(imcd) <= -small) negativeFlow(c, imcd);
    const std::int32_t is = plancom.ipsta(ip);
    c.imcd = is;
    // The search starts at the plan's own node and covers ndnnod nodes; the flow at the node found
    // is the most the plan may count.
    dnmfso(sy2b.avail, is, sy2.ndnnod(is), c.imcd);
    c.avail1 = sy2b.avail(c.imcd);
    c.pdem1 = c.pdem2 = plancom.pdem(ip);
    c.pwellP1 = c.pwellP2 = plancom.pwelpr(ip);
    if (c.avail1 <= small) {
        c.iwhy = 2;
        return;
    }
    // With a demand of 5 and a flow of 3, pdemX is 3: the demand falls to 2 while pwelpr and divo
    // each rise by 3.
    c.pdemX = std::max(0.0f, std::min(plancom.pdem(ip), c.avail1));
    // The flow has passed its own test by now, so this branch means that the demand is at or below
    // the limit.
    if (c.pdemX <= small) {
        c.iwhy = 3;
        return;
    }
    plancom.pdem(ip) -= c.pdemX;
    plancom.pwelpr(ip) += c.pdemX;
    opr2.divo(c.k) += c.pdemX;
    c.pdem2 = plancom.pdem(ip);
    c.pwellP2 = plancom.pwelpr(ip);
}

}  // namespace

void welprity(std::int32_t iw, std::int32_t k, HandlerArgs& a) {
    PriorityCall c;
    c.iw = iw;
    c.k = k;
    c.fac = stepFac();
    // Multiplied by fac in detail this prints as -1, which tells a value the call never reached
    // from a true zero.
    const float none = -1.0f / c.fac;
    c.avail1 = c.pdem1 = c.pdemX = c.pdem2 = c.pwellP1 = c.pwellP2 = none;
    chekavaEntry(chekavaCode, ind.numsta, sy2b.avail);
    c.ip = opr2.iopdes(1, k);
    if (c.ip <= 0) noPlan(c);
    meet(c);
    if (detailWanted(143, cid.corid(k))) detail(c, a.ncallx);
}

}  // namespace tav
