#include "oprules/divimpr.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/ruleaccounts.h"
#include "oprules/ruleswitch.h"
#include "river/accou.h"
#include "river/chekava.h"
#include "river/lagring.h"
#include "river/rtnsec.h"
#include "river/rtnsecr.h"
#include "river/takout.h"
#include "rights/handler.h"
#include "rights/resrg1.h"

namespace tav {

namespace {

constexpr std::int32_t chekavaCode = 2;  // the check's code for this rule
constexpr std::int32_t returnCode = 35;  // the rule calls the return routines
constexpr std::int32_t byOwnership = 0;  // accou's split by the accounts' capacities
constexpr float unlimited = std::numeric_limits<float>::max();

constexpr std::string_view detailRow = "(a12,i5,1x,a4,i5,1x,a12,8i8,10f8.1,i8,1x,a24)";

// What one call found, flows in cfs.
struct ImpCall {
    std::int32_t iw = 0, l2 = 0, np = 0, ns = 0, nd = 0, nr = 0, iuse = 0, iscd = 0, ipUse = 0;
    RuleAccounts accounts;  // of a reservoir destination
    std::int32_t iwhy = 0;
    std::string_view cwhy = "NA";
    float fac = 0;
    float demand = 0;  // what the destination can take
    float room = -1;   // what the river at the point of diversion can give up, -1 not worked out
    float relalo = 0;  // the import left after the carriers' limits
    float divact = 0;  // imported
};

// The first carrier of the rule, 0 none.
std::int32_t firstCarrier(std::int32_t l2) { return opr2.intern(l2, 1); }

void title(const ImpCall& c) {
    logLine(" DivImpR (Type 35) Destination Type = " + std::string(c.nd > 0 ? "Diversion" : "Reservoir") + " " +
            std::string(firstCarrier(c.l2) > 0 ? "Yes" : "No") + " Carrier");
    logLine(
        " DivImpR      iyr mon   day ID              Iter      Iw  nwrord      l2      ns      nd    iuse   ipUse"
        " Eff_opr Eff_max iRelTyp  Demand Cap-cfs     IWR  Divmax  Relalo  Divmon  DIVACT    iwhy Comment");
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {19, 8}, {1, 25}}));
}

void detailLine(const ImpCall& c) {
    const bool diversion = c.nd > 0;
    io::writef(ind.nlog, detailRow,
               {" DivImpR    ", sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, cid.cstaid(c.ns), ind.iter,
                c.iw, sy2.nwrord(1, c.iw), c.l2, c.ns, diversion ? c.nd : -c.nr, c.iuse, c.ipUse,
                float(opr2.iopsou(6, c.l2)), diversion ? effmaxc.effmax(c.nd) : 0.0f, diversion ? 1.0f : -1.0f,
                c.demand, diversion ? dv1.divcap(c.nd) - dv1.divmon(c.nd) : 0.0f,
                diversion ? effmaxc.diwrreq(c.iuse) : 0.0f, c.room == unlimited ? -1.0f : c.room, c.relalo,
                diversion ? dv1.divmon(c.nd) : 0.0f, c.divact, c.iwhy, io::Text<24>(c.cwhy)});
}

void why(ImpCall& c, std::int32_t iwhy, std::string_view cwhy) {
    c.iwhy = iwhy;
    c.cwhy = cwhy;
}

// What the river can give up at the point of diversion iscd once the
// import is in at ns: every node from iscd down that the import does not
// reach (ns itself, whose avail the import leaves as it was, included)
// loses what is taken at iscd; below ns the import makes it up.  No limit
// (unlimited) when iscd lies below ns.
float importRoom(std::int32_t ns, std::int32_t iscd) {
    float room = unlimited;
    std::int32_t q = ns;  // the chain of ns, kept level with the walk
    walkToOutletChecked("DivImpR", iscd, [&](std::int32_t n) {
        while (q != 0 && sy2.ndnnod(q) > sy2.ndnnod(n)) q = sy2.idncod(q);
        if (q == n && n != ns) return false;
        room = std::min(room, sy2b.avail(n));
        return true;
    });
    return std::max(room, 0.0f);
}

// The destination's limit: a diversion's demand within its free capacity
// and, with the rule's efficiency, its consumptive demand; a reservoir's
// space.  False when it can take nothing.
bool destinationLimit(ImpCall& c) {
    if (c.nd > 0) {
        const std::int32_t nd = c.nd, iuse = c.iuse;
        float demand = std::min(sy2b.divreq(iuse), dv1.divcap(nd) - dv1.divmon(nd));
        const std::int32_t e = std::min(opr2.iopsou(6, c.l2), std::int32_t(effmaxc.effmax(nd)));
        if (e > 0) {
            const float iwr = effmaxc.diwrreq(iuse);
            demand = iwr > small ? std::min(demand, iwr / (0.01f * float(e))) : 0.0f;
        }
        c.demand = std::max(demand, 0.0f);
        return c.demand > small;
    }
    const std::int32_t nr = c.nr;
    const float space = freeSpace(c.accounts);
    c.demand =
        std::max(0.0f, std::min({space, rs1.volmax(nr) - rs1.cursto(nr), rs1.tarmax(nr) - rs1.cursto(nr)}) / c.fac);
    return c.demand >= small;
}

// The import into the river at ns (its own avail kept) and out at the
// point of diversion, the destination's returns and bookings, the
// carriers and the import plan.
void move(ImpCall& c) {
    const float divact = c.divact, fac = c.fac;
    const std::int32_t ns = c.ns, iscd = c.iscd, l2 = c.l2;
    const float kept = sy2b.avail(ns);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -divact, sy2.ndnnod(ns), ns, 1);
    setAvail(ns, kept);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, divact, sy2.ndnnod(iscd), iscd, 1);

    const bool carried = firstCarrier(l2) > 0;
    const std::int32_t ipUse = c.ipUse;
    if (c.nd > 0) {
        std::int32_t ieff = 1;
        if (ipUse > 0)
            rtnsecr(returnCode, divact, 0, c.iuse, 1, iscd, c.nd, ieff, ipUse);
        else
            rtnsec(returnCode, divact, 0, c.iuse, 1, iscd, c.nd, ieff);
    } else if (ipUse > 0) {
        // The water stored is reuse water of the plan.
        plancom.psuply(ipUse) += divact;
        plancom.psuplyT(ipUse) += divact;
        if (plancom.iplntyp(ipUse) == 3 || plancom.iplntyp(ipUse) == 5) plancom.psto2(ipUse) += fac * divact;
    }
    if (ipUse > 0) sy3.qdiv(qdPlanSupply, plancom.ipsta(ipUse)) = plancom.psuplyT(ipUse);

    if (c.nd > 0) {
        const std::int32_t nd = c.nd;
        dv1.divusr(c.iuse) += divact;
        sy2b.divreq(c.iuse) -= divact;
        dv1.divmon(nd) += divact;
        if (carried) sy3.qdiv(qdCarrierStorage, dv1.idvsta(nd)) += divact;
        sy3.qdiv(qdImport, iscd) += divact;
    } else {
        const std::int32_t nr = c.nr;
        const float v = fac * divact;
        const std::int32_t column = carried ? qrCarrierPriority : qrRiverStorage;
        rs1.cursto(nr) += v;
        accou(nr, rs1.ownmon, rs1.curown, account.accr, column, rs1.ownmax, c.accounts.first, c.accounts.count,
              freeSpace(c.accounts), v, byOwnership);
        sy3.qres(carried ? qrCarrierStorage : qrRiverStorage, nr) += v;
    }
    for (std::int32_t i = 1; i <= maxintern && opr2.intern(l2, i) > 0; ++i) {
        const std::int32_t k = opr2.intern(l2, i);
        dv1.divmon(k) += divact;
        sy3.qdiv(qdCarried, dv1.idvsta(k)) += divact;
    }

    const std::int32_t np = c.np;
    plancom.pimport(np) = std::max(0.0f, plancom.pimport(np) - divact);
    plancom.pimpdiv(np) += divact;
    if (plancom.iplntyp(np) == 3 || plancom.iplntyp(np) == 5)
        plancom.psto2(np) = std::max(0.0f, plancom.psto2(np) - fac * divact);
    sy3.qdiv(qdCarried, ns) += divact;
}

void serve(ImpCall& c, bool detail) {
    const std::int32_t l2 = c.l2, np = c.np;
    switch (ruleSwitch(l2)) {
    case RuleSwitch::monthOff: return why(c, 1, "Monthly switch Off");
    case RuleSwitch::dayOff: return why(c, 1, "Daily switch Off");
    case RuleSwitch::on: break;
    }
    if (plancom.pon(np) <= small) return why(c, 2, "Import plan is off");
    if (plancom.pimport(np) < small) return why(c, 3, "Import left is zero");
    const std::int32_t des = opr2.iopdes(1, l2);
    if (des > 0) {
        c.nd = des;
        if (dv1.idvon(c.nd) == 0) return why(c, 4, "Destination is off");
        c.iuse = dv1.iusbeg(c.nd) + opr2.iopdes(2, l2) - 1;
        c.iscd = dv1.idvsta(c.nd);
    } else {
        c.nr = -des;
        if (rs1.iressw(c.nr) == 0) return why(c, 4, "Destination is off");
        c.accounts = ruleAccounts(c.nr, opr2.iopdes(2, l2));
        c.iscd = rs1.irssta(c.nr);
    }
    if (const std::int32_t k = firstCarrier(l2); k > 0) c.iscd = dv1.idvsta(k);
    if (ind.iter == 1 && (detail || ind.iopout == -c.ns)) title(c);

    if (!destinationLimit(c)) return why(c, 5, "Demand is zero");
    c.relalo = plancom.pimport(np);
    for (std::int32_t i = 1; i <= maxintern && opr2.intern(l2, i) > 0; ++i) {
        const std::int32_t k = opr2.intern(l2, i);
        c.relalo = std::min(c.relalo, dv1.divcap(k) - dv1.divmon(k));
    }
    c.relalo = std::max(c.relalo, 0.0f);
    c.room = importRoom(c.ns, c.iscd);
    c.divact = std::max(0.0f, std::min({c.relalo, c.demand, c.room}));
    if (c.divact <= small) return why(c, 6, "Diversion is zero");
    move(c);
}

}  // namespace

void divimpr(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    a.divact = 0;
    a.ishort = 0;
    chekavaEntry(chekavaCode, ind.numsta, sy2b.avail);
    ImpCall c;
    c.iw = iw;
    c.l2 = l2;
    c.fac = stepFac();
    c.np = opr2.iopsou(1, l2);
    c.ns = plancom.ipsta(c.np);
    c.ipUse = opr1.ireuse(l2);
    const bool detail = detailWanted(135, cid.corid(l2));
    serve(c, detail);

    a.divact = c.divact;
    if (c.divact + small < c.demand) a.ishort = 1;
    opr2.divo(l2) += c.divact;
    chekava(chekavaCode, ind.numsta, sy2b.avail);
    if (detail) detailLine(c);
}

}  // namespace tav
