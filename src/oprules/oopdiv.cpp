/*
 * Lets a diversion or reservoir take river water against a senior storage right's remaining fill.
 * oopdiv runs three steps in order on one OopCall: sources reads the switches, rights, destination
 * and take-out node, amount finds the least of the limits, and operate takes the water and updates
 * rights, demands, storage, plan and carrier totals. Each of the first two returns false to end
 * the call with nothing taken, and operate depends on the fields both have filled. The detail row,
 * the shortage flag and the closing chekava follow in either case. The river, right and account
 * totals are shared with the other rules.
 */
#include "oprules/oopdiv.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/carrier.h"
#include "oprules/relframe.h"
#include "oprules/setloss.h"
#include "river/accou.h"
#include "river/chekava.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/rtnmax.h"
#include "river/rtnsec.h"
#include "river/takout.h"
#include "rights/usedemand.h"

namespace tav {

namespace {

constexpr std::int32_t code = 38;         // the rule type: the code of the returns
constexpr std::int32_t checkCode = 23;    // "OopDiv" in the check's name table
constexpr std::int32_t accouCode = 0;     // accou: the split by the accounts' capacities
constexpr float tiny = 0.0001f;           // cfs: the flow that counts as none
constexpr std::string_view name = "OopDiv";
constexpr std::string_view detailRow = "(a12,i5,1x,a4,i5,1x,a12,9i8,18f8.0,i8,2x,a48)";

// Volumes (space, ritPapS, ritPapD) are kept in af and the other amounts as flows; detailLine
// multiplies the flows by fac, so a row shows af throughout.
struct OopCall : ReleaseCall {
    std::int32_t lrS = 0, nrS = 0, lrD = 0;
    CarrierDest des;
    std::int32_t take = 0, ndns = 0, ncnode = 0, imcdX = 0, ieff = 1;
    float space = 0;   // the destination accounts' free space, af
    float ritPapS = 0, ritPapD = 0;  // af
    float divaloS = 0, divaloD = 0, divreqX2 = 0, availX = 0, pavail = 0, limit = 0, divact = 0;

    bool toReservoir() const { return des.nr > 0; }
};

// ---- reports ---------------------------------------------------------------------------

std::string_view yesNo(bool b) { return b ? "Yes" : "No "; }

void detailHeader(const OopCall& c) {
    const std::int32_t l2 = c.l2;
    const std::int32_t des = opr2.iopdes(1, l2);
    io::writef(ind.nlog,
               "('  OopDiv (Type 38); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse Plan (Y/N) = ',a3,' Admin # = ',f15.5)",
               {cid.corid(l2), io::Text<12>(des > 0 ? "Diversion" : des < 0 ? "Reservoir" : "NA"),
                io::Text<3>(yesNo(opr2.intern(l2, 1) > 0)), io::Text<3>(yesNo(opr1.ireuse(l2) > 0)),
                right.roprnk(l2)});
    logLine(io::formatf("(a12,a5,1x,a4,a5,1x,a12,9a8,18a8,a8,2x,a)",
                        {"", "iyr", "mon", "day", io::Text<12>("Source ID"), "Iter", "Iw", "nwrord", "l2", "lrS",
                         "nDes", "nDesX", "iuseDX", "imcdX", "divreqX2", "availX", "divaloS", "divaloD", "dcrdiv2",
                         "divCU", "RitPapS", "RitPapD", "pavail", "culimit", "oprmax1", "pfail1", "divCarry",
                         "divact", "dcrdiv1", "PdemX", "divOprX", "divact", "iwhy", "Comment"}));
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {28, 8}, {1, 50}}));
}

// One detail row; the columns the rule has no use for show -1.
void detailLine(const OopCall& c, std::string_view label) {
    const float f = c.fac, unused = -1;
    const std::int32_t l2 = c.l2;
    const io::Text<12> source = c.nrS > 0 ? cid.cresid(c.nrS) : io::Text<12>("NA");
    const std::int32_t desX = c.toReservoir() ? c.des.nr : c.des.nd2;
    const std::int32_t user = c.toReservoir() ? c.des.acc.first : c.des.iuse;
    const float carry = opr2.intern(l2, 1) > 0 ? carrierRoom(l2) * f : unused;
    const std::int32_t ip = opr1.ireuse(l2);
    io::writef(ind.nlog, detailRow,
               {io::Text<12>(label), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, source, ind.iter, c.iw,
                sy2.nwrord(1, c.iw), l2, c.lrS, opr2.iopdes(1, l2), desX, user, c.imcdX, c.divreqX2 * f,
                c.availX * f, c.divaloS * f, c.divaloD * f, unused, unused, c.ritPapS, c.ritPapD, c.pavail * f,
                100.0f, unused, unused, carry, c.divact * f, unused, ip > 0 ? plancom.pdem(ip) * f : unused,
                unused, c.divact * f, c.iwhy, io::Text<48>(c.cwhy)});
}

void negativeTable(const OopCall& c, std::string_view label, std::int32_t imcd) {
    const float f = c.fac;
    logLine("  OopDiv_0 Problem negative avail");
    logLine(io::formatf("(a12,2a5,8a8,3a10)", {"", "iyr", "mon", "Iw", "nwrord", "l2", "lrS", "nDes", "iuseD",
                                                "isDes", "imcd", "divreqx", "divact", "avail"}));
    logLine(columnRule({{1, 12}, {2, 5}, {8, 8}, {3, 10}}));
    io::writef(ind.nlog, "(a12,2i5,8i8,3f10.2)",
               {io::Text<12>(label), sy1.iyrmo(ind.mon), ind.mon, c.iw, sy2.nwrord(1, c.iw), c.l2, c.lrS,
                opr2.iopdes(1, c.l2), c.des.iuse, c.take, imcd, c.divreqX2 * f, c.divact * f, sy2b.avail(imcd) * f});
}

// ---- the call --------------------------------------------------------------------------

float least(std::int32_t is, std::int32_t n, std::int32_t& imcd) {
    // The search starts at is itself, so whatever the caller had in imcd is overwritten;
    // afterwards imcd marks the node whose avail is returned.
    imcd = is;
    dnmfso(sy2b.avail, is, n, imcd);
    return sy2b.avail(imcd);
}

// Steps 2 to 5: the switches, the two sources and the destination; false
// on an exit.
bool sources(OopCall& c) {
    const std::int32_t l2 = c.l2;
    switch (ruleSwitch(l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly Switch is Off"); return false;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
        case RuleSwitch::on: break;
    }
    c.lrS = opr2.iopsou(1, l2);
    c.nrS = rs1.irsres(1, c.lrS);
    if (rs1.iressw(c.nrS) == 0) {
        c.because(2, "Source Reservoir is Off");
        return false;
    }
    c.ritPapS = rs1.ritrem(c.lrS);
    c.des = carrierDest(l2);
    if (!c.toReservoir()) {
        c.lrD = opr2.iopsou(3, l2);
        if (dv4.idvron(c.lrD) == 0) {
            c.because(3, "Source 2 (Div Destination Right) is Off");
            return false;
        }
    } else {
        // What the destination's own storage right may still store.
        c.lrD = -opr2.iopsou(3, l2);
        // A storage right is named by a negative number: iopsou(3) -7 has just become lrD 7.
        // ritPapD stays 0 for a diversion.
        c.ritPapD = rs1.ritrem(c.lrD);
        if (rs1.irsrsw(c.lrD) == 0) {
            c.because(4, "Source 2 (Res Destination Right) is Off");
            return false;
        }
    }
    if (!c.toReservoir()) {
        const std::int32_t nd2 = c.des.nd2;
        if (dv1.idvon(nd2) == 0) {
            c.because(5, "Destination Diversion is Off");
            return false;
        }
        const float demand = wel.idemtyp < 4 ? sy2b.divreq(c.des.iuse) : sy2b.divreqx(c.des.iuse);
        // With a capacity of 50, 30 already diverted and a demand of 35 the rest is 20; a
        // structure over its capacity gives 0.
        c.divreqX2 = std::max(0.0f, std::min(dv1.divcap(nd2) - dv1.divmon(nd2), demand));
    } else {
        const std::int32_t nr = c.des.nr;
        if (rs1.iressw(nr) == 0) {
            c.because(6, "Destination Reservoir is Off");
            return false;
        }
        // space is taken before anything is stored, since operate hands this same figure to accou
        // when it splits the volume.
        c.space = freeSpace(c.des.acc);
        c.divreqX2 = std::max(0.0f, storageRoom(nr, c.space, true) / c.fac);
    }
    c.take = c.des.node;
    // With carriers the water leaves the river at the first carrier's node, not the destination's.
    // ncnode stays 0 without one, and operate picks its columns by that. ndns has to follow, since
    // it belongs to the final take.
    if (const std::int32_t k = opr2.intern(l2, 1); k > 0) c.ncnode = c.take = dv1.idvsta(k);
    c.ndns = sy2.ndnnod(c.take);
    return true;
}

// Steps 6 to 12: the limits and the amount; false on an exit.
bool amount(OopCall& c) {
    const std::int32_t l2 = c.l2;
    const float fac = c.fac;
    if (c.divreqX2 < tiny) {
        c.because(7, "Demand (divreqx2) = 0");
        return false;
    }
    c.availX = least(c.take, c.ndns, c.imcdX);
    // A river already negative on arrival is reported but does not stop the run here; the call
    // then ends with reason 8.
    if (c.availX <= -tiny) negativeTable(c, "**OopDiv_8", c.imcdX);
    if (c.availX <= tiny) {
        c.because(8, "Available flow (availX) = 0");
        return false;
    }
    c.divaloS = rs1.ritrem(c.lrS) / fac;
    // limit starts with the senior right's remaining volume and is narrowed by the destination's
    // right below. It is set before the exits that follow, and oopdiv reads it even after such an
    // exit.
    c.limit = std::min(rs1.ritrem(c.lrS), c.ritPapS) / fac;
    if (c.divaloS <= tiny) {
        c.because(9, "Remaining Source Right (DivaloS) = 0");
        return false;
    }
    if (c.ritPapS / fac <= tiny) {
        c.because(10, "Remaining Paper Fill Right (RitPapS) = 0");
        return false;
    }
    if (!c.toReservoir()) {
        c.divaloD = dv4.dcrdiv(c.lrD) - dv3.divd(c.lrD);
        c.limit = std::min(c.limit, c.divaloD);
        if (c.divaloD <= tiny) {
            c.because(11, "Destination Diversion Right (DivaloD) = 0");
            return false;
        }
    } else {
        c.limit = std::min(c.limit, c.ritPapD / fac);
        if (c.ritPapD / fac <= tiny) {
            c.because(12, "Destination Reservoir Paper Fill (RitPapD) = 0");
            return false;
        }
    }
    std::int32_t imcd = c.take;
    c.pavail = std::max(0.0f, least(c.take, c.ndns, imcd));
    if (c.pavail <= tiny) {
        c.because(13, "Available Flow (AvailX) = 0");
        return false;
    }

    const float L = c.limit;
    float divact = 0;
    // f is the share of own returns that may be counted: OprPct 30 gives 0.7, and 100 gives 0.
    const float f = 1 - 0.01f * opr1.OprPct(l2);
    // Own returns can matter for a diversion short of river water; a reservoir has none here, and
    // with pavail at L or above they could add nothing.
    if (c.toReservoir() || c.pavail >= L || f <= tiny) {
        // A share of the own returns of 0 (OprPct 100) credits nothing: the
        // river as it is, within the same limits.
        divact = std::max(0.0f, std::min({c.pavail, L, c.divreqX2}));
    } else {
        // The destination's own returns, all but OprPct percent of them,
        // let it take more where the river below limits it.
        const std::int32_t iuse = c.des.iuse, nb = dv2.nrtn(iuse), ne = dv2.nrtn(iuse + 1) - 1;
        float p = 0;
        rtnmaxe(1, iuse, nb, ne, c.take, c.ndns, tiny, f, p);
        if (std::abs(p - c.pavail) > tiny && p < L) {
            divact = p;
            if (p < tiny) return false;
            if (effmaxc.ieffmax == 1 && least(c.take, c.ndns, imcd) > tiny) {
                float p2 = 0;
                rtnmaxe(2, iuse, nb, ne, c.take, c.ndns, tiny, f, p2);
                // The second pass may add to the first but not beyond L: with L 20, divact 12 and
                // p2 15 it adds 3.
                const float more = std::max(0.0f, std::min(L - divact, p2 - divact));
                if (more > tiny) divact += more;
            }
            divact = std::min({divact, L, c.divreqX2});
        } else {
            divact = std::max(0.0f, std::min({p, L, c.divreqX2}));
        }
    }
    if (divact <= tiny) {
        c.because(14, "Available Flow = 0");
        return false;
    }
    // The carriers' room is applied last and has no exit of its own, so a full carrier gives 0 and
    // operate runs with a flow of 0.
    c.divact = std::max(0.0f, std::min(divact, carrierRoom(l2)));
    return true;
}

// Step 13: the water and its bookings.
void operate(OopCall& c) {
    const std::int32_t l2 = c.l2;
    const float fac = c.fac, divact = c.divact;
    const CarrierDest& d = c.des;
    // The full take comes off first and a diversion's returns are put back after it; stored water
    // has no returns. amount may have counted on those returns, so the river is tested below after
    // both steps.
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, divact, c.ndns, c.take, 1);
    if (!c.toReservoir()) rtnsec(code, divact, 0, d.iuse, 1, c.take, d.nd2, c.ieff);
    if (const std::int32_t ip = opr1.ireuse(l2); ip > 0) {
        plancom.pdivp(ip) += divact;
        plancom.psuply(ip) += divact;
        plancom.psuplyT(ip) += divact;
        // The plan's supply totals are flows, but psto2 is a volume: 2 cfs with fac 60 adds 120
        // af.
        plancom.psto2(ip) += fac * divact;
    }
    std::int32_t imcd = c.take;
    // Tested before any right is charged; the margin of tiny lets rounding pass. The reason is set
    // before the detail row so that the row carries it.
    if (least(c.take, c.ndns, imcd) <= -tiny) {
        negativeTable(c, "  OopDiv_0", imcd);
        c.because(0, "Problem");
        detailLine(c, "  OopDiv_Out");
        stopSeeLog(name);
    }
    rs1.ritrem(c.lrS) -= fac * divact;
    if (!c.toReservoir()) {
        useDemand(d.nd2, d.iuse, divact);
        dv1.divmon(d.nd2) += divact;
        dv1.divusr(d.iuse) += divact;
        dv3.divd(c.lrD) += divact;
        // Without a carrier the one entry is at the destination's node. With one, the take and its
        // passing on are both entered at the carrier, and the arrival at the destination under
        // another column.
        if (c.ncnode == 0) {
            sy3.qdiv(qdOutOfPriority, d.node) += divact;
        } else {
            // Taken out of priority at the carrier and carried past it.
            sy3.qdiv(qdOutOfPriority, c.ncnode) += divact;
            sy3.qdiv(qdCarried, c.ncnode) += divact;
            sy3.qdiv(qdCarrierStorage, d.node) += divact;
        }
    } else {
        const float v = fac * divact;
        const std::int32_t col = c.ncnode == 0 ? qrOutOfPriority : qrCarrierStorage;
        rs1.cursto(d.nr) += v;
        accou(d.nr, rs1.ownmon, rs1.curown, account.accr, col, rs1.ownmax, d.acc.first, d.acc.count, c.space, v,
              accouCode);
        sy3.qres(col, d.nr) += v;
        if (c.ncnode != 0) {
            sy3.qdiv(qdOutOfPriority, c.ncnode) += divact;
            sy3.qdiv(qdCarried, c.ncnode) += divact;
        }
        // The destination's own storage right has stored that much.
        rs1.ritrem(c.lrD) -= v;
        chekres(ind.nlog, 1, 100 + code, ind.iyr, ind.mon, d.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    }
    opr2.divo(l2) += divact;
    // Every carrier of the rule has carried the flow, the first included, so each divmon rises,
    // the total that sources takes off divcap for a diversion destination.
    const std::int32_t n = carrierCount(l2);
    for (std::int32_t i = 1; i <= n; ++i) dv1.divmon(opr2.intern(l2, i)) += divact;
}

}  // namespace

void oopdiv(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    OopCall c;
    releaseStart(c, iw, l2, {100 + code}, "");
    a.divact = 0;
    a.ishort = 0;
    c.availX = c.pavail = c.divaloS = c.divaloD = c.divreqX2 = c.mark;
    if (c.detail) {
        if (a.ncallx == 0)
            detailHeader(c);
        else
            logLine("");
        a.ncallx = 1;
    }
    const bool reached = sources(c);
    if (reached && c.detail) detailLine(c, "  OopDiv_In ");
    // c.divact stays 0 unless amount reaches its last lines, so the steps after this need no test
    // for an exit.
    if (reached && amount(c)) operate(c);
    if (c.detail) detailLine(c, "  OopDiv_Out");
    a.divact = c.divact;
    if (opr2.iopdes(1, l2) > 0) {
        if (c.divact > tiny) dv2.ireopr = 1;
        // limit is 0 up to reason 8, so those exits are not flagged. After that, with limit 10 and
        // OprPct 30, less than 3 taken counts as short.
        if (c.divact + tiny < c.limit * 0.01f * opr1.OprPct(l2)) a.ishort = 1;
    }
    chekava(checkCode, ind.numsta, sy2b.avail);
}

}  // namespace tav
