#include "oprules/powsea.h"

#include <algorithm>
#include <string_view>

#include "frame/downstream.h"
#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/limitback.h"
#include "oprules/relframe.h"
#include "oprules/spill.h"
#include "river/chekres.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t chekresCode = 9;  // "Powsea" in the check's name table, for types 9 and 29
constexpr float leastSpill = 0.1f;       // cfs: a target release below it is not made

// A plan holds storage of its own: the reuse reservoir plans.
bool storagePlan(std::int32_t np) { return plancom.iplntyp(np) == 3 || plancom.iplntyp(np) == 5; }

// A plan is on when its switch exceeds small.
bool planOn(std::int32_t np) { return plancom.pon(np) > small; }

// What a plan gives in the step: its supply and, for a reuse reservoir
// plan, its storage as a flow.
float planSupply(std::int32_t np, float fac) {
    return plancom.psuply(np) + (storagePlan(np) ? plancom.psto2(np) / fac : 0.0f);
}

void checkAccounts(std::int32_t nr) {
    chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

// The water enters the river at the source's node and below it; the node's
// own available flow does not rise.
void spillAt(std::int32_t iscd, float divact, std::int32_t iwhy) {
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -divact, sy2.ndnnod(iscd), iscd, iwhy);
    addAvail(iscd, -divact);
}

// The reservoir's books of a spill of divact (cfs) charged to account iown
// (0 all, by the storage held before it); returns what the accounts were
// charged (af).
template <class Each>
float bookSpill(std::int32_t nr, std::int32_t iown, float divact, float fac, Each&& each) {
    const float held = rs1.cursto(nr);
    const float relaf = divact * fac;
    rs1.cursto(nr) -= relaf;
    rs1.relres(nr) += divact;
    opr1.tarrel(nr) += divact;
    return chargeSpill(nr, iown, relaf, held, each);
}

io::Text<3> no() { return io::Text<3>("No"); }

// The rule line of the plan spill's and the plan reset's headings.
void planRuleLine(std::int32_t l2) {
    io::writef(ind.nlog,
               "('          Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' T&C Plan (Y/N) = ',a3,' Reuse Plan (Y/N) = ',a3,' Diversion Type = ',a12)",
               {cid.corid(l2), io::Text<12>("NA"), no(), no(), no(), oprc.CdivTyp(l2)});
}

// ---- the target release (type 9) -----------------------------------------------------

struct PowseaCall : ReleaseCall {
    std::int32_t nr = 0, iacc = 0, iown = 0, iscd = 0;
    io::Text<12> rowId{"NA"};
    float before = -1, after = -1;  // af: the one account charged, before and after
    float divact = 0;
};

void powseaHeader(const PowseaCall& c) {
    logLine("");
    io::writef(ind.nlog,
               "('  PowSea (Type 9); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' T&C Plan (Y/N) = ',a3,' Reuse Plan (Y/N) = ',a3,' Diversion Type = ',a12)",
               {cid.corid(c.l2), io::Text<12>("NA"), no(), no(), no(), oprc.CdivTyp(c.l2)});
    logLine("    PowSea    iyr mon   day ID               Iter     Iw      l2   cursto1   tarmax1   curonw1"
            "   resval1    floavl   curown2    DIVACT    iwhy Comment");
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {3, 8}, {7, 10}, {1, 8}, {1, 25}}));
}

void powseaLine(const PowseaCall& c) {
    io::writef(ind.nlog, "(a12,i5,1x,a4,i5,1x,a12,3i8,6f10.0,f10.4,i8,1x,a24)",
               {io::Text<12>("  Powsea"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, c.rowId, ind.iter,
                c.iw, c.l2, opr2.cursto9, opr2.tarmax9, c.before, opr2.resval9, opr2.floavl9, c.after,
                c.divact * c.fac, c.iwhy, io::Text<24>(c.cwhy)});
}

// Steps 2 to 7: the spill, or why there is none.
bool powseaLimits(PowseaCall& c) {
    switch (ruleSwitch(c.l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly switch Off"); return false;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
        case RuleSwitch::on: break;
    }
    const std::int32_t nr = c.nr;
    c.rowId = cid.cresid(nr);
    // A reservoir that is off keeps no records of the month: its water
    // cannot go to the river.
    if (rs1.iressw(nr) == 0) {
        c.because(2, "Reservoir source is off");
        return false;
    }
    // The target is taken as 0 or more: the all-accounts share divides by
    // the storage, which a negative target could spill from when empty.
    const float target = std::max(rs1.tarmax(nr), 0.0f);
    float above = rs1.cursto(nr) - target;
    if (c.iown > 0) above = std::min(above, rs1.curown(c.iown));
    opr2.cursto9 = rs1.cursto(nr);
    opr2.tarmax9 = rs1.tarmax(nr);
    opr2.resval9 = std::max(above, 0.0f);
    const float relmax = opr2.resval9 / c.fac;
    if (relmax <= small) return false;
    const float room = std::max(0.0f, rs1.flomax(nr) - sy2b.river(c.iscd));
    opr2.floavl9 = room * c.fac;
    if (room <= small) return false;
    c.divact = std::min(relmax, room);
    if (c.divact < leastSpill) {
        c.divact = 0;
        return false;
    }
    return true;
}

// ---- the plan spill (type 29) ---------------------------------------------------------

struct PowseapCall : ReleaseCall {
    std::int32_t src = 0;  // source 1 as stored: a reservoir, or a plan negative
    std::int32_t nr = 0, iown = 0, np = 0, np2 = 0, iscd = 0;
    io::Text<12> rowId{"NA"};
    float rav1 = 0, rav2 = 0, rav3 = 0, rav4 = 0;  // the supplies and limits
    float oprMax1 = -1, oprMax2 = -1;              // af: the limit rule's monthly allowance
    float divact = 0;
};

void planHeading(std::string_view title, std::int32_t l2) {
    logLine("");
    logLine(title);
    planRuleLine(l2);
}

void powseapHeader(const PowseapCall& c) {
    planHeading("  PowSeaP (Type 29); Reservoir and or Plan Spill", c.l2);
    logLine("  PowSeaP     iyr mon   day ID           Iter   Iw   l2   nr  npS  np2 RavCfs1 RavCfs2 RavCfs3 RavCfs4"
            " OprMax1 OprMax2  DIVACT    iwhy Comment");
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {6, 5}, {7, 8}, {1, 8}, {1, 46}}));
}

void powseapLine(const PowseapCall& c) {
    const float f = c.fac;
    io::writef(ind.nlog, "(a12,i5,1x,a4,i5,1x,a12,6i5,7f8.1,i8,1x,a45)",
               {io::Text<12>("  PowseaP"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, c.rowId, ind.iter,
                c.iw, c.l2, c.src, c.np, c.np2, c.rav1 * f, c.rav2 * f, c.rav3 * f, c.rav4 * f, c.oprMax1, c.oprMax2,
                c.divact * f, c.iwhy, io::Text<45>(c.cwhy)});
}

void trace(io::OutList items) {
    if (ind.ichk == 4) io::writel(ind.nlog, items);
}

// Steps 2 to 8: the spill, or why there is none.
bool powseapLimits(PowseapCall& c) {
    switch (ruleSwitch(c.l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly switch is off"); return false;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
        case RuleSwitch::on: break;
    }
    trace({"  PowseaP; nr, npS, np2", c.src, c.np, c.np2});
    if (c.nr > 0 && rs1.iressw(c.nr) == 0) {
        c.because(2, "Reservoir source is off");
        return false;
    }
    if (c.np > 0 && !planOn(c.np)) {
        c.because(3, "Source 1 Plan is off");
        return false;
    }
    if (c.np2 > 0 && !planOn(c.np2)) {
        c.because(4, "Source 2 Plan is off");
        return false;
    }
    const float fac = c.fac;
    float limit = 0;
    if (c.nr > 0) {
        const std::int32_t nr = c.nr;
        c.iscd = rs1.irssta(nr);
        c.rowId = cid.cresid(nr);
        const float held = c.iown > 0 ? std::min(rs1.cursto(nr), rs1.curown(c.iown)) : rs1.cursto(nr);
        c.rav1 = std::max(0.0f, held) / fac;
        if (c.rav1 <= small) {
            c.because(5, "Source 1 Reservoir storage is zero");
            return false;
        }
        const float room = std::max(0.0f, rs1.flomax(nr) - sy2b.river(c.iscd));
        c.rav2 = std::min(c.rav1, room);
        if (room <= small) {
            c.because(6, "Source 1 Reservoir Maximum Release is zero");
            return false;
        }
        limit = c.rav2;
    } else {
        c.iscd = plancom.ipsta(c.np);
        c.rowId = cid.cplnid(c.np);
        c.np2 = 0;  // a plan source has no second plan
        c.rav3 = planSupply(c.np, fac);
        limit = c.rav3;
        trace({"  PowseaP; nr, npS, np2, ravcfs", c.src, c.np, 0, c.rav3 * fac});
        if (c.rav3 <= small) {
            c.because(7, "Source 1 Plan Supply is zero");
            return false;
        }
    }
    if (c.np2 > 0) {
        c.rav4 = planSupply(c.np2, fac);
        limit = std::min(limit, c.rav4);
        trace({"  PowseaP; nr, npS, np2 ravcfs4", c.src, c.np2, c.np2, c.rav4 * fac});
        if (limit <= small) {
            c.because(8, "Source 2 Plan Supply is zero");
            return false;
        }
        c.np = c.np2;  // the plan charged
    }
    c.divact = std::max(0.0f, limit);
    return true;
}

// Steps 9 to 12: the spill and its books.
void powseapSpill(PowseapCall& c) {
    const float fac = c.fac, divact = c.divact;
    spillAt(c.iscd, divact, 2);
    if (c.nr > 0) {
        const std::int32_t nr = c.nr;
        const float relaf = divact * fac;
        if (c.iown == 0 && ind.ichk == 4) {
            logLine(" PowseaP; nr iown nowner(nr+1) nowner(nr) nrown1");
            logLine(io::formatf("(10x,20i8)", {nr, 0, rs1.nowner(nr + 1), rs1.nowner(nr), accountsOf(nr)}));
            logLine(" PowseaP; n1, relaf, curown(n1), cursto1, c, ct");
        }
        const float held = rs1.cursto(nr);
        const float ct = bookSpill(nr, c.iown, divact, fac, [&](std::int32_t i, float share, float sum) {
            if (ind.ichk == 4)
                logLine("  PowseaP;n1, relaf, curown(n1),cursto1, c, ct" +
                        io::formatf("(i8,20f8.0)", {i, relaf, rs1.curown(i), held, share, sum}));
        });
        if (c.iown == 0 && shareMissed(ct, relaf)) shareReport(" PowseaP; ", ct, relaf, "(10x,20f8.0)");
        checkAccounts(nr);
    }
    if (c.np > 0) {
        plancom.psuply(c.np) = std::max(0.0f, plancom.psuply(c.np) - divact);
        if (storagePlan(c.np)) plancom.psto2(c.np) = std::max(0.0f, plancom.psto2(c.np) - divact * fac);
    }
    if (const std::int32_t lim = opr2.iopsou(5, c.l2); lim > 0) {
        trace({" PowseaP; ", lim});
        const LimitBack b = limitBack(lim, divact * fac);
        c.oprMax1 = b.before;
        c.oprMax2 = b.after;
        trace({" PowSeaP; Adjusting Monthly and Annual Limits", lim, b.before, divact * fac, b.after});
    }
}

// ---- the plan reset (type 42) ---------------------------------------------------------

struct PowsearCall : ReleaseCall {
    std::int32_t np = 0;
    io::Text<12> rowId{"NA"};
    float amt = 0;
};

void powsearHeader(const PowsearCall& c) {
    planHeading("  PowSeaR (Type 42); Plan Reset", c.l2);
    logLine("  PowSeaR     iyr mon   day ID           Iter   Iw   l2   nr  npS  np2 RavCfs1 RavCfs2 RavCfs3 RavCfs4"
            "  DIVACT    iwhy Comment");
    logLine(columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {6, 5}, {5, 8}, {1, 8}, {1, 46}}));
}

void powsearLine(const PowsearCall& c) {
    io::writef(ind.nlog, "(a12,i5,1x,a4,i5,1x,a12,6i5,5f8.1,i8,1x,a45)",
               {io::Text<12>("  PowSeaR"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, c.rowId, ind.iter,
                c.iw, c.l2, opr2.iopsou(1, c.l2), c.np, 0, 0.0f, 0.0f, 0.0f, 0.0f, c.amt * c.fac, c.iwhy,
                io::Text<45>(c.cwhy)});
}

// Steps 2 to 6.
void powsearReset(PowsearCall& c) {
    switch (ruleSwitch(c.l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly switch is off"); return;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return;
        case RuleSwitch::on: break;
    }
    if (opr2.iopsou(1, c.l2) >= 0) return;  // a reservoir source resets nothing
    const std::int32_t np = c.np = -opr2.iopsou(1, c.l2);
    c.rowId = cid.cplnid(np);
    if (!planOn(np)) {
        c.because(2, "Source 1 Plan is off");
        return;
    }
    const float amt = std::max(0.0f, plancom.psto2(np) / c.fac);
    trace({"  PowSeaR; nr, npS, np2, ravcfs", opr2.iopsou(1, c.l2), np, 0, amt * c.fac});
    if (amt <= small) {
        c.because(3, "Source 1 Plan Supply is zero");
        return;
    }
    c.amt = amt;
    plancom.psto2(np) = std::max(0.0f, plancom.psto2(np) - amt * c.fac);
    plancom.psuply(np) = std::max(0.0f, plancom.psuply(np) - amt);
}

// The plan rules write their row on every call with ichk 4, and otherwise
// for the rule named by the call ID, whatever ichk holds.
bool planDetail(std::int32_t l2) { return ind.ichk == 4 || cid.corid(l2) == charx.ccall; }

}  // namespace

void powsea(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    PowseaCall c;
    releaseStart(c, iw, l2, {109}, "");
    if (ind.ichk == 4) logLine(" Powsea; Entering");
    // The account is read before the switches: one that names none stops
    // the run whenever the rule's turn comes, before any water moves.
    c.nr = opr2.iopsou(1, l2);
    c.iown = spillAccount("Powsea", l2, c.nr, opr2.iopsou(2, l2));
    c.iscd = rs1.irssta(c.nr);

    if (powseaLimits(c)) {
        const float relaf = c.divact * c.fac;
        spillAt(c.iscd, c.divact, 1);
        if (c.iown > 0) c.before = rs1.curown(c.iown);
        const float ct = bookSpill(c.nr, c.iown, c.divact, c.fac, [](std::int32_t, float, float) {});
        if (c.iown > 0) {
            c.after = rs1.curown(c.iown);
        } else if (shareMissed(ct, relaf)) {
            shareReport("Powsea; ", ct, relaf);
            stopin("Powsea");
        }
    }

    a.divact = c.divact;
    opr2.divo(l2) += c.divact;
    checkAccounts(c.nr);
    if (c.detail) releaseDetail(a.ncallx, [&] { powseaHeader(c); }, [&] { powseaLine(c); });
    if (ind.ichk == 4) logLine(" Powsea; Exiting");
}

void powseap(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    PowseapCall c;
    releaseStart(c, iw, l2, {}, "");
    c.detail = planDetail(l2);
    trace({" PowseaP; Type 29"});
    c.rav1 = c.rav2 = c.rav3 = c.rav4 = c.mark;
    c.src = opr2.iopsou(1, l2);
    if (c.src > 0) {
        c.nr = c.src;
        c.iown = spillAccount("PowseaP", l2, c.nr, opr2.iopsou(2, l2));
    } else {
        c.np = -c.src;
    }
    c.np2 = opr2.iopsou(3, l2);

    if (powseapLimits(c)) powseapSpill(c);

    a.divact = c.divact;
    opr2.divo(l2) += c.divact;
    if (c.detail) releaseDetail(a.ncallx, [&] { powseapHeader(c); }, [&] { powseapLine(c); });
}

void powsear(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    PowsearCall c;
    releaseStart(c, iw, l2, {}, "");
    c.detail = planDetail(l2);
    trace({" PowseaR; Type 42"});

    powsearReset(c);

    opr2.divo(l2) += c.amt;
    if (c.detail) releaseDetail(a.ncallx, [&] { powsearHeader(c); }, [&] { powsearLine(c); });
}

}  // namespace tav
