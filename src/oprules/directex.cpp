#include "oprules/directex.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/carrier.h"
#include "oprules/flowlist.h"
#include "oprules/relframe.h"
#include "oprules/setloss.h"
#include "river/accou.h"
#include "river/chekava.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/rtnmax.h"
#include "river/rtnsec.h"
#include "river/rtnsecp.h"
#include "river/rtnsecr.h"
#include "river/takout.h"
#include "rights/usedemand.h"

namespace tav {

namespace {

// Why a call did less: one list of events, coded and worded by the type.
enum Why : std::size_t {
    monthOff, dayOff, sourceOff, destOff, planOff, reservoirOff, noDemand, noAvailX, noDecree, noPavail,
    noPavail1, switchOff, planFailure, limitZero, reachZero, amountZero, whyCount
};

struct Reason {
    std::int32_t code;
    std::string_view text;
};

// What the two types differ by.
struct Mode {
    std::int32_t type;
    std::string_view name;  // of the messages and the detail report
    float small;            // the flow that counts as none
    bool bypass;
    std::int32_t checkOut;  // the name-table entry of the check on exit
    std::array<Reason, whyCount> why;
    std::string_view row;   // the detail row
};

constexpr Mode exchangeMode{
    24, "DirectEx", 0.001f, false, 20,
    {{{1, "Monthly switch Off"},
      {1, "Daily switch Off"},
      {2, "Source Structure is Off"},
      {3, "Destination Structure is Off"},
      {4, "Destination Plan is Off"},
      {0, "NA"},  // a reservoir destination is never off for the exchange
      {5, "Demand = 0"},
      {6, "Available flow (AvailX) = 0"},
      {7, "Remaining Decree (Dcrdiv1+Dcrdiv2)= 0"},
      {8, "Available flow at Source (Pavail) = 0"},
      {9, "Avail flow at destination (Pavail) = 0"},
      {10, "Monthly exchange switch is off"},
      {11, "T&C Plan Failure > 0"},
      {12, "Exchange = 0"},
      {13, "Available flow in Exchange reach (divExp) = 0"},
      {14, "Exchange = 0"}}},
    "(a12,i5,1x,a4,i5,1x,a12,9i8,19f8.0,i8,1x,a45)"};

constexpr Mode bypassMode{
    25, "DirectBy", 0.0001f, true, 21,
    {{{1, "Monthly Switch is Off"},
      {1, "Daily switch Off"},
      {2, "Source Diversion is Off"},
      {3, "Destination Diversion is Off"},
      {4, "Destination Plan is Off"},
      {5, "Destination Reservoir is Off"},
      {6, "Demand = 0"},
      {7, "Available flow = 0"},
      {8, "Remaining Decree = 0"},
      {9, "Available Flow = 0"},
      {10, "Available Flow = 0"},
      {1, "Monthly switch is off"},
      {11, "Plan Failure > 0"},
      {12, "Bypass = 0"},
      {13, "Flow at Bypass Point = 0"},
      {14, "Bypass Flow = 0"}}},
    "(a12,i5,1x,a4,i5,1x,a12,9i8,18f8.0,i8,2x,a48)"};

constexpr std::int32_t checkBypassIn = 25;  // the bypass's check on entry
constexpr std::int32_t tcCode = 9;          // the returns owed to a T&C plan
constexpr std::int32_t byOwnership = 0;     // accou: the split by the accounts' capacities
constexpr std::int32_t accountingPlan = 11;

enum class Dest { none, diversion, plan, reservoir };

struct DirectCall : ReleaseCall {
    const Mode* m = nullptr;
    bool iout = false;  // the type's detail switch is on
    // The source right and its structure.
    std::int32_t lr = 0, nd = 0, iscd = 0, ndns = 0, iuse = 0;
    io::Text<12> source{"NA"};
    std::int32_t iptc = 0, ipUse = 0;
    bool depletion = false, ioff = false;
    CarrierLoss loss;
    // The destination: its kind and number, where the water leaves the
    // river (the first carrier's node, or its own), its own node.
    Dest dest = Dest::none;
    std::int32_t nd2 = 0, iuse2 = 0, np2 = 0, nr = 0, account = 0;
    std::int32_t iscd2 = 0, ndns2 = 0, own = 0, ncnode = 0;
    Accounts acc;
    float cursa = 0;
    std::int32_t imcdX = 0, imcdS = 0;
    // The limits, cfs.
    float pctE = 0, pctS = 1, oprmax1 = 0, divreqS = 0, divreqX2 = 0, availX = 0, divaloS = 0, dcrdiv1 = 0,
          dcrdiv2 = 0, pavail = 0, pavail1 = 0, tclimit = 0, culimit = 1, pfail1 = 0, pdem2 = 0;
    float divalo = 0, divCU = 0, divExP = 0;
    // The water, cfs.
    float divactE = 0, divact1 = 0, divact0 = 0, divAdd = 0, divact = 0;
    std::int32_t ieff = 1;

    void because(Why w) { ReleaseCall::because(m->why[w].code, m->why[w].text); }
    // The diversion an exchanged amount stands for: under "Depletion" only
    // its consumptive part was exchanged.  A structure that consumes
    // nothing exchanges nothing, and is charged nothing.
    float charged(float x) const { return culimit > 0 ? x / culimit : 0.0f; }
    // A limit at the destination as an amount at the source: what arrives
    // of x taken there is x DemAdj.  Losses that leave nothing let nothing
    // through.
    float atSource(float x) const { return loss.DemAdj > 0 ? x / loss.DemAdj : 0.0f; }
};

// The kind of a destination number: a diversion, a plan (its index plus
// 10000) or a reservoir (minus its index).
Dest destOf(std::int32_t des) {
    if (des > 10000) return Dest::plan;
    if (des > 0 && des < 10000) return Dest::diversion;
    return des < 0 ? Dest::reservoir : Dest::none;
}

std::string_view destType(std::int32_t des) {
    switch (destOf(des)) {
        case Dest::diversion: return "Diversion";
        case Dest::plan: return "Plan";
        case Dest::reservoir: return "Reservoir";
        default: return "NA";
    }
}

std::string_view yesNo(bool b) { return b ? "Yes" : "No "; }

// ---- reports ---------------------------------------------------------------------------

void detailHeader(const DirectCall& c) {
    const Mode& m = *c.m;
    const std::int32_t l2 = c.l2;
    logLine("");
    io::writef(ind.nlog,
               "('  ',a,' (Type ',i2,'); Operation Right ID = ',a12,' Destination Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' T&C Plan (Y/N) = ',a3,' Reuse Plan (Y/N) = ',a3,' Diversion Type = ',a12)",
               {m.name, m.type, cid.corid(l2), io::Text<12>(destType(opr2.iopdes(1, l2))), io::Text<3>(yesNo(c.loss.ncar1 > 0)),
                io::Text<3>(yesNo(c.iptc > 0)), io::Text<3>(yesNo(c.ipUse > 0)), oprc.CdivTyp(l2)});
    if (!m.bypass) {
        logLine(io::formatf("(a12,a5,1x,a4,a5,1x,a12,9a8,19a8,a8,1x,a)",
                            {"", "iyr", "mon", "day", io::Text<12>("Source ID"), "Iter", "Iw", "Nwrord", "l2",
                             "lr", "Nd2X", "Iuse2X", "ImcdX", "ImcdS", "DivreqX2", "AvailX", "DivaloS", "Dcrdiv2",
                             "DivCU", "DivExP", "Pavail", "CuLimit", "TcLimit", "Oprmax1", "Pfail1", "DivCary",
                             "DIVACTE", "Pdem2", "DcrDiv1", "Divact0", "DivAdd", "Divact1", "TotDiv", "iwhy",
                             "Comment"}));
        logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {29, 8}, {1, 46}}));
    } else {
        logLine(io::formatf("(a12,a5,1x,a4,a5,1x,a12,9a8,18a8,a8,2x,a)",
                            {"", "iyr", "mon", "day", io::Text<12>("Source ID"), "Iter", "Iw", "nwrord", "l2",
                             "lr", "Nd2", "np2", "iuse2X", "imcdX", "DivReqX", "DivReqX2", "availX", "divaloS",
                             "dcrdiv2", "divCU", "divByP", "pavail", "culimit", "oprmax1", "pfail1", "divCarry",
                             "DIVACTB", "dcrdiv1", "PdemX", "divact0", "divAdd", "DivAct1", "iwhy", "Comment"}));
        logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {28, 8}, {1, 50}}));
    }
}

void detailLine(const DirectCall& c) {
    const Mode& m = *c.m;
    const float f = c.fac;
    const std::int32_t l2 = c.l2;
    const std::int32_t c1 = c.loss.ncar1;
    const float carry = c1 > 0 ? dv1.divcap(c1) - dv1.divmon(c1) : c.mark;
    const float dcrdiv2 = opr2.dcrdivE(l2) - opr2.divdE(l2), dcrdiv1 = opr2.dcrdivS(l2) - opr2.divdS(l2);
    const std::int32_t user = c.dest == Dest::diversion ? c.iuse2 : c.dest == Dest::reservoir ? c.acc.first : 0;
    const io::Text<12> label(m.bypass ? "  DirectBy  " : "  DirectEx  ");
    if (!m.bypass) {
        io::writef(ind.nlog, m.row,
                   {label, sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, c.source, ind.iter, c.iw,
                    sy2.nwrord(1, c.iw), l2, c.lr, opr2.iopdes(1, l2), user, c.imcdX, c.imcdS, c.divreqX2 * f,
                    c.availX * f, c.divaloS * f, dcrdiv2 * f, c.divCU * f, c.divExP * f, c.pavail * f,
                    c.culimit * 100, c.tclimit * 100, c.oprmax1 * f, c.pfail1, carry * f, c.divactE * f,
                    c.pdem2 * f, dcrdiv1 * f, c.divact0 * f, c.divAdd * f, c.divact1 * f,
                    (c.divactE + c.divact1) * f, c.iwhy, io::Text<45>(c.cwhy)});
    } else {
        io::writef(ind.nlog, m.row,
                   {label, sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, c.source, ind.iter, c.iw,
                    sy2.nwrord(1, c.iw), l2, c.lr, opr2.iopdes(1, l2), c.np2, user, c.imcdX, c.divreqS * f,
                    c.divreqX2 * f, c.availX * f, c.divaloS * f, dcrdiv2 * f, c.divCU * f, c.divExP * f,
                    c.pavail * f, c.culimit * 100, c.oprmax1 * f, c.pfail1, carry * f, c.divactE * f,
                    dcrdiv1 * f, c.pdem2 * f, c.divact0 * f, c.divAdd * f, c.divact1 * f, c.iwhy,
                    io::Text<48>(c.cwhy)});
    }
}

// The table of a river found negative below the take-out node, at step
// `step` (8 going in, 20 after the exchange).
void negativeTable(const DirectCall& c, std::string_view label, std::int32_t imcd, float divactE) {
    const Mode& m = *c.m;
    const float f = c.fac;
    logLine("  " + std::string(m.name) + "_0 Problem negative avail");
    logLine(io::formatf("(a12,2a5,8a8,3a10)", {"", "iyr", "mon", "Iw", "nwrord", "l2", "lr", "ND2", "iuse2",
                                                "iscd2", "imcd", m.bypass ? "divreqx" : "divreqX2",
                                                m.bypass ? "divactB" : "divactE", "avail"}));
    logLine(columnRule({{1, 12}, {2, 5}, {8, 8}, {3, 10}}));
    io::writef(ind.nlog, "(a12,2i5,8i8,3f10.2)",
               {io::Text<12>(label), sy1.iyrmo(ind.mon), ind.mon, c.iw, sy2.nwrord(1, c.iw), c.l2, c.lr,
                opr2.iopdes(1, c.l2), c.iuse2, c.iscd2, imcd, c.divreqX2 * f, divactE * f, sy2b.avail(imcd) * f});
}

// The stop: the detail title and row of the call whatever the switch.
[[noreturn]] void fatal(const DirectCall& c) {
    detailHeader(c);
    detailLine(c);
    stopSeeLog(c.m->name);
}

// ---- the limits ------------------------------------------------------------------------

// The least flow at and below node `is`, over n nodes: its node and value.
float least(std::int32_t is, std::int32_t n, std::int32_t& imcd) {
    imcd = is;
    dnmfso(sy2b.avail, is, n, imcd);
    return sy2b.avail(imcd);
}

// Steps 4 to 7: the source right and the destination; false on an exit.
bool source(DirectCall& c) {
    const std::int32_t l2 = c.l2;
    const float small = c.m->small;
    c.lr = opr2.iopsou(1, l2);
    c.nd = dv4.idivco(1, c.lr);
    if (dv1.idvon(c.nd) == 0) {
        c.because(sourceOff);
        return false;
    }
    c.iscd = dv1.idvsta(c.nd);
    c.ndns = sy2.ndnnod(c.iscd);
    c.iuse = dv1.iusbeg(c.nd);
    c.source = cid.cdivid(c.nd);
    c.divreqS = wel.idemtyp < 4 ? sy2b.divreq(c.iuse) : sy2b.divreqx(c.iuse);

    // The consumptive limits: the structure's efficiency, or the T&C plan's.
    c.tclimit = 0.01f * dv3.diveff(ind.mon, c.iuse);
    c.culimit = 1;
    if (c.depletion) {
        c.culimit = c.tclimit;
        if (c.iptc > 0) {
            c.pfail1 = plancom.pfail(c.iptc);
            if (plancom.peff(ind.mon, c.iptc) > 0) c.tclimit = c.culimit = 0.01f * plancom.peff(ind.mon, c.iptc);
        }
    }

    // What is left of each share, and of the right: the shares never hold
    // more than the right has left.
    c.dcrdiv1 = std::max(0.0f, opr2.dcrdivS(l2) - opr2.divdS(l2));
    c.dcrdiv2 = opr2.dcrdivE(l2) - opr2.divdE(l2);
    if (c.m->bypass) c.dcrdiv2 = std::max(0.0f, c.dcrdiv2);
    c.divaloS = std::max(0.0f, std::min(c.dcrdiv1 + c.dcrdiv2, dv4.dcrdiv(c.lr) - dv3.divd(c.lr)));

    const std::int32_t des = opr2.iopdes(1, l2);
    const std::int32_t account = opr2.iopdes(2, l2);
    c.dest = destOf(des);
    if (c.dest == Dest::none) return false;
    if (c.dest == Dest::diversion) {
        c.nd2 = des;
        if (dv1.idvon(c.nd2) == 0) {
            c.because(destOff);
            return false;
        }
        c.own = c.iscd2 = dv1.idvsta(c.nd2);
        c.iuse2 = dv1.iusbeg(c.nd2) + account - 1;
        const float demand = wel.idemtyp < 4 ? sy2b.divreq(c.iuse2) : sy2b.divreqx(c.iuse2);
        c.divreqX2 = std::max(0.0f, std::min(dv1.divcap(c.nd2) - dv1.divmon(c.nd2), demand));
    } else if (c.dest == Dest::plan) {
        c.np2 = des - 10000;
        if (plancom.pon(c.np2) <= small) {
            c.because(planOff);
            return false;
        }
        c.own = c.iscd2 = plancom.ipsta(c.np2);
        c.divreqX2 = plancom.iplntyp(c.np2) == accountingPlan ? 99999 / c.fac : std::max(0.0f, plancom.pdem(c.np2));
    } else {
        c.nr = -des;
        if (c.m->bypass && rs1.iressw(c.nr) == 0) {
            c.because(reservoirOff);
            return false;
        }
        c.own = c.iscd2 = rs1.irssta(c.nr);
        c.acc = ruleAccounts(c.nr, account);
        c.cursa = freeSpace(c.acc);
        c.divreqX2 = std::max(0.0f, storageRoom(c.nr, c.cursa, true) / c.fac);
    }
    if (c.loss.ncar1 > 0) c.ncnode = c.iscd2 = dv1.idvsta(c.loss.ncar1);
    c.ndns2 = sy2.ndnnod(c.iscd2);
    if (c.divreqX2 < small) c.because(noDemand);
    return true;
}

// Steps 8 to 10: the river below the destination and below the source;
// false on an exit.
bool river(DirectCall& c, std::int32_t& ishort) {
    const float small = c.m->small;
    c.availX = least(c.iscd2, c.ndns2, c.imcdX);
    if (c.availX <= -small) negativeTable(c, "**" + std::string(c.m->name) + "_8", c.imcdX, 0);
    if (c.availX <= small) {
        c.because(noAvailX);
        return false;
    }
    if (c.divaloS <= small) {
        c.because(noDecree);
        return false;
    }
    c.pavail = std::max(0.0f, least(c.iscd, c.ndns, c.imcdS));
    if (c.pavail <= small) {
        c.because(noPavail);
        return false;
    }
    c.pavail1 = c.divaloS;
    if (c.pavail < c.divaloS) {
        // The right's own returns of the source share lift what the river
        // below the headgate can give.
        const std::int32_t nb = dv2.nrtn(c.iuse), ne = dv2.nrtn(c.iuse + 1) - 1;
        rtnmaxe(1, c.iuse, nb, ne, c.iscd, c.ndns, small, c.pctS, c.pavail);
        if (c.pavail < c.divaloS) {
            c.pavail1 = c.pavail;
            if (c.pavail < small) return false;
            std::int32_t imcd = c.iscd;
            if (effmaxc.ieffmax == 1 && least(c.iscd, c.ndns, imcd) > small) {
                // Variable efficiency: what the river allows beyond that when
                // all of the diversion comes back.
                float whole = 0;
                rtnmaxe(2, c.iuse, nb, ne, c.iscd, c.ndns, small, c.pctS, whole);
                const float e = std::max(0.0f, std::min(c.divaloS - c.pavail1, whole - c.pavail1));
                if (e > small) c.pavail1 += e;
            }
        }
        if (c.pavail1 + small < c.divaloS * c.pctS) ishort = 1;
    }
    if (c.pavail1 <= small) {
        c.because(noPavail1);
        return false;
    }
    return true;
}

// ---- the water -------------------------------------------------------------------------

// The source diverts x at its headgate: out of the river, its returns
// back, its structure's capacity taken up.
void divertAtSource(DirectCall& c, float x) {
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, x, c.ndns, c.iscd, 1);
    rtnsec(c.m->type, x, 0, c.iuse, 1, c.iscd, c.nd, c.ieff);
    dv1.divmon(c.nd) += x;
}

// Step 13: the exchange limit at the source; 0 when there is none.
float exchangeLimit(DirectCall& c) {
    const std::int32_t nd = c.nd;
    float x = c.pctE * c.pavail1;
    switch (c.dest) {
        case Dest::diversion:
            x = std::min({x, c.dcrdiv2, c.divreqX2, dv1.divcap(c.nd2) - dv1.divmon(c.nd2),
                          dv1.divcap(nd) - dv1.divmon(nd)});
            break;
        case Dest::plan:
            x = std::min({x, c.dcrdiv2, c.divreqX2});
            if (plancom.iplntyp(c.np2) != accountingPlan) x = std::min(x, plancom.pdem(c.np2));
            break;
        default: x = std::min({x, c.dcrdiv2, c.divreqX2}); break;
    }
    float divalo = std::max(0.0f, std::min(c.atSource(x), c.oprmax1));
    setcarl(c.m->type, c.l2, c.loss, divalo);
    return divalo;
}

// Step 14 once the amount is known: the water leaves the river at the
// take-out node and reaches the destination, whose returns come back (to
// a reuse plan when the rule names one); a T&C plan is charged the
// returns the diversion owes.
void exchange(DirectCall& c) {
    const Mode& m = *c.m;
    const float d = c.divactE * c.loss.OprEffT;
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.divactE, sy2.ndnnod(c.iscd2), c.iscd2, 1);
    const std::int32_t ipUse = c.ipUse;
    switch (c.dest) {
        case Dest::diversion: {
            // The exchange's returns come back from the take-out node, the
            // bypass's from the destination's own.
            const std::int32_t node = m.bypass ? c.own : c.iscd2;
            if (ipUse <= 0) {
                rtnsec(m.type, d, 0, c.iuse2, 1, node, c.nd2, c.ieff);
            } else {
                rtnsecr(m.type, d, 0, c.iuse2, 1, node, c.nd2, c.ieff, ipUse);
                sy3.qdiv(qdPlanSupply, plancom.ipsta(ipUse)) = plancom.psuplyT(ipUse);
            }
            break;
        }
        case Dest::plan: {
            float& at = sy3.qdiv(qdPlanSupply, plancom.ipsta(c.np2));
            at = m.bypass ? d : at + d;
            if (ipUse > 0) {
                float& reuse = sy3.qdiv(qdPlanSupply, plancom.ipsta(ipUse));
                reuse = m.bypass ? d : reuse + d;
            }
            break;
        }
        case Dest::reservoir:
            if (ipUse > 0) {
                plancom.psuply(ipUse) += d;
                plancom.psuplyT(ipUse) += d;
                plancom.psto2(ipUse) += d * c.fac;
                sy3.qdiv(qdPlanSupply, plancom.ipsta(ipUse)) = plancom.psuplyT(ipUse);
            }
            break;
        default: break;
    }
    if (c.iptc > 0) {
        const float q = c.charged(c.divactE);
        const float rettot = (1 - c.tclimit) * q;
        rtnsecp(tcCode, c.iptc, c.iuse, 0, rettot, c.depletion ? rettot : 0.0f);
        plancom.pdivp(c.iptc) += c.divactE;
        c.pdem2 = plancom.pdem(c.iptc);
    }
}

// Steps 12 to 14: the exchanged share, where the gates let it through.
void exchanged(DirectCall& c) {
    const Mode& m = *c.m;
    const float small = m.small;
    if (c.ioff) {
        c.because(switchOff);
        return;
    }
    if (c.iptc > 0 && plancom.ipfail(c.iptc) == 1 && plancom.pfail(c.iptc) > small) {
        c.because(planFailure);
        return;
    }
    c.divalo = exchangeLimit(c);
    if (c.divalo <= small) {
        c.because(limitZero);
        return;
    }
    const std::int32_t n2 = sy2.ndnnod(c.iscd2);
    if (!m.bypass && n2 - sy2.ndnnod(opr2.iExPoint(c.l2)) + 1 < 1) {
        logLine("  DirectEx; Problem with the exchange reach");
        fatal(c);
    }
    std::int32_t imcd = c.iscd2;
    c.divExP = least(c.iscd2, n2, imcd);
    if (c.divExP < small) {
        c.because(reachZero);
        return;
    }
    c.divCU = c.pctE * c.pavail1 * c.culimit;
    const float x = std::max(0.0f, std::min({c.divCU, c.divExP, c.divalo, c.dcrdiv2}));
    if (x < small) {
        c.because(amountZero);
        return;
    }
    c.divactE = x;
    c.iwhy = 0;
    c.cwhy = "NA";
    exchange(c);
}

// Step 17: the bookings of the source share, the destination, the
// carriers, the volume limits and the right.
void book(DirectCall& c) {
    const Mode& m = *c.m;
    const std::int32_t l2 = c.l2;
    const float fac = c.fac, d = c.divactE * c.loss.OprEffT;
    useDemand(c.nd, c.iuse, c.divact1);
    dv1.divusr(c.iuse) += c.divact1;
    sy3.qdiv(dv2.irturn(c.iuse) == 4 ? qdPriorityTmtn : qdRiverPriority, c.iscd) += c.divact1;
    switch (c.dest) {
        case Dest::diversion:
            useDemand(c.nd2, c.iuse2, d);
            dv1.divmon(c.nd2) += c.divactE;
            dv1.divusr(c.iuse2) += c.divactE;
            break;
        case Dest::plan:
            if (plancom.iplntyp(c.np2) == accountingPlan)
                plancom.psuply(c.np2) += d;
            else
                plancom.pdem(c.np2) -= d;
            break;
        case Dest::reservoir: {
            const float v = fac * d;
            const std::int32_t col = c.loss.ncar1 > 0 ? qrCarrierStorage : qrExchangeRight;
            rs1.cursto(c.nr) += v;
            accou(c.nr, rs1.ownmon, rs1.curown, account.accr, col, rs1.ownmax, c.acc.first, c.acc.count, c.cursa,
                  v, byOwnership);
            sy3.qres(col, c.nr) += v;
            chekres(ind.nlog, 1, m.type, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
            break;
        }
        default: break;
    }
    const float effC1 = (100 - opr2.OprLossC(l2, 1)) * 0.01f;
    setqdiv(m.type, c.nd, c.nr, c.iscd, c.own, c.ncnode, c.divactE, c.loss.OprLost, effC1, c.loss.OprEffT);
    setqdivc(m.type, l2, c.loss, c.iscd, c.ncnode, c.divactE, 1);
    opr2.oprmaxM(l2) = std::max(0.0f, opr2.oprmaxM(l2) - fac * c.divactE);
    opr2.oprmaxA(l2) = std::max(0.0f, opr2.oprmaxA(l2) - fac * c.divactE);

    // The right is charged once: the exchange charges its diversion, and
    // what the source took of the exchanged share goes to the exchanged
    // share (the bypass: to the source share).
    const float e = c.charged(c.divactE);
    c.divact = e + c.divact1;
    dv3.divd(c.lr) += c.divact;
    opr2.divdS(l2) += m.bypass ? c.divact1 : c.divact0;
    opr2.divdE(l2) += m.bypass ? e : e + c.divAdd;
    opr2.divo(l2) += d;
}

// Steps 11 to 17.
void operate(DirectCall& c) {
    const Mode& m = *c.m;
    const float small = m.small;
    const std::int32_t nd = c.nd;
    const float room = dv1.divcap(nd) - dv1.divmon(nd);
    const float share = c.pctS <= small ? 0.0f : c.pctS * dv1.divcap(nd) - dv1.divmon(nd);
    c.divact1 = std::max(0.0f, std::min({c.pctS * c.pavail1, c.dcrdiv1, c.divreqS, room, share}));
    divertAtSource(c, c.divact1);

    exchanged(c);

    // What the exchange did not take of the exchanged share the source may
    // use where the river gives more than the source share, within what is
    // left of its demand and of the right.
    c.divact0 = c.divact1;
    const float left = c.divaloS - c.divact1 - c.charged(c.divactE);
    c.divAdd = std::max(0.0f, std::min({std::max(0.0f, c.pavail1 - c.dcrdiv1 - c.divactE), left,
                                        c.divreqS - c.divact1, dv1.divcap(nd) - dv1.divmon(nd)}));
    if (c.divAdd > small) {
        c.divact1 += c.divAdd;
        divertAtSource(c, c.divAdd);
    } else {
        c.divAdd = 0;
    }

    std::int32_t imcd = c.iscd2;
    if (least(c.iscd2, c.ndns2, imcd) <= -small) {
        negativeTable(c, " " + std::string(m.name) + "_20", imcd, c.divactE);
        if (m.bypass) {
            logLine("  DirectBy_0; avail  ");
            flowList(sy2b.avail, false);
            logLine("  DirectBy_0; river  ");
            flowList(sy2b.river, false);
        }
        fatal(c);
    }
    book(c);
}

void serve(const Mode& m, std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    if (m.bypass) chekavaEntry(checkBypassIn, ind.numsta, sy2b.avail);
    DirectCall c;
    c.m = &m;
    releaseStart(c, iw, l2, {100 + m.type}, "");
    c.iout = ind.ichk == 100 + m.type;
    a.divact = 0;
    a.ishort = 0;
    c.pavail = c.pdem2 = c.mark;
    c.availX = c.divreqX2 = c.divCU = c.divExP = c.mark;
    if (c.iout && a.ncallx == 0) {
        logLine("");
        logLine(" ___________________________________________");
        io::writel(ind.nlog, {" " + std::string(m.name) + "; ID = ", cid.corid(l2)});
    }
    c.oprmax1 = std::max(0.0f, std::min(opr2.oprmaxM(l2), opr2.oprmaxA(l2))) / c.fac;
    c.pctE = 0.01f * opr1.OprPct(l2);
    c.pctS = 1 - c.pctE;
    setloss(m.type, l2, c.loss);

    bool go = true;
    switch (ruleSwitch(l2)) {
        case RuleSwitch::monthOff:
            c.ioff = true;
            c.because(monthOff);
            go = !m.bypass;
            break;
        case RuleSwitch::dayOff:
            c.ioff = true;
            c.because(dayOff);
            break;
        case RuleSwitch::on: break;
    }
    c.iptc = opr2.iopsou(3, l2);
    c.ipUse = opr1.ireuse(l2);
    c.depletion = oprc.CdivTyp(l2).view().substr(0, 9) == "Depletion";
    if (c.detail) {
        ++a.ncallx;
        if (a.ncallx == 1) detailHeader(c);
    }

    if (go && source(c) && river(c, a.ishort)) operate(c);
    if (c.detail) detailLine(c);

    // A diversion or a plan destination asks for a restart and may be short.
    if (opr2.iopdes(1, l2) > 0) {
        if (c.divactE > m.small) dv2.ireopr = 1;
        if (c.divactE + m.small < c.divaloS * c.pctE) a.ishort = 1;
        if (c.ioff && !m.bypass) a.ishort = 0;
    }
    a.divact = c.divact;
    chekava(m.checkOut, ind.numsta, sy2b.avail);
}

}  // namespace

void directex(std::int32_t iw, std::int32_t l2, HandlerArgs& a) { serve(exchangeMode, iw, l2, a); }

void directby(std::int32_t iw, std::int32_t l2, HandlerArgs& a) { serve(bypassMode, iw, l2, a); }

}  // namespace tav
