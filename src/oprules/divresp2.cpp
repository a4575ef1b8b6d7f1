/*
 * Moves water from a plan or a reservoir account to a diversion or a reservoir, in two phases that
 * share one P2Call record. limits() narrows the flow through source, destination, carriers and an
 * out-of-priority plan, and stops with a numbered reason at the first bound that leaves nothing.
 * Only when it returns true does deliver() change the river, the plans, the accounts and the
 * station totals, all from the pair divact and relact. divresp2 fills the record's indices
 * beforehand; afterwards it sets the results and runs the closing checks whether or not water
 * moved.
 */
#include "oprules/divresp2.h"

#include <algorithm>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/limitback.h"
#include "oprules/relframe.h"
#include "oprules/reuseshare.h"
#include "oprules/ruleaccounts.h"
#include "rights/resrg1.h"
#include "river/accou.h"
#include "river/chekava.h"
#include "river/chekres.h"
#include "river/rtnsec.h"
#include "river/rtnsecr.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t chekavaCode = 17;  // "DivresP2" in the check's name table
constexpr std::int32_t chekresCode = 19;  // "DivResP2"
constexpr std::int32_t rtnsecCode = 4;
constexpr std::int32_t rtnsecpCode = 27;
constexpr std::int32_t riverPlane = 2;    // a release's returns enter the river only
constexpr std::int32_t throughRiver = 1;  // takout's flag: the tributary inflow follows
constexpr std::int32_t oopPlan = 9;       // an out-of-priority plan: a limit, not a credit
constexpr std::string_view name = "DivResP2";

constexpr std::string_view detailRow = "(a12,i5,1x,a4,i5,1x,a12,1x,7i5,13f8.0,i8,1x,a45)";

// np above 0 means a plan source, otherwise nr and iown hold; nd above 0 means a diversion with
// its user iuse, otherwise nrd and its account range irow to nro. Later steps choose their branch
// by testing these fields, so the unused ones must stay 0. The source and destination amounts are
// flows in cfs, except cursa, which is a volume.
struct P2Call : ReleaseCall {
    std::int32_t np = 0, nr = 0, iown = 0;          // the source: a plan, or a reservoir and its account
    std::int32_t nd = 0, iuse = 0;                  // the destination: a diversion and its user
    std::int32_t nrd = 0, irow = 0, nro = 0;        // or a reservoir and its accounts
    std::int32_t iscd = 0, ndns = 0, idcd = 0, ndnd = 0;
    std::int32_t ioff = 0, iptc = 0, lim = 0, ireuse = 0;
    bool depletion = false, carriers = false;
    float eff = 1;  // the destination's efficiency of the month, a fraction (depletion rules)
    float alocfs1 = 0, alocfs2 = 0, alocfs = 0, cursa = 0, divreq1 = 0, pavail = 0, divalo = 0, divCary = 0,
          pstoX = 0, limit = 0, divMax = 0;
    // A release is negative and a delivery positive: takout therefore adds relact to the river,
    // and divo and psuply are adjusted by it with its sign.
    float divact = 0, relact = 0;
    LimitBack back;
};

void checkReservoir(std::int32_t iin, std::int32_t nr) {
    chekres(ind.nlog, iin, chekresCode, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

// Steps 2 and 3: what the source holds; false when it holds nothing.
bool source(P2Call& c) {
    if (c.np > 0) {
        // A plan is on above 0.001.
        if (plancom.pon(c.np) <= small) c.ioff = 1;
        c.iscd = plancom.ipsta(c.np);
        c.alocfs = c.alocfs1 = std::max(plancom.psuply(c.np), 0.0f);
        if (c.alocfs1 < small) {
            c.because(2, "Source Plan = zero");
            return false;
        }
    } else {
        // An off switch is only noted in ioff here and refused later by limits(), so an empty
        // source or a full destination gives its own reason first. The destination's code
        // overwrites the source's when both are off.
        if (rs1.iressw(c.nr) == 0) c.ioff = 2;
        c.iscd = rs1.irssta(c.nr);
        c.alocfs1 = rs1.curown(c.iown) / c.fac;
        if (c.alocfs1 < small) {
            c.because(3, "Source Reservoir (curown) = zero");
            return false;
        }
        // The release must fit under the outflow limit together with the flow already at the
        // station: an account worth 50 cfs with flomax 100 and 80 in the river leaves 20. A river
        // already above flomax gives 0, not a negative release.
        c.alocfs = c.alocfs2 = std::max(0.0f, std::min(c.alocfs1, rs1.flomax(c.nr) - sy2b.river(c.iscd)));
        if (c.alocfs2 < small) {
            c.because(4, "Maximum Available Stremflow (alocfs2) = zero ");
            return false;
        }
    }
    c.ndns = sy2.ndnnod(c.iscd);
    return true;
}

// Steps 4 and 5: what the destination can take.
bool destination(P2Call& c) {
    if (c.nd > 0) {
        const std::int32_t nd = c.nd, iuse = c.iuse;
        if (dv1.idvon(nd) == 0) c.ioff = 2;
        c.idcd = dv1.idvsta(nd);
        c.divreq1 = sy2b.divreq(iuse);
        const float capacity = dv1.divcap(nd) - dv1.divmon(nd);
        c.limit = std::min(c.divreq1, capacity);
        if (c.divreq1 < small) {
            c.because(5, "Destination Demand (divreq1) is 0");
            return false;
        }
        if (capacity < small) {
            c.because(6, "Destination Capacity (divcap-divmon) is 0");
            return false;
        }
        c.limit = c.divalo = iwrLimit(c.l2, nd, iuse, c.limit, c.divMax);
        if (c.depletion) {
            // The source gives only what the diversion consumes; a month of
            // no efficiency consumes nothing to give by.
            c.eff = dv3.diveff(ind.mon, iuse) / 100;
            if (c.eff <= 0) {
                c.because(14, "Destination efficiency of the month is 0");
                return false;
            }
            // From here alocfs is the delivery the source can support, no longer the release. A
            // source of 6 cfs at efficiency 0.6 supports 10; if all 10 are delivered, relact
            // multiplies the efficiency back in and releases 6.
            c.alocfs /= c.eff;
        }
    } else {
        const std::int32_t nrd = c.nrd;
        if (rs1.iressw(nrd) == 0) c.ioff = 3;
        c.idcd = rs1.irssta(nrd);
        c.cursa = freeSpace(c.irow, c.nro);
        if (c.cursa / c.fac < small) {
            c.because(7, "Available Storage in accounts (cursa) is 0");
            return false;
        }
        c.limit = c.divalo = std::max(0.0f, storageRoom(nrd, c.cursa, true) / c.fac);
        if ((rs1.volmax(nrd) - rs1.cursto(nrd)) / c.fac < small) {
            c.because(8, "Available Storage in reservoir (volmax-cursto");
            return false;
        }
        if ((rs1.tarmax(nrd) - rs1.cursto(nrd)) / c.fac < small) {
            c.because(9, "Available Target in reservoir (tarmax-cursto");
            return false;
        }
        checkReservoir(0, nrd);
    }
    return true;
}

// Steps 1 to 11; false when nothing moves.
bool limits(P2Call& c) {
    const std::int32_t l2 = c.l2;
    switch (ruleSwitch(l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly Switch = zero"); return false;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
        case RuleSwitch::on: break;
    }
    // source() must come first, because destination() divides the alocfs it has set; the short
    // circuit also leaves the destination unread when the source is empty.
    if (!source(c) || !destination(c)) return false;
    if (c.carriers) {
        const std::int32_t n1 = opr2.intern(l2, 1);
        c.idcd = dv1.idvsta(n1);
        c.divCary = dv1.divcap(n1) - dv1.divmon(n1);
    }
    // Read after the carrier has replaced idcd, since takout needs the station and its ndnnod
    // entry as a pair.
    c.ndnd = sy2.ndnnod(c.idcd);
    if (c.ioff > 0) {
        io::writel(ind.nlog, {" DivResP2; ioff = ", c.ioff});
        c.because(10, "Plan or Div or Res is off");
        return false;
    }
    if (c.limit <= small) {
        c.because(11, "Demand or Capacity =0");
        return false;
    }
    // The tightest carrier rules: a limit of 20 with free capacities 15 and 12 becomes 12. A full
    // carrier brings the limit to 0 or less; the floor in divact then makes the delivery 0, and
    // reason 13 follows.
    eachCarrier(l2, [&](std::int32_t n) { c.limit = std::min(c.limit, dv1.divcap(n) - dv1.divmon(n)); });
    if (c.ireuse > 0 && plancom.iplntyp(c.ireuse) == oopPlan) {
        c.pstoX = plancom.psto2(c.ireuse) / c.fac;
        c.limit = std::min(c.limit, c.pstoX);
        if (c.pstoX <= small) {
            c.because(12, "OOP Plan Demand (PstoX) = 0");
            return false;
        }
    }
    c.pavail = c.limit;
    c.divact = std::max(0.0f, std::min(c.pavail, c.alocfs));
    c.relact = -c.divact * (c.depletion ? c.eff : 1.0f);
    if (c.divact <= small) {
        c.because(13, "Exchange potential = 0");
        return false;
    }
    return true;
}

// Steps 12 to 18: the water, the returns and every booking.
void deliver(P2Call& c) {
    const std::int32_t l2 = c.l2;
    // Volumes of the step: divaf is what is delivered, released what leaves the source, both
    // positive. They differ only under a depletion rule.
    const float divact = c.divact, fac = c.fac, divaf = fac * divact, released = -fac * c.relact;
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.relact, c.ndns, c.iscd, throughRiver);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, divact, c.ndnd, c.idcd, throughRiver);

    // The returns: to the river, or into the reuse plan.  An out-of-priority
    // plan only limits; the diversion's returns still go to the river.
    const std::int32_t ip = c.ireuse;
    const bool oop = ip > 0 && plancom.iplntyp(ip) == oopPlan;
    std::int32_t ieff2 = 1;
    if (c.nd > 0 && (ip == 0 || oop)) rtnsec(rtnsecCode, divact, 0, c.iuse, riverPlane, c.idcd, c.nd, ieff2);
    if (ip > 0 && !oop) {
        // rtnsecr is given the plan along with the diversion's returns, so reuseCredit gets zero
        // amounts. A reservoir destination has no returns here, so the whole delivery becomes the
        // credit, as flow and as volume.
        if (c.nd > 0) {
            rtnsecr(rtnsecpCode, divact, 0, c.iuse, riverPlane, c.idcd, c.nd, ieff2, ip);
            reuseCredit(ip, 0, 0);
        } else {
            reuseCredit(ip, divact, divaf);
        }
    } else if (oop) {
        float& held = plancom.psto2(ip);
        // The plan's remaining amount falls by the volume delivered: 100 less 30 leaves 70. A
        // remainder under small is cleared, so no sliver is carried to a later call.
        held = std::max(0.0f, held - divaf);
        if (held < small) held = 0;
        reuseCredit(ip, 0, 0);
    }

    if (c.nd > 0) {
        bookDiversion(c.nd, c.iuse, divact);
        // idcd is the first carrier's node when the rule has carriers.
        sy3.qdiv(qdImport, c.idcd) += divact;
        if (c.carriers) {
            sy3.qdiv(qdCarried, c.idcd) += divact;
            sy3.qdiv(qdCarrierStorage, dv1.idvsta(c.nd)) += divact;
        }
    } else {
        const std::int32_t col = c.carriers ? qrCarrierStorage : qrExchangeRight;
        storeDelivered(c.nrd, c.irow, c.nro, col, c.cursa, divaf);
        if (c.carriers) sy3.qdiv(qdCarried, c.idcd) += divact;
    }

    if (c.np > 0) {
        const std::int32_t np = c.np, t = plancom.iplntyp(np);
        // relact is negative, so this lowers the plan's supply, which is a flow; plans of types 3
        // and 5 also hold a volume in psto2 and lose the release there as a volume.
        plancom.psuply(np) = std::max(0.0f, plancom.psuply(np) + c.relact);
        if (t == 3 || t == 5) plancom.psto2(np) = std::max(0.0f, plancom.psto2(np) - released);
    } else {
        // The release is what the source gave, for a depletion rule too.
        rs1.cursto(c.nr) -= released;
        // Content and account must fall by the same amount, or the accounts no longer add up to
        // the reservoir's content.
        rs1.curown(c.iown) -= released;
        auto book = [&](std::int32_t col) {
            sy3.qres(col, c.nr) += released;
            account.accr(col, c.iown) += released;
        };
        if (c.carriers) {
            book(qrToCarrier);
            book(qrToDiversion);
        } else {
            book(qrToInstream);
        }
    }

    // Counts the delivery against each carrier, so a rule served later finds less free capacity in
    // limits().
    eachCarrier(l2, [&](std::int32_t n) { dv1.divmon(n) += divact; });
    c.back = limitBack(c.lim, divaf);
    if (c.iptc > 0) tcObligation(rtnsecpCode, c.iptc, c.iuse, divact, c.depletion);
}

void detailHeader(const P2Call& c) {
    const std::int32_t l2 = c.l2;
    logLine("");
    io::writef(ind.nlog,
               "('  DivResP2 (Type 27); Operation Right ID = ',a12,' Destination Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' T&C Plan (Y/N) = ',a3,' Reuse Plan (Y/N) = ',a3,' Diversion Type = ',a12)",
               {cid.corid(l2), io::Text<12>(c.nd > 0 ? "Diversion" : c.nrd > 0 ? "Reservoir" : "NA"),
                io::Text<3>(c.carriers ? "Yes" : "No"), io::Text<3>(c.iptc > 0 ? "Yes" : "No"),
                io::Text<3>(c.ireuse > 0 ? "Yes" : "No"), oprc.CdivTyp(l2)});
    logLine(" DivResP2     Iyr  Imo  Idy Dest ID       Iter   iw   l2   nd  nsP iuseX iCU Alocfs1 Alocfs2  Alocfs"
            "   Cursa Divreq1  Pavail divaloX divCary   PstoX Oprmax1 Oprmax2  RELACT  DIVACT    iwhy cwhy");
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {7, 5}, {13, 8}, {1, 8}, {1, 46}}));
}

void detailLine(const P2Call& c) {
    const float f = c.fac;
    const io::Text<12> id = c.nd > 0 ? cid.cdivid(c.nd) : cid.cresid(c.nrd);
    io::writef(ind.nlog, detailRow,
               {io::Text<12>("  DivResP2_2"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, id, ind.iter,
                c.iw, c.l2, opr2.iopdes(1, c.l2), opr2.iopsou(1, c.l2), c.nd > 0 ? c.iuse : -1,
                std::int32_t(c.depletion), c.alocfs1 * f, c.alocfs2 * f, c.alocfs * f, c.cursa, c.divreq1 * f,
                c.pavail * f, c.divalo * f, c.divCary * f, c.pstoX * f, c.back.before, c.back.after,
                -c.relact * f, c.divact * f, c.iwhy, io::Text<45>(c.cwhy)});
}

}  // namespace

void divresp2(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    P2Call c;
    releaseStart(c, iw, l2, {127}, "");
    a.ishort = 0;
    chekavaEntry(chekavaCode, ind.numsta, sy2b.avail);
    const std::int32_t src = opr2.iopsou(1, l2), des = opr2.iopdes(1, l2);
    if (src > 0) {
        c.np = src;
    } else {
        c.nr = -src;
        c.iown = ruleAccount(name, l2, "source account iopsou(2)", c.nr, opr2.iopsou(2, l2));
    }
    if (des > 0) {
        c.nd = des;
        // Users of all structures share one numbering: with iusbeg 40, user 2 of the structure is
        // 41.
        c.iuse = dv1.iusbeg(des) + opr2.iopdes(2, l2) - 1;
    } else {
        c.nrd = -des;
        ruleAccountRange(name, l2, "destination account iopdes(2)", c.nrd, opr2.iopdes(2, l2), c.irow, c.nro);
    }
    c.iptc = opr2.iopsou(3, l2);
    c.lim = opr2.iopsou(5, l2);
    c.ireuse = opr1.ireuse(l2);
    c.carriers = opr2.intern(l2, 1) > 0;
    // A reservoir consumes all it takes: only a diversion is served by its
    // depletion.
    c.depletion = oprc.CdivTyp(l2) == io::Text<12>("Depletion") && c.nd > 0;
    // A field that a refused call does not reach keeps this mark in the detail row. limit is left
    // at 0 instead, because the shortage test reads it after a refusal too.
    c.alocfs1 = c.alocfs2 = c.alocfs = c.divreq1 = c.pavail = c.divalo = c.divCary = c.pstoX = c.mark;
    c.cursa = -1;
    if (c.detail && a.ncallx == 0) {
        detailHeader(c);
        a.ncallx = 1;
    }

    if (limits(c)) {
        deliver(c);
    } else {
        c.divact = c.relact = 0;
    }

    // limit is as narrow as limits() left it: 12 against a delivery of 8 sets the flag, while a
    // call refused at the source, before the demand was read, leaves limit 0 and the flag off.
    if (c.nd > 0 && c.limit > c.divact + small) a.ishort = 1;
    a.divact = c.divact;
    // Adds the release, as relact is negative; after a refusal relact is 0 and divo stays as it
    // was.
    opr2.divo(l2) -= c.relact;
    if (c.detail) {
        detailLine(c);
        ++a.ncallx;
    }
    chekava(chekavaCode, ind.numsta, sy2b.avail);
    if (c.nr > 0) checkReservoir(1, c.nr);
    if (c.nrd > 0) checkReservoir(1, c.nrd);
}

}  // namespace tav
