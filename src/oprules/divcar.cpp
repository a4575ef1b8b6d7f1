#include "oprules/divcar.h"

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

constexpr std::int32_t code = 11;  // the rule type: the code of the checks and the returns

constexpr std::string_view detailRow = "(a12,i5,1x,a4,i5,1x,a12,11i8,15f8.0,2i8,1x,a48)";

// What one call found, for its booking, its report and its messages.  The
// flows are cfs; -1 / fac marks a value the call never reached (-1 in the
// report's acre-feet).
struct Call {
    std::int32_t iw = 0, l2 = 0;
    float fac = 1;
    CarrierSource src;
    CarrierDest des;
    std::int32_t ndns = 0, imcdX = 0, imcd = 0, icase = 0, iwhy = 0;
    bool daily = false;  // the switch that is off is the day's
    float OprLost = 0, OprEff1 = 1;
    float availX = -1, capact1 = -1, capRem1 = -1, capRem2 = -1, capRem3 = -1, ritRem1 = -1, ritRem2 = -1,
          dcrRem = -1, demand1 = -1, demand2 = -1, divalo = -1, oprLosT = 0, divact = 0;
    float space = 0;  // the accounts' free space before the call's storage, af

    bool toReservoir() const { return des.nr > 0; }
    // The amount at the source that stores x once the operating loss has
    // taken its part; a loss of all of it lets nothing through.
    float beforeLoss(float x) const { return OprEff1 > 0 ? x / OprEff1 : 0.0f; }
};

// ---- reports ---------------------------------------------------------------------------

std::string_view yesNo(bool b) { return b ? "Yes" : "No"; }

void detailHeader(const Call& c) {
    const std::int32_t l2 = c.l2;
    const bool plan = opr1.ireuse(l2) > 0;
    const std::string_view dest = opr2.iopdes(1, l2) > 0 ? "Diversion" : opr2.iopdes(1, l2) < 0 ? "Reservoir" : "NA";
    // A carrier is named, or the water goes through the source structure.
    const bool carrier = opr2.intern(l2, 1) != 0 || c.src.kind != SourceKind::reservoirRight;
    io::writef(ind.nlog,
               "('  DivCar (Type 11); Operation Right ID = ',a12,' Destination Type = ',a12,' Source Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' Plan (Y/N) = ',a3,' Plan Type = ',a12)",
               {cid.corid(l2), io::Text<12>(dest), io::Text<12>(sourceTypeText(c.src.kind)), io::Text<3>(yesNo(carrier)),
                io::Text<3>(yesNo(plan)), io::Text<12>(plan ? "Recharge" : "NA")});
    logLine(
        "  DivCar      iyr mon   day River ID        Iter      Iw  nwrord      l2      lr     NS1     Nd2   ipUse"
        "   imcdX   ndloc    iscd  AvailX OprLimt Capact1 CapRem1 CapRem2 CapRem3 RitRem1 RitRem2  DcrRem Demand1"
        " OprLosS Demand2 DivaloS OprLosT DIVACTX   icase    iwhy Comment");
    logLine(columnRule({{1, 12}, {3, 5}, {1, 13}, {28, 8}, {1, 49}}));
}

void detailLine(const Call& c, std::string_view cwhy) {
    const float f = c.fac;
    const std::int32_t l2 = c.l2, iscd = c.src.iscd;
    const io::Text<12> node = iscd >= 1 && iscd <= ind.numsta ? cid.cstaid(iscd) : io::Text<12>();
    io::writef(ind.nlog, detailRow,
               {io::Text<12>("DivCar"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, node, ind.iter, c.iw,
                sy2.nwrord(1, c.iw), l2, l2, c.src.NS1, opr2.iopdes(1, l2), opr1.ireuse(l2), c.imcdX, c.src.ndloc,
                iscd, c.availX * f, opr2.OprLimit(l2) * f, c.capact1 * f, c.capRem1 * f, c.capRem2 * f,
                c.capRem3 * f, c.ritRem1, c.ritRem2, c.dcrRem * f, c.demand1 * f, opr2.OprLoss(l2), c.demand2 * f,
                c.divalo * f, c.oprLosT * f, c.divact * f, c.icase, c.iwhy, io::Text<48>(cwhy)});
}

std::string_view why(const Call& c) { return c.iwhy == 1 && c.daily ? "Daily switch Off" : carrierWhy(c.iwhy); }

// A fatal problem: its lines in the log, the report's header and a line
// marked "Problem", then the stop.
[[noreturn]] void problem(const Call& c, std::initializer_list<std::string_view> lines) {
    for (std::string_view l : lines) logLine(l);
    detailHeader(c);
    detailLine(c, "Problem");
    stopSeeLog("Divcar");
}

[[noreturn]] void negativeStop(const Call& c) {
    const NegativeLines n = carrierNegativeLines(" DIVCAR; ", c.icase, c.iw, c.l2, c.des.iuse, c.src.iscd, c.imcdX,
                                                 c.imcd, c.divact, c.oprLosT, c.availX, c.fac);
    problem(c, {n.head, n.columns, n.rule, n.values});
}

// ---- the source and the destination ----------------------------------------------------

// Resolves the source and the destination: false when the call ends.
bool ends(Call& c) {
    const std::int32_t l2 = c.l2;
    c.src = carrierSource(l2, false);
    const CarrierSource& s = c.src;
    if (s.kind == SourceKind::reservoirRight) {
        if (s.iscd == 0) noSourceNode("Divcar", l2, s);
        if (opr2.intern(l2, 1) < 1)
            problem(c, {io::formatl({"  DivCar (Type 11); Problem with Operation Right ID = ", cid.corid(l2)}),
                        "         The source is a reservoir right but no carrier is",
                        "         specified. Recommend you add a carrier or use a ",
                        "         Standard reservoir storage right, not a type 11"});
        if (opr2.iopdes(1, l2) > 0) {
            const std::array<std::string, 5> t = storageToDiversion("DivCar (Type 11)", code, l2);
            problem(c, {t[0], t[1], t[2], t[3], t[4]});
        }
    } else {
        c.capact1 = dv1.divcap(s.ns);
    }
    c.ndns = sy2.ndnnod(s.iscd);
    c.iwhy = sourceWhy(s);
    if (c.iwhy != 0) return false;
    c.des = carrierDest(l2);
    c.iwhy = destinationWhy(c.des, 1.0f, code);
    if (!c.toReservoir()) {
        c.demand1 = sy2b.divreq(c.des.iuse);
        c.capRem2 = dv1.divcap(c.des.nd2) - dv1.divmon(c.des.nd2);
    }
    return c.iwhy == 0;
}

// ---- the limits ------------------------------------------------------------------------

// The most the source may take (c.divalo): false when a limit is zero.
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
        c.capRem1 = c.space / fac;
        const float room = storageRoom(nr, c.space, rs1.iressw(nr) != 3);
        if (s.kind != SourceKind::reservoirRight) {
            if (c.capRem1 < small) return stop(9);
            const float sourceRoom = dv1.divcap(s.ns) - dv1.divmon(s.ns);
            divalo = std::min(room / fac, sourceRoom);
            if (sourceRoom < small) return stop(10);
            if (s.kind == SourceKind::diversionRight) {
                c.dcrRem = dv4.dcrdiv(s.k) - dv3.divd(s.k);
                divalo = std::min(divalo, c.dcrRem);
                if (c.dcrRem < small) return stop(11);
            }
            // What is stored after the operating loss fills the room.
            divalo = c.beforeLoss(std::max(0.0f, divalo));
            if (divalo < small) return stop(12);
        } else {
            if (c.capRem1 < small) return stop(13);
            divalo = std::max(0.0f, room / fac);
            c.capRem2 = (rs1.volmax(nr) - rs1.cursto(nr)) / fac;
            if (c.capRem2 < small) return stop(14);
            if (rs1.iressw(nr) != 3 && (rs1.tarmax(nr) - rs1.cursto(nr)) / fac < small) return stop(15);
            c.ritRem1 = rs1.ritrem(s.k);
            if (c.ritRem1 < small) return stop(16);
            divalo = c.beforeLoss(std::min(divalo, c.ritRem1 / fac));
            if (c.OprEff1 <= 0) return stop(12);
        }
    } else {
        const std::int32_t nd2 = c.des.nd2;
        const float destRoom = dv1.divcap(nd2) - dv1.divmon(nd2);
        const float sourceRoom = dv1.divcap(s.ns) - dv1.divmon(s.ns);
        if (s.kind == SourceKind::structure) {
            divalo = std::min(sy2b.divreq(c.des.iuse), destRoom);
            if (destRoom < small) return stop(17);
            divalo = std::min(divalo, sourceRoom);
            if (sourceRoom < small) return stop(18);
            divalo = std::max(0.0f, divalo);
            if (divalo < small) return stop(19);
        } else {
            divalo = std::min({sy2b.divreq(c.des.iuse), destRoom, sourceRoom});
            if (sourceRoom < small) return stop(20);
            c.dcrRem = dv4.dcrdiv(s.k) - dv3.divd(s.k);
            divalo = std::max(0.0f, std::min(divalo, c.dcrRem));
            if (divalo < small) return stop(21);
        }
    }
    c.divalo = divalo;
    const float carriers = carrierRoom(l2);
    if (opr2.intern(l2, 1) > 0) c.capRem3 = carriers;
    c.divalo = std::min(c.divalo, carriers);
    if (c.divalo < small) return stop(22);
    c.divalo = std::max(0.0f, std::min(c.divalo, opr2.OprLimit(l2)));
    if (c.divalo < small) return stop(23);
    return true;
}

// ---- the water -------------------------------------------------------------------------

// The operating loss of a reservoir destination comes back to the river:
// credited to the recharge plan the rule names, or by the return entries
// of the source structure, or, for a storage right that has none, at the
// source node in the step.
void returnLoss(Call& c) {
    const std::int32_t ipln = opr1.ireuse(c.l2), nloss = c.src.nloss, iscd = c.src.iscd;
    if (c.oprLosT <= small) return;
    if (ipln > 0) {
        float seepage = 0;
        rtnsecrp(ipln, c.des.nr, ipln, c.oprLosT, 100.0f, seepage);
    } else if (nloss > 0) {
        rtnxcu(code, c.oprLosT, 0, dv1.iusbeg(nloss), dv1.idvcod(nloss) / 10000, iscd, nloss);
    } else {
        addToRiver(iscd, c.oprLosT);
    }
}

void book(Call& c) {
    const std::int32_t l2 = c.l2, iscd = c.src.iscd;
    const CarrierSource& s = c.src;
    const CarrierDest& d = c.des;
    const float divact = c.divact, fac = c.fac;
    float stored = 0;
    if (c.toReservoir()) {
        stored = c.OprEff1 * divact * fac;
        // The loss is shared over the accounts by the room each had when the
        // water came, so that the accounts' losses add up to the
        // reservoir's.
        const float lost = c.oprLosT * fac;
        for (std::int32_t n = d.acc.first; n < d.acc.first + d.acc.count; ++n)
            if (c.space > small) account.accr(qrCarrierLoss, n) += lost * (rs1.ownmax(n) - rs1.curown(n)) / c.space;
        storeCarried(d.nr, d.acc, stored, divact * fac, c.space);
        sy3.qres(qrCarrierLoss, d.nr) += lost;
    } else {
        dv1.divusr(d.iuse) += divact;
        sy2b.divreq(d.iuse) -= divact;
        if (s.ns == d.nd2) dv1.divmon(d.nd2) += divact;
    }
    bookSource(s, divact, stored);
    const std::int32_t c1 = opr2.intern(l2, 1);
    if ((c1 <= 0 && s.kind != SourceKind::reservoirRight) || (c1 > 0 && dv1.idvsta(c1) != iscd))
        sy3.qdiv(qdCarried, iscd) += divact;
    sy3.qdiv(qdRiverPriority, iscd) += divact;
    opr2.divo(l2) += divact;
    bookCarriers(l2, divact);
    if (s.ns != d.nd2 && !c.toReservoir()) {
        sy3.qdiv(qdCarrierPriority, d.node) += divact;
        dv1.divmon(d.nd2) += divact;
        if (dv2.irturn(d.iuse) == 4) sy3.qdiv(qdPriorityTmtn, iscd) += divact;
    }
    c.ritRem2 = s.kind == SourceKind::reservoirRight ? rs1.ritrem(s.k) : -1.0f;
    if (!c.toReservoir()) c.demand2 = sy2b.divreq(d.iuse);
}

// The call up to its booking; false when it ended early.
bool serve(Call& c, std::int32_t& ishort) {
    const std::int32_t l2 = c.l2;
    if (const RuleSwitch sw = ruleSwitch(l2); sw != RuleSwitch::on) {
        c.iwhy = 1;
        c.daily = sw == RuleSwitch::dayOff;
        return false;
    }
    if (!ends(c)) return false;
    const std::int32_t iscd = c.src.iscd;
    if (!riverAtSource(c.des, iscd, ishort)) {
        c.iwhy = 8;
        return false;
    }
    if (!limit(c)) return false;

    c.availX = carrierAvail(c.des, iscd, c.ndns, true, c.imcdX);
    CarrierTake t = carrierTake(c.des, iscd, c.ndns, code);
    c.icase = carry(t, c.divalo, c.availX, c.divact, ishort);
    if (c.divact <= 0) {
        c.iwhy = 23 + c.icase;
        return false;
    }
    if (c.toReservoir()) {
        c.oprLosT = c.OprLost * c.divact;
        returnLoss(c);
    }
    if (riverNegative(iscd, c.ndns, c.imcd)) negativeStop(c);
    book(c);
    return true;
}

}  // namespace

void divcar(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    a.divact = 0;
    a.ishort = 0;
    if (ind.ichk == 4) logLine(" Divcar; Entering");
    Call c;
    c.iw = iw;
    c.l2 = l2;
    c.fac = stepFac();
    const float unset = -1.0f / c.fac;
    c.availX = c.capact1 = c.capRem1 = c.capRem2 = c.capRem3 = c.dcrRem = c.demand1 = c.demand2 = c.divalo = unset;
    // A negative loss is none, and a loss cannot take more than all of it.
    c.OprLost = std::clamp(0.01f * opr2.OprLoss(l2), 0.0f, 1.0f);
    c.OprEff1 = 1.0f - c.OprLost;
    if (const std::int32_t ipln = opr1.ireuse(l2); ipln > 0 && plancom.iplntyp(ipln) != 8)
        problem(c, {" Divcar; Problem the plan type must be an 8",
                    io::formatl({"         for recharge, not the value specified = ", plancom.iplntyp(ipln)})});

    serve(c, a.ishort);
    a.divact = c.divact;
    checkDestination(c.des, code);
    if (detailWanted(100 + code, cid.corid(l2)))
        releaseDetail(a.ncallx, [&] { detailHeader(c); }, [&] { detailLine(c, c.divact > 0 ? "NA" : why(c)); });
}

}  // namespace tav
