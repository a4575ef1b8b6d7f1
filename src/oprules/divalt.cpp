/*
 * Diverts a right's water at another structure or a well while its own headgate still decides
 * whether it is in priority. The entry point resolves both places and their nodes, then hands over
 * to one routine that tests the limits in order, moves the water, checks the river and books the
 * amount. One record carries the findings of the call through all these steps to the report. The
 * flows and the running totals are shared program state, so what one call books lowers what the
 * next one finds. The river check comes before the bookings and stops the run on a shortage.
 */
#include "oprules/divalt.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/flowlist.h"
#include "oprules/relframe.h"
#include "river/deplete.h"
#include "river/dnmfso.h"
#include "river/rtnsec.h"
#include "river/takout.h"
#include "rights/getcall.h"
#include "rights/usedemand.h"

namespace tav {

namespace {

constexpr std::int32_t code = 39;  // the rule type: the code of the returns
constexpr std::int32_t wellPoint = 6;  // iopdes(3) of a well alternate point
constexpr std::string_view name = "DivAlt";

// The state of one call. imcd and imc2 stay -1 until the downstream searches from the headgate and
// the alternate point have run, so a report row with -1 there shows a call that ended earlier.
struct AltCall : ReleaseCall {
    std::int32_t lr = 0, nd = 0, iuse = 0, iplane = 2, iscd = 0, idcd = 0;
    std::int32_t nap = 0, iscd2 = 0;  // the alternate point and its node
    bool well = false;
    std::int32_t imcd = -1, imc2 = -1;
    float demand = 0, capRem1 = 0, ritRem1 = 0, avail1 = 0, pavail = 0, pavail2 = 0, divact = 0;
};

// ---- reports ---------------------------------------------------------------------------

void detailHeader(const AltCall& c) {
    io::writef(ind.nlog,
               "('  DivAlt (Type 39); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse Plan (Y/N) = ',a3)",
               {cid.corid(c.l2), io::Text<12>("Diversion"), io::Text<3>(opr2.intern(c.l2, 1) > 0 ? "Yes" : "No"),
                io::Text<3>("No")});
    logLine("  DivAlt       ID             iyr  mon  day   iw iter   nd  nAP  nd2  nw2 imcd imc2"
            "  Demand CapRem1 RitRem1  Avail1  Pavail Pavail2  DIVACT    iwhy cwhy");
    // The widths follow the row format of detailLine: 14, 1+12, 1+5, 1+4, nine of 5, seven of 8, 8
    // and 1+45. A column changed there has to change here and in the heading too.
    logLine(columnRule({{1, 14}, {1, 13}, {1, 6}, {1, 5}, {9, 5}, {7, 8}, {1, 8}, {1, 46}}));
}

void detailLine(const AltCall& c, std::int32_t ishort) {
    const float f = c.fac;
    io::writef(ind.nlog, "(a14,1x,a12,1x,i5,1x,a4,9i5,7f8.0,i8,1x,a45)",
               {io::Text<14>("  DivAlt_Out  "), c.iscd > 0 ? cid.cstaid(c.iscd) : io::Text<12>("NA"),
                sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, c.iw, ind.iter, c.nd, c.nap, 0,
                c.nd > 0 ? wel.idvwel(c.nd) : 0, c.imcd, c.imc2, c.demand * f, c.capRem1 * f, c.ritRem1 * f,
                c.avail1 * f, c.pavail * f, c.pavail2 * f, c.divact * f, ishort, io::Text<45>(c.cwhy)});
}

// The least flow at and below node `is`.
float least(std::int32_t is, std::int32_t& imcd) {
    imcd = is;
    dnmfso(sy2b.avail, is, sy2.ndnnod(is), imcd);
    return sy2b.avail(imcd);
}

// After the diversion no node it changed may be short: the chains below
// the headgate and the alternate point, and below every node a well
// alternate point depletes.
void check(const AltCall& c) {
    // A local node number takes the search results, so the limiting nodes kept in the call still
    // reach the error line unchanged.
    std::int32_t imcd = c.iscd2;
    float lowest = least(c.iscd, imcd);
    const float below = least(c.iscd2, imcd);
    lowest = std::min(lowest, below);
    // A well's depletion can reach nodes that lie on neither chain, so each of its entries is
    // searched as well. With nrtnw2 at 12 for this well and 15 for the next, entries 12 to 14 are
    // read.
    if (c.well)
        for (std::int32_t ir = wel.nrtnw2(c.nap); ir < wel.nrtnw2(c.nap + 1); ++ir)
            lowest = std::min(lowest, least(wel.irnstaw2(ir), imcd));
    // Rounding may leave a flow slightly below zero; only a shortage larger than small goes on to
    // the stop.
    if (lowest >= -small) return;
    const float f = c.fac;
    logLine(io::formatf("(6i8,f10.2,3i8,2f10.2)", {sy1.iyrmo(ind.mon), ind.mon, c.iw, sy2.nwrord(1, c.iw), c.l2,
                                                   c.iuse, c.demand * f, c.iscd, c.iscd, c.imcd, c.divact * f,
                                                   below * f}));
    logLine("  DivAlt: avail  ");
    flowList(sy2b.avail, false, f);
    logLine("  DivAlt: river  ");
    flowList(sy2b.river, false, f);
    stopSeeLog(name);
}

// The user of the right's structure that the right serves; an offset past
// the structure's users names none and stops.
std::int32_t userOf(const AltCall& c) {
    // The offset counts from 1 within the structure's block of users. If the block starts at 40
    // and the next structure's at 43, there are 3 users, and offset 2 gives user 41.
    const std::int32_t off = dv4.idivco(2, c.lr), users = dv1.iusbeg(c.nd + 1) - dv1.iusbeg(c.nd);
    if (off < 1 || off > users) {
        logBlock({io::formatl({"  DivAlt; Problem with operation right ", cid.corid(c.l2), " ", names.nameo(c.l2)}),
                  io::formatl({"          its right ", cid.cridid(c.lr), " names user ", off, " of structure ",
                               cid.cdivid(c.nd), ", which has ", users, " users"}),
                  "          Recommend you revise the water right (*.ddr) data"});
        stopSeeLog(name);
    }
    return dv1.iusbeg(c.nd) + off - 1;
}

// Steps 3 to 8; the amount diverted (0 when a check failed).
void serve(AltCall& c, std::int32_t& ishort) {
    const std::int32_t nd = c.nd;
    if (dv1.idvon(nd) == 0) {
        c.cwhy = "Destination Diversion is off";
        return;
    }
    // The lookup waits until the structure is known to be on, because a wrong offset ends the run.
    c.iuse = userOf(c);
    const std::int32_t iuse = c.iuse;
    c.demand = wel.idemtyp < 4 ? sy2b.divreq(iuse) : sy2b.divreqx(iuse);
    if (c.demand < small) {
        c.cwhy = "Destination Diversion Demand (Demand) is zero";
        return;
    }
    // nap indexes the well tables or the diversion tables depending on well, so the two must never
    // be mixed.
    c.capRem1 = c.well ? wel.divcapw(c.nap) - wel.divmonw(c.nap) : dv1.divcap(c.nap) - dv1.divmon(c.nap);
    if (c.capRem1 <= small) {
        c.cwhy = "Alternate Point Capacity (CapRem1) is zero";
        return;
    }
    c.ritRem1 = dv4.dcrdiv(c.lr) - dv3.divd(c.lr);
    if (c.ritRem1 <= small) {
        c.cwhy = "Remaining decree (RitRem1) is zero";
        return;
    }
    Arr1<float>& avtemp = sy4.avtemp;
    // The limits are read from a copy of the available flow; the river itself is first changed
    // after all the tests have passed.
    copyFlows(sy2b.avail, avtemp, ind.numsta);
    const bool mayBeShort = dv2.irturn(iuse) < 4;
    c.avail1 = avtemp(c.iscd);
    if (c.avail1 <= small) {
        if (mayBeShort) ishort = 1;
        c.cwhy = "Available flow at headgate (Avail) is zero";
        return;
    }
    c.imcd = c.iscd;
    dnmfso(avtemp, c.iscd, sy2.ndnnod(c.iscd), c.imcd);
    c.pavail = std::max(0.0f, avtemp(c.imcd));
    if (c.pavail <= small) {
        c.cwhy = "Available flow (Pavail) is zero";
        return;
    }
    if (avtemp(c.iscd2) <= small) {
        if (mayBeShort) ishort = 1;
        // This text and the one for pavail2 below end at 45 characters, the width of the report's
        // last column.
        c.cwhy = "Available flow at Alternate Point (Pavail2) i";
        return;
    }
    c.imc2 = c.iscd2;
    dnmfso(avtemp, c.iscd2, sy2.ndnnod(c.iscd2), c.imc2);
    c.pavail2 = std::max(0.0f, avtemp(c.imc2));
    if (c.pavail2 <= small) {
        c.cwhy = "Avail flow downstream of the destin. (Pavail2";
        return;
    }

    // With 10 left of the decree, a demand of 8, a capacity of 5 and flows of 20, 7 and 6 cfs, A
    // is 5 and the user is left short.
    const float A = std::max(0.0f, std::min({c.ritRem1, c.demand, c.capRem1, c.avail1, c.pavail, c.pavail2}));
    c.divact = A;
    if (A + small < c.demand) ishort = 1;
    if (c.well) {
        float dcur = 0;
        deplete(A, dcur, 0, c.nap);
    } else {
        takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, A, sy2.ndnnod(c.iscd2), c.iscd2, c.iplane);
    }
    std::int32_t ieff = 1;
    // The returns are worked out from the right's own structure and node, not from the alternate
    // point.
    rtnsec(code, A, 0, iuse, c.iplane, c.idcd, nd, ieff);
    sy2.qstern(nd) -= A;
    // This follows both the taking and the returns, so the check sees their combined effect on the
    // river.
    check(c);

    useDemand(nd, iuse, A);
    dv1.divusr(iuse) += A;
    // The decree is charged here and the capacity of the alternate point below; ritRem1 and
    // capRem1 of a later call are computed from these totals.
    dv3.divd(c.lr) += A;
    opr2.divo(c.l2) += A;
    if (c.well) {
        wel.divmonw(c.nap) += A;
        wel.pumpw(c.nap) += A;
        sy3.qdiv(qdWell, c.iscd2) += A;
    } else {
        dv1.divmon(c.nap) += A;
        sy3.qdiv(dv2.irturn(iuse) == 4 ? qdPriorityTmtn : qdRiverPriority, c.iscd2) += A;
    }
    if (c.iscd2 != c.idcd) {
        // Carried from the alternate point to the right's own structure.
        sy3.qdiv(qdCarried, c.iscd2) += A;
        sy3.qdiv(qdCarrierPriority, c.idcd) += A;
    }
}

}  // namespace

void divalt(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    AltCall c;
    releaseStart(c, iw, l2, {100 + code}, "");
    a.divact = 0;
    a.ishort = 0;
    c.demand = c.capRem1 = c.ritRem1 = c.avail1 = c.pavail = c.pavail2 = c.mark;
    c.lr = opr2.iopsou(1, l2);
    c.nd = dv4.idivco(1, c.lr);
    c.iscd = c.idcd = dv1.idvsta(c.nd);
    // Integer division keeps only the part above the last four digits: 20003 gives 2.
    c.iplane = dv1.idvcod(c.nd) / 10000;
    c.nap = opr2.iopdes(1, l2);
    c.well = opr2.iopdes(3, l2) == wellPoint;
    // This needs well to be set first, since the node comes from a different table for each kind
    // of point.
    c.iscd2 = c.well ? wel.idvstaw(c.nap) : dv1.idvsta(c.nap);

    switch (ruleSwitch(l2)) {
        case RuleSwitch::monthOff: c.cwhy = "Monthly switch Off"; break;
        case RuleSwitch::dayOff: c.cwhy = "Daily switch Off"; break;
        case RuleSwitch::on:
            serve(c, a.ishort);
            if (c.divact > small) dv2.ireopr = 1;
            // This also covers the early exits of serve: with a demand of 8 cfs and no capacity
            // left, divact is 0 and the user counts as short.
            if (c.divact + small < c.demand) a.ishort = 1;
            break;
    }
    a.divact = c.divact;
    if (c.detail) releaseDetail(a.ncallx, [&] { detailHeader(c); }, [&] { detailLine(c, a.ishort); });
    if (a.ishort > 0 && c.nd > 0) getcall(c.iscd2, callcom.icallo(c.iscd2));
}

}  // namespace tav
