#include "oprules/powres.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/downstream.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/relframe.h"
#include "river/chekres.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::string_view detailRow = "(a12,i5,1x,a4,i5,1x,a12,8i8,5f8.1,i8,1x,a45)";

struct PowresCall : ReleaseCall {
    bool reach = false;           // powres2: the water is held over the station's reach
    std::int32_t code = 0;        // the routine's code in the account check
    std::string_view name;        // its name in the stop of a broken reach
    std::int32_t nr = 0, iown = 0, iscd = 0, ndns = 0;  // the source
    std::int32_t nf = 0, ifcd = 0;                      // the station and its node
    float demand = 0;  // the station's unmet demand, once read
    float relmax = 0;  // what the account can give
    float divact = 0;
    bool released = false;  // the release was worked out (step 10)
};

void checkAccounts(const PowresCall& c, std::int32_t iin) {
    chekres(ind.nlog, iin, c.code, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

void detailHeader(const PowresCall& c) {
    logLine("");
    io::writef(ind.nlog,
               "(a,' (Type 1); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse Plan (Y/N) = ',a3)",
               {c.reach ? " PowRes2" : " PowRes", cid.corid(c.l2), io::Text<12>("N/A"), io::Text<3>("No"),
                io::Text<3>("No")});
    // The label over the rows, the date's titles (one column closer together
    // in powres) and the source node's ID.
    const std::string lead = c.reach ? " PowRes2      iyr  mon  day ID          " : " PowRes       iyr mon day ID          ";
    logLine(lead + "    Iter      Iw  nwrord      l2      l2      nF   ipUse   imcdX  availX demandX divaloS"
                   " psuplyT divactX    iwhy Comment");
    logLine(c.reach ? columnRule({{1, 12}, {1, 5}, {1, 5}, {1, 5}, {1, 13}, {14, 8}, {1, 46}})
                    : columnRule({{1, 12}, {1, 5}, {1, 4}, {1, 4}, {1, 13}, {14, 8}, {1, 46}}));
}

void detailLine(const PowresCall& c) {
    const float f = c.fac;
    // The reach form shows what the call reached; the other only the release.
    const float demand = c.reach ? c.demand * f : -1.0f;
    const float relmax = c.reach ? c.relmax * f : -1.0f;
    const float divact = c.reach && !c.released ? -1.0f : c.divact * f;
    io::writef(ind.nlog, detailRow,
               {io::Text<12>(c.reach ? "PowRes2" : "PowRes "), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy,
                cid.cstaid(c.iscd), ind.iter, c.iw, sy2.nwrord(1, c.iw), c.l2, c.l2, c.nf, -1, -1, -1.0f, demand,
                relmax, -1.0f, divact, c.iwhy, io::Text<45>(c.cwhy)});
}

// Steps 2 to 10: the release, or the reason there is none.
bool limits(PowresCall& c) {
    switch (ruleSwitch(c.l2)) {
        case RuleSwitch::monthOff:
            c.because(1, c.reach ? "Monthly switch is off" : "Monthly switch Off");
            return false;
        case RuleSwitch::dayOff: c.because(1, "Daily switch Off"); return false;
        case RuleSwitch::on: break;
    }
    if (rs1.iressw(c.nr) == 0) {
        c.because(2, "Reservoir is off");
        return false;
    }
    checkAccounts(c, 0);
    if (ifr.flowrq(c.nf) <= small) {
        c.because(3, "Demand is zero");
        return false;
    }
    c.demand = ifr.flowrq(c.nf);
    const float fac = c.fac;
    c.relmax = std::max(0.0f, std::min(rs1.cursto(c.nr) - rs1.volmin(c.nr), rs1.curown(c.iown))) / fac;
    // The release may not raise the river at the station above the
    // reservoir's outflow limit.
    const float room = std::max(0.0f, rs1.flomax(c.nr) - sy2b.river(c.ifcd));
    if (c.relmax <= small) {
        c.because(4, "Reservoir supply is zero");
        return false;
    }
    if (room <= small) {
        c.because(5, "Available River Flow is zero");
        return false;
    }
    c.divact = std::min({c.demand, c.relmax, room});
    c.released = true;
    return true;
}

// Steps 11 to 13: the water enters the river below the reservoir, whose
// own node keeps its available flow, and the station keeps it.
void release(PowresCall& c) {
    const float divact = c.divact;
    const float kept = sy2b.avail(c.iscd);
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -divact, c.ndns, c.iscd, 2);
    setAvail(c.iscd, kept);
    if (c.reach)
        walkDownChecked(c.name, c.ifcd, ifr.ifrcnt(c.nf), [&](std::int32_t is) { addAvail(is, -divact); });
    else
        addAvail(c.ifcd, -divact);

    const float relaf = divact * c.fac;
    rs1.cursto(c.nr) -= relaf;
    rs1.curown(c.iown) -= relaf;
    rs1.relres(c.nr) += divact;
    ifr.flowrq(c.nf) -= divact;
    sy3.qres(qrToInstream, c.nr) += relaf;
    account.accr(qrToInstream, c.iown) += relaf;
    sy3.qdiv(qdPowerRelease, c.ifcd) += divact;
}

void call(bool reach, std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    PowresCall c;
    c.reach = reach;
    c.code = reach ? 24 : 1;  // "PowRes2" and "Powres" in the check's name table
    c.name = reach ? "PowRes2" : "Powres";
    releaseStart(c, iw, l2, {101}, "", "N/A");
    c.demand = c.relmax = c.mark;
    // The rule's structures, read before its switches: an account that
    // names none stops the run whenever the rule's turn comes.
    c.nr = opr2.iopsou(1, l2);
    c.iown = ruleAccount(c.name, l2, "source account iopsou(2)", c.nr, opr2.iopsou(2, l2));
    c.iscd = rs1.irssta(c.nr);
    c.ndns = sy2.ndnnod(c.iscd);
    c.nf = opr2.iopdes(1, l2);
    c.ifcd = ifr.ifrnod(c.nf);

    if (limits(c)) release(c);

    a.divact = c.divact;
    opr2.divo(l2) += c.divact;
    // Every entry of the reach has its demand met by the same release.
    if (reach)
        for (std::int32_t i = ifr.ifrbeg(c.nf); i < ifr.ifrbeg(c.nf) + ifr.ifrcnt(c.nf); ++i) {
            ifr.flowrr(i) -= c.divact;
            ifr.ifrrch(i) += c.divact;
        }
    if (c.detail) releaseDetail(a.ncallx, [&] { detailHeader(c); }, [&] { detailLine(c); });
    checkAccounts(c, 1);
}

}  // namespace

void powres(std::int32_t iw, std::int32_t l2, HandlerArgs& a) { call(false, iw, l2, a); }

void powres2(std::int32_t iw, std::int32_t l2, HandlerArgs& a) { call(true, iw, l2, a); }

}  // namespace tav
