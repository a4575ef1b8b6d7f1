/*
 * Diverts river water at a carrier rule's headgate and has a reservoir release water in exchange.
 * carrpl opens the call and tests the rule's switch, then serve does the work: it finds source and
 * destination, narrows the amount by demand, capacity, storage and flow, has move change the
 * river, tests the result and has book enter it. Back in carrpl the carrier's own limit is
 * charged, the report written and the accounts checked. CarrplCall holds the state between these
 * steps, and a call that ends early leaves later fields at their defaults, which the report and
 * the exit rely on.
 */
#include "oprules/carrpl.h"

#include <algorithm>
#include <cmath>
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
#include "river/chekava.h"
#include "river/chekres.h"
#include "river/dnmfso.h"
#include "river/lagring.h"
#include "river/rtnmax.h"
#include "river/rtnsec.h"
#include "river/takout.h"

namespace tav {

namespace {

constexpr std::int32_t checkCode = 6;     // the check of the river going in
constexpr std::int32_t resCheckCode = 7;  // "Carrpl" in the account check's name table
constexpr std::int32_t rtnsecCode = 1;
constexpr std::int32_t accouCode = 0;     // accou: the split by the accounts' capacities
constexpr std::int32_t noTributary = 2;   // takout: the node's own inflow is not changed
constexpr float noBound = 1.0e10f;
constexpr std::string_view name = "Carrpl";

struct CarrplCall : ReleaseCall {
    // Stays 0 until serve reads the carrier rule; the report and the exit test for that.
    std::int32_t l2opr = 0;  // the carrier rule
    std::int32_t nr = 0, iown = 0, ipcd = 0;  // the source reservoir, its account and node
    std::int32_t ns = 0, idcd = 0, ndnd = 0;  // the carrier's source structure and its headgate
    std::int32_t nd = 0, iuse = 0, ndest = 0, ipv = 2;  // a diversion destination, or reservoir ndest
    Accounts acc;
    float space = 0;
    std::int32_t imcd = 0, ieff = 1;
    // avail0 and qdiv18 are read before any water moves, so the report shows the headgate as the
    // call found it.
    float avail0 = 0, demand = 0, resLimit = 0, qdiv18 = 0;
    // divalo is what the destination side can take, relLimit what the reservoir can release
    // against it, divact the diversion and relact the release. The last two differ only when just
    // the depletion is released. All are flows, while space is a volume.
    float divalo = 0, relLimit = 0, divact = 0, relact = 0;

    bool toReservoir() const { return ndest > 0; }
};

// ---- reports ---------------------------------------------------------------------------

void detailHeader(const CarrplCall& c) {
    io::writef(ind.nlog,
               "(' CarRpl(Type 7); Operation Right ID = ',a12,' Destination Type = ',a12,' Carrier (Y/N) = ',a3,"
               "' Reuse Plan (Y/N) = ',a3)",
               {cid.corid(c.l2), io::Text<12>("N/A"), io::Text<3>(opr2.intern(c.l2, 1) != 0 ? "Yes" : "No"),
                io::Text<3>("No")});
    logLine(" DivCar       iyr mon   day ID              Iter      Iw  nwrord      l2      lr      Nd      nr"
            "   ipUse   imcdX  availX demandX divaloS psuplyT qdiv181 qdiv(18 divactX    iwhy Comment");
    logLine(columnRule({{1, 12}, {1, 5}, {1, 4}, {1, 6}, {1, 13}, {9, 8}, {7, 8}, {1, 8}, {7, 8}}));
}

void detailLine(const CarrplCall& c) {
    const float f = c.fac;
    const std::int32_t nr = c.nr, dest = c.ndest;
    // A call that ended before the headgate was known has idcd 0, so the columns taken from it
    // print NA or 0 instead of indexing by 0.
    const std::int32_t atHead = c.idcd > 0 ? sy2b.irsord(1, c.idcd) : 0;
    // The same guard for reservoir columns, as ndest is 0 for a diversion and atHead is 0 at a
    // node without a reservoir.
    const auto q = [](std::int32_t col, std::int32_t r) { return r > 0 ? sy3.qres(col, r) : 0.0f; };
    io::writef(ind.nlog, "(a12,i5,1x,a4,i5,1x,a12,9i8,7f8.1,i8,1x,20f8.0)",
               {io::Text<12>("CarRpl"), sy1.iyrmo(ind.mon), charx.xmonam(ind.mon), daycom.idy,
                c.idcd > 0 ? cid.cstaid(c.idcd) : io::Text<12>("NA"), ind.iter, c.iw, sy2.nwrord(1, c.iw), c.l2,
                c.l2, c.l2opr > 0 ? opr2.iopdes(1, c.l2opr) : 0, nr, 0, c.imcd, c.avail0 * f, c.demand * f, c.resLimit * f, -1.0f,
                c.qdiv18 * f, c.idcd > 0 ? sy3.qdiv(qdCarried, c.idcd) * f : 0.0f, c.divact * f, c.iwhy,
                -c.relact * f, q(qrCarrierStorage, dest), q(qrCarrierBooked, dest), q(qrExchangeRight, atHead),
                q(qrToDiversion, nr), q(qrToElsewhere, nr), q(qrExchangeRight, dest)});
}

// The river went negative below the headgate: "Print 5", every node's
// available flow, and the stop.
[[noreturn]] void print5(const CarrplCall& c) {
    const float f = c.fac;
    const std::int32_t l2opr = c.l2opr;
    logLine("");
    io::writef(ind.nlog, "('  Carrpl; Print 5 for operation right ',a12,1x,a24)", {cid.corid(c.l2), names.nameo(c.l2)});
    logLine("     IYR     MON      IW  NWRORD      L2    IUSE   l2opr   iresw    idcd    imcd"
            " iopsou3 iopsou4 iopdes1 iopdes2    divreq(iuse)          DIVACT     avail(imcd)");
    io::writef(ind.nlog, "(14i8)",
               {ind.iyr, ind.mon, c.iw, sy2.nwrord(1, c.iw), c.l2, c.iuse, l2opr, c.toReservoir() ? 1 : 0, c.idcd,
                c.imcd, opr2.iExPoint(c.l2), opr2.iopsou(4, c.l2), opr2.iopdes(1, l2opr), opr2.iopdes(2, l2opr)});
    io::writef(ind.nlog, "(112x,3f16.4)",
               {c.iuse > 0 ? sy2b.divreq(c.iuse) * f : 0.0f, c.divact * f, sy2b.avail(c.imcd) * f});
    bothLine(" carrpl: avail  ");
    flowList(sy2b.avail, true);
    stopSeeLog(name);
}

// ---- the water -------------------------------------------------------------------------

// The node of least flow from the headgate down, the exchange point the
// last one visited (the upper node on a tie).
std::int32_t exchangeReach(const CarrplCall& c, const Arr1<float>& flows) {
    const std::int32_t iexp = opr2.iExPoint(c.l2);
    std::int32_t imcd = c.idcd;
    walkDownChecked(name, c.idcd, c.ndnd, [&](std::int32_t is) {
        if (flows(is) < flows(imcd)) imcd = is;
        // The exchange point is itself compared before the walk ends. Nodes below it do not limit
        // the diversion.
        return is != iexp;
    });
    return imcd;
}

// Of each unit diverted at the headgate, what comes back in the step at
// or above the exchange point by the destination user's return entries.
float returnedAbove(std::int32_t iuse, std::int32_t node) {
    float share = 0;
    // An entry counts once at most, its walk ending when it meets the node, and one that joins the
    // river farther down adds nothing. First returns of 0.3 and 0.2, with only the first passing
    // the node, give 0.3.
    for (std::int32_t ir = dv2.nrtn(iuse); ir < dv2.nrtn(iuse + 1); ++ir) {
        const float s = firstReturn(ir);
        walkDown(dv2.irnsta(ir), sy2.ndnnod(dv2.irnsta(ir)), [&](std::int32_t is) {
            if (is != node) return true;
            share += s;
            return false;
        });
    }
    return share;
}

// The diversion at the headgate and the release at the reservoir, whose
// node keeps the available flow it had at `kept`.
void divertAndRelease(CarrplCall& c, float release) {
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, c.divact, c.ndnd, c.idcd, noTributary);
    // Read between the two movements, so the reservoir's node keeps any debit from the diversion
    // but not the gain from the release.
    const float kept = sy2b.avail(c.ipcd);
    c.relact = release;
    // The negative amount makes takout add water, from the reservoir's node down to the outlet.
    takout(sy2b.avail, sy2b.river, sy2b.avinp, sy2.qtribu, -c.relact, sy2.ndnnod(c.ipcd), c.ipcd, noTributary);
    setAvail(c.ipcd, kept);
}

// Step 12: the water moves.
void move(CarrplCall& c) {
    if (c.toReservoir()) {
        // Taken before the diversion as well, this value replaces the one divertAndRelease sets,
        // so the reservoir's node ends with the available flow it had before either movement.
        const float kept = sy2b.avail(c.ipcd);
        divertAndRelease(c, c.divact);
        setAvail(c.ipcd, kept);
        return;
    }
    const std::int32_t iuse = c.iuse;
    const bool noReturns = dv2.nrtn(iuse) > dv2.nrtn(iuse + 1) - 1;
    const bool tmtn = dv2.irturn(iuse) == 4;
    const bool depletion = opr2.iopsou(4, c.l2) < 0;
    // Returns need no search when there are none, when the user is transmountain, or when the
    // river can already give divalo. A depletion release still goes to the other branch, because
    // the size of the release depends on the returns.
    if (noReturns || tmtn || (sy2b.avail(c.imcd) >= c.divalo && !depletion)) {
        const float kept = sy2b.avail(c.ipcd);
        divertAndRelease(c, c.divact);
        setAvail(c.ipcd, kept);
        // The user's river supply falls with the diversion, so that a later limit read from qstern
        // is up to date.
        if (tmtn) sy2.qstern(c.nd) -= c.divact;
    } else {
        // The destination's own returns that come back above the node that
        // limits it let it take more; with a release of the depletion only,
        // what comes back above the exchange point is not released.
        const float r = 1 - 0.01f * dv3.diveff(ind.mon, iuse);
        returnBounds(dv2.nrtn(iuse), dv2.nrtn(iuse + 1) - 1, c.idcd, c.ndnd, small, r, 1, false, true);
        // The limiting node is looked for again, now in the flows with the returns counted in,
        // which returnBounds has to prepare first.
        c.imcd = exchangeReach(c, sy4.avwret);
        // The amount is set afresh from all three limits: 50 with returns, divalo 60 and relLimit
        // 45 give 45.
        c.divact = std::max(0.0f, std::min({sy4.avwret(c.imcd), c.divalo, c.relLimit}));
        const float x = r * returnedAbove(iuse, opr2.iExPoint(c.l2));
        // With r 0.4 and half of the returns coming back above the exchange point, x is 0.2 and q
        // 0.8, so a diversion of 10 needs a release of 8. When x is within small of 1, nothing is
        // released.
        const float q = std::fabs(x - 1) > small ? 1 - x : 0.0f;
        divertAndRelease(c, depletion ? c.divact * q : c.divact);
    }
    // The returns follow the diversion and the release. A reservoir destination has left the
    // method by now, having no user whose entries could be read.
    rtnsec(rtnsecCode, c.divact, 0, iuse, c.ipv, c.idcd, c.nd, c.ieff);
}

// Step 13: the bookings of the destination, the carriers and the source.
void book(CarrplCall& c) {
    const float fac = c.fac, A = c.divact;
    const std::int32_t l2opr = c.l2opr, idcd = c.idcd;
    bool carriers = true;
    if (c.toReservoir()) {
        // Storage and accounts are kept as volumes, so the flow is multiplied by fac; the
        // diversion branch below books the flow itself.
        const float v = fac * A;
        rs1.cursto(c.ndest) += v;
        accou(c.ndest, rs1.ownmon, rs1.curown, account.accr, qrCarrierStorage, rs1.ownmax, c.acc.first,
              c.acc.count, c.space, v, accouCode);
        sy3.qres(qrCarrierStorage, c.ndest) += v;
        sy3.qres(qrCarrierBooked, c.ndest) += v;
    } else {
        dv1.divusr(c.iuse) += A;
        sy2b.divreq(c.iuse) -= A;
        dv1.divmon(c.nd) += A;
        const std::int32_t node = dv1.idvsta(c.nd);
        // The receiving column is for a destination at another node; at the headgate's own node
        // the water is booked under idcd.
        if (node != idcd) sy3.qdiv(qdCarrierStorage, node) += A;
        if (dv2.irturn(c.iuse) == 4) {
            sy3.qdiv(qdStorageTmtn, idcd) += A;
            carriers = false;
        } else {
            sy3.qdiv(qdRiverStorage, idcd) += A;
        }
    }
    if (carriers) {
        bookCarriers(l2opr, A);
        sy3.qdiv(qdCarried, idcd) += A;
    }
    sy3.qdiv(qdStorageExchange, idcd) += A;
    // The reservoir loses what it released, not what was diverted; with a depletion release r is
    // the smaller of the two volumes.
    const float r = fac * c.relact;
    // Storage and account fall by the same volume, so the accounts still add up to the storage.
    rs1.cursto(c.nr) -= r;
    rs1.curown(c.iown) -= r;
    // relexc is kept as a flow and takes relact without fac.
    rs1.relexc(c.nr) += c.relact;
    if (!c.toReservoir() && dv2.irturn(c.iuse) == 4) {
        sy3.qres(qrToElsewhere, c.nr) += r;
    } else {
        sy3.qres(qrToDiversion, c.nr) += r;
        account.accr(qrToDiversion, c.iown) += r;
    }
}

// Steps 2 to 13; false when the call ends without moving water.
bool serve(CarrplCall& c) {
    const std::int32_t l2 = c.l2;
    const float fac = c.fac;
    chekavaEntry(checkCode, ind.numsta, sy2b.avail);
    c.nr = opr2.iopsou(1, l2);
    if (rs1.iressw(c.nr) == 0) {
        c.because(2, "Source Reservoir is Off");
        return false;
    }
    // Accounts are counted from 1 within the reservoir: a first account of 12 and an account
    // number of 2 give 13.
    c.iown = rs1.nowner(c.nr) + opr2.iopsou(2, l2) - 1;
    c.ipcd = rs1.irssta(c.nr);
    chekres(ind.nlog, 0, resCheckCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);

    const std::int32_t l2opr = c.l2opr = opr2.iopdes(1, l2);
    const std::int32_t nwrc = opr2.iopsou(1, l2opr);
    const bool limited = opr2.ityopr(l2opr) == 14;
    // A type 14 carrier has to name its source as a right, which is a negative code; 0 or a
    // structure stops the run.
    if (limited && nwrc >= 0) {
        logLine(" Carrpl; problem source is not a water right");
        io::writel(ind.nlog, {" Carrpl; nwrc = ", nwrc});
        stopSeeLog(name);
    }
    if (nwrc < 0 && repx.iopdesr(l2opr) == -1) {
        // A storage right carried by the rule has no headgate to divert at.
        logBlock({io::formatl({"  Carrpl; Problem with operation right ", cid.corid(l2), " ", names.nameo(l2)}),
                  io::formatl({"          its carrier rule ", cid.corid(l2opr),
                               " carries a reservoir right, which has no headgate to divert by exchange"})});
        stopSeeLog(name);
    }
    // A negative code is a right, so -7 looks up the structure of right 7.
    c.ns = nwrc > 0 ? nwrc : dv4.idivco(1, -nwrc);

    const std::int32_t des = opr2.iopdes(1, l2opr);
    if (des > 0) {
        c.nd = des;
        c.iuse = dv1.iusbeg(des) + opr2.iopdes(2, l2opr) - 1;
        c.ipv = dv1.idvcod(des) / 10000;
    } else {
        c.ndest = -des;
        if (rs1.iressw(c.ndest) == 0) {
            c.because(3, "Destination Reservoir is Off");
            return false;
        }
        c.acc = ruleAccounts(c.ndest, opr2.iopdes(2, l2opr));
        chekres(ind.nlog, 0, resCheckCode, ind.iyr, ind.mon, c.ndest, rs1.nowner, rs1.curown, rs1.cursto,
                cid.cresid);
    }

    c.idcd = dv1.idvsta(c.ns);
    c.ndnd = sy2.ndnnod(c.idcd);
    // Both values have to be saved before move and book change them.
    c.avail0 = sy2b.avail(c.idcd);
    c.qdiv18 = sy3.qdiv(qdCarried, c.idcd);
    if (!c.toReservoir()) {
        c.demand = sy2b.divreq(c.iuse);
        if (c.demand <= small) {
            c.because(4, "Demand is Zero");
            return false;
        }
    }
    if (c.avail0 <= small) {
        c.because(5, "Available Flow at destination (avail1) is Zer");
        return false;
    }

    if (!c.toReservoir()) {
        c.divalo = std::min({sy2b.divreq(c.iuse), dv1.divcap(c.nd) - dv1.divmon(c.nd),
                             dv1.divcap(c.ns) - dv1.divmon(c.ns)});
        // The smaller efficiency counts, with effmax cut to a whole percent: 62.7 against a rule
        // value of 65 gives 62. At 0 or below, divalo is left alone.
        const std::int32_t e = std::min(opr2.iopsou(6, l2), static_cast<std::int32_t>(effmaxc.effmax(c.iuse)));
        if (e > 0) {
            const float iwr = effmaxc.diwrreq(c.iuse);
            // The requirement is scaled up to a headgate amount: 30 at 60 percent allows 50. A
            // requirement of at most small allows nothing.
            c.divalo = iwr > small ? std::min(c.divalo, iwr / (0.01f * float(e))) : 0.0f;
        }
        // No test for zero follows, so an amount of 0 runs on and ends the call further down, with
        // reason 7, 8 or 9.
        c.divalo = std::max(0.0f, c.divalo);
    } else {
        c.space = freeSpace(c.acc);
        // The room is a volume and the limit a flow: a room of 100 with a fac of 2 allows 50.
        c.resLimit = c.divalo = std::max(0.0f, storageRoom(c.ndest, c.space, true) / fac);
        if (c.divalo <= small) {
            c.because(6, "Destination Reservoir Demand is Zero");
            return false;
        }
    }
    if (limited) {
        const std::int32_t user = dv1.iusbeg(c.ns);
        // The carrier's limit is either the demand of the source structure's first user, a flow,
        // or divopr, a volume. carrpl lowers the same field in the same unit at the exit, so the
        // two choices must agree.
        c.divalo = std::max(0.0f, std::min(c.divalo, opr2.iopsou(2, l2opr) == 1 ? sy2b.divreq(user)
                                                                               : opr2.divopr(l2opr) / fac));
        if (c.divalo <= small) {
            c.because(7, "Demand is Zero");
            return false;
        }
    }
    // Both the storage above volmin and the account bound the release: storage 500, volmin 450 and
    // an account of 80 leave 50.
    const float supply = std::max(0.0f, std::min(rs1.cursto(c.nr) - rs1.volmin(c.nr), rs1.curown(c.iown)));
    if (supply < 1.0f) {
        c.because(8, "Available Supply is Zero");
        return false;
    }
    // The release must also fit the channel: a flomax of 100 with 70 already in the river leaves
    // 30.
    c.relLimit = std::min({rs1.flomax(c.nr) - sy2b.river(c.ipcd), supply / fac, c.divalo});
    // carrierRoom gives 99999 without carriers and then does not bind. It can be negative, which
    // the outer max turns into 0.
    c.relLimit = std::max(0.0f, std::min(c.relLimit, carrierRoom(l2opr)));

    c.imcd = exchangeReach(c, sy2b.avail);
    // This is the amount without any help from returns; move may replace it for a diversion
    // destination.
    c.divact = std::min({std::max(0.0f, sy2b.avail(c.imcd)), c.divalo, c.relLimit});
    if (c.divact <= small) {
        // So little moves nothing, and nothing is booked.
        c.divact = 0;
        c.because(9, "Divact is Zero");
        return false;
    }
    move(c);
    std::int32_t imcd = c.idcd;
    // The whole reach to the outlet is searched here, not just down to the exchange point. Testing
    // between move and book stops the run before storage, demand and totals are touched.
    dnmfso(sy2b.avail, c.idcd, c.ndnd, imcd);
    if (sy2b.avail(imcd) <= -small) {
        c.imcd = imcd;
        print5(c);
    }
    book(c);
    return true;
}

}  // namespace

void carrpl(std::int32_t iw, std::int32_t l2, HandlerArgs& a) {
    CarrplCall c;
    releaseStart(c, iw, l2, {107}, "", "N/A");
    // Cleared before the switch is tested, so a rule that is off hands back 0.
    a.divact = 0;
    c.resLimit = c.mark;
    switch (ruleSwitch(l2)) {
        case RuleSwitch::monthOff: return;
        case RuleSwitch::dayOff: return;
        case RuleSwitch::on: break;
    }
    // The result is not needed: a call that ended early has divact 0, so the charges below change
    // nothing while the report and the checks still run.
    serve(c);

    // The exit: a type 14 carrier's own limit, the rule's total, the report
    // and the account checks.
    const std::int32_t l2opr = c.l2opr;
    // l2opr is 0 when the source reservoir was off, and there is then no carrier rule to charge.
    if (l2opr > 0 && opr2.ityopr(l2opr) == 14) {
        if (opr2.iopsou(2, l2opr) == 1)
            sy2b.divreq(dv1.iusbeg(c.ns)) -= c.divact;
        else
            opr2.divopr(l2opr) -= c.fac * c.divact;
    }
    opr2.divo(l2) += c.divact;
    if (c.detail) releaseDetail(a.ncallx, [&] { detailHeader(c); }, [&] { detailLine(c); });
    // serve sets nr before its first return, so there is a reservoir to check even after an early
    // end.
    chekres(ind.nlog, 1, resCheckCode, ind.iyr, ind.mon, c.nr, rs1.nowner, rs1.curown, rs1.cursto, cid.cresid);
    if (c.toReservoir())
        chekres(ind.nlog, 1, resCheckCode, ind.iyr, ind.mon, c.ndest, rs1.nowner, rs1.curown, rs1.cursto,
                cid.cresid);
    a.divact = c.divact;
}

}  // namespace tav
