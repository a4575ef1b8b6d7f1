#include "oprules/resrgp.h"

#include <algorithm>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/ruleaccounts.h"
#include "oprules/ruleswitch.h"
#include "river/chekres.h"
#include "river/lagring.h"
#include "rights/getcall.h"
#include "rights/handler.h"
#include "rights/resrg1.h"

namespace tav {

namespace {

constexpr std::int32_t chekresCode = 25;  // "ResRgP" in the check's name table
constexpr std::int32_t byOwnership = 0;   // accou's split by the accounts' capacities

constexpr std::string_view detailRow = "(9x,a4,i5,1x,a4,2i5,1x,a12,8i8,7f8.0,i8,1x,a45)";

// What one call found, all volumes in af.
struct LimCall {
    std::int32_t iw = 0, l2 = 0, right = 0, nr = 0, iscd = 0, ndns = 0;
    RuleAccounts accounts;
    std::int32_t imcd = -999, iwhy = 0;
    std::string_view cwhy = "NA";
    float fac = 0;
    float caprem = 0;     // free capacity of the reservoir
    float tarcon = -999;  // room below the target
    float cursa = 0;      // free space of the destination accounts
    float plans = 0;      // what the rule's plans allow together
    float stoalo = 0;     // what the rule may store
    float availx = 0;     // the least avail from the node down
    float actaf = 0;      // stored
};

void detailHeader(const LimCall& c) {
    storageHeader("  ResRgP; Standard Reservoir Storage ", "          Operation Right ID = ", cid.corid(c.l2));
    logLine(
        " ResRgP;   In  iyr  mon  idy iter cstaid        iressw      iw  nwrord      l2      nr  irsord    iown    imcd"
        "  CapRem  TarCon  RitRem   Cursa  PlnLim  StoAlo   ACTAF    iwhy Comment");
    logLine(columnRule({{1, 13}, {1, 5}, {1, 5}, {2, 5}, {1, 13}, {16, 8}, {1, 46}}));
}

void detailLine(const LimCall& c, std::string_view label) {
    io::writef(ind.nlog, detailRow,
               {label, sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy, ind.iter, cid.cstaid(c.iscd),
                rs1.iressw(c.nr), c.iw, sy2.nwrord(1, c.iw), c.l2, c.nr, sy2b.irsord(2, c.iscd), c.accounts.first,
                c.imcd, c.caprem, c.tarcon, rs1.ritrem(c.right), c.cursa, c.plans, c.stoalo, c.actaf, c.iwhy,
                io::Text<45>(c.cwhy)});
}

void why(LimCall& c, std::int32_t iwhy, std::string_view cwhy) {
    c.iwhy = iwhy;
    c.cwhy = cwhy;
}

// The storage the rule's plans allow together; a plan that is not out of
// priority cannot limit a storage this way and stops the run.
float planLimit(std::int32_t l2) {
    float sum = 0;
    for (std::int32_t i = 1; i <= maxintern; ++i) {
        const std::int32_t p = opr2.intern(l2, i);
        if (p == 0) continue;
        if (plancom.iplntyp(p) != 9 && plancom.iplntyp(p) != 10) {
            logBlock({"  ResRgP; Problem a Type 41 Operating Rule requires", "          Out-of-Priority Plan data",
                      "          Reconmend you revise the operating rule (*.opr) file"});
            stopSeeLog("ResRgP");
        }
        sum += plancom.psto2(p);
    }
    return sum;
}

// Takout left a node below the reservoir negative: what the limits found
// and what the river holds now, then the stop.
[[noreturn]] void negativeStop(const LimCall& c, std::int32_t least, float divact) {
    const float fac = c.fac;
    logBlock({"  ResRgP; Problem negative avail",
              "  Iyr  Mon      Iw      L2    Iown    Iscd    Imcd   Imcd2    StoAlo     ACTAF    AvailX  AvailNew",
              columnRule({{2, 5}, {6, 8}, {4, 10}})});
    io::writef(ind.nlog, "(i5,1x,a4,6i8,4f10.2)",
               {sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), c.iw, c.l2, c.accounts.first, c.iscd, c.imcd, least,
                c.stoalo, divact * fac, c.availx, sy2b.avail(least) * fac});
    stopSeeLog("ResRgP");
}

// The storage.  A call that ends early leaves the river, the reservoir and
// the plans as they were.
void store(LimCall& c, bool detail) {
    const std::int32_t nr = c.nr, iscd = c.iscd, l2 = c.l2;
    const float fac = c.fac;
    switch (ruleSwitch(l2)) {
    case RuleSwitch::monthOff: return why(c, 1, "Monthly switch is off");
    case RuleSwitch::dayOff: return why(c, 1, "Daily switch Off");
    case RuleSwitch::on: break;
    }
    const float ritrem = rs1.ritrem(c.right);
    if (ritrem <= small) return why(c, 2, "Remaining Reservoir Right = 0");
    if (rs1.iressw(nr) == 0) return why(c, 1, "Reservoir is off");
    chekres(ind.nlog, 0, chekresCode, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    if (sy2b.avail(iscd) < small) return why(c, 2, "Available Flow at reservoir = 0");
    c.plans = planLimit(l2);
    if (c.plans <= small) return why(c, 3, "Storage Plan Limit = 0");
    c.caprem = rs1.volmax(nr) - rs1.cursto(nr);
    if (c.caprem <= small) return why(c, 5, "Storage in Destination Reservoir = 0");
    c.cursa = freeSpace(c.accounts);
    if (c.cursa <= small) return why(c, 4, "Storage in Destination Accounts = 0");
    // A paper-fill reservoir stores above its target.
    const bool paper = rs1.iressw(nr) == 3;
    c.tarcon = rs1.tarmax(nr) - rs1.cursto(nr);
    if (!paper && c.tarcon <= small) return why(c, 6, "Storage above target = 0");
    const float room = paper ? c.caprem : std::min(c.caprem, c.tarcon);
    c.stoalo = std::max(0.0f, std::min({room, ritrem, c.cursa, c.plans}));
    if (detail) detailLine(c, "  In");

    const float divact = storableFlow(iscd, c.ndns, c.stoalo, fac, c.imcd);
    c.availx = sy2b.avail(c.imcd) * fac;
    if (sy2b.avail(c.imcd) <= small) return why(c, 7, "Available Downstream Flow = 0");
    if (const std::int32_t least = takeStored(iscd, c.ndns, divact); sy2b.avail(least) < -small)
        negativeStop(c, least, divact);

    c.actaf = divact * fac;
    bookStored(nr, c.right, c.actaf, c.accounts.first, c.accounts.count, c.cursa, c.actaf, byOwnership);
    // Each plan gives up its share of what was stored.
    for (std::int32_t i = 1; i <= maxintern; ++i) {
        const std::int32_t p = opr2.intern(l2, i);
        if (p != 0) plancom.psto2(p) = std::max(0.0f, plancom.psto2(p) - c.actaf * plancom.psto2(p) / c.plans);
    }
    opr2.divo(l2) += divact;
}

}  // namespace

void resrgp(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    LimCall c;
    c.iw = iw;
    c.l2 = l2;
    c.fac = stepFac();
    c.right = opr2.iopsou(1, l2);
    c.nr = opr2.iopdes(1, l2);
    c.accounts = ruleAccounts(c.nr, opr2.iopdes(2, l2));
    c.iscd = rs1.irssta(c.nr);
    c.ndns = sy2.ndnnod(c.iscd);

    const bool detail = detailWanted(141, cid.corid(l2));
    if (detail) {
        if (a.ncallx == 0) detailHeader(c);
        ++a.ncallx;
    }
    store(c, detail);

    if (c.actaf < c.stoalo - small && c.nr > 0) getcall(c.iscd, callcom.icallo(c.iscd));
    if (detail) detailLine(c, " Out");
    chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

}  // namespace tav
