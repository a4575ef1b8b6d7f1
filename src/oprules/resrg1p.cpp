#include "oprules/resrg1p.h"

#include <algorithm>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "io/units.h"
#include "oprules/ruleaccounts.h"
#include "river/chekres.h"
#include "river/lagring.h"
#include "rights/handler.h"
#include "rights/resrg1.h"

namespace tav {

namespace {

constexpr std::int32_t chekresCode = 18;  // "ResRg1P" in the check's name table
constexpr std::int32_t oneAccount = -1;   // accou's split into one account

constexpr std::string_view detailRow = "(9x,3i5,1x,a12,8i8,11f8.0,i8,1x,a24)";

// What one call found, all volumes in af.
struct ReCall {
    std::int32_t iw = 0, l2 = 0, nr = 0, iscd = 0, ndns = 0, source = 0;
    RuleAccounts account;
    std::int32_t imcd = -1, iwhy = 0;
    std::string_view cwhy = "NA";
    float fac = 0;
    float caprem = 0;   // free capacity of the reservoir
    float cursa = 0;    // free space of the account
    float stoalo = 0;   // what the rule may store
    float availx = 0;   // the least avail from the node down
    float preusex = 0;  // the release still to store
    float actaf = 0;    // stored
};

void detailHeader() {
    logLine(
        " Resrg1P;   In  iyr  mon cstaid        iressw      iw  nwrord      l2      nr  irsord    iown    imcd"
        "  volmax  cursto  caprem  tarmax  tarcon  ritrem   cursa  stoalo  availx preuseX   ACTAF    iwhy Comment");
    logLine(columnRule({{1, 14}, {2, 5}, {1, 13}, {20, 8}, {1, 25}}));
}

// A line before the search below the reservoir (in 0) or at the end (1).
void detailLine(const ReCall& c, std::int32_t in) {
    const std::int32_t nr = c.nr;
    io::writef(ind.nlog, detailRow,
               {in, ind.iyr, ind.mon, cid.cstaid(c.iscd), rs1.iressw(nr), c.iw, sy2.nwrord(1, c.iw), c.l2, nr,
                sy2b.irsord(2, c.iscd), c.account.first, c.imcd, rs1.volmax(nr), rs1.cursto(nr), c.caprem,
                rs1.tarmax(nr), rs1.tarmax(nr) - rs1.cursto(nr), -1.0f, c.cursa, c.stoalo, c.availx, c.preusex,
                c.actaf, c.iwhy, io::Text<24>(c.cwhy)});
}

void why(ReCall& c, std::int32_t iwhy, std::string_view cwhy) {
    c.iwhy = iwhy;
    c.cwhy = cwhy;
}

// The storage.  A call that ends early leaves the river and the
// reservoir as they were.
void store(ReCall& c, bool lines) {
    const std::int32_t nr = c.nr, iscd = c.iscd;
    const float fac = c.fac;
    if (rs1.iressw(nr) == 0) return why(c, 1, "Reservoir is off");
    float& left = plancom.relplan(c.source);
    c.preusex = left * fac;
    if (c.preusex <= small) return why(c, 2, "Release to T&C =0");
    if (sy2b.avail(iscd) < small) return why(c, 2, "Available at reservoir =");
    c.caprem = rs1.volmax(nr) - rs1.cursto(nr);
    c.cursa = freeSpace(c.account);
    c.stoalo = std::min({c.caprem, c.cursa, c.preusex});
    if (c.stoalo / fac < small) return why(c, 3, "Allowable storage = 0");
    if (lines) detailLine(c, 0);

    const float divact = storableFlow(iscd, c.ndns, c.stoalo, fac, c.imcd);
    c.availx = sy2b.avail(c.imcd) * fac;
    if (divact < small) return why(c, 4, "Downstream Available flo");
    if (sy2b.avail(takeStored(iscd, c.ndns, divact)) < -small) {
        detailLine(c, 1);
        stopSeeLog("Resrg1P");
    }
    c.actaf = divact * fac;
    bookStored(nr, 0, 0, c.account.first, c.account.count, c.cursa, c.actaf, oneAccount);
    left = std::max(0.0f, left - divact);
    opr2.divo(c.l2) += divact;
}

}  // namespace

void resrg1p(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    (void)a;
    ReCall c;
    c.iw = iw;
    c.l2 = l2;
    c.fac = stepFac();
    c.nr = opr2.iopdes(1, l2);
    // One account; a field of 0 or less names none, and the rule then has
    // no space to store in.
    c.account = ruleAccounts(c.nr, std::max(opr2.iopdes(2, l2), 0));
    c.source = opr2.iopsou(1, l2);
    c.iscd = rs1.irssta(c.nr);
    c.ndns = sy2.ndnnod(c.iscd);

    // Every call of every such rule is reported under the detail switch;
    // the lines alone for the chosen node.
    const bool report = ind.ichk == 130;
    const bool lines = report || traceWanted(c.iscd);
    if (report) detailHeader();
    store(c, lines);
    if (lines) detailLine(c, 1);
    chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
}

}  // namespace tav
