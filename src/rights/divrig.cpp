#include "rights/divrig.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "input/rigsor.h"
#include "io/format.h"
#include "io/units.h"
#include "frame/downstream.h"
#include "river/accdiv.h"
#include "river/chekava.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/return.h"
#include "river/rtnmax.h"
#include "river/rtnsec.h"
#include "river/takout.h"
#include "rights/getcall.h"
#include "rights/handler.h"
#include "rights/usedemand.h"

namespace tav {

namespace {

constexpr std::int32_t chekavaCode = 24;  // "Divrig" in the check's name table
constexpr std::int32_t rtnsecCode = 5;    // a diversion right calls the returns

// Why a call diverted nothing, by iwhy.
constexpr std::array<std::string_view, 5> whyText = {
    "NA", "Diversion is off", "Demand or capacity is zero", "Available flow at diversion is zero",
    "Available downstream flow is zero"};

constexpr std::string_view detailRow = "(a12,i5,1x,a4,2i5,1x,a12,8i8,8f8.0,i5,1x,a45)";
constexpr std::string_view problemRow = "(i5,1x,a4,1x,a12,1x,6i5,20f10.2)";

// The share of a unit of unconsumed water of user iuse that comes back in
// this step at or above node imcd, summed in the order of the entries as
// rtnmax's work array sums it; false when a return's node is off the
// chain tables.  Nothing it reads changes in a run (the return and delay
// tables, the plan nodes and the tree are all laid before it starts), so
// it is kept by user for the last node asked.
bool returnShare(std::int32_t iuse, std::int32_t nb, std::int32_t ne, std::int32_t imcd, float& w) {
    const std::int32_t known = dv2.iwnode(iuse);
    if ((known == imcd || known == -imcd) && !checkingShortcuts()) {
        w = dv2.wshare(iuse);
        return known > 0;
    }
    float sum = 0.0f;
    bool found = true;
    for (std::int32_t ir = nb; ir <= ne; ++ir) {
        const std::int32_t irn = dv2.irnsta(ir);
        if (irn < 1 || irn > sy2.nchain) {
            found = false;
            break;
        }
        if (plancom.iplnod(irn) != 0) continue;
        if (onChainOf(irn, imcd)) sum -= -firstReturn(ir);
    }
    if (checkingShortcuts() && (known == imcd || known == -imcd) &&
        ((known > 0) != found || (found && std::bit_cast<std::uint32_t>(sum) !=
                                               std::bit_cast<std::uint32_t>(dv2.wshare(iuse)))))
        shortcutFault("divrig: the kept return share of user " + std::to_string(iuse) + " differs");
    dv2.iwnode(iuse) = found ? imcd : -imcd;
    dv2.wshare(iuse) = sum;
    w = sum;
    return found;
}

// The part of a unit diverted that the user does not consume, by the
// efficiency rtnmax uses: the average, or the maximum under ieffmax 1
// (not for a carrier).
float unconsumed(const DivCall& c) {
    std::int32_t ieff2 = c.ieff;
    if (dv2.irturn(c.iuse) == 3) ieff2 = 0;
    const std::int32_t ieffmax = effmaxc.ieffmax;
    const bool average = ieffmax <= 0 || ieffmax == 2 || ieff2 == 0;
    return average ? 1.0f - 0.01f * dv3.diveff(ind.mon, c.iuse) : 1.0f - 0.01f * effmaxc.effmax(c.iuse);
}

// Whether rtnmax bounds a diversion at the limiting node imcd (below a
// headgate that has water) by its flow over div: the share x of a unit of
// unconsumed water that comes back above it, by the return fraction cf,
// keeps cf x away from 1 by more than the tolerance; div = 1 - cf x, both
// worked with rtnmax's own operations.
bool dryLimit(const DivCall& c, std::int32_t nb, std::int32_t ne, float cf, float& div) {
    if (sy2.ntree == 0) return false;
    float w = 0.0f;
    if (!returnShare(c.iuse, nb, ne, c.imcd, w)) return false;
    const float x = cf * w;
    div = 1.0f - x;
    return std::fabs(x - 1.0f) > small;
}

// Whether flow a at a limiting node that bounds a diversion by a / div
// (dryLimit) leaves nothing to take: the least bound of the chain, never
// below 0, is then below the tolerance too.  A dry node bounds it at 0;
// a node with a trace of water less than the tolerance, at its bound.
bool nothingLeft(float a, float div) { return a == 0.0f || (a > 0.0f && a < small && a / div < small); }

// Whether k was worked for headgate iscd, user iuse and return fraction cf.
bool keptFor(const LimitNode& k, std::int32_t iscd, std::int32_t iuse, float cf) {
    return k.iscd == iscd && k.iuse == iuse && std::bit_cast<std::uint32_t>(k.cf) == std::bit_cast<std::uint32_t>(cf);
}

// Whether k's node, worked for the right, still leaves it nothing.
bool leavesNothing(const LimitNode& k) { return k.dry && nothingLeft(sy2b.avail(k.node), k.div); }

// Whether a call gets past the gates of demand, decree and capacity: the
// user's demand, the right's decree and the structure's capacity left.
bool gatesOpen(float demand, float decree, float room) {
    return !(demand < small || decree <= small || room <= small);
}

// Whether the node that limited the right at its last call (on the
// headgate's chain) still leaves it nothing (nothingLeft by its dryLimit):
// the chain's least flow is then below the tolerance and its limit by the
// returns too, whichever node is the least, so the right gets nothing.
// Sets c.imcd to that node.  All but the flow is kept by right for the
// headgate, the user and the return fraction it was worked for: the tree
// and the return tables do not change in a run.
bool stillDry(DivCall& c, std::int32_t nb, std::int32_t ne) {
    LimitNode& k = *c.limit;
    const std::int32_t m = k.node;
    const float cf = unconsumed(c);
    const bool kept = keptFor(k, c.iscd, c.iuse, cf);
    if (!kept || checkingShortcuts()) {
        c.imcd = m;
        float div = 0.0f;
        const bool dry = m >= 1 && m <= sy2.nchain && sy2.ntree != 0 && onChainOf(c.iscd, m) &&
                         dryLimit(c, nb, ne, cf, div);
        if (kept && (dry != k.dry || (dry && std::bit_cast<std::uint32_t>(div) !=
                                                 std::bit_cast<std::uint32_t>(k.div))))
            shortcutFault("divrig: the kept dry limit of right " + std::to_string(c.ndr) + " differs");
        k.iscd = c.iscd;
        k.iuse = c.iuse;
        k.cf = cf;
        k.div = div;
        k.dry = dry;
    }
    if (!leavesNothing(k)) return false;
    c.imcd = m;
    return true;
}

// ---- reports -----------------------------------------------------------------------

void detailHeader(const DivCall& c) {
    io::writef(ind.nlog,
               "('  DivRig; Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse Plan (Y/N) = ',a3,' Release Type = ',a12,' Called by Replace = ',a3)",
               {cid.cridid(c.l2), io::Text<12>("Diversion"), io::Text<3>("No"), io::Text<3>("No"),
                io::Text<12>("Diversion"), io::Text<3>("No")});
    logLine(
        "  Divrig_X    iyr  mon  Day Iter Source ID          Iw  nwrord      l2      nr  irsord      nd    iuse"
        "    imcd divreqx   avail  currtn  divcap  divmon    divd  pavail  divact iwhy cwhy");
    logLine(columnRule({{1, 12}, {4, 5}, {1, 13}, {16, 8}, {1, 5}, {1, 46}}));
}

void detailLine(const DivCall& c, std::string_view cwhy) {
    const float f = c.fac;
    const std::int32_t nr = sy2b.irsord(1, c.iscd), active = sy2b.irsord(2, c.iscd);
    io::writef(ind.nlog, detailRow,
               {"  Divrig Out", sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, ind.iter, cid.cridid(c.l2),
                c.iw, sy2.nwrord(1, c.iw), c.l2, nr, active, c.nd, c.iuse, c.imcd, c.demand * f, c.avail0 * f,
                sy3.currtn(c.iscd) * f, dv1.divcap(c.nd) * f, dv1.divmon(c.nd) * f, dv3.divd(c.l2) * f,
                c.pavail * f, c.divact * f, c.iwhy, io::Text<45>(cwhy)});
    if (active != 0)
        io::writef(ind.nlog, "('  Divrig; QRES ',a12,16f7.1)", {cid.cresid(nr), sy3.qres.seq1(1, 16, nr)});
}

// A trace line of the chosen node, in af of the step.
void trace(const DivCall& c, std::string_view what, float cfs) {
    if (c.trace) io::writel(ind.nlog, {what, cfs * c.fac});
}

void traceStart(const DivCall& c) {
    logLine(std::string(80, '_'));
    logLine("  Divrig;     iyr     mon    iuse  iopout    iscd idemtyp  irturn");
    io::writef(ind.nlog, "(9x,i8,4x,a4,5i8)",
               {ind.iyr, charx.xmonam(ind.mon), c.iuse, ind.iopout, c.iscd, wel.idemtyp, dv2.irturn(c.iuse)});
}

// Booking would leave a node below the headgate dry beyond the tolerance:
// the limits and the returns disagree, and the run cannot go on.
[[noreturn]] void negativeStop(const DivCall& c) {
    const float f = c.fac;
    io::writel(ind.nlog, {"  DivRig; Problem negative avail for Icase = ", c.icase});
    logLine("  IYR  MON ID              IW   L2 IUSE iscd imcd ieff2   DIVREQ   DivAct1   DivMore    DivAct     Avail");
    logLine(columnRule({{1, 5}, {1, 5}, {1, 13}, {6, 5}, {5, 10}}));
    io::writef(ind.nlog, problemRow,
               {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), (*c.ways->ids)(c.l2), c.iw, c.l2, c.iuse, c.iscd,
                c.imcd, c.ieff, c.demand * f, c.divact1 * f, c.divmore * f, c.divact * f, sy2b.avail(c.imcd) * f});
    c.ways->header(c);
    c.ways->line(c, "Problem");
    stopSeeLog("Divrig");
}

// ---- the water -----------------------------------------------------------------------

// Takes x out at the headgate and below, then returns what the user does
// not consume.
void divert(DivCall& c, float x) {
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, x, c.ndns, c.iscd, c.ipv);
    rtnsec(rtnsecCode, x, 0, c.iuse, c.ipv, c.iscd, c.nd, c.ieff);
}

// The user, the structure, the right, the node and, under demand types 4
// and 5, a well tied to the structure, which now has less to make up.
void book(const DivCall& c) {
    const float divact = c.divact;
    const std::int32_t nd = c.nd, iuse = c.iuse;
    useDemand(nd, iuse, divact);
    dv1.divusr(iuse) += divact;
    dv1.divmon(nd) += divact;
    dv3.divd(c.ndr) += divact;
    sy3.qdiv(dv2.irturn(iuse) == 4 ? qdPriorityTmtn : qdRiverPriority, c.iscd) += divact;
}

// The limits and the diversion.  Returns false when the call ended at a
// gate before its limits were worked out (off, nothing wanted or allowed,
// a dry headgate): such a call is short only for a dry headgate of a
// structure that is not transmountain.
//
// A call that gets past the gates while the node that limited the right
// last is still dry (stillDry) ends at once as short by the river
// downstream, as the full work would end it: nothing diverted, the limit
// 0.  Not with detail or trace output, which show the least node and the
// steps.  The checking build does the full work and sets dry instead.
bool serveFull(DivCall& c, std::int32_t& ishort, bool& dry) {
    const std::int32_t nd = c.nd, iuse = c.iuse, iscd = c.iscd;
    const DivWays& w = *c.ways;
    if (dv1.idvon(nd) == 0) {
        c.iwhy = w.off;
        return false;
    }
    c.demand = wel.idemtyp <= 3 ? sy2b.divreq(iuse) : sy2b.divreqx(iuse);
    c.divalo = c.demand;
    if (c.trace) traceStart(c);
    const float decree = dv4.dcrdiv(c.ndr) - dv3.divd(c.ndr);
    const float room = dv1.divcap(nd) - dv1.divmon(nd);
    if (!gatesOpen(c.divalo, decree, room)) {
        c.iwhy = c.divalo < small ? w.demand : decree <= small ? w.decree : w.capacity;
        return false;
    }

    // The river as it stands: no work copy is needed before the limits
    // (rtnmax makes its own).
    const Arr1<float>& avail = sy2b.avail;
    const std::int32_t irturn = dv2.irturn(iuse);
    if (avail(iscd) <= small) {
        if (irturn <= 3) ishort = 1;
        c.iwhy = w.dry;
        c.least = -1;  // no more than the headgate's flow
        return false;
    }

    c.divalo = std::max(0.0f, std::min({c.divalo, decree, room}));
    trace(c, " Divrig; Step 4 divalo = ", c.divalo);
    const std::int32_t nb = dv2.nrtn(iuse), ne = dv2.nrtn(iuse + 1) - 1;
    if (irturn != 4 && !c.detail && !c.trace && stillDry(c, nb, ne)) {
        if (!checkingShortcuts()) {
            c.icase = 4;
            c.pavail = 0.0f;
            c.divact1 = 0.0f;
            c.iwhy = w.downstream;
            c.least = -1;
            return true;
        }
        dry = true;
        c.imcd = -1;
    }
    c.ipv = dv1.idvcod(nd) / 10000;
    dnmfso(avail, iscd, c.ndns, c.imcd);
    c.pavail = avail(c.imcd);
    if (c.trace)
        io::writel(ind.nlog, {" Divrig; Step 5a pavail = ", c.pavail * c.fac, " qtribu = ", sy2.qtribu(iscd) * c.fac,
                              " qstern ", sy2.qstern(nd) * c.fac});
    if (irturn == 4) c.pavail = std::min(c.pavail, sy2.qstern(nd));
    c.pavail = std::max(c.pavail, 0.0f);
    trace(c, " Divrig; Step 5b pavail = ", c.pavail);

    if (irturn == 4) {
        // Transmountain: no returns to raise it, only the river it found.
        c.icase = 1;
        c.divact = std::max(0.0f, std::min(c.pavail, c.divalo));
        rtnsec(rtnsecCode, c.divact, 0, iuse, c.ipv, iscd, nd, c.ieff);
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.divact, c.ndns, iscd, c.ipv);
        sy2.qstern(nd) -= c.divact;
    } else if (c.divalo <= c.pavail) {
        c.icase = 2;
        c.divact = c.divalo;
        divert(c, c.divact);
        trace(c, " Divrig; Step 6b divact = ", c.divact);
    } else {
        // Limited downstream: the structure's own returns that come back
        // above the limiting node in this step let it take more.  Where
        // that node has less than the tolerance they may not: unless they
        // make up nearly all of the water there, its bound is below the
        // tolerance (nothingLeft), so the structure gets nothing (what the
        // river then allows shows in the detail and trace lines alone).
        float div = 0.0f;
        const bool none = !c.detail && !c.trace && avail(c.imcd) < small &&
                          dryLimit(c, nb, ne, unconsumed(c), div) && nothingLeft(avail(c.imcd), div);
        if (none && !checkingShortcuts()) {
            c.pavail = 0.0f;
        } else {
            rtnmax(1, iuse, nb, ne, iscd, c.ndns, small, c.pavail, c.ieff);
            if (none && !(c.pavail < small))
                shortcutFault("divrig: right " + std::to_string(c.ndr) + " found left nothing was not");
        }
        if (w.seasonal) trace(c, " Divrig; Step 6c pavail = ", c.pavail);
        if (c.divalo <= c.pavail) {
            c.icase = 3;
            c.divact = c.divalo;
            divert(c, c.divact);
            trace(c, " Divrig; Step 6d divact = ", c.divact);
        } else {
            c.icase = 4;
            c.divact1 = c.pavail;
            if (c.pavail < small) {
                c.iwhy = w.downstream;
                c.least = c.imcd;
                return true;
            }
            c.divact = c.pavail;
            divert(c, c.divact);
            if (w.seasonal) trace(c, " Divrig; Step 6e divact = ", c.divact);
            if (effmaxc.ieffmax == 1) {
                // Variable efficiency: water still left below may be taken
                // again, counted as coming back but for what the structure
                // would still consume or put into its soil (none once its
                // requirement is met and its soil is full, or it has none).
                c.icase = 5;
                dnmfso(sy2b.avail, iscd, c.ndns, c.imcd);
                trace(c, " Divrig; Step 6f-1 avail = ", sy2b.avail(c.imcd));
                if (sy2b.avail(c.imcd) > small) {
                    const float kept = extraUse(nd, iuse, c.ieff, newcu.icuapp != 0);
                    rtnmaxf(1.0f - kept, nb, ne, iscd, c.ndns, small, c.pavail);
                    trace(c, " Divrig; Step 6f-2 pavail = ", c.pavail);
                    c.divmore = std::min(c.divalo - c.divact, c.pavail);
                    c.pavail = std::max(c.divmore, 0.0f);
                    trace(c, " Divrig; Step 6f-3 pavail = ", c.pavail);
                    if (c.pavail > small) {
                        divert(c, c.pavail);
                        c.divact += c.pavail;
                    }
                    trace(c, " Divrig; Step 6f-4 divact = ", c.divact);
                }
            }
            if (irturn <= 3 && c.divalo > c.divact + small) ishort = 1;
        }
    }

    dnmfso(sy2b.avail, iscd, c.ndns, c.imcd);
    c.least = c.imcd;
    if (sy2b.avail(c.imcd) <= -small) negativeStop(c);
    book(c);
    trace(c, " Divrig; Step 8 avail = ", sy2b.avail(iscd));
    return true;
}

// serveFull, and where it found the right's river still dry it checks,
// in the checking build, that the call ended as the shortcut ends it.
// Remembers the least node for the next call.
bool serve(DivCall& c, std::int32_t& ishort) {
    bool dry = false;
    const bool limited = serveFull(c, ishort, dry);
    if (dry && (!limited || c.icase != 4 || c.iwhy != c.ways->downstream || c.divact != 0.0f ||
                !(c.pavail < small) || ishort != 0))
        shortcutFault("divrig: right " + std::to_string(c.ndr) + " found still dry was not");
    LimitNode& k = *c.limit;
    if (c.imcd > 0 && c.imcd != k.node) k = LimitNode{.node = c.imcd};
    return limited;
}

// The right's own gates, reasons and report.
const DivWays rightWays = {.off = 1,
                           .demand = 2,
                           .decree = 2,
                           .capacity = 2,
                           .dry = 3,
                           .downstream = 4,
                           .why = whyText,
                           .ichk = 203,
                           .ids = &cid.cridid,
                           .header = &detailHeader,
                           .line = &detailLine,
                           .entry = nullptr,
                           .seasonal = false};

}  // namespace

void divrig(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    if (ind.ichk == 4) logLine(" DivRig; Entering");
    // In the walk the right's entry of the list carries what the right's
    // own tables would give.
    if (sy2.nwrdon != 0 && iw >= 1 && iw <= ind.ntorig && sy2.nwrord(1, iw) == rightDiversion &&
        sy2.nwrord(2, iw) == l2 && sy2.nwrdiv(iw).nd != 0) {
        Sy2::WalkDiv& r = sy2.nwrdiv(iw);
        divrigWith(iw, l2,
                   {.ndr = l2,
                    .nd = r.nd,
                    .shut = 0,
                    .shutWhy = {},
                    .iuse = r.iuse,
                    .iscd = r.iscd,
                    .ndns = r.ndns,
                    .limit = &r.limit},
                   rightWays, a);
        return;
    }
    divrigWith(iw, l2, {.ndr = l2, .nd = dv4.idivco(1, l2), .shut = 0, .shutWhy = {}}, rightWays, a);
}

void divrigGates(Sy2::WalkDiv& r) {
    DivCall c;
    c.iuse = r.iuse;
    r.decree = dv4.dcrdiv(r.l2);
    r.cap = dv1.divcap(r.nd);
    r.cf = unconsumed(c);
    r.open = dv1.idvon(r.nd) != 0 && dv2.irturn(r.iuse) != 4 ? 1 : 0;
}

bool divrigIdle(std::int32_t iw) {
    const Sy2::WalkDiv& r = sy2.nwrdiv(iw);
    if (checkingShortcuts() && r.nd != 0) {
        Sy2::WalkDiv fresh = r;
        divrigGates(fresh);
        if (fresh.decree != r.decree || fresh.cap != r.cap ||
            std::bit_cast<std::uint32_t>(fresh.cf) != std::bit_cast<std::uint32_t>(r.cf) || fresh.open != r.open)
            shortcutFault("divrig: the gates of diversion right " + std::to_string(r.l2) + " changed in the step");
    }
    if (r.nd == 0 || r.on == 0 || r.open == 0) return false;
    // stillDry's test of the limiting node, as it was last worked for the
    // right, then serveFull's gates as it tests them.
    if (!keptFor(r.limit, r.iscd, r.iuse, r.cf) || !leavesNothing(r.limit)) return false;
    const float demand = wel.idemtyp <= 3 ? sy2b.divreq(r.iuse) : sy2b.divreqx(r.iuse);
    return gatesOpen(demand, r.decree - dv3.divd(r.l2), r.cap - dv1.divmon(r.nd)) && sy2b.avail(r.iscd) > small;
}

void divrigIdleCall(std::int32_t iw) {
    const std::int32_t iscd = sy2.nwrdiv(iw).iscd;
    getcallKnown(iscd, -1, callcom.icallo(iscd));
}

void divrigWith(std::int32_t iw, std::int32_t l2, const DivServe& s, const DivWays& w, HandlerArgs& a) {
    std::int32_t& ishort = a.ishort;
    float& divact = a.divact;
    DivCall c;
    c.iw = iw;
    c.l2 = l2;
    c.ndr = s.ndr;
    c.ways = &w;
    c.limit = s.limit != nullptr ? s.limit : &dv4.ilimnd(s.ndr);
    c.fac = stepFac();
    divact = 0;
    ishort = 0;
    chekavaEntry(chekavaCode, ind.numsta, sy2b.avail);

    c.nd = s.nd;
    if (s.iscd > 0) {
        c.iuse = s.iuse;
        c.iscd = s.iscd;
        c.ndns = s.ndns;
    }
    if (s.iscd <= 0 || checkingShortcuts()) {
        const std::int32_t iuse = dv1.iusbeg(c.nd) + dv4.idivco(2, s.ndr) - 1;
        const std::int32_t iscd = dv1.idvsta(dv4.idivco(1, s.ndr));
        const std::int32_t ndns = sy2.ndnnod(iscd);
        if (s.iscd > 0 && (c.nd != dv4.idivco(1, s.ndr) || c.iuse != iuse || c.iscd != iscd || c.ndns != ndns))
            shortcutFault("divrig: the walk's record of diversion right " + std::to_string(s.ndr) +
                          " differs from its tables");
        c.iuse = iuse;
        c.iscd = iscd;
        c.ndns = ndns;
    }
    c.avail0 = sy2b.avail(c.iscd);
    c.trace = traceWanted(c.iscd);
    c.detail = detailWanted(w.ichk, (*w.ids)(l2));
    // What the river allows, until worked out: shown by the detail lines
    // alone.
    if (c.detail) c.pavail = -1.0f / c.fac;
    if (c.detail && w.entry != nullptr) {
        if (a.ncallx == 0) w.header(c);
        w.entry(c);
    }
    c.iwhy = s.shut;
    const bool limited = s.shut == 0 && serve(c, ishort);
    divact = c.divact;
    a.spent = s.shut == 0 && (c.iwhy == w.off || c.iwhy == w.demand || c.iwhy == w.decree || c.iwhy == w.capacity)
                  ? 1
                  : 0;

    if (c.detail) {
        if (a.ncallx == 0 && w.entry == nullptr) w.header(c);
        ++a.ncallx;
        w.line(c, s.shut != 0 ? s.shutWhy : w.why[std::size_t(c.iwhy)]);
    }
    if (divact > small) dv2.ireopr = 1;
    if (limited && c.divalo > divact + small) ishort = 1;
    if (c.trace) {
        logLine(" Divrig_4;   l2  divalo  divact  ishort");
        io::writef(ind.nlog, "(10x,i5,2f8.2,i8)", {l2, c.divalo, divact, ishort});
    }
    const std::int32_t nd = c.nd;
    if (divact > small && divownc.ndowner(nd + 1) - divownc.ndowner(nd) > 1)
        accdiv(ind.nlog, nd, divact, divownc.ndowner, divownc.pctown, divownc.divown, c.fac, ind.iopout, c.iscd,
               sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), divownc.cdivown);
    if (ishort > 0 && nd > 0) getcallKnown(c.iscd, c.least, callcom.icallo(c.iscd));
}

}  // namespace tav
