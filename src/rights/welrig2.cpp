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

namespace tav {

namespace {

constexpr std::int32_t chekavaCode = 19;  // "Welrig" in the check's name table
constexpr std::int32_t wellPlane = 1;     // of the return ring

// Why a call pumped nothing, by iwhy.
constexpr std::array<std::string_view, 5> whyText = {"NA", "Well is off", "Demand is zero",
                                                     "Remaining decree is zero", "Remaining capacity is zero"};

constexpr std::string_view detailRow = "('  WelRig2   ',i5,1x,a4,i5,1x,a12,6i8,11f8.1,i5,1x,a45)";

// What one call found, for its report; flows in cfs, -1/fac where the
// call did not get that far.
struct WellCall {
    std::int32_t iw = 0, l2 = 0, nw = 0, iscd = 0, iwhy = 0;
    float fac = 0;
    float divreqx = 0;  // the demand pumped against
    float avail1 = 0;   // the least avail of the network after the returns
    float avail2 = 0;   // and after ground water made up the shortages
    float dcrrem = 0;   // remaining decree
    float caprem = 0;   // remaining capacity
    float divmon0 = 0;  // pumped through the structure before the call
    float divact = 0;   // pumped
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

// Ground water makes up what the depletion took from a node that had it
// not: each node still short gets its deficit, which flows on below it.
void groundWater(WellCall& c) {
    std::int32_t imcd = 1;
    dnmfsow(sy2b.avail, ind.numsta, imcd);
    c.avail1 = sy2b.avail(imcd);
    if (sy2b.avail(imcd) < -small) {
        for (std::int32_t i = 1; i <= ind.numsta; ++i) {
            const float gx = sy2b.avail(i);
            if (gx >= -small) continue;
            wel.gw2riv(i) -= gx;
            takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, gx, sy2.ndnnod(i), i, 2);
        }
    }
    dnmfsow(sy2b.avail, ind.numsta, imcd);
    c.avail2 = sy2b.avail(imcd);
    if (sy2b.avail(imcd) > -small) return;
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
// ends at a reason changes nothing.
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

    float dcur = 0;
    deplete(divact, dcur, 0, nw);

    divsprx = std::min(divsprx, divact);
    divothx = std::max(0.0f, divact - divsprx);
    const auto returns = [&](float amount, std::int32_t ispr) {
        float cur = 0, tot = 0, cuact = 0;
        std::int32_t ieff2 = 1;
        rtnsecw(amount, cur, tot, cuact, 0, wellPlane, float(c.iscd), nw, nd2, ieff2, ispr);
        retx += cur;
    };
    if (divsprx > small) returns(divsprx, 1);
    if (divothx > small) returns(divothx, 0);

    groundWater(c);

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

}  // namespace

void welrig2(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    WellCall c;
    c.iw = iw;
    c.l2 = l2;
    c.fac = stepFac();
    const float none = -1.0f / c.fac;
    c.divreqx = c.avail1 = c.avail2 = c.dcrrem = c.caprem = none;
    a.divact = 0;
    a.result = 0;
    chekavaEntry(chekavaCode, ind.numsta, sy2b.avail);

    c.nw = welr.idivcow(1, l2);
    c.iscd = wel.idvstaw(c.nw);
    c.divmon0 = wel.divmonw(c.nw);
    pump(c, a.sprinklerOnly, a.result);
    a.divact = c.divact;
    a.spent = c.iwhy >= 1 && c.iwhy <= 4 ? 1 : 0;

    if (detailWanted(206, welc.crigidw(l2))) detail(c, a.ncallx);
    chekava(chekavaCode, ind.numsta, sy2b.avail);
}

}  // namespace tav
