#include "rights/welrig2.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "river/chekava.h"
#include "river/deplete.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/rtnsecw.h"
#include "river/takout.h"
#include "rights/handler.h"
#include "rights/wellpump.h"

namespace tav {

namespace {

constexpr std::int32_t chekavaCode = 19;  // "Welrig" in the check's name table
constexpr std::int32_t wellPlane = 1;     // of the return ring

// Why a call pumped nothing, by iwhy.
constexpr std::array<std::string_view, 5> whyText = {"NA", "Well is off", "Demand is zero",
                                                     "Remaining decree is zero", "Remaining capacity is zero"};

constexpr std::string_view detailRow = "('  WelRig2   ',i5,1x,a4,i5,1x,a12,6i8,11f8.1,i5,1x,a45)";
constexpr std::string_view planDetailRow = "('  WelRigP   ',i5,1x,a4,i5,1x,a12,7i8,14f8.1,i5,1x,a45)";

// What one call found, for its report; flows in cfs, -1/fac where the
// call did not get that far.
struct WellCall {
    std::int32_t iw = 0, l2 = 0, nw = 0, iscd = 0, iwhy = 0;
    // The form with augmentation plans (welrigp), and the plan of the
    // right, 0 none.
    bool plans = false;
    std::int32_t ip = 0;
    float fac = 0;
    float divreqx = 0;  // the demand pumped against
    float avail1 = 0;   // the least avail of the network after the returns
    float avail2 = 0;   // and after ground water made up the shortages
    float dcrrem = 0;   // remaining decree
    float caprem = 0;   // remaining capacity
    float divmon0 = 0;  // pumped through the structure before the call
    float divact = 0;   // pumped
    // A right tied to a plan: the least avail below the plan's node before
    // the depletion and after the returns, the net depletion charged, and
    // the plan's demand before and after the charge.
    float availP1 = 0, availP2 = 0, netObl = 0, pdem1 = 0, pdem2 = 0;
};

void detail(const WellCall& c, std::int32_t& ncallx) {
    const float f = c.fac;
    if (++ncallx == 1) {
        io::writef(ind.nlog, "('  WelRig2;  Well Right ID = ',a12,' Destination Type = Diversion   ')",
                   {welc.crigidw(c.l2)});
        logLine("");
        logLine(
            "  WelRig2     iyr  mon  idy Str_ID           iwx      iw  nwrord      l2     NWR      ND DIVREQx  Avail0"
            "  Avail1  Avail2 DcrDivZ DivCapZ DivMonx   divdw  gw2riv   Pdem1   Pdem2  DIVACT  iwhy cwhy");
        logLine(columnRule({{1, 12}, {3, 5}, {1, 13}, {17, 8}, {1, 5}, {1, 46}}));
    }
    io::writef(ind.nlog, detailRow,
               {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, wel.cdividw(c.nw), ind.iter, c.iw,
                sy2.nwrord(1, c.iw), c.l2, c.l2, c.nw, c.divreqx * f, c.avail1 * f, c.avail2 * f, c.dcrrem * f,
                c.caprem * f, c.divmon0 * f, welr.divdw(c.l2) * f, wel.gw2riv(c.iscd) * f, -1.0f, -1.0f,
                c.divact * f, c.iwhy, io::Text<45>(whyText[std::size_t(c.iwhy)])});
}

void planDetail(const WellCall& c, std::int32_t& ncallx) {
    const float f = c.fac;
    if (++ncallx == 1) {
        io::writef(ind.nlog,
                   "('  WelRigP;  Well Right ID = ',a12,' Destination Type = Diversion    Carrier (Y/N) = No  "
                   "Associated Plan (Y/N) = ',a3)",
                   {welc.crigidw(c.l2), io::Text<3>(c.ip > 0 ? "Yes" : "No")});
        logLine("");
        logLine(
            "  WelRigP     iyr  mon  idy Str_ID           iwx      iw  nwrord      l2     Nwr     Nwe     Nd2 DIVREQx"
            " AvailP1 NetDepX AvailP2  Avail1  Avail2 DcrDivZ DivCapZ DivMonx   divdw  gw2riv   Pdem1   Pdem2  DIVACT"
            " iwhy cwhy");
        logLine(columnRule({{1, 12}, {3, 5}, {1, 13}, {21, 8}, {1, 5}, {1, 46}}));
    }
    io::writef(ind.nlog, planDetailRow,
               {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, wel.cdividw(c.nw), ind.iter, c.iw,
                sy2.nwrord(1, c.iw), c.l2, c.l2, c.nw, wel.idvdivw(c.nw), c.divreqx * f, c.availP1 * f,
                c.netObl * f, c.availP2 * f, c.avail1 * f, c.avail2 * f, c.dcrrem * f, c.caprem * f, c.divmon0 * f,
                welr.divdw(c.l2) * f, wel.gw2riv(c.iscd) * f, c.pdem1 * f, c.pdem2 * f, c.divact * f, c.iwhy,
                io::Text<45>(whyText[std::size_t(c.iwhy)])});
}

// A node the make-up left negative: reported, and the pumping booked as
// usual (the check on the way out stops the run below -small).
void warnNegative(const WellCall& c, std::int32_t imcd) {
    const float f = c.fac;
    logBlock({"  WelRig2; Problem negative avail",
              "  Welrig2;  iyr  mon   iw  nwr   nd iscd iscd imcd   divreqx    divact     avail    gw24iv",
              columnRule({{1, 10}, {8, 5}, {4, 10}})});
    io::writef(ind.nlog, "('  Welrig2;',8i5,4f10.2)",
               {ind.iyr, ind.mon, c.iw, c.l2, c.nw, c.iscd, c.iscd, imcd, c.divreqx * f, c.divact * f,
                sy2b.avail(imcd) * f, wel.gw2riv(imcd) * f});
    io::writel(ind.nlog, {" Welrig2; avail(imcd)", sy2b.avail(imcd)});
}

// The pumping, its depletion and returns, and the booking.  A call that
// ends at a reason changes nothing.  A right tied to a plan charges it
// with the depletion and returns, and a node left negative stops the run.
void pump(WellCall& c, std::int32_t sprinklerOnly, float& retx) {
    const std::int32_t nw = c.nw, l2 = c.l2;
    if (wel.idvonw(nw) == 0) {
        c.iwhy = 1;
        return;
    }
    const std::int32_t nd2 = wel.idvdivw(nw);
    const float effa = 0.01f * wel.diveffw(ind.mon, nw);
    const float effs = 0.01f * effmaxc.effmaxs(nw);
    const float efff = 0.01f * effmaxc.effmaxw(nw);
    const std::int32_t ieffmax = effmaxc.ieffmax, idemtyp = wel.idemtyp;
    const bool average = ieffmax <= 0;

    // A structure also served by a ditch: its ditch demand in pumping terms.
    float ratio = 1;
    std::int32_t iuse = 0;
    if (nd2 > 0) {
        iuse = dv1.iusbeg(nd2);
        const float effD = 0.01f * dv3.diveff(ind.mon, nd2);
        if (average)
            ratio = tiedRatio(effD, effa);
        else if (ieffmax == 1)
            ratio = tiedRatio(effD, efff);
    }
    float divreqx = wel.divreqw(nw);
    if (idemtyp >= 3) {
        divreqx = effmaxc.diwrreqw(nw);
        ratio = 1;
    }
    // The consumptive demand the sprinklers may serve.
    float diwrz = 0;
    if (idemtyp == 1 || nd2 == 0) {
        diwrz = average ? effa * divreqx : (nd2 > 0 ? effmaxc.diwrreq(nd2) : effmaxc.diwrreqw(nw));
    } else {
        divreqx = std::min(ratio * divreqx, ratio * sy2b.divreq(iuse));
        diwrz = average ? effa * divreqx : effmaxc.diwrreq(nd2);
    }
    c.divreqx = divreqx;
    if (divreqx <= small) {
        c.iwhy = 2;
        return;
    }

    float divsprx = 0, divothx = divreqx;
    if (sprinkc.isprink != 0 && effa > small && effs > small) {
        divsprx = std::max(0.0f, std::min({wel.ispruse(nw), diwrz / effs, divreqx}));
        divothx = std::max(0.0f, divreqx - divsprx);
    }
    divreqx = sprinklerOnly != 0 ? divsprx : divsprx + divothx;
    c.divreqx = divreqx;

    c.dcrrem = welr.dcrdivw(l2) - welr.divdw(l2);
    c.caprem = wel.divcapw(nw) - wel.divmonw(nw);
    if (c.dcrrem <= small) {
        c.iwhy = 3;
        return;
    }
    if (c.caprem <= small) {
        c.iwhy = 4;
        return;
    }
    const float divact = std::max(0.0f, std::min({divreqx, c.dcrrem, c.caprem}));
    c.divact = divact;

    const std::int32_t ip = c.ip;
    // The least flow below the plan's node, for the detail line.
    const auto belowPlan = [ip]() {
        const std::int32_t is = plancom.ipsta(ip);
        std::int32_t imcd = is;
        dnmfso(sy2b.avail, is, sy2.ndnnod(is), imcd);
        return sy2b.avail(imcd);
    };
    float dcur = 0;
    if (ip > 0) {
        c.availP1 = belowPlan();
        depletep(divact, dcur, 0, nw, ip);
    } else {
        deplete(divact, dcur, 0, nw);
    }

    divsprx = std::min(divsprx, divact);
    divothx = std::max(0.0f, divact - divsprx);
    const auto returns = [&](float amount, std::int32_t ispr) {
        float cur = 0, tot = 0, cuact = 0;
        std::int32_t ieff2 = 1;
        if (ip > 0)
            rtnsecwp(amount, cur, tot, cuact, 0, wellPlane, float(c.iscd), nw, nd2, ieff2, ispr, ip);
        else
            rtnsecw(amount, cur, tot, cuact, 0, wellPlane, float(c.iscd), nw, nd2, ieff2, ispr);
        retx += cur;
    };
    if (divsprx > small) returns(divsprx, 1);
    if (divothx > small) returns(divothx, 0);
    if (ip > 0) c.availP2 = belowPlan();

    const GroundWater g = groundWater();
    c.avail1 = g.before;
    c.avail2 = g.after;
    if (ip > 0) {
        // The plan owes the net depletion; the wells count as meeting it
        // (pwellp) but for what ground water made up at short nodes, which
        // stays on the plan's demand.
        c.pdem1 = plancom.pdem(ip);
        c.netObl = chargePlan(ip, c.iscd, divact);
        plancom.pwellp(ip) += c.netObl + g.made;
        plancom.pdem(ip) -= g.made;
        c.pdem2 = plancom.pdem(ip);
    }
    if (g.after <= -small) {
        if (c.plans) negativeRiver({"WelRigP", c.iw, l2, nw, c.iscd, g.imcd, c.divreqx, divact});
        warnNegative(c, g.imcd);
    }

    wel.pumpw(nw) += divact;
    wel.divmonw(nw) += divact;
    wel.ispruse(nw) -= divsprx;
    welr.divdw(l2) += divact;
    sy3.qdiv(qdWell, c.iscd) += divact;
    if (idemtyp == 1) {
        wel.divreqw(nw) -= divact;
    } else {
        wel.divreqw(nw) -= divact / ratio;
        if (nd2 > 0) sy2b.divreq(iuse) = std::max(0.0f, sy2b.divreq(iuse) - divact / ratio);
        if (idemtyp >= 3) effmaxc.diwrreqw(nw) -= divact;
    }
}

// welrig2, or with plans welrigp.
void serve(std::int32_t iw, std::int32_t l2, HandlerArgs& a, bool plans) {
    WellCall c;
    c.iw = iw;
    c.l2 = l2;
    c.plans = plans;
    c.fac = stepFac();
    const float none = -1.0f / c.fac;
    c.divreqx = c.avail1 = c.avail2 = c.dcrrem = c.caprem = none;
    c.availP1 = c.availP2 = c.netObl = c.pdem1 = c.pdem2 = none;
    a.divact = 0;
    a.result = 0;
    if (plans) {
        // The plan forms of the depletion and return services leave here
        // the net effect of the pumping on each node.
        for (std::int32_t is = 1; is <= ind.numsta; ++is) sy4.avtemp(is) = 0;
        c.ip = plancom.iplnw(l2);
    }
    chekavaEntry(chekavaCode, ind.numsta, sy2b.avail);

    c.nw = welr.idivcow(1, l2);
    c.iscd = wel.idvstaw(c.nw);
    c.divmon0 = wel.divmonw(c.nw);
    pump(c, a.sprinklerOnly, a.result);
    a.divact = c.divact;
    a.spent = c.iwhy >= 1 && c.iwhy <= 4 ? 1 : 0;

    if (detailWanted(206, welc.crigidw(l2))) (plans ? planDetail : detail)(c, a.ncallx);
    chekava(chekavaCode, ind.numsta, sy2b.avail);
}

}  // namespace

void welrig2(std::int32_t iw, std::int32_t l2, HandlerArgs& a) { serve(iw, l2, a, false); }

void welrigp(std::int32_t iw, std::int32_t l2, HandlerArgs& a) { serve(iw, l2, a, true); }

}  // namespace tav
