#include "oprules/directfs.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/carrier.h"
#include "oprules/flowlist.h"
#include "oprules/relframe.h"
#include "river/accou.h"
#include "river/dnmfso.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t accouCode = 0;  // accou: the split by the accounts' capacities
constexpr std::string_view detailRow = "(a10,i5,1x,a4,10i5,13f8.0,i5,1x,a45)";

struct FsCall : ReleaseCall {
    std::int32_t ndr = 0, nd1 = 0, iuse = 0, iscd = 0, nd2 = 0, isd2 = 0, imcd = 0, maxPct = 0;
    float pct = 0;
    Accounts acc;
    float diver = 0, decRem = 0, divCap = 0, divRes1 = 0, accVol = 0, pavail = 0, divact = 0, bypass = 0;
    float resVol = 0;  // the reservoir's storage, af
};

// ---- reports ---------------------------------------------------------------------------

void title(const FsCall& c) {
    logLine("");
    io::writef(ind.nlog,
               "('  DirectFS (Type 16); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',"
               "a3,' T&C Plan (Y/N) = ',a3,' Reuse Plan (Y/N) = ',a3,' Diversion Type = ',a12)",
               {cid.corid(c.l2), io::Text<12>("NA"), io::Text<3>("No"), io::Text<3>("No"), io::Text<3>("No"),
                io::Text<12>("Diversion")});
    logLine("  Directfs   Yr   Mo  Day MoOn  ndr  nd1 iuse iscd  nd2 isd2 imcd Max%   Diver  DecRem  DivCap  ResVol"
            "  ResMax  TarMax DivRes1 AccVol  AccMax  Pavail  Divact  Bypass   Total  iwhy cwhy");
    std::string rule(10, ' ');
    for (int g = 0; g < 12; ++g) rule += " ____";
    for (int g = 0; g < 13; ++g) rule += " _______";
    logLine(rule + " ____ " + std::string(45, '_'));
}

// A row of the report: the values of the call, with its amounts or none.
void row(const FsCall& c, std::string_view label, bool amounts) {
    const float f = c.fac;
    const std::int32_t nr = c.nd2;
    const float divact = amounts ? c.divact : 0.0f, bypass = amounts ? c.bypass : 0.0f;
    io::writef(ind.nlog, detailRow,
               {io::Text<10>(label), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy,
                opr1.imonsw(c.l2, ind.mon), c.ndr, c.nd1, c.iuse, c.iscd, nr, c.isd2, c.imcd, c.maxPct,
                c.diver * f, c.decRem * f, c.divCap * f, c.resVol,
                nr > 0 ? rs1.volmax(nr) : 0.0f, nr > 0 ? rs1.tarmax(nr) : 0.0f, c.divRes1 * f, c.accVol, c.accVol,
                c.pavail * f, divact * f, bypass * f, (divact + bypass) * f, c.iwhy, io::Text<45>(c.cwhy)});
}

// ---- the call --------------------------------------------------------------------------

// Steps 1 to 8: the gates, the limits and the amount; false when the call
// stores nothing.
bool limits(FsCall& c) {
    const std::int32_t l2 = c.l2;
    const float fac = c.fac;
    if (dv1.idvon(c.nd1) == 0) {
        c.because(1, "Source structure is off");
        return false;
    }
    // A source that is a structure, not a right, has no decree to limit
    // or charge.
    c.decRem = c.ndr > 0 ? dv4.dcrdiv(c.ndr) - dv3.divd(c.ndr) : 99999;
    c.divCap = dv1.divcap(c.nd1) - dv1.divmon(c.nd1);
    if (c.pct < small) {
        c.because(1, "Maximum Diversion % is zero");
        return false;
    }
    if (rs1.iressw(c.nd2) == 0) return false;
    c.acc = ruleAccounts(c.nd2, opr2.iopdes(2, l2));
    switch (ruleSwitch(l2)) {
        case RuleSwitch::monthOff: c.because(1, "Monthly switch is off"); return false;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
        case RuleSwitch::on: break;
    }
    c.diver = dv4.diver(ind.mon, c.iuse);
    if (c.diver <= small) {
        c.because(3, "Demand (Diver) is zero (non irrigation season");
        return false;
    }

    // The chain of limits on the right's whole flow, each a reason when it
    // leaves nothing (a later one overwrites).  The capacities and the room
    // limit the stored share, so they are raised by the percent; the
    // decree limits the whole flow the right is charged.
    const std::int32_t nr = c.nd2;
    c.divRes1 = std::min(rs1.volmax(nr) - rs1.cursto(nr), rs1.tarmax(nr) - rs1.cursto(nr)) / fac;
    c.accVol = freeSpace(c.acc);
    const auto step = [&c](float v, std::int32_t why, std::string_view text) {
        v = std::max(0.0f, v);
        if (v <= small) c.because(why, text);
        return v;
    };
    float v = step(c.divCap, 4, "Remaining Capacity (DivCap) is zero");
    if (const std::int32_t k = opr2.intern(l2, 1); k > 0)
        v = step(std::min(dv1.divcap(k) - dv1.divmon(k), c.divCap), 5, "Carrier Capacity (DivCapc2) is zero");
    const float room = v;
    v = step(std::min(v, c.decRem), 6, "Remaining decree (DecRem) is zero");
    v = step(std::min(v, c.divRes1), 7, "Available reservoir capacity (Divres1) is zer");
    step(std::min(v, c.accVol / fac) / c.pct, 8, "Reservoir Account capacity (Curown1) is zero");
    v = std::max(0.0f, std::min(std::min({room, c.divRes1, c.accVol / fac}) / c.pct, c.decRem));

    copyFlows(sy2b.avail, sy4.avtemp, ind.numsta);
    c.imcd = c.isd2;
    dnmfso(sy4.avtemp, c.isd2, sy2.ndnnod(c.isd2), c.imcd);
    c.pavail = sy4.avtemp(c.imcd);
    c.divact = std::max(0.0f, c.pct * std::min(v, c.pavail));
    if (c.divact < small) {
        c.divact = 0;
        c.because(9, "Available Flow (Pavail) is zero");
        return false;
    }
    return true;
}

// Steps 9 to 13: the water stored, the bypass kept in the river, the
// bookings.
void store(FsCall& c) {
    const std::int32_t isd2 = c.isd2, nr = c.nd2;
    const std::int32_t ndns = sy2.ndnnod(isd2);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.divact, ndns, isd2, 1);
    c.bypass = (1 - c.pct) * c.divact;
    // The bypass is the right's water on its way to the structure: no one
    // between may take it, and below the structure it is the river's again.
    walkDown(isd2, ndns, [&](std::int32_t is) {
        addAvail(is, -c.bypass);
        return is != c.iscd;
    });
    std::int32_t imcd = isd2;
    dnmfso(sy2b.avail, isd2, ndns, imcd);
    if (sy2b.avail(imcd) < -small) {
        logLine("  DirectFS; Problem avail is negative");
        logLine("  DirectFS: avail  ");
        flowList(sy2b.avail, false);
        logLine("  DirectFS: river  ");
        flowList(sy2b.river, false);
        stopSeeLog("DirectFS");
    }
    const float v = c.fac * c.divact;
    rs1.cursto(nr) += v;
    sy3.qres(qrExchangeReservoir, nr) += v;
    accou(nr, rs1.ownmon, rs1.curown, account.accr, qrExchangeReservoir, rs1.ownmax, c.acc.first, c.acc.count,
          c.accVol, v, accouCode);
    if (c.ndr > 0) dv3.divd(c.ndr) += c.divact / c.pct;
    opr2.divo(c.l2) += c.divact;
}

}  // namespace

void directfs(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    FsCall c;
    releaseStart(c, iw, l2, {116}, "");
    a.divact = 0;
    a.ishort = 0;
    c.decRem = c.divCap = c.mark;
    c.ndr = opr2.iopsou(1, l2);
    c.nd1 = opr2.iopsou(5, l2);
    if (c.nd1 == 0 && c.ndr > 0) c.nd1 = dv4.idivco(1, c.ndr);
    c.iuse = dv1.iusbeg(c.nd1);
    c.iscd = dv1.idvsta(c.nd1);
    c.nd2 = opr2.iopdes(1, l2);
    c.isd2 = rs1.irssta(c.nd2);
    c.maxPct = opr2.iopsou(4, l2);
    c.pct = 0.01f * float(c.maxPct);

    c.resVol = c.nd2 > 0 ? rs1.cursto(c.nd2) : 0.0f;
    const bool stores = limits(c);
    const FsCall found = c;
    if (stores) store(c);
    c.resVol = c.nd2 > 0 ? rs1.cursto(c.nd2) : 0.0f;
    a.divact = c.divact;
    if (c.detail) {
        ++a.ncallx;
        if (a.ncallx == 1)
            title(c);
        else
            logLine("");
        row(found, "    In    ", false);
        row(c, "    Out   ", true);
    }
}

}  // namespace tav
