#include "oprules/rsrspu.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/carrier.h"
#include "oprules/relframe.h"
#include "river/accou.h"
#include "river/chekres.h"

namespace tav {

namespace {

constexpr std::int32_t chekresCode = 6;  // "Rsrspu" in the check's name table, for types 6 and 34
constexpr std::int32_t byOwnership = 0;  // accou's split by the accounts' capacities
constexpr std::int32_t carrierDemand = 99;  // type 6: iopsou(4) that limits by the carrier's demand

// The second source of type 34, by its kind in iopsou(4).
constexpr std::int32_t limitDiversion = 3, limitRule = 14, limitPlan = 7;

// What the source and the destination of a bookover give and take.
struct BookCall : ReleaseCall {
    std::int32_t nr = 0, iown = 0;  // the source and its account
    std::int32_t nrd = 0;           // the destination and its accounts
    Accounts to;
    bool within = false;      // one reservoir: its storage does not change
    bool read = false;        // the source was read (the switches passed)
    io::Text<12> rowId{"NA"};
    io::Text<12> destType{"NA"};
    float qres291 = -1, qres292 = -1;  // af: the destination's transfers in, before and after
    float resAvl = -1;                 // af: what the source gives
    float relact = 0;
};

void checkAccounts(const BookCall& c) {
    if (c.read)
        chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

// The demand of a structure in the step: its users' together.
float structureDemand(std::int32_t nd) {
    float sum = 0;
    for (std::int32_t i = dv1.iusbeg(nd); i < dv1.iusbeg(nd + 1); ++i) sum += sy2b.divreq(i);
    return sum;
}

// Reads the rule's reservoirs and accounts (before the switches: an
// account that names none stops the run whenever the rule's turn comes).
void locate(BookCall& c, std::string_view name) {
    const std::int32_t l2 = c.l2;
    c.nr = opr2.iopsou(1, l2);
    c.iown = ruleAccount(name, l2, "source account iopsou(2)", c.nr, opr2.iopsou(2, l2));
    c.nrd = opr2.iopdes(1, l2);
    ruleAccountRange(name, l2, "destination account iopdes(2)", c.nrd, opr2.iopdes(2, l2), c.to.first, c.to.count);
    c.within = c.nr == c.nrd;
}

// The frame's switch, then both reservoirs'; false when the call ends.
// The row names the source once it is read (type 34), or once it is on
// (type 6).
bool switches(BookCall& c, bool idFirst) {
    switch (ruleSwitch(c.l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly switch is off"); return false;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
        case RuleSwitch::on: break;
    }
    c.read = true;
    if (idFirst) c.rowId = cid.cresid(c.nr);
    if (rs1.iressw(c.nr) == 0) {
        c.because(2, "Source Reservoir is off");
        return false;
    }
    c.rowId = cid.cresid(c.nr);
    c.destType = "Reservoir";
    c.qres291 = sy3.qres(qrCarrierBooked, c.nrd);
    if (rs1.iressw(c.nrd) == 0) {
        c.because(3, "Destination Reservoir is off");
        return false;
    }
    return true;
}

// af: what the source account gives: all it holds within one reservoir,
// else what lies above the source's minimum storage too.
float sourceSupply(const BookCall& c) {
    if (c.within) return rs1.curown(c.iown);
    return std::max(0.0f, std::min(rs1.cursto(c.nr) - rs1.volmin(c.nr), rs1.curown(c.iown)));
}

// af: what the destination accounts take: their free space and, in
// another reservoir, the room below its target.
float destinationRoom(const BookCall& c, float& tarcon) {
    float room = freeSpace(c.to);
    if (!c.within) {
        tarcon = rs1.tarmax(c.nrd) - rs1.cursto(c.nrd);
        room = std::min(room, tarcon);
    }
    return std::max(room, 0.0f);
}

// The bookover of relact (cfs) itself: the source account out, the
// destination accounts in by their capacities, the carrier columns of both
// reservoirs and the rule's total.
void bookOver(BookCall& c) {
    const float relaf = c.relact * c.fac;
    rs1.cursto(c.nr) -= relaf;
    rs1.curown(c.iown) -= relaf;
    account.accr(qrBookedOut, c.iown) += relaf;
    sy3.qres(qrBookedOut, c.nr) += relaf;
    const float space = freeSpace(c.to);
    rs1.cursto(c.nrd) += relaf;
    accou(c.nrd, rs1.ownmon, rs1.curown, account.accr, qrCarrierStorage, rs1.ownmax, c.to.first, c.to.count, space,
          relaf, byOwnership);
    sy3.qres(qrCarrierStorage, c.nrd) += relaf;
    opr2.divo(c.l2) += c.relact;
}

io::Text<3> yesNo(bool b) { return io::Text<3>(b ? "Yes" : "No"); }

// ---- the bookover (type 6) ------------------------------------------------------------

struct RsrspuCall : BookCall {
    std::int32_t ity = 0, index = 0;  // the second source: 1 a carrier, 2 an earlier rule
    float divreq = -1;                // cfs: the carrier's demand, once read
};

void rsrspuHeader(const RsrspuCall& c) {
    logLine("");
    io::writef(ind.nlog,
               "(' Rsrspu (Type 6); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse (Y/N) = ',a3)",
               {cid.corid(c.l2), c.destType, yesNo(false), yesNo(false)});
    logLine(" RsrSpu       iyr  mon  day Source ID        Iter      Iw  nwrord      l2      lr      Nd      nr"
            "     ity qres291 qres292  ResAvl DivReq1  CapRem  ResAlo  Divact    iwhy Comment");
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {1, 9}, {7, 8}, {7, 8}, {1, 8}, {1, 49}}));
}

void rsrspuLine(const RsrspuCall& c) {
    io::writef(ind.nlog, "(a12,i5,1x,a4,i5,1x,a12,1x,8i8,7f8.0,i8,1x,a48)",
               {io::Text<12>(" RsrSpu"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, c.rowId, ind.iter,
                c.iw, sy2.nwrord(1, c.iw), c.l2, c.l2, c.nrd, c.nr, c.ity, c.qres291, c.qres292, c.resAvl, c.divreq,
                opr2.caprem6 * c.fac, opr2.resalo6, c.relact * c.fac, c.iwhy, io::Text<48>(c.cwhy)});
}

// Steps 5 to 8: the amount, or why there is none.
bool rsrspuLimits(RsrspuCall& c) {
    const std::int32_t l2 = c.l2;
    const float fac = c.fac;
    // Unlimited to begin with: a million acre-feet.
    float caprem = 1.0e6f / fac;
    opr2.caprem6 = caprem;
    if (c.ity == 1) {
        const std::int32_t nd = c.index;
        // The carrier's free capacity: what every rule carried through it,
        // where this bookover is charged to it; within one reservoir it is
        // not, and only this rule's own use counts.
        const float used = c.within ? opr2.divo(l2) : dv1.divmon(nd);
        caprem = opr2.caprem6 = std::max(0.0f, dv1.divcap(nd) - used);
        if (caprem <= small) {
            io::writel(ind.nlog, {" Rsrspu; ", dv1.divcap(nd), used, caprem});
            c.because(4, "Diversion Capacity Limit (Caprem) is zero");
            return false;
        }
        if (opr2.iopsou(4, l2) == carrierDemand) {
            const float demand = structureDemand(nd);
            c.divreq = demand;
            caprem = opr2.caprem6 = std::min(caprem, demand);
            if (demand <= small) {
                c.because(5, "Diversion limit (DivReq1) is zero");
                return false;
            }
        }
    } else if (c.ity == 2) {
        caprem = opr2.caprem6 = std::max(0.0f, opr2.divo(c.index) - opr2.divo(l2));
        if (caprem <= small) {
            c.because(6, "Operational Limit (Caprem) is zero");
            return false;
        }
    }
    c.resAvl = sourceSupply(c);
    if (c.resAvl / fac <= small) {
        c.because(7, "Reservoir Source (ResAvl) is zero");
        return false;
    }
    float tarcon = 0;
    opr2.resalo6 = destinationRoom(c, tarcon);
    if (opr2.resalo6 / fac <= small) {
        c.because(8, "Destination Available (ResAlo) is zero");
        return false;
    }
    c.relact = std::min({opr2.resalo6 / fac, c.resAvl / fac, caprem});
    return true;
}

// ---- the transfer (type 34) -----------------------------------------------------------

struct RsrspupCall : BookCall {
    std::int32_t kind = 0, index = 0;  // the second source
    std::int32_t ncar = 0, ipl = 0;    // the carrier tested, the reuse plan credited
    float tarcon = -1;                 // af: the destination's room below its target
    float capremD = 0, capremO = 0, capremP = 0;
};

void rsrspupHeader(const RsrspupCall& c) {
    logLine("");
    io::writef(ind.nlog,
               "(' RsrspuP (Type 34); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse (Y/N) = ',a3)",
               {cid.corid(c.l2), c.destType, yesNo(c.ncar > 0), yesNo(c.ipl > 0)});
    logLine(" RsrSpuP      iyr  mon  day Source ID       Iter      Iw  nwrord      l2      lr      Nd      nr"
            "  iuse2X   ImcdX qres291 qres292  ResAvl  TarCon CapremD CapremO CapremP  Divact    iwhy Comment");
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {9, 8}, {8, 8}, {1, 8}, {1, 49}}));
}

void rsrspupLine(const RsrspupCall& c) {
    const float f = c.fac;
    io::writef(ind.nlog, "(a12,i5,1x,a4,i5,1x,a12,9i8,8f8.0,i8,1x,a48)",
               {io::Text<12>(" RsrSpuP;"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, c.rowId, ind.iter,
                c.iw, sy2.nwrord(1, c.iw), c.l2, c.l2, c.nrd, c.nr, -1, -1, c.qres291, c.qres292, c.resAvl, c.tarcon,
                c.capremD * f, c.capremO * f, c.capremP * f, c.relact * f, c.iwhy, io::Text<48>(c.cwhy)});
}

// Steps 5 to 10: the amount, or why there is none.
bool rsrspupLimits(RsrspupCall& c) {
    const std::int32_t l2 = c.l2;
    const float fac = c.fac;
    // The carrier is only tested: it neither limits nor is charged.
    if (c.ncar > 0 && dv1.divcap(c.ncar) - dv1.divmon(c.ncar) < small) {
        c.because(4, "Carrier Limit equals zero");
        return false;
    }
    float lim2 = 0;
    switch (c.kind) {
        case limitDiversion: {
            // The diversion is charged with every transfer: its free
            // capacity is what all the rules left of it.
            const std::int32_t nd = c.index;
            lim2 = c.capremD =
                std::min(dv1.divcap(nd) - dv1.divmon(nd), structureDemand(nd) - opr2.divo(l2));
            if (lim2 < small) {
                c.because(5, "Diversion Limit equals zero");
                return false;
            }
            break;
        }
        case limitRule:
            lim2 = c.capremO = opr2.divo(c.index) - opr2.divo(l2);
            if (lim2 < small) {
                c.because(6, "Operating Rule Limit equals zero");
                return false;
            }
            break;
        case limitPlan:
            lim2 = c.capremP = plancom.psto2(c.index) / fac;
            if (lim2 < small) {
                c.because(7, "Plan Limit equals zero");
                return false;
            }
            break;
        default: break;
    }
    c.resAvl = sourceSupply(c);
    if (c.resAvl / fac < small) {
        c.because(8, "Available reservoir or account equals zero");
        return false;
    }
    const float room = destinationRoom(c, c.tarcon);
    if (room / fac < small) {
        c.because(9, "Available account or target equals zero");
        return false;
    }
    c.relact = std::min(room / fac, c.resAvl / fac);
    if (opr2.iopsou(3, l2) != 0) c.relact = std::min(c.relact, lim2);
    if (c.relact <= small) {
        c.relact = 0;
        c.because(10, "Diversion or Opr Rule Capacity = zero");
        return false;
    }
    return true;
}

// Step 11 beyond the bookover: the reuse plan credited, the second source
// charged, the transfer into the destination.
void rsrspupBooks(RsrspupCall& c) {
    const float relact = c.relact, relaf = relact * c.fac;
    if (const std::int32_t ipl = c.ipl; ipl > 0) {
        plancom.psuply(ipl) += relact;
        plancom.psuplyT(ipl) += relact;
        const std::int32_t t = plancom.iplntyp(ipl);
        if (t == 3 || t == 5 || t == 9 || t == 10) {
            plancom.psto2(ipl) += relaf;
            plancom.pdivp(ipl) += relact;
        }
        sy3.qdiv(qdPlanSupply, plancom.ipsta(ipl)) = plancom.psuplyT(ipl);
    }
    if (c.kind == limitDiversion) dv1.divmon(c.index) += relact;
    if (c.kind == limitPlan) plancom.psto2(c.index) -= relaf;
    sy3.qres(qrCarrierBooked, c.nrd) += relaf;
    c.qres292 = sy3.qres(qrCarrierBooked, c.nrd);
}

}  // namespace

void rsrspu(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    RsrspuCall c;
    releaseStart(c, iw, l2, {106}, "", "N/A");
    locate(c, "Rsrspu");
    if (const std::int32_t s = opr2.iopsou(3, l2); s < 0) {
        c.ity = -(s % 10);
        c.index = -(s / 10);
    }

    if (switches(c, false) && rsrspuLimits(c)) {
        bookOver(c);
        if (c.ity == 1 && !c.within) dv1.divmon(c.index) += c.relact;
        if (c.within) {
            sy3.qres(qrCarrierBooked, c.nr) += c.relact * c.fac;
            c.qres292 = sy3.qres(qrCarrierBooked, c.nrd);
        }
    }

    if (c.detail) releaseDetail(a.ncallx, [&] { rsrspuHeader(c); }, [&] { rsrspuLine(c); });
    checkAccounts(c);
}

void rsrspup(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    RsrspupCall c;
    releaseStart(c, iw, l2, {134}, "", "N/A");
    c.rowId = "N/A";
    c.destType = "N/A";
    c.capremD = c.capremO = c.capremP = c.mark;
    locate(c, "Rsrspu");
    c.kind = opr2.iopsou(3, l2) != 0 ? opr2.iopsou(4, l2) : 0;
    // An earlier rule may be stored negative.
    c.index = std::abs(opr2.iopsou(3, l2));
    c.ncar = opr2.intern(l2, 1);
    c.ipl = opr1.ireuse(l2);

    if (switches(c, true) && rsrspupLimits(c)) {
        bookOver(c);
        rsrspupBooks(c);
    }

    if (c.detail) releaseDetail(a.ncallx, [&] { rsrspupHeader(c); }, [&] { rsrspupLine(c); });
    checkAccounts(c);
}

}  // namespace tav
