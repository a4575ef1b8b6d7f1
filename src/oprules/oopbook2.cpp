/*
 * Moves stored water between accounts on paper, under an out-of-priority plan, without touching
 * the river arrays. oopbook2 turns the rule's fields into a BookCall, book tests the switches,
 * works out the volume and changes the reservoir, account, right and plan totals, and why records
 * the reason when it gives up. The closing steps run after every return from book: the volume
 * becomes a flow, the reservoirs are checked again and the detail row is written.
 */
#include "oprules/oopbook2.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/common.h"
#include "frame/messages.h"
#include "io/format.h"
#include "oprules/ruleaccounts.h"
#include "oprules/ruleswitch.h"
#include "river/accou.h"
#include "river/chekres.h"
#include "river/lagring.h"
#include "rights/handler.h"
#include "rights/resrg1.h"

namespace tav {

namespace {

constexpr std::int32_t chekresCode = 8;  // "OopBook2" in the check's name table
constexpr std::int32_t byOwnership = 0;  // accou's split by the accounts' capacities
constexpr float unlimited = 99999;      // af: no source or destination account to limit it

constexpr std::string_view detailRow = "(4x,a4,i5,2x,a3,1x,a12,1x,12i5,14f10.0,i5,1x,a48)";

// What one call found, volumes in af.
struct BookCall {
    std::int32_t iw = 0, l2 = 0;
    std::int32_t nr = 0, own = 0;  // the source reservoir (0 none) and its account
    std::int32_t des = 0, nd = 0;  // the destination field, and its reservoir (0 a plan)
    RuleAccounts accounts;         // of a reservoir destination
    std::int32_t senior = 0, junior = 0, ipUse = 0;
    std::int32_t iwhy = 0;
    std::string_view cwhy = "NA";
    float fac = 0;
    // The fields that start at -1 print as -1 in a detail row written before they are worked out,
    // which sets them apart from a computed 0.
    float room = -1;    // the senior right's room in its reservoir
    float excess = -1;  // the plan's storage above it
    float dest = -1;    // the destination's space
    float source = -1;  // the source account's content
    float limit = -1;   // the least of the three
    float v = 0;        // booked over
};

void detailHeader(const BookCall& c) {
    logLine(rule72());
    logLine("  OopBook2; Out-of-Priority Storage (Type 8)");
    io::writef(ind.nlog,
               "('          Operation Right ID = ',a12,' Destination Type = ',a12,' Source Type = ',a12,"
               "' Carrier (Y/N) = ',a3,' Reuse Plan (Y/N) = ',a3)",
               {cid.corid(c.l2), io::Text<12>(c.nd > 0 ? "Reservoir" : "Plan"),
                io::Text<12>(c.nr > 0 ? "Reservoir" : "NA"), io::Text<3>("No"), io::Text<3>("Yes")});
    logLine(std::string(92, ' ') +
            "    Source    Source      Dest       OOP    Senior    Senior       Opr    Junior  OOP Plan"
            "  Transfer    Target Available Available Available");
    logLine(
        "    In   Year  Mon Rule ID         iw  nwr   l2 iter   nr  acc   nd acc1 nacc  sen  jun plan"
        "    CurSto    CurOwn    CurSto   Storage Available     Right     Limit     Limit    Demand    Amount"
        " Available    Source      Dest      Plan iwhy Comment");
    logLine(columnRule({{1, 8}, {1, 5}, {1, 5}, {1, 13}, {1, 6}, {11, 5}, {14, 10}, {1, 5}, {1, 49}}));
}

// Volume columns whose reservoir, right or plan number is 0 show -1; the tests also keep that 0
// from being used as an array index.
void detailLine(const BookCall& c, std::string_view label) {
    const std::int32_t nr = c.nr, nd = c.nd, ip = c.ipUse;
    const float none = -1;
    io::writef(ind.nlog, detailRow,
               {label, sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), cid.corid(c.l2), c.iw, sy2.nwrord(1, c.iw), c.l2,
                ind.iter, nr, c.own, c.des, c.accounts.first, c.accounts.count, c.senior, c.junior, ip,
                nr > 0 ? rs1.cursto(nr) : none, nr > 0 ? rs1.curown(c.own) : none, nd > 0 ? rs1.cursto(nd) : none,
                ip > 0 ? plancom.psto2(ip) : none, c.room, c.senior > 0 ? rs1.dcrres(c.senior) : none, c.limit,
                nd > 0 && c.junior > 0 ? rs1.ritrem(c.junior) : none, ip > 0 ? plancom.pdem(ip) * c.fac : none, c.v,
                nd > 0 ? rs1.tarmax(nd) - rs1.cursto(nd) : none, c.source, c.dest, c.excess, c.iwhy,
                io::Text<48>(c.cwhy)});
}

// Called in the return statements of book, so the reason is stored and the call left in one step,
// before any total has changed.
void why(BookCall& c, std::int32_t iwhy, std::string_view cwhy) {
    c.iwhy = iwhy;
    c.cwhy = cwhy;
}

[[noreturn]] void stop(std::initializer_list<std::string_view> lines) {
    logBlock(lines);
    stopSeeLog("OopBook2");
}

void book(BookCall& c, bool detail) {
    const float fac = c.fac;
    switch (ruleSwitch(c.l2)) {
    case RuleSwitch::monthOff: return why(c, 1, "Month Off");
    case RuleSwitch::dayOff: return why(c, 1, "Daily switch Off");
    case RuleSwitch::on: break;
    }
    const std::int32_t nr = c.nr;
    if (nr > 0) {
        if (rs1.iressw(nr) == 0) return why(c, 2, "Source Reservoir is Off");
        chekres(ind.nlog, 0, chekresCode, ind.iyr, ind.mon, nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    }
    // A senior reservoir fuller than its right gives room 0, so the whole plan storage then counts
    // as excess.
    c.room = std::max(0.0f, rs1.dcrres(c.senior) - rs1.cursto(rs1.irsres(1, c.senior)));
    const std::int32_t ip = c.ipUse;
    if (ip < 1)
        stop({"  OopBook2; Problem a Type 8 Operating Rule must be tied to", "            an Out-of-Priority Plan",
              "            Recommend you revise the operating rule (*.opr) file"});
    const std::int32_t nd = c.nd;
    if (nd > 0) {
        if (rs1.iressw(nd) == 0) return why(c, 3, "Destination Resrvoir is Off");
        chekres(ind.nlog, 0, chekresCode, ind.iyr, ind.mon, nd, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
        c.accounts = ruleAccounts(nd, opr2.iopdes(2, c.l2));
    } else {
        // A plan is given as a negative number and must be the rule's own plan: with des -4, ip
        // has to be 4, because psto2(ip) is the plan storage that falls.
        if (-c.des != ip)
            stop({io::formatl({"  OopBook2; Problem destination plan ID does not equal the plan ID", -c.des, ip})});
        if (plancom.pon(ip) <= small) return why(c, 4, "Destination Plan is Off");
    }
    // Written before the limits, so this row shows the room but still -1 for excess, destination
    // space, source content and limit.
    if (detail) detailLine(c, "In  ");

    // With a right of 1000 af and 700 af in the senior's reservoir the room is 300; a plan holding
    // 450 then has 150 af to book over.
    c.excess = std::max(0.0f, plancom.psto2(ip) - c.room);
    if (c.excess / fac <= small) return why(c, 6, "OOP plan is less than the available Seniors stor");
    // A reservoir destination takes no more than its accounts' space, with
    // a source reservoir or without one.
    c.dest = nd > 0 ? std::max(0.0f, freeSpace(c.accounts)) : unlimited;
    c.source = nr > 0 ? rs1.curown(c.own) : unlimited;
    if (c.dest / fac <= small) return why(c, 8, "Destination capacity is zero");
    if (c.source / fac <= small) return why(c, 9, "Source capacity is zero");
    // With fac 60, source 300, space 120 and excess 150 af the flows are 5, 2 and 2.5; the least,
    // 2, becomes 120 af.
    const float x = std::max(0.0f, std::min({c.source / fac, c.dest / fac, c.excess / fac}));
    c.limit = fac * x;
    c.v = fac * x;
    if (x <= small) return why(c, 10, "Diversion = 0");

    const float v = c.v;
    if (nr > 0) {
        // Reservoir and account fall by the same volume, so the content and the sum of its
        // accounts move together.
        rs1.cursto(nr) -= v;
        rs1.curown(c.own) -= v;
        sy3.qres(qrBookedOut, nr) += v;
        account.accr(qrBookedOut, c.own) += v;
    }
    if (nd > 0) {
        rs1.ritrem(c.junior) = std::max(0.0f, rs1.ritrem(c.junior) - v);
        rs1.cursto(nd) += v;
        sy3.qres(qrCarrierStorage, nd) += v;
        accou(nd, rs1.ownmon, rs1.curown, account.accr, qrCarrierStorage, rs1.ownmax, c.accounts.first,
              c.accounts.count, c.dest, v, byOwnership);
        // Between two accounts of one reservoir the content falls and rises by v and ends
        // unchanged, and a further column takes the same volume.
        if (nd == nr) sy3.qres(qrCarrierBooked, nd) += v;
    }
    // v is no more than the excess, itself no more than psto2, so the floor at 0 takes care of
    // rounding.
    plancom.psto2(ip) = std::max(0.0f, plancom.psto2(ip) - v);
}

}  // namespace

void oopbook2(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    BookCall c;
    c.iw = iw;
    c.l2 = l2;
    c.fac = stepFac();
    c.nr = opr2.iopsou(1, l2);
    // The accounts of all reservoirs share one numbering: with nowner(nr) 12, account 3 of the
    // rule is entry 14.
    if (c.nr > 0) c.own = rs1.nowner(c.nr) + opr2.iopsou(2, l2) - 1;
    c.des = opr2.iopdes(1, l2);
    // A positive des is a reservoir; a plan's negative number becomes nd 0, which the later tests
    // use to tell the two apart.
    c.nd = std::max(c.des, 0);
    c.senior = opr2.iopsou(3, l2);
    c.junior = opr2.intern(l2, 1);
    c.ipUse = opr1.ireuse(l2);
    // Taken from a source account, a bookover into a plan would arrive
    // nowhere: the rule cannot work.
    if (c.nd == 0 && c.nr > 0)
        stop({io::formatl({"  OopBook2; Problem with Operating right ID = ", cid.corid(l2)}),
              "            A bookover into a plan cannot take water from a source",
              "            reservoir: the volume would leave the account and arrive nowhere",
              "            Recommend you revise the operating rule (*.opr) file"});

    const bool detail = detailWanted(108, cid.corid(l2));
    if (detail && a.ncallx == 0) {
        detailHeader(c);
        a.ncallx = 1;
    }
    book(c, detail);

    const float x = c.v / c.fac;
    opr2.divo(l2) += x;
    a.divact = x >= small ? x : 0.0f;
    if (c.nr > 0)
        chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    if (c.nd > 0)
        chekres(ind.nlog, 1, chekresCode, ind.iyr, ind.mon, c.nd, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    if (detail) detailLine(c, "Out ");
}

}  // namespace tav
