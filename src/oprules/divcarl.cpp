#include "oprules/divcarl.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/carrier.h"
#include "oprules/relframe.h"
#include "oprules/setloss.h"
#include "rights/handler.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/rtnsec.h"
#include "river/rtnsecrp.h"

namespace tav {

namespace {

constexpr std::int32_t code = 45;  // the rule type: the code of the checks and the returns

constexpr std::string_view detailRow = "(a12,i5,1x,a4,i5,1x,a12,11i8,19f8.0,2i8,1x,a48)";

// What one call found.  Flows are cfs; -1 / fac marks a value the call
// never reached (-1 in the report's acre-feet).
struct Call {
    std::int32_t iw = 0, l2 = 0;
    float fac = 1;
    CarrierSource src;
    CarrierDest des;
    CarrierLoss loss;
    std::int32_t ndns = 0, imcdX = 0, imcd = 0, icase = 0, iwhy = 0;
    bool daily = false;   // the switch that is off is the day's
    bool shared = false;  // the rule shares its source's water with others
    float pct = 1;        // the rule's share of its source, a fraction
    float availX = -1, divCap1 = -1, divCapX = -1, capRem1 = -1, capRem2 = -1, capRem3 = -1, ritRem1 = -1,
          ritRem2 = -1, dcrRem1 = -1, dcrRem2 = -1, demand1 = -1, demand2 = -1, divalo = -1, oprLosT = 0,
          divact = 0;
    float space = 0;  // a reservoir's accounts' free space before the call, af

    bool toReservoir() const { return des.nr > 0; }
    // A limit at the destination as an amount at the source: what arrives
    // of x taken there is x DemAdj.  Losses that leave nothing let nothing
    // through.
    float atSource(float x) const { return loss.DemAdj > 0 ? x / loss.DemAdj : 0.0f; }
};

// ---- reports ---------------------------------------------------------------------------

std::string_view why(const Call& c) {
    switch (c.iwhy) {
    case 1: return c.daily ? "Daily switch Off" : carrierWhy(1);
    case 9:
    case 13: return "Res Destination Capacity (CapRem2) = zero";
    case 10: return "Source Capacity (CapRem1) = zero";
    case 11: return "Source right * Ownership (DcrRem1) = zero";
    case 14: return "Destination Capacity Max Storage (CapRem2) = zer";
    case 18: return "Source (Carrier) Capacity (CapRem1) = zero";
    case 20: return "Carrier Capacity (CapRem1) = zero";
    default: return carrierWhy(c.iwhy);
    }
}

std::string_view yesNo(bool b) { return b ? "Yes" : "No"; }

void detailHeader(const Call& c) {
    const std::int32_t l2 = c.l2;
    const bool plan = opr1.ireuse(l2) > 0;
    const std::string_view dest = opr2.iopdes(1, l2) > 0 ? "Diversion" : opr2.iopdes(1, l2) < 0 ? "Reservoir" : "NA";
    const bool carrier = opr2.intern(l2, 1) > 0 || c.src.kind != SourceKind::reservoirRight;
    io::writef(ind.nlog,
               "('  DivCarL (Type 45); Operation Right ID = ',a12,' Destination Type = ',a12,' Source Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' Plan (Y/N) = ',a3,' Plan Type = ',a12,' Shared Water ',a3)",
               {cid.corid(l2), io::Text<12>(dest), io::Text<12>(sourceTypeText(c.src.kind)),
                io::Text<3>(yesNo(carrier)), io::Text<3>(yesNo(plan)), io::Text<12>(plan ? "Recharge" : "NA"),
                io::Text<3>(yesNo(opr2.iopsou(5, l2) > 0))});
    logLine(
        "  DivcarL     iyr mon   day River ID        Iter      Iw  nwrord      l2      lr     NS1     Nd2   ipUse"
        "   imcdX   ndloc    iscd  AvailX OprLimt DemAdj% DivCap1 DivCapX CapRem1 CapRem2 CapRem3 RitRem1 RitRem2"
        " OprPct1 DcrRem1 DcrRem2 Demand1 OprLosS Demand2 DivaloS OprLosT DIVACTX   icase    iwhy Comment");
    logLine(columnRule({{1, 12}, {3, 5}, {1, 13}, {32, 8}, {1, 49}}));
}

void detailLine(const Call& c, std::string_view cwhy) {
    const float f = c.fac;
    const std::int32_t l2 = c.l2, iscd = c.src.iscd;
    const io::Text<12> node = iscd >= 1 && iscd <= ind.numsta ? cid.cstaid(iscd) : io::Text<12>();
    io::writef(ind.nlog, detailRow,
               {io::Text<12>("  DivCarL"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, node, ind.iter, c.iw,
                sy2.nwrord(1, c.iw), l2, l2, c.src.NS1, opr2.iopdes(1, l2), opr1.ireuse(l2), c.imcdX, c.src.ndloc,
                iscd, c.availX * f, opr2.OprLimit(l2) * f, c.loss.DemAdj * 100.0f, c.divCap1 * f, c.divCapX * f,
                c.capRem1 * f, c.capRem2 * f, c.capRem3 * f, c.ritRem1, c.ritRem2, opr1.OprPct(l2), c.dcrRem1 * f,
                c.dcrRem2 * f, c.demand1 * f, opr2.OprLoss(l2), c.demand2 * f, c.divalo * f, c.oprLosT * f,
                c.divact * f, c.icase, c.iwhy, io::Text<48>(cwhy)});
}

[[noreturn]] void problem(const Call& c, std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) logLine(l);
    detailHeader(c);
    detailLine(c, "Problem");
    stopSeeLog("DivcarL");
}

[[noreturn]] void negativeStop(const Call& c) {
    const NegativeLines n = carrierNegativeLines("  DivcarL; ", c.icase, c.iw, c.l2, c.des.iuse, c.src.iscd, c.imcdX,
                                                 c.imcd, c.divact, c.oprLosT, c.availX, c.fac);
    problem(c, {n.head, n.columns, n.rule, n.values});
}

// ---- the source and the destination ----------------------------------------------------

// Resolves the source and the destination: false when the call ends.
bool ends(Call& c) {
    const std::int32_t l2 = c.l2;
    c.src = carrierSource(l2, true);
    const CarrierSource& s = c.src;
    if (s.iscd == 0) noSourceNode("DivcarL", l2, s);
    if (s.kind == SourceKind::reservoirRight && opr2.iopdes(1, l2) > 0) {
        const std::array<std::string, 5> t = storageToDiversion("DivCarL (Type 45)", code, l2);
        problem(c, {t[0], t[1], t[2], t[3], t[4]});
    }
    if (s.kind != SourceKind::reservoirRight) c.divCap1 = dv1.divcap(s.ns);
    c.ndns = sy2.ndnnod(s.iscd);
    c.iwhy = sourceWhy(s);
    if (c.iwhy != 0) return false;
    c.des = carrierDest(l2);
    c.iwhy = destinationWhy(c.des, c.loss.DemAdj, code);
    if (!c.toReservoir()) {
        c.divCapX = dv1.divcap(c.des.nd2);
        c.demand1 = sy2b.divreq(c.des.iuse);
    }
    return c.iwhy == 0;
}

// ---- the limits ------------------------------------------------------------------------

// The source structure's free capacity the rule may use: with shared water
// no more than its share of the structure.
float sourceRoom(const Call& c) {
    const std::int32_t ns = c.src.ns;
    float room = std::max(0.0f, dv1.divcap(ns) - dv1.divmon(ns));
    if (c.shared) room = std::min(room, c.pct * dv1.divcap(ns));
    return room;
}

bool limit(Call& c) {
    const std::int32_t l2 = c.l2;
    const CarrierSource& s = c.src;
    const float fac = c.fac;
    const auto stop = [&c](std::int32_t why) {
        c.iwhy = why;
        return false;
    };
    float divalo = 0;
    if (c.toReservoir()) {
        const std::int32_t nr = c.des.nr;
        c.space = freeSpace(c.des.acc);
        c.capRem2 = c.space / fac;
        const float room = storageRoom(nr, c.space, rs1.iressw(nr) != 3);
        if (s.kind != SourceKind::reservoirRight) {
            if (c.atSource(c.capRem2) < small) return stop(9);
            divalo = c.atSource(std::max(0.0f, room / fac));
            if (divalo < small) return stop(12);
            c.capRem1 = sourceRoom(c);
            divalo = std::min(divalo, c.capRem1);
            if (c.capRem1 < small) return stop(10);
            if (s.kind == SourceKind::diversionRight) {
                const float decree = dv4.dcrdiv(s.k);
                c.dcrRem1 = std::max(0.0f, std::min(c.pct * decree, decree - dv3.divd(s.k)));
                divalo = std::min(divalo, c.dcrRem1);
                if (c.dcrRem1 < small) return stop(11);
            }
        } else {
            if (c.atSource(c.capRem2) < small) return stop(13);
            divalo = std::max(0.0f, room / fac);
            if (c.atSource((rs1.volmax(nr) - rs1.cursto(nr)) / fac) < small) return stop(14);
            if (rs1.iressw(nr) != 3 && c.atSource((rs1.tarmax(nr) - rs1.cursto(nr)) / fac) < small) return stop(15);
            c.ritRem1 = rs1.ritrem(s.k);
            const float share = c.pct * c.ritRem1 / fac;
            divalo = c.atSource(std::min(divalo, share));
            if (share < small) return stop(16);
        }
    } else {
        const std::int32_t nd2 = c.des.nd2;
        c.capRem2 = std::max(0.0f, c.atSource(dv1.divcap(nd2) - dv1.divmon(nd2)));
        c.demand2 = c.atSource(sy2b.divreq(c.des.iuse));
        divalo = std::min(c.demand2, c.capRem2);
        if (c.capRem2 < small) return stop(17);
        c.capRem1 = sourceRoom(c);
        divalo = std::min(divalo, c.capRem1);
        if (s.kind == SourceKind::structure) {
            if (c.capRem1 < small) return stop(18);
            divalo = std::max(0.0f, divalo);
            if (divalo < small) return stop(19);
        } else {
            if (c.capRem1 < small) return stop(20);
            c.dcrRem2 = c.pct * dv4.dcrdiv(s.k) - dv3.divd(s.k);
            divalo = std::min(divalo, c.dcrRem2);
            if (divalo < small) return stop(21);
        }
    }
    const float before = divalo;
    setcarl(code, l2, c.loss, divalo);
    if (c.loss.ncarry > 0) c.capRem3 = divalo < before ? divalo : -1.0f / fac;
    if (divalo < small) return stop(22);
    c.divalo = std::max(0.0f, std::min(divalo, opr2.OprLimit(l2)));
    if (c.divalo < small) return stop(23);
    return true;
}

// What the river gives the rule at its source (c.availX), and the most it
// may take whatever its destination's returns (cap).  A lead rule of
// shared water finds the least flow below the source at its first turn of
// the pass and keeps it for the month; every rule of the lead then takes
// its share of that, and never more than the river gives now.  A rule
// whose lead has not yet found its flow finds -1 and takes nothing.
float available(Call& c) {
    const std::int32_t l2 = c.l2, m = opr2.iopsou(5, l2), mon = ind.mon;
    Arr1<float>& avtemp = sy4.avtemp;
    dnmfso(avtemp, c.src.iscd, c.ndns, c.imcdX);
    const float least = avtemp(c.imcdX);
    if (m <= 0) {
        c.availX = least;
        return 1.0e30f;
    }
    if (m == l2 && opr1.oprmax(m, mon) < -0.001f) opr1.oprmax(l2, mon) = least;
    const float share = c.pct * opr1.oprmax(m, mon);
    c.availX = std::min(share, least);
    return share;
}

// ---- the water -------------------------------------------------------------------------

// The operating loss comes back to the river: credited to the recharge
// plan the rule names, or by the return entries of the source structure,
// or, for a storage right that has none, at the source node in the step.
void returnLoss(Call& c) {
    const std::int32_t ipln = opr1.ireuse(c.l2), nloss = c.src.nloss, iscd = c.src.iscd;
    if (c.oprLosT <= small) return;
    // A recharge plan without return entries of its own returns along a
    // reservoir's: the destination, or the plan's own source reservoir.
    const std::int32_t nr = c.toReservoir() ? c.des.nr : ipln > 0 ? plancom.iplres(ipln) : 0;
    if (ipln > 0 && (plancom.iprf(ipln) != noPlanReturns || nr > 0)) {
        float seepage = 0;
        rtnsecrp(ipln, nr, ipln, c.oprLosT, 100.0f, seepage);
    } else if (nloss > 0) {
        const std::int32_t ipv = c.toReservoir() ? 2 : dv1.idvcod(nloss) / 10000;
        rtnxcu(code, c.oprLosT, 0, dv1.iusbeg(nloss), ipv, iscd, nloss);
    } else {
        addToRiver(iscd, c.oprLosT);
    }
}

void book(Call& c) {
    const std::int32_t l2 = c.l2, iscd = c.src.iscd;
    const CarrierSource& s = c.src;
    const CarrierDest& d = c.des;
    const float divact = c.divact, fac = c.fac;
    const float delivered = divact * c.loss.OprEffT;
    float stored = 0;
    if (c.toReservoir()) {
        stored = fac * delivered;
        storeCarried(d.nr, d.acc, stored, stored, c.space);
    } else {
        dv1.divusr(d.iuse) += delivered;
        sy2b.divreq(d.iuse) -= delivered;
        if (s.ns == d.nd2) dv1.divmon(d.nd2) += divact;
    }
    bookSource(s, divact, stored);
    const std::int32_t c1 = c.loss.ncar1;
    if (c1 <= 0 || dv1.idvsta(c1) != iscd) sy3.qdiv(qdCarried, iscd) += divact * c.loss.OprEff1;
    setqdivc(code, l2, c.loss, iscd, 0, divact, d.ipv);
    sy3.qdiv(qdRiverPriority, iscd) += divact;
    opr2.divo(l2) += divact;
    if (s.ns != d.nd2 && !c.toReservoir()) {
        sy3.qdiv(qdCarrierPriority, d.node) += delivered;
        // The destination's capacity holds what it receives.
        dv1.divmon(d.nd2) += delivered;
        if (dv2.irturn(d.iuse) == 4) sy3.qdiv(qdPriorityTmtn, iscd) += delivered;
    }
    if (s.kind == SourceKind::reservoirRight) c.ritRem2 = rs1.ritrem(s.k);
}

bool serve(Call& c, std::int32_t& ishort) {
    const std::int32_t l2 = c.l2;
    if (const RuleSwitch sw = ruleSwitch(l2); sw != RuleSwitch::on) {
        c.iwhy = 1;
        c.daily = sw == RuleSwitch::dayOff;
        return false;
    }
    setloss(code, l2, c.loss);
    c.shared = opr2.iopsou(5, l2) > 0;
    c.pct = 0.01f * opr1.OprPct(l2);
    if (!ends(c)) return false;
    const std::int32_t iscd = c.src.iscd;

    if (!riverAtSource(c.des, iscd, ishort)) {
        c.iwhy = 8;
        return false;
    }
    if (!limit(c)) return false;
    const float cap = available(c);

    CarrierTake t = carrierTake(c.des, iscd, c.ndns, code);
    t.delivered = c.loss.OprEffT;
    t.share = c.pct;
    t.cap = cap;
    c.icase = carry(t, c.divalo, c.availX, c.divact, ishort);
    if (c.divact <= 0) {
        c.iwhy = 23 + c.icase;
        return false;
    }
    c.oprLosT = c.divact * c.loss.OprLost;
    returnLoss(c);
    if (riverNegative(iscd, c.ndns, c.imcd)) negativeStop(c);
    book(c);
    return true;
}

}  // namespace

void divcarl(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    a.divact = 0;
    a.ishort = 0;
    if (ind.ichk == 4) logLine(" DivcarL; Entering");
    Call c;
    c.iw = iw;
    c.l2 = l2;
    c.fac = stepFac();
    const float unset = -1.0f / c.fac;
    c.availX = c.divCap1 = c.divCapX = c.capRem1 = c.capRem2 = c.capRem3 = c.dcrRem1 = c.dcrRem2 = c.demand1 =
        c.demand2 = c.divalo = unset;
    if (const std::int32_t ipln = opr1.ireuse(l2); ipln > 0 && plancom.iplntyp(ipln) != 8)
        problem(c, {"  DivcarL; Problem the plan type must be an 8",
                    io::formatl({"         for recharge, not the value specified = ", plancom.iplntyp(ipln)})});

    serve(c, a.ishort);
    a.divact = c.divact;
    if (c.src.iscd > 0) sy3.qdiv(qdRiverLoss, c.src.iscd) += c.oprLosT;
    checkDestination(c.des, code);
    if (detailWanted(100 + code, cid.corid(l2)))
        releaseDetail(a.ncallx, [&] { detailHeader(c); }, [&] { detailLine(c, c.divact > 0 ? "NA" : why(c)); });
    if (c.divact > small) dv2.ireopr = 1;
}

void divcarlReset() {
    for (std::int32_t k = 1; k <= ind.numopr; ++k)
        if (opr2.ityopr(k) == 45)
            for (std::int32_t m = 1; m <= 12; ++m) opr1.oprmax(k, m) = -1.0f;
}

}  // namespace tav
